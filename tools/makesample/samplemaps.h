#pragma once
// The map files of the sample's self-drawn House maps (Houses up to the 102nd), all made from
// the committed state outlines and the synthetic districts of districtsplit.h:
//   main/map.dat, main/mapindex.dat  the 63 regions: each state's main ring under its "state.dat"
//                                    name, the District of Columbia from 1800, and further rings
//                                    named from their state ("MICHIGAN (UPPER PEN.)")
//   main/city.dat                    a box per city whose inset is drawn in a written Congress
//   house/<n>.cds                    the lines that part each state into its districts
// and the seeds of each member's district in his legislator record.

#include "districtsplit.h"
#include "stateoutlines.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace samplegen {

constexpr int kLastSelfDrawnHouse = 102;
constexpr int kRegionCount = 63;

struct MapRegion {
    QByteArray name;   // at most 22 characters
    int firstYear = 0; // drawn for Congress n when firstYear <= 2n + 1788
    int fips = 0;
    int stateCode = 0; // 0 for the District of Columbia
    std::vector<GridPoint> points; // closed
};

// The regions in the order of "mapindex.dat": by first year, then by admission to the Union,
// each state's main ring before its further rings.
const std::vector<MapRegion> &mapRegions();

// The outline rings of a state (by state code), main ring first.
std::vector<std::vector<GridPoint>> stateRings(int stateCode);

// The default view of a Congress on the self-drawn map: the frame in map units and its zoom
// factor f (2 raised to the view exponent).
struct MapFrame {
    double left = 0, right = 0, bottom = 0, top = 0, factor = 1;
};
MapFrame defaultFrame(int congress);
// Three pixels of a 640 x 480 surface showing that frame, in map units.
double seedClearance(int congress);

// One record of a ".cds" (or ".ctr", ".cit") file.
struct MapPointRecord {
    int16_t group = 0, spare = 0, sequence = 0, x = 0, y = 0;
};

struct MemberSeeds {
    int16_t areaCount = 0;                 // 0: the state's shared area; 1-3 own areas
    std::array<GridPoint, 3> seeds{};      // unused ones are (0, 0)
};

// A city box and the districts it holds.
struct CityInset {
    int inset = 0;       // 1-14, the inset of the city window
    QByteArray city;
    int x1 = 0, y1 = 0;  // north-west corner
    int x2 = 0, y2 = 0;  // south-east corner
    std::vector<std::pair<int, int>> districts; // (state code, district) of every seat wholly inside
};

// True when the city window draws inset g (1-14) for that Congress.
bool insetDrawn(int inset, int congress);

// The districts of one House: each state with seats split into its seat count of areas (or one
// shared area where it elects at large).
class CongressMap {
public:
    explicit CongressMap(int congress);

    int congress() const { return m_congress; }
    // (state code, district) as the legislator records number them.
    const DistrictArea &area(int stateCode, int district) const;
    bool sharedArea(int stateCode) const;
    MemberSeeds seedsFor(int stateCode, int district) const;
    // Every seat: (state code, district), in state code order.
    std::vector<std::pair<int, int>> seats() const;
    // The dividing lines of a state, as drawn.
    const std::vector<Polyline> &lines(int stateCode) const;
    std::vector<MapPointRecord> districtOutlineRecords() const;
    std::vector<CityInset> cityInsets() const;

    struct StateDistricts {
        bool shared = false;
        int seats = 0;
        std::vector<DistrictArea> areas; // one when shared or a single seat
        std::vector<Polyline> lines;
    };

private:
    const StateDistricts &state(int stateCode) const;

    int m_congress;
    std::map<int, std::shared_ptr<const StateDistricts>> m_states;
};

// District number of seat d (1-based) of a state with `seats` seats in a Congress, as the
// generator numbers them: a lone seat is district 1 before the 80th Congress and 0 after.
int districtNumber(int seats, int d, int congress);

// File contents.
QByteArray mapDatBytes();
QByteArray mapIndexBytes();
QByteArray cityDatBytes(const std::vector<int> &congresses); // lines of the Congresses up to 102
QByteArray encodeMapPoints(const std::vector<MapPointRecord> &records);

} // namespace samplegen
