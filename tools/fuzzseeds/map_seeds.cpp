// Seeds of the geographic map's readers: the self-drawn map's files as the sample generator makes
// them (cut down to a few hundred records), its import files and state list, and patches aimed at
// the fields of the fuzzed shape layer.
#include "fuzzseeds.h"

#include "fuzzlayer.h"
#include "sampleimport.h"
#include "samplecities.h"
#include "samplemaps.h"
#include "sampleshapes.h"
#include "usmap/mapfiles.h"
#include "usmap/statelist.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

std::string byte(int b) { return std::string(1, static_cast<char>(b)); }
std::string str(const QByteArray &b) { return b.toStdString(); }

std::string i16(int v) {
    std::string out(2, '\0');
    out[0] = static_cast<char>(v & 0xff);
    out[1] = static_cast<char>((v >> 8) & 0xff);
    return out;
}

// The first `lines` lines of a text.
std::string headLines(const std::string &text, int lines) {
    size_t end = 0;
    for (int i = 0; i < lines; ++i) {
        end = text.find('\n', end);
        if (end == std::string::npos)
            return text;
        ++end;
    }
    return text.substr(0, end);
}

// Records `from`..`from + n - 1` (0-based) of a point list.
std::vector<samplegen::MapPointRecord> slice(const std::vector<samplegen::MapPointRecord> &all, size_t from, size_t n) {
    if (from >= all.size())
        return {};
    return std::vector<samplegen::MapPointRecord>(all.begin() + static_cast<std::ptrdiff_t>(from),
                                                  all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), from + n)));
}

std::string points(const std::vector<samplegen::MapPointRecord> &records) {
    return str(samplegen::encodeMapPoints(records));
}

// "mapindex.dat" and "map.dat" with every region's ring thinned to at most `perRegion` points
// (the ring stays closed), and the regions from `emptyFrom` on (1-based) without points.
std::string regionFiles(int perRegion, int emptyFrom) {
    std::string index, pointsFile;
    int next = 1;
    int r = 0;
    for (const samplegen::MapRegion &region : samplegen::mapRegions()) {
        ++r;
        std::vector<samplegen::GridPoint> kept;
        if (r < emptyFrom && !region.points.empty()) {
            const size_t n = region.points.size();
            const size_t step = std::max<size_t>(1, (n + static_cast<size_t>(perRegion) - 2) / static_cast<size_t>(perRegion - 1));
            for (size_t i = 0; i + 1 < n; i += step)
                kept.push_back(region.points[i]);
            kept.push_back(region.points.front());
        }
        index += str(region.name.leftJustified(22, ' ', true)) + i16(region.firstYear) + i16(kept.empty() ? 0 : next) +
                 i16(static_cast<int>(kept.size()));
        for (const samplegen::GridPoint &p : kept)
            pointsFile += i16(p.x) + i16(p.y);
        next += static_cast<int>(kept.size());
    }
    if (r != usmap::maplimits::kRegions)
        throw std::runtime_error("the sample's map has " + std::to_string(r) + " regions");
    return index + pointsFile;
}

QByteArray readWhole(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

uint32_t bigEndian32(const QByteArray &b, int at) {
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
int little16(const QByteArray &b, int at) {
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return p[0] | p[1] << 8;
}

// One instruction of fuzz_usmap_shapes: file 0 ".shp", 1 ".shx", 2 ".dbf".
std::string patch(int file, int offset, int value) { return byte(file) + i16(offset) + byte(value); }
std::string cut(int file, int offset) { return byte(0x80 | file) + i16(offset) + byte(0); }

} // namespace

// fuzz_usmap_readers: the reader (first byte: 0 regions, 1 ".cds", 2 ".ctr", 3 ".cit"), a byte
// that is the record count / 4 and the centre of the view (x = signed byte * 16; the Congress
// drawn is it modulo 120), the view exponent ((byte % 48) / 4 - 1), then the file(s).
FUZZ_SEEDS(fuzz_usmap_readers) {
    // The 108th Congress's whole map around x -448 at exponent 2.75, about as the window first shows it.
    const std::string modern = byte(0xE4) + byte(15);
    seeds.add("regions-thinned", byte(0) + modern + regionFiles(8, 64));
    // The first states only, more finely, seen as the early Congresses' map (x 960, exponent 2).
    seeds.add("regions-eastern", byte(0) + byte(60) + byte(12) + regionFiles(30, 14));
    // The input cut inside the index: 62 records.
    seeds.add("regions-index-one-record-short", byte(0) + modern + regionFiles(4, 64).substr(0, 62 * usmap::kMapIndexLength));
    // The last region names a point past the end of "map.dat".
    std::string beyond = regionFiles(4, 64);
    beyond.resize(beyond.size() - usmap::kMapDatLength);
    seeds.add("regions-points-past-the-end", byte(0) + modern + beyond);

    // One House's files (a map takes a while to make): the last self-drawn one.
    const samplegen::CongressMap house102(samplegen::kLastSelfDrawnHouse);
    const std::vector<samplegen::MapPointRecord> lines = house102.districtOutlineRecords();
    // 100 records: the count byte 25.
    seeds.add("districts-102", byte(1) + byte(25) + byte(15) + points(slice(lines, 0, 100)));
    seeds.add("districts-102-later-lines", byte(1) + byte(25) + byte(15) + points(slice(lines, 600, 100)));
    seeds.add("districts-short", byte(1) + byte(25) + byte(15) + points(slice(lines, 0, 61)));
    const samplegen::CityFiles cities = samplegen::cityFiles(house102);
    seeds.add("fill-points-102", byte(2) + byte(11) + byte(15) + points(slice(cities.fillPoints, 0, 44)));
    seeds.add("fill-points-short", byte(2) + byte(11) + byte(15) + points(slice(cities.fillPoints, 0, 7)));
    seeds.add("insets-102", byte(3) + byte(25) + byte(15) + points(slice(cities.outlines, 0, 100)));
    seeds.add("insets-cut-in-a-record", byte(3) + byte(1) + byte(15) + points(slice(cities.outlines, 0, 3)).substr(0, 25));
}

// fuzz_usmap_shapes: four bytes an instruction against the layer of fuzzlayer.h: the file (0
// ".shp", 1 ".shx", 2 ".dbf"; top bit: cut there), the offset (16 bits) and the new byte.
FUZZ_SEEDS(fuzz_usmap_shapes) {
    const QString shpPath = QString::fromStdString(seeds.scratch("layer")) + QStringLiteral("/cd104.shp");
    fuzzlayer::write(shpPath);
    const QString base = shpPath.chopped(4);
    const QByteArray shp = readWhole(base + ".shp"), shx = readWhole(base + ".shx"), dbf = readWhole(base + ".dbf");
    const int records = (shx.size() - 100) / 8;
    if (shp.size() < 100 || records != 4 || dbf.size() < 32)
        throw std::runtime_error("the fuzzed layer is not the one expected");
    // Where record r (0-based) of the shape file starts, its header included.
    const auto recordAt = [&](int r) { return static_cast<int>(bigEndian32(shx, 100 + 8 * r)) * 2; };
    const int headerLength = little16(dbf, 8), recordLength = little16(dbf, 10);

    seeds.add("as-written", std::string());
    // The file's type and a shape's type.
    seeds.add("file-of-lines", patch(0, 32, 3));
    seeds.add("a-point-among-polygons", patch(0, recordAt(0) + 8, 1));
    // Part and point counts, a part starting past the points.
    seeds.add("parts-count-huge", patch(0, recordAt(1) + 8 + 36 + 3, 0x7f));
    seeds.add("points-count-more", patch(0, recordAt(0) + 8 + 40, 60));
    seeds.add("part-start-past-the-points", patch(0, recordAt(1) + 8 + 44 + 4, 0xf0));
    // A vertex far out (its x's exponent bytes) and a bounding box of NaN.
    seeds.add("vertex-far-out", patch(0, recordAt(0) + 8 + 48 + 6, 0xe0) + patch(0, recordAt(0) + 8 + 48 + 7, 0x7f));
    std::string nanBox;
    for (int i = 0; i < 8; ++i)
        nanBox += patch(0, 36 + i, 0xff);
    seeds.add("bounds-nan", nanBox);
    // A record header's content length too short; the file cut inside a record.
    seeds.add("content-length-short", patch(0, recordAt(1) + 7, 2));
    seeds.add("shape-file-cut-in-a-record", cut(0, recordAt(1) + 30));
    // The index: an offset past the file, a length too long, cut after two records.
    seeds.add("index-offset-past-the-end", patch(1, 100 + 8 * 2 + 1, 0x7f));
    seeds.add("index-length-long", patch(1, 100 + 8 * 1 + 6, 0x40));
    seeds.add("index-cut", cut(1, 116));
    // The table: more records than it holds, a field of width 0, a header length past the file.
    seeds.add("table-count-more", patch(2, 4, 9));
    seeds.add("table-field-width-zero", patch(2, 32 + 16, 0));
    seeds.add("table-header-long", patch(2, 9, 0x40));
    seeds.add("table-cut-in-a-record", cut(2, headerLength + recordLength + recordLength / 2));
    // Layers that stay valid: the first square's fourth point moved from (10, 0) to (10, 20), so
    // its ring crosses itself; the holed square's value "0101" like the first; the first record
    // deleted; the field renamed, so its texts cannot be found.
    seeds.add("ring-crossing-itself", patch(0, recordAt(0) + 8 + 48 + 3 * 16 + 8 + 6, 0x34) +
                                          patch(0, recordAt(0) + 8 + 48 + 3 * 16 + 8 + 7, 0x40));
    seeds.add("two-shapes-one-value", patch(2, headerLength + recordLength + 1 + 3, '1'));
    seeds.add("record-deleted", patch(2, headerLength, '*'));
    seeds.add("field-renamed", patch(2, 32 + 7, 'S'));
}

// fuzz_usmap_extras: the reader (first byte: 0 import file, 1 state list, 2 city insets), a knob
// byte (import: even for the House, 1 + knob % 57 classes; insets: the Congress, knob % 110,
// and the raster's size), then the file(s).
FUZZ_SEEDS(fuzz_usmap_extras) {
    const samplegen::CongressMap house102(samplegen::kImportHouse);
    const std::string houseImport = str(samplegen::houseImportBytes(house102));
    seeds.add("import-house", byte(0) + byte(4) + headLines(houseImport, 60));
    const std::string senateImport = str(samplegen::senateImportBytes());
    seeds.add("import-senate", byte(0) + byte(5) + senateImport);
    seeds.add("import-one-class", byte(0) + byte(0) + headLines(houseImport, 8));
    // A row missing its value, and a file without its "-" line.
    seeds.add("import-row-short", byte(0) + byte(2) + headLines(houseImport, 7) + "4,2\r\n");
    std::string noDash = headLines(houseImport, 12);
    noDash.erase(noDash.find("-\r\n"), 3);
    seeds.add("import-no-dash-line", byte(0) + byte(2) + noDash);

    const std::string stateList = str(samplegen::stateListBytes());
    seeds.add("state-list", byte(1) + byte(0) + stateList);
    seeds.add("state-list-one-record-short", byte(1) + byte(1) + stateList.substr(0, 49 * usmap::kStateListLength));

    // As many ".cit" records as ".ctr" ones, so the halves split where the files meet.
    const samplegen::CityFiles cities = samplegen::cityFiles(house102);
    const auto insets = [&](size_t outlinesFrom, size_t n) {
        n = std::min(slice(cities.outlines, outlinesFrom, n).size(), slice(cities.fillPoints, 0, n).size());
        return points(slice(cities.outlines, outlinesFrom, n)) + points(slice(cities.fillPoints, 0, n));
    };
    seeds.add("city-insets-102", byte(2) + byte(102) + insets(0, 60));
    // Later outlines drawn as the 40th Congress's (fewer insets) on a larger raster.
    seeds.add("city-insets-as-40", byte(2) + byte(150) + insets(60, 40));
    seeds.add("city-insets-one-record", byte(2) + byte(102) + insets(0, 1));
}
