/*
 * Turns features into a shape file and its attribute table, one shape and one table row per
 * feature in the order given. The overload with a single width just builds the field list and
 * hands it on with UTF-8; the other opens both files, adds the fields, then appends shape and row
 * together so that their numbers agree. Error paths close the open handles before they throw, but
 * leave the files already begun on disk.
 */
#include "shapewriter.h"

#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <stdexcept>

namespace shapewriter {

namespace {
std::runtime_error failure(const QString &file, const QString &what) {
    return std::runtime_error(QStringLiteral("%1: %2").arg(file, what).toStdString());
}
} // namespace

void write(const QString &shpPath, Kind kind, const QStringList &fields, const std::vector<Feature> &features, int width) {
    std::vector<Field> sized;
    for (const QString &f : fields)
        sized.push_back({f, width});
    write(shpPath, kind, sized, features, QByteArrayLiteral("UTF-8"));
}

void write(const QString &shpPath, Kind kind, const std::vector<Field> &fields, const std::vector<Feature> &features,
           const QByteArray &codePage) {
    const bool utf8 = codePage.toUpper().contains("UTF-8");
    const QFileInfo info(shpPath);
    // completeBaseName drops the last suffix alone: "a.b.shp" gets its table in "a.b.dbf".
    const QString dbfPath = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".dbf");
    SHPHandle shp = SHPCreate(QFile::encodeName(shpPath).constData(), kind);
    if (!shp)
        throw failure(shpPath, QStringLiteral("cannot be created"));
    DBFHandle dbf = DBFCreateEx(QFile::encodeName(dbfPath).constData(), codePage.constData());
    if (!dbf) {
        SHPClose(shp);
        throw failure(dbfPath, QStringLiteral("cannot be created"));
    }
    for (const Field &f : fields)
        if (DBFAddField(dbf, f.name.toLatin1().constData(), FTString, f.width, 0) < 0) {
            SHPClose(shp);
            DBFClose(dbf);
            throw failure(dbfPath, QStringLiteral("the field %1 cannot be added").arg(f.name));
        }
    int record = 0;
    for (const Feature &feature : features) {
        std::vector<double> xs, ys;
        std::vector<int> starts;
        for (const auto &part : feature.parts) {
            // A start is the index of the part's first point, taken before its points go in: two
            // rings of four open corners, closed to five points each, start at 0 and 5. Points
            // have no part starts.
            if (kind != kPoints)
                starts.push_back(static_cast<int>(xs.size()));
            for (const auto &[x, y] : part) {
                xs.push_back(x);
                ys.push_back(y);
            }
            if (kind == kPolygons && !part.empty() && part.front() != part.back()) {
                xs.push_back(part.front().first);
                ys.push_back(part.front().second);
            }
        }
        // Points from all parts are counted together, so a feature without any is refused here as
        // well.
        if (kind == kPoints && xs.size() != 1) {
            SHPClose(shp);
            DBFClose(dbf);
            throw failure(shpPath, QStringLiteral("point feature %1 holds %2 points, not one").arg(record + 1).arg(xs.size()));
        }
        SHPObject *o = SHPCreateObject(kind, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                                       static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, nullptr);
        if (kind == kPolygons)
            SHPRewindObject(shp, o);
        const int written = SHPWriteObject(shp, -1, o);
        // Freed before the result is looked at, so the throw below has no object left to release.
        SHPDestroyObject(o);
        bool ok = written >= 0;
        for (int f = 0; ok && f < static_cast<int>(fields.size()); ++f) {
            // shapelib refuses (returns false for) a text longer than its field.
            const QString &v = feature.values.value(f);
            // value(f) yields an empty string past the end of the list, so a feature with too few
            // texts is written with empty ones.
            ok = DBFWriteStringAttribute(dbf, record, f, (utf8 ? v.toUtf8() : v.toLatin1()).constData()) != 0;
        }
        if (!ok) {
            SHPClose(shp);
            DBFClose(dbf);
            throw failure(shpPath, QStringLiteral("record %1 cannot be written").arg(record + 1));
        }
        ++record;
    }
    SHPClose(shp);
    DBFClose(dbf);
}

} // namespace shapewriter
