/*
 * Builds the sample's map data: regions from the state outlines, districts split from the same
 * rings, and the byte encodings of both. CongressMap holds one StateDistricts for each state with
 * seats, and its queries look up or walk that map. Split results live in a process-wide cache
 * shared between Congresses, so a map is cheap to construct once its states have been split. The
 * two region encoders walk one region list in the same order, which keeps the index in step with
 * the points.
 */
#include "samplemaps.h"

#include "bytecursor.h"
#include "mapprojection.h"
#include "samplestates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace samplegen {

namespace {

constexpr int kDistrictOfColumbiaFips = 11;

// Congress n opens in the year 1789 + 2(n - 1), so a state first seated in the 16th gets 1819.
int firstYearOf(const State &s) { return 1789 + 2 * (s.admitted - 1); }

// The ranges must match those in defaultFrame: the index stands for the zoom factor in the cache
// key, and seeds are placed with a clearance that depends on that factor. A range changed in one
// place alone would hand out seeds computed for another zoom.
int frameIndex(int congress) { return congress <= 28 ? 0 : congress <= 30 ? 1 : 2; }

struct CityPlace {
    int inset;
    const char *city;
    double lon, lat;
};
// The cities of the city window's insets; 5 and 13 have no caption there.
const CityPlace kCities[] = {
    {1, "Boston", -71.06, 42.36},         {2, "New York City", -73.95, 40.70},
    {3, "Philadelphia", -75.16, 39.95},   {4, "Baltimore", -76.61, 39.29},
    {5, "New Orleans", -90.07, 29.95},    {6, "Chicago", -87.68, 41.84},
    {7, "Pittsburgh", -79.99, 40.44},     {8, "St. Louis", -90.25, 38.63},
    {9, "Detroit", -83.10, 42.35},        {10, "Cleveland", -81.69, 41.48},
    {11, "Los Angeles", -118.24, 34.05},  {12, "San Francisco", -122.44, 37.76},
    {13, "Houston", -95.37, 29.76},       {14, "Manhattan", -73.97, 40.78},
};

using Cache = std::map<std::tuple<int, int, int, bool>, std::shared_ptr<const CongressMap::StateDistricts>>;

// Zero when the point lies in a piece, otherwise the distance to the nearest boundary; an area
// without pieces is infinitely far and sorts last.
double distanceToArea(const DistrictArea &a, geo::Pt p) {
    double best = std::numeric_limits<double>::infinity();
    for (const geo::Polygon &piece : a.pieces) {
        if (geo::contains(piece, p))
            return 0;
        best = std::min(best, geo::boundaryDistance(piece, p));
    }
    return best;
}

} // namespace

const std::vector<MapRegion> &mapRegions() {
    static const std::vector<MapRegion> regions = [] {
        struct Keyed {
            // The sort key. Alabama and Maine share the year 1819 and are told apart by their
            // places of admission, 22 and 23; the position in the outlines keeps the rings of one
            // state in their given order.
            int year, accession, order;
            MapRegion region;
        };
        std::vector<Keyed> all;
        int order = 0;
        for (const OutlineRing &r : stateOutlines()) {
            MapRegion m;
            m.fips = r.fips;
            m.points = r.points;
            int accession = 0;
            if (r.fips == kDistrictOfColumbiaFips) {
                m.name = "DISTRICT OF COLUMBIA";
                m.firstYear = 1800;
            } else {
                const State *s = stateByFips(r.fips);
                if (!s)
                    throw std::runtime_error("state outlines: no state has FIPS code " + std::to_string(r.fips));
                m.stateCode = s->code;
                m.firstYear = firstYearOf(*s);
                m.name = r.label.isEmpty() ? QByteArray(s->name) : QByteArray(s->name) + " (" + r.label + ")";
                accession = accessionOrder(*s);
            }
            if (m.name.size() > 22)
                throw std::runtime_error("region name longer than 22 characters: " + m.name.toStdString());
            all.push_back({m.firstYear, accession, order++, std::move(m)});
        }
        std::stable_sort(all.begin(), all.end(), [](const Keyed &a, const Keyed &b) {
            return std::tie(a.year, a.accession, a.order) < std::tie(b.year, b.accession, b.order);
        });
        std::vector<MapRegion> out;
        for (Keyed &k : all)
            out.push_back(std::move(k.region));
        if (out.size() != kRegionCount)
            throw std::runtime_error("state outlines: " + std::to_string(out.size()) + " rings instead of 63");
        return out;
    }();
    return regions;
}

// An unknown code gives an empty list, so callers that take front() must pass a code from kStates.
std::vector<std::vector<GridPoint>> stateRings(int stateCode) {
    const State *s = stateByCode(stateCode);
    std::vector<std::vector<GridPoint>> out;
    if (!s)
        return out;
    for (const OutlineRing &r : stateOutlines())
        if (r.fips == s->fips)
            out.push_back(r.points);
    return out;
}

MapFrame defaultFrame(int congress) {
    double exponent = 2.7, cx = -450, cy = 0;
    if (congress <= 28) {
        exponent = 2.0;
        cx = 960;
        cy = 40;
    } else if (congress <= 30) {
        exponent = 2.22;
        cx = 200;
        cy = -100;
    }
    const double f = std::pow(2.0, exponent);
    // The point (cx, cy) is not the middle of the width: 248 f lie to its left and 373 f to its
    // right. Congress 1 has f = 4, hence left -32, right 2452, bottom -920 and top 1000.
    return {cx - 248 * f, cx + 373 * f, cy - 240 * f, cy + 240 * f, f};
}

double seedClearance(int congress) {
    // 621 f units across 640 pixels, 480 f down 480: a pixel is at most f units.
    return 3 * defaultFrame(congress).factor;
}

bool insetDrawn(int inset, int c) {
    switch (inset) {
    case 1: return c > 3;
    case 2: return true;
    case 3: return c > 2;
    case 4: return c > 22;
    case 5: return c == 40 || c > 91;
    case 6: return c > 53;
    case 7: return c > 57;
    case 8: return c > 57 && c != 73;
    case 9: return c > 63;
    case 10: return c > 63;
    case 11: return c > 72;
    case 12: return c > 77;
    case 13: return c > 92;
    case 14: return c > 5;
    default: return false;
    }
}

int districtNumber(int seats, int d, int congress) { return seats == 1 ? (congress >= 80 ? 0 : 1) : d; }

CongressMap::CongressMap(int congress) : m_congress(congress) {
    // Guards the cache for all instances. The lock is held while a state is being split, so a
    // second thread waits for the result instead of splitting the same state again.
    static std::mutex mutex;
    static Cache cache;
    const double clearance = seedClearance(congress);
    for (const State &s : kStates) {
        const int seats = houseSeats(s, congress);
        if (seats <= 0)
            continue;
        // A lone seat never counts as shared, so its member gets an area count and seeds of his
        // own.
        const bool shared = seats > 1 && electsAtLarge(s, congress);
        // The split depends on the state, its seats, the clearance (through the frame index) and
        // sharing. Seat counts stop changing at the 81st Congress, so the 102nd and 104th use the
        // same entries.
        const auto key = std::make_tuple(s.code, seats, frameIndex(congress), shared);
        std::lock_guard<std::mutex> lock(mutex);
        auto it = cache.find(key);
        if (it == cache.end()) {
            auto d = std::make_shared<StateDistricts>();
            d->shared = shared;
            d->seats = seats;
            const auto rings = stateRings(s.code);
            if (shared || seats == 1) {
                d->areas.push_back(wholeState(rings, clearance));
            } else {
                // Rows along the parallel through the middle of the state's main ring.
                const geo::Box b = geo::bounds(geo::fromClosedRing(rings.front()));
                const MapPoint north = northAt(s.fips, {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2});
                StateSplit split = splitState(rings, seats, clearance, {north.x, north.y});
                d->areas = std::move(split.districts);
                d->lines = std::move(split.lines);
            }
            // Checked before the entry is cached: seedsFor takes front() without a test, and a
            // failed split leaves nothing behind in the cache.
            for (const DistrictArea &a : d->areas)
                if (a.seeds.empty())
                    throw std::runtime_error(std::string("no seed for a district of ") + s.name);
            it = cache.emplace(key, std::move(d)).first;
        }
        m_states[s.code] = it->second;
    }
}

const CongressMap::StateDistricts &CongressMap::state(int stateCode) const {
    auto it = m_states.find(stateCode);
    if (it == m_states.end())
        throw std::logic_error("state code " + std::to_string(stateCode) + " has no seats in Congress " +
                               std::to_string(m_congress));
    return *it->second;
}

bool CongressMap::sharedArea(int stateCode) const { return state(stateCode).shared; }

const DistrictArea &CongressMap::area(int stateCode, int district) const {
    const StateDistricts &s = state(stateCode);
    // One area answers for any district number: a lone seat is numbered 0 or 1, and the members of
    // a shared state 1, 2, 3 and so on. With several areas the number is a 1-based index.
    if (s.areas.size() == 1)
        return s.areas.front();
    if (district < 1 || district > static_cast<int>(s.areas.size()))
        throw std::logic_error("no district " + std::to_string(district) + " of state code " +
                               std::to_string(stateCode));
    return s.areas[static_cast<size_t>(district - 1)];
}

MemberSeeds CongressMap::seedsFor(int stateCode, int district) const {
    const DistrictArea &a = area(stateCode, district);
    MemberSeeds m;
    if (sharedArea(stateCode)) {
        m.areaCount = 0;
        m.seeds[0] = a.seeds.front();
        return m;
    }
    m.areaCount = static_cast<int16_t>(a.seeds.size());
    for (size_t k = 0; k < a.seeds.size() && k < 3; ++k)
        m.seeds[k] = a.seeds[k];
    return m;
}

std::vector<std::pair<int, int>> CongressMap::seats() const {
    std::vector<std::pair<int, int>> out;
    // A shared state still yields one entry for each seat: New Hampshire in the 1st Congress gives
    // (4, 1), (4, 2) and (4, 3), which all lead to one area.
    for (const auto &[code, s] : m_states)
        for (int d = 1; d <= s->seats; ++d)
            out.push_back({code, districtNumber(s->seats, d, m_congress)});
    return out;
}

const std::vector<Polyline> &CongressMap::lines(int stateCode) const { return state(stateCode).lines; }

std::vector<MapPointRecord> CongressMap::districtOutlineRecords() const {
    // Each state's first line starts with a pen-up record (group 99); its other lines start with a
    // sequence number below the one before.
    std::vector<MapPointRecord> out;
    for (const auto &[code, s] : m_states) {
        bool first = true;
        for (const Polyline &l : s->lines) {
            for (size_t k = 0; k < l.points.size(); ++k) {
                MapPointRecord r;
                // For a state of code 13 with two lines of three points, the groups run 99, 13,
                // 13, 13, 13, 13 and the sequences 0, 1, 2, 0, 1, 2. The record with 99 still
                // carries the first point.
                r.group = static_cast<int16_t>(first && k == 0 ? 99 : code);
                r.sequence = static_cast<int16_t>(k);
                r.x = static_cast<int16_t>(l.points[k].x);
                r.y = static_cast<int16_t>(l.points[k].y);
                out.push_back(r);
            }
            first = false;
        }
    }
    return out;
}

std::vector<CityInset> CongressMap::cityInsets() const {
    std::vector<CityInset> out;
    struct Candidate {
        double distance;
        int code, district;
        const DistrictArea *area;
    };
    for (const CityPlace &c : kCities) {
        if (!insetDrawn(c.inset, m_congress))
            continue;
        const MapPoint p = projectLonLat(c.lon, c.lat);
        const geo::Pt at{p.x, p.y};
        std::vector<Candidate> near;
        for (const auto &[code, district] : seats()) {
            const DistrictArea &a = area(code, district);
            // Areas are compared by address, which works because area() returns references into
            // the data that m_states keeps alive.
            if (std::any_of(near.begin(), near.end(), [&](const Candidate &n) { return n.area == &a; }))
                continue; // a shared area once
            near.push_back({distanceToArea(a, at), code, district, &a});
        }
        std::stable_sort(near.begin(), near.end(),
                         [](const Candidate &a, const Candidate &b) { return a.distance < b.distance; });
        if (near.empty())
            continue;
        // A big delegation gets a bigger box: about one district in seven of the city's state.
        const int stateSeats = state(near.front().code).seats;
        // 18 seats give 2.57, so 3 areas; 43 give 6, cut to 4; 3 give 0, raised to 1. The areas
        // taken are the nearest of any state, so a box near a border can take in a neighbour's.
        const int wanted = c.inset == 14 ? 1 : std::clamp(static_cast<int>(std::lround(stateSeats / 7.0)), 1, 4);
        std::vector<geo::Polygon> pieces;
        for (int k = 0; k < wanted && k < static_cast<int>(near.size()); ++k)
            for (const geo::Polygon &piece : near[static_cast<size_t>(k)].area->pieces)
                pieces.push_back(piece);
        const geo::Box b = geo::bounds(pieces);
        CityInset inset;
        inset.inset = c.inset;
        inset.city = c.city;
        // Rounding outward and adding 2 leaves a margin of 2 to 3 units: an edge at 10.4 becomes 8
        // on the low side, and one at 50.2 becomes 53 on the high side. y grows northward, so y1
        // comes from the top.
        inset.x1 = static_cast<int>(std::floor(b.x0)) - 2;
        inset.y1 = static_cast<int>(std::ceil(b.y1)) + 2;
        inset.x2 = static_cast<int>(std::ceil(b.x1)) + 2;
        inset.y2 = static_cast<int>(std::floor(b.y0)) - 2;
        for (const auto &[code, district] : seats()) {
            // The test covers every seat again, so districts that were not among the chosen ones
            // are listed too when they fit, and a shared area counts once for each of its seats.
            const geo::Box a = geo::bounds(area(code, district).pieces);
            if (a.x0 >= inset.x1 && a.x1 <= inset.x2 && a.y0 >= inset.y2 && a.y1 <= inset.y1)
                inset.districts.push_back({code, district});
        }
        out.push_back(std::move(inset));
    }
    return out;
}

QByteArray mapDatBytes() {
    QByteArray out;
    for (const MapRegion &r : mapRegions())
        for (const GridPoint &p : r.points) {
            QByteArray rec(4, '\0');
            ByteWriter w(rec);
            w.i16(static_cast<int16_t>(p.x));
            w.i16(static_cast<int16_t>(p.y));
            out += rec;
        }
    return out;
}

QByteArray mapIndexBytes() {
    QByteArray out;
    // Points are numbered from 1 across all regions: if the first has 120, the second starts at
    // 121. The number is stored in 16 bits, so it must stay within 32767.
    int first = 1;
    for (const MapRegion &r : mapRegions()) {
        QByteArray rec(28, '\0');
        ByteWriter w(rec);
        w.text(r.name, 22);
        w.i16(static_cast<int16_t>(r.firstYear));
        w.i16(static_cast<int16_t>(first));
        w.i16(static_cast<int16_t>(r.points.size()));
        out += rec;
        first += static_cast<int>(r.points.size());
    }
    return out;
}

QByteArray cityDatBytes(const std::vector<int> &congresses) {
    // Sorting a copy and dropping duplicates makes the output independent of the caller's order;
    // Congresses outside 1 to 102 add no lines.
    std::vector<int> sorted = congresses;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QByteArray out;
    for (int c : sorted) {
        if (c < 1 || c > kLastSelfDrawnHouse)
            continue;
        for (const CityInset &i : CongressMap(c).cityInsets())
            out += QByteArray::number(c) + ',' + QByteArray::number(i.inset) + ',' + QByteArray::number(i.x1) + ',' +
                   QByteArray::number(i.y1) + ',' + QByteArray::number(i.x2) + ',' + QByteArray::number(i.y2) + "\r\n";
    }
    return out;
}

QByteArray encodeMapPoints(const std::vector<MapPointRecord> &records) {
    // Five 16-bit fields make 10 bytes a record. The buffer has its full size before the writer
    // starts, and the spare comes ahead of the sequence.
    QByteArray out(static_cast<qsizetype>(records.size()) * 10, '\0');
    ByteWriter w(out);
    for (const MapPointRecord &r : records) {
        w.i16(r.group);
        w.i16(r.spare);
        w.i16(r.sequence);
        w.i16(r.x);
        w.i16(r.y);
    }
    return out;
}

} // namespace samplegen
