#pragma once
// The files of the self-drawn House map: the point files of a Congress (district outlines
// ".cds", fill points ".ctr", inset outlines ".cit"), the region outlines ("map.dat" through
// "mapindex.dat"), the city boxes ("city.dat") and the seed fields of the legislator records.
// Every limit a table of the map relies on is checked here, before anything is drawn:
//
//     const usmap::RegionTable regions = usmap::readRegions();       // once per window
//     const usmap::CongressMap files = usmap::readCongressMap(80);   // once per Congress shown
//     for (const QString &w : files.warnings) ShowMessage(..., w);   // a short file, once a load
//     const usmap::Seeds s = usmap::seedsOf(legislator);              // area count, three seeds
//
// A limit breached, or a file the map cannot do without, is a DataError naming the file and
// the record. A point file shorter than its count in "houses.dat" is no error: the missing
// records are absent and a warning says so.

#include "idmap/findtarget.h"
#include "records.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace usmap {

namespace maplimits {
constexpr int kRegions = 63;          // records of "mapindex.dat"
constexpr int kFillPoints = 500;      // ".ctr" records (gFillPoints)
constexpr int kLastInset = 14;        // inset numbers 0..14
constexpr int kLastStateCode = 85;    // state codes 1..85 (the tallies of the fill)
constexpr int kLegislators = 1000;    // members of one House
constexpr int kPenUp = 99;            // ".cds" group of a pure move
} // namespace maplimits

// One record of a ".cds", ".ctr" or ".cit" file (MapPointRec, 10 bytes). In ".cds" `group` is
// the state code (99: pen up); in ".ctr" the fields are state code, district, inset, x, y; in
// ".cit" group is the inset number.
struct MapPoint {
    int16_t group = 0;
    int16_t spare = 0;
    int16_t sequence = 0;
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const MapPoint &o) const {
        return group == o.group && spare == o.spare && sequence == o.sequence && x == o.x && y == o.y;
    }
};
constexpr int kMapPointLength = 10;
MapPoint decodeMapPoint(const QByteArray &slot);
QByteArray encodeMapPoint(const MapPoint &p); // for fixtures and the sample generator

// Which point file is read: it decides the checks of the fields.
enum class PointFileKind {
    Districts,  // ".cds": group 1..85 or 99
    FillPoints, // ".ctr": at most 500 records, state code 1..85, inset 0..14
    Insets,     // ".cit": no field checks (a group outside 0..14 ends the inset drawing)
};

struct PointFile {
    std::vector<MapPoint> points; // records 1..n that the file holds, n <= the count
    QString warning;              // non-empty when records are missing
};

// Records 1..count of a point file. A missing file, or one shorter than count, gives the
// records present and a warning; a field outside its limit is a DataError naming file and record.
PointFile readPointFile(const QString &path, int count, PointFileKind kind);
// The same over the bytes of a file that exists; `path` names it in messages.
PointFile decodePointFile(const QString &path, const QByteArray &bytes, int count, PointFileKind kind);

// A region of "mapindex.dat" with its outline from "map.dat".
struct Region {
    QByteArray name;          // 22 characters as stored (the data set's code page)
    int16_t firstYear = 0;    // drawn for Congress n when firstYear <= 2n + 1788
    int16_t firstPoint = 0;   // record of "map.dat"
    int16_t pointCount = 0;
    std::vector<QPoint> points; // the open polyline through its pointCount records
    bool existsIn(int congress) const { return firstYear <= 2 * congress + 1788; }
};
using RegionTable = std::vector<Region>; // region r at [r - 1], exactly 63

// "mapindex.dat" (exactly 63 records) and the runs of "map.dat" they name, from gMainDir.
RegionTable readRegions();
// The same from the bytes of the two files; the paths name them in messages.
RegionTable decodeRegions(const QString &indexPath, const QByteArray &index, const QString &pointsPath,
                          const QByteArray &points);
constexpr int kMapIndexLength = 28;
constexpr int kMapDatLength = 4;

// Record counts of a House's map files: fields 3 to 5 of its "houses.dat" record.
struct MapFileCounts {
    int fillPoints = 0;    // ".ctr"
    int insetOutline = 0;  // ".cit"
    int districtLines = 0; // ".cds"
};
// Negative counts are refused as damage (naming "houses.dat" and the record).
MapFileCounts mapFileCounts(const HouseRec &house, int congress);

// What the main map draws of one House besides the regions.
struct CongressMap {
    int congress = 0;
    HouseRec house;
    std::vector<MapPoint> districts;        // ".cds"
    std::vector<MapPoint> fillPoints;       // ".ctr"
    std::vector<idmap::CityMark> cities;    // the boxes of "city.dat" for this Congress
    QStringList warnings;                   // short or missing point files
};
// Reads "houses.dat" record `congress`, the ".cds" and ".ctr" files and "city.dat".
CongressMap readCongressMap(int congress);
CongressMap readCongressMap(int congress, const HouseRec &house);

// The seed fields of a legislator record (file offsets 36 to 48).
struct Seeds {
    int16_t areaCount = 0;           // 0..3; 0: an area shared by the state's delegation
    std::array<QPoint, 3> at{};      // first, second, third seed
};
Seeds seedsOf(const LegislatorRec &legislator);
void setSeeds(LegislatorRec &legislator, const Seeds &seeds); // fixtures

} // namespace usmap
