/*
 * Decodes the fixed-length record files behind the House map and checks their values before
 * anything is drawn. readCongressMap takes the record counts from the House record, reads the
 * district lines and fill points through readPointFile and adds the city marks; readRegions builds
 * the region outlines shared by the Congresses. Values out of range throw DataError, whereas a
 * missing or short point file gives a warning and the points that are there. Seeds are packed into
 * and out of a legislator record's spare numbers at the end.
 */
#include "mapfiles.h"

#include "bytecursor.h"
#include "dataerror.h"
#include "dataset.h"
#include "recordfile.h"

#include <QFileInfo>

namespace usmap {

MapPoint decodeMapPoint(const QByteArray &slot) {
    ByteReader in(slot);
    MapPoint p;
    // The order of the reads is the record layout and must match encodeMapPoint. The spare number
    // is kept so that decoding and encoding give it back.
    p.group = in.i16();
    p.spare = in.i16();
    p.sequence = in.i16();
    p.x = in.i16();
    p.y = in.i16();
    return p;
}

QByteArray encodeMapPoint(const MapPoint &p) {
    // The slot gets its full record length, filled with zeros, before the fields are written into
    // it.
    QByteArray slot(kMapPointLength, '\0');
    ByteWriter out(slot);
    out.i16(p.group);
    out.i16(p.spare);
    out.i16(p.sequence);
    out.i16(p.x);
    out.i16(p.y);
    return slot;
}

namespace {
void checkPoint(const RecordFile &f, int n, const MapPoint &p, PointFileKind kind) {
    using namespace maplimits;
    switch (kind) {
    case PointFileKind::Districts:
        // In district files the group doubles as the pen-up mark, so that one value passes
        // although it is no state code. Coordinates are not checked for any kind.
        if (p.group != kPenUp && (p.group < 1 || p.group > kLastStateCode))
            throw DataError(f.recordError(n, QStringLiteral("its state code %1 is outside 1 to %2 (and not %3)")
                                                 .arg(p.group)
                                                 .arg(kLastStateCode)
                                                 .arg(kPenUp)));
        break;
    case PointFileKind::FillPoints:
        // Unlike a district record, a fill point has to belong to a state, so the pen-up mark gets
        // no exception here.
        if (p.group < 1 || p.group > kLastStateCode)
            throw DataError(f.recordError(
                n, QStringLiteral("its state code %1 is outside 1 to %2").arg(p.group).arg(kLastStateCode)));
        if (p.sequence < 0 || p.sequence > kLastInset)
            throw DataError(f.recordError(
                n, QStringLiteral("its inset number %1 is outside 0 to %2").arg(p.sequence).arg(kLastInset)));
        break;
    case PointFileKind::Insets:
        break;
    }
}
} // namespace

namespace {
void checkPointCount(const QString &path, int count, PointFileKind kind) {
    // Tests the number announced, not the number found in the file. Exactly the maximum is still
    // accepted.
    if (kind == PointFileKind::FillPoints && count > maplimits::kFillPoints)
        throw DataError(QStringLiteral("The file \"%1\" is to hold %2 fill points; the map takes at most %3.")
                            .arg(path)
                            .arg(count)
                            .arg(maplimits::kFillPoints));
}
} // namespace

PointFile readPointFile(const QString &path, int count, PointFileKind kind) {
    // A count of zero means that the Congress has no such records: the file is not looked for and
    // no warning arises.
    if (count <= 0)
        return {};
    // Stands before the test for the file, so an excessive count throws even when the file is
    // missing.
    checkPointCount(path, count, kind);
    if (!QFileInfo::exists(path)) {
        PointFile out;
        out.warning = QStringLiteral("The file \"%1\" is missing: its %2 records are left out of the map.")
                          .arg(path)
                          .arg(count);
        return out;
    }
    return decodePointFile(path, readWholeFile(path), count, kind);
}

PointFile decodePointFile(const QString &path, const QByteArray &bytes, int count, PointFileKind kind) {
    PointFile out;
    if (count <= 0)
        return out;
    // Repeated here because this function can be called directly with bytes, without passing
    // through readPointFile.
    checkPointCount(path, count, kind);
    const RecordFile f = RecordFile::fromBytes(path, bytes, kMapPointLength);
    // Records beyond the count are ignored. With a count of 100, a file of 120 gives 100 points,
    // and one of 80 gives 80 points and a warning.
    const int present = qMin(count, f.recordCount());
    out.points.reserve(static_cast<size_t>(present));
    for (int n = 1; n <= present; ++n) {
        const MapPoint p = f.read(n, decodeMapPoint);
        // One bad record rejects the whole file; its number n, counted from 1, goes into the
        // message.
        checkPoint(f, n, p, kind);
        out.points.push_back(p);
    }
    if (present < count)
        out.warning = QStringLiteral("The file \"%1\" holds %2 of its %3 records: the missing ones are left out of "
                                     "the map.")
                          .arg(path)
                          .arg(present)
                          .arg(count);
    return out;
}

RegionTable decodeRegions(const QString &indexPath, const QByteArray &indexBytes, const QString &pointsPath,
                          const QByteArray &pointBytes) {
    const RecordFile index = RecordFile::fromBytes(indexPath, indexBytes, kMapIndexLength);
    // Regions are identified by their position in the index, so a shorter or longer file is
    // refused instead of being read in part. The product is widened to 64 bits before it is
    // compared with the size.
    if (indexBytes.size() != qint64(maplimits::kRegions) * kMapIndexLength)
        throw DataError(QStringLiteral("The file \"%1\" is %2 bytes long; it must hold exactly %3 records of %4 bytes.")
                            .arg(indexPath)
                            .arg(indexBytes.size())
                            .arg(maplimits::kRegions)
                            .arg(kMapIndexLength));
    const RecordFile points = RecordFile::fromBytes(pointsPath, pointBytes, kMapDatLength);
    RegionTable out;
    out.reserve(maplimits::kRegions);
    for (int r = 1; r <= maplimits::kRegions; ++r) {
        // The layout is a name of 22 bytes, then three 16-bit numbers. The name is taken as it
        // stands, with any padding.
        Region region = index.read(r, [](const QByteArray &slot) {
            ByteReader in(slot);
            Region g;
            g.name = in.bytes(22);
            g.firstYear = in.i16();
            g.firstPoint = in.i16();
            g.pointCount = in.i16();
            return g;
        });
        if (region.pointCount < 0)
            throw DataError(index.recordError(r, QStringLiteral("its point count %1 is negative").arg(region.pointCount)));
        // A region without points is valid and keeps an empty outline; its first point is then not
        // examined.
        if (region.pointCount > 0) {
            // Both bounds are inclusive and count from 1: first point 10 with a count of 5 names
            // the points 10 to 14. The values come from 16-bit fields, so the sum cannot overflow
            // an int.
            const int last = region.firstPoint + region.pointCount - 1;
            if (region.firstPoint < 1 || last > points.recordCount())
                throw DataError(index.recordError(
                    r, QStringLiteral("it names the points %1 to %2 of the file \"%3\", which holds %4")
                           .arg(region.firstPoint)
                           .arg(last)
                           .arg(pointsPath)
                           .arg(points.recordCount())));
            region.points.reserve(static_cast<size_t>(region.pointCount));
            for (int p = region.firstPoint; p <= last; ++p)
                region.points.push_back(points.read(p, [](const QByteArray &slot) {
                    ByteReader in(slot);
                    const int x = in.i16();
                    const int y = in.i16();
                    return QPoint(x, y);
                }));
        }
        // Added even when it has no points, so that region r stays at index r - 1.
        out.push_back(std::move(region));
    }
    return out;
}

RegionTable readRegions() {
    const QString indexPath = dataset::mainFile(QStringLiteral("mapindex.dat"));
    const QString pointsPath = dataset::mainFile(QStringLiteral("map.dat"));
    return decodeRegions(indexPath, readWholeFile(indexPath), pointsPath, readWholeFile(pointsPath));
}

MapFileCounts mapFileCounts(const HouseRec &house, int congress) {
    const MapFileCounts c{house.mapRecords[0], house.mapRecords[1], house.mapRecords[2]};
    // Zero is a valid count and leads to an empty list; a negative one can only come from a
    // damaged record, so it stops the map before a file is opened.
    if (c.fillPoints < 0 || c.insetOutline < 0 || c.districtLines < 0)
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" is damaged: it gives the map files %3, %4 and %5 "
                                       "records.")
                            .arg(congress)
                            .arg(dataset::mainFile(QStringLiteral("houses.dat")))
                            .arg(c.fillPoints)
                            .arg(c.insetOutline)
                            .arg(c.districtLines));
    return c;
}

CongressMap readCongressMap(int congress) { return readCongressMap(congress, dataset::readHouseRec(congress)); }

// Takes a House record the caller already holds, so the counts come from that copy and not from a
// new read.
CongressMap readCongressMap(int congress, const HouseRec &house) {
    const MapFileCounts counts = mapFileCounts(house, congress);
    CongressMap m;
    m.congress = congress;
    m.house = house;
    PointFile cds = readPointFile(dataset::congressFile(congress, true, QStringLiteral(".cds")), counts.districtLines,
                                  PointFileKind::Districts);
    PointFile ctr = readPointFile(dataset::congressFile(congress, true, QStringLiteral(".ctr")), counts.fillPoints,
                                  PointFileKind::FillPoints);
    m.districts = std::move(cds.points);
    m.fillPoints = std::move(ctr.points);
    // The points have been moved out by now, but the warnings are separate members and still
    // intact. District warnings come before those for fill points.
    for (const QString &w : {cds.warning, ctr.warning})
        if (!w.isEmpty())
            m.warnings << w;
    m.cities = idmap::readCityMarks(dataset::mainFile(QStringLiteral("city.dat")), congress);
    return m;
}

Seeds seedsOf(const LegislatorRec &l) {
    Seeds s;
    s.areaCount = l.extra[2];
    // The three seeds follow the area count as x, y pairs: seed 0 is in extra[3] and extra[4],
    // seed 1 in 5 and 6, seed 2 in 7 and 8.
    for (int i = 0; i < 3; ++i)
        s.at[static_cast<size_t>(i)] = QPoint(l.extra[static_cast<size_t>(3 + 2 * i)], l.extra[static_cast<size_t>(4 + 2 * i)]);
    return s;
}

void setSeeds(LegislatorRec &l, const Seeds &s) {
    // Mirrors seedsOf and leaves the other extra numbers alone. Coordinates are narrowed to 16
    // bits, so they must lie in -32768..32767 to come back unchanged.
    l.extra[2] = s.areaCount;
    for (int i = 0; i < 3; ++i) {
        l.extra[static_cast<size_t>(3 + 2 * i)] = static_cast<int16_t>(s.at[static_cast<size_t>(i)].x());
        l.extra[static_cast<size_t>(4 + 2 * i)] = static_cast<int16_t>(s.at[static_cast<size_t>(i)].y());
    }
}

} // namespace usmap
