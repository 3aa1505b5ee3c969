// The sample's self-drawn House maps as makesample builds them: the 63 regions and their frames,
// the districts of each House (equal areas, seeds inside and clear of every line), the dividing
// lines, the city boxes, and the files written from them.

#include "bytecursor.h"
#include "mapprojection.h"
#include "records.h"
#include "samplecities.h"
#include "samplemaps.h"
#include "samplestates.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

using namespace samplegen;

namespace {

struct Segment {
    geo::Pt a, b;
};

// 2 * congress + 1788 is the second year of a Congress: 1790 for the 1st, 1800 for the 6th. A
// region that starts within a Congress is thus drawn for the whole of it: the District of Columbia
// (1800) is missing in the 5th (1798) and there in the 6th.
bool drawnIn(const MapRegion &r, int congress) { return r.firstYear <= 2 * congress + 1788; }

// The segments the self-drawn map draws for a Congress: the regions' outlines, and the ".cds"
// records joined by the pen rule (a later record joins the one before when its group is not 99
// and its sequence is greater).
std::vector<Segment> drawnSegments(const CongressMap &m) {
    std::vector<Segment> out;
    // The rings are closed, so joining each point to the one before draws the whole outline; no
    // extra segment back to the start is needed.
    for (const MapRegion &r : mapRegions())
        if (drawnIn(r, m.congress()))
            for (size_t i = 1; i < r.points.size(); ++i)
                out.push_back({{double(r.points[i - 1].x), double(r.points[i - 1].y)},
                               {double(r.points[i].x), double(r.points[i].y)}});
    const std::vector<MapPointRecord> recs = m.districtOutlineRecords();
    // The first record can only be a starting point, hence the start at 1. With group/sequence
    // pairs 99/0, 44/1, 44/2, 44/0, 44/1 the joins are 1-2, 2-3 and 4-5: the fall from 2 to 0
    // lifts the pen within one state.
    for (size_t i = 1; i < recs.size(); ++i)
        if (recs[i].group != 99 && recs[i].sequence > recs[i - 1].sequence)
            out.push_back({{double(recs[i - 1].x), double(recs[i - 1].y)}, {double(recs[i].x), double(recs[i].y)}});
    return out;
}

// Looks at every segment in turn, which is fast enough for a few hundred seeds. An empty list
// gives 1e18, so a test for a least distance would then pass.
double distanceToLines(const std::vector<Segment> &lines, geo::Pt p) {
    double best = 1e18;
    for (const Segment &s : lines)
        best = std::min(best, geo::segmentDistance(p, s.a, s.b));
    return best;
}

// A state whose districts are too small for the 3-pixel rule on a 640 x 480 surface: its mean
// district (outline area over seats) covers fewer than 60 of its pixels.
bool crowded(int stateCode, int congress) {
    // The code must be one stateByCode knows, as the result is used unchecked; the callers here
    // take their codes from seats().
    const State *s = stateByCode(stateCode);
    double area = 0;
    for (const auto &r : stateRings(stateCode))
        area += geo::area(geo::fromClosedRing(r));
    const MapFrame f = defaultFrame(congress);
    // Area of one pixel in square map units. In the frame of the 28th Congress that is 2484 / 640
    // * 1920 / 480 = 15.525, so a mean district under about 931 square units counts as crowded.
    const double pixel = (f.right - f.left) / 640 * (f.top - f.bottom) / 480;
    return area / houseSeats(*s, congress) / pixel < 60;
}

// The first House, the last of each default frame and the first of the next, the sample's Houses.
const int kCongresses[] = {1, 28, 29, 31, 80, 102};

} // namespace

// Checks the region list by itself, before other tests rely on its order, names and years. The
// order matters beyond this test, because the map index file lists the regions in the same
// sequence.
TEST(SampleMaps, SixtyThreeRegionsInOrderOfAdmission) {
    const std::vector<MapRegion> &regions = mapRegions();
    ASSERT_EQ(regions.size(), 63u);
    size_t points = 0;
    std::set<QByteArray> names;
    for (size_t i = 0; i < regions.size(); ++i) {
        const MapRegion &r = regions[i];
        points += r.points.size();
        // 22 is the width of the name field in "mapindex.dat", read back in the last test; a
        // longer name would not fit its slot.
        EXPECT_LE(r.name.size(), 22) << r.name.constData();
        // insert() reports false for a name already in the set, so this catches duplicates as the
        // loop goes along.
        EXPECT_TRUE(names.insert(r.name).second) << r.name.constData();
        ASSERT_GE(r.points.size(), 4u);
        EXPECT_EQ(r.points.front(), r.points.back()) << r.name.constData();
        if (i > 0) {
            // Equal years are allowed: the states of the first Congress share 1789, and a state's
            // further rings share the year of its main ring.
            EXPECT_LE(regions[i - 1].firstYear, r.firstYear);
        }
        // Code 0 marks a region without a record in kStates, so there is no name or admission to
        // compare it with.
        if (r.stateCode != 0) {
            const State *s = stateByCode(r.stateCode);
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(r.name.startsWith(s->name)) << r.name.constData();
            // The first year of a Congress: the 1st gives 1789, the 2nd 1791 (Vermont), the 86th
            // 1789 + 170 = 1959 (Hawaii).
            EXPECT_EQ(r.firstYear, 1789 + 2 * (s->admitted - 1)) << r.name.constData();
        }
    }
    EXPECT_LT(points, 20000u);
    // Each state's main ring under its "state.dat" name, once.
    for (const State &s : kStates)
        EXPECT_EQ(names.count(s.name), 1u) << s.name;
    struct Named {
        size_t index;
        const char *name;
        int firstYear;
    };
    // The first Congress's states in the order they ratified; a state's further rings follow it.
    for (const Named &n : {Named{0, "DELAWARE", 1789}, Named{1, "PENNSYLVANIA", 1789}, Named{9, "VIRGINIA", 1789},
                           Named{10, "VIRGINIA (EAST. SHORE)", 1789}, Named{11, "NEW YORK", 1789},
                           Named{12, "NEW YORK (LONG ISLAND)", 1789}, Named{14, "RHODE ISLAND", 1789},
                           Named{15, "RHODE ISLAND (NEWPORT)", 1789}, Named{16, "VERMONT", 1791},
                           Named{19, "DISTRICT OF COLUMBIA", 1800}, Named{29, "MICHIGAN", 1835},
                           Named{30, "MICHIGAN (UPPER PEN.)", 1835}, Named{31, "MICHIGAN (ISLE ROYALE)", 1835},
                           Named{54, "ALASKA", 1959}, Named{55, "HAWAII", 1959}, Named{62, "HAWAII (KAHOOLAWE)", 1959}}) {
        EXPECT_EQ(regions[n.index].name, QByteArray(n.name)) << n.index;
        EXPECT_EQ(regions[n.index].firstYear, n.firstYear) << n.name;
    }
}

// Walks through every House that has a self-drawn map, since both the frame and the set of regions
// change with the Congress.
TEST(SampleMaps, EveryRegionLiesInsideTheFrameOfEachCongressItIsDrawnFor) {
    for (int c = 1; c <= kLastSelfDrawnHouse; ++c) {
        const MapFrame f = defaultFrame(c);
        for (const MapRegion &r : mapRegions()) {
            // The frames grow westward, from a left edge of -32 to one of about -2061, so a region
            // not drawn yet may well lie outside an early frame.
            if (!drawnIn(r, c))
                continue;
            for (const GridPoint &p : r.points) {
                // The comparisons are strict: a point exactly on the edge of the frame fails too.
                // ASSERT stops at the first bad point instead of reporting thousands.
                ASSERT_TRUE(p.x > f.left && p.x < f.right && p.y > f.bottom && p.y < f.top)
                    << r.name.constData() << " in Congress " << c << " at " << p.x << " " << p.y;
            }
        }
    }
    // The frames themselves, from the default views.
    const MapFrame first = defaultFrame(28), middle = defaultFrame(30), last = defaultFrame(31);
    EXPECT_DOUBLE_EQ(first.left, -32);
    EXPECT_DOUBLE_EQ(first.right, 2452);
    EXPECT_DOUBLE_EQ(first.bottom, -920);
    EXPECT_DOUBLE_EQ(first.top, 1000);
    EXPECT_NEAR(middle.left, -955.4, 0.1);
    EXPECT_NEAR(middle.top, 1018.2, 0.1);
    EXPECT_NEAR(last.left, -2061.5, 0.1);
    EXPECT_NEAR(last.right, 1973.76, 0.01);
    EXPECT_NEAR(last.bottom, -1559.5, 0.1);
}

TEST(SampleMaps, RegionsDoNotOverlapAndPlacesFallInTheirStates) {
    const std::vector<MapRegion> &regions = mapRegions();
    std::vector<geo::Polygon> rings;
    for (const MapRegion &r : regions)
        rings.push_back(geo::fromClosedRing(r.points));
    for (size_t i = 0; i < rings.size(); ++i) {
        // Neighbouring rings share their border points, so border points can't tell an overlap
        // from a common border. The point farthest from a ring's own border can: if it lies in
        // another ring, the two cover the same ground.
        const geo::Pole inner = geo::poleOfInaccessibility(rings[i], 0.5);
        for (size_t j = 0; j < rings.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(geo::contains(rings[j], inner.at)) << regions[i].name.constData() << " in "
                                                                << regions[j].name.constData();
            }
        }
    }
    // The projection of the map files puts these places inside their states.
    struct Place {
        double lon, lat;
        const char *region;
    };
    for (const Place &p : {Place{-104.99, 39.74, "COLORADO"}, Place{-87.65, 41.85, "ILLINOIS"},
                           Place{-97.74, 30.27, "TEXAS"}, Place{-121.49, 38.58, "CALIFORNIA"},
                           Place{-71.06, 42.36, "MASSACHUSETTS"}, Place{-149.90, 61.22, "ALASKA"},
                           Place{-155.5, 19.6, "HAWAII"}, Place{-157.86, 21.31, "HAWAII (OAHU)"},
                           Place{-87.40, 46.54, "MICHIGAN (UPPER PEN.)"}, Place{-73.0, 40.8, "NEW YORK (LONG ISLAND)"},
                           Place{-77.03, 38.90, "DISTRICT OF COLUMBIA"}, Place{-68.77, 44.80, "MAINE"}}) {
        const MapPoint m = projectLonLat(p.lon, p.lat);
        // The name is matched in full, because a state's rings are separate regions: "HAWAII" is
        // the main island only, and the point on Oahu has to be found under its own region.
        const auto it = std::find_if(regions.begin(), regions.end(), [&](const MapRegion &r) { return r.name == p.region; });
        ASSERT_NE(it, regions.end()) << p.region;
        EXPECT_TRUE(geo::contains(geo::fromClosedRing(it->points), {m.x, m.y})) << p.region;
    }
}

// Checks the split on the finished maps: first each seat's seeds against the lines actually drawn,
// then the areas state by state, which needs all seats of the Congress collected first.
TEST(SampleMaps, DistrictsHaveEqualAreasAndSeedsClearOfEveryLine) {
    for (int c : kCongresses) {
        const CongressMap m(c);
        const std::vector<Segment> lines = drawnSegments(m);
        const double clearance = seedClearance(c);
        std::map<int, std::vector<double>> areas;
        // roomy counts the seeds in states that aren't crowded, short3 those among them nearer to
        // a line than seedClearance(), which stands for three pixels of the default view.
        int roomy = 0, short3 = 0;
        int seats = 0;
        for (const State &s : kStates)
            seats += houseSeats(s, c);
        ASSERT_EQ(static_cast<int>(m.seats().size()), seats) << c;
        for (const auto &[code, district] : m.seats()) {
            const DistrictArea &a = m.area(code, district);
            const MemberSeeds seeds = m.seedsFor(code, district);
            const bool shared = m.sharedArea(code);
            // A shared area still has seeds of its own, but the members' count is 0 there. The
            // count therefore tells a shared area from a district as well, and can't be read as
            // "no seed".
            EXPECT_EQ(seeds.areaCount, shared ? 0 : static_cast<int>(a.seeds.size())) << c << " " << code;
            EXPECT_GE(a.seeds.size(), 1u);
            EXPECT_LE(a.seeds.size(), 3u);
            areas[code].push_back(a.area);
            for (size_t k = 0; k < a.seeds.size(); ++k) {
                const geo::Pt p{double(a.seeds[k].x), double(a.seeds[k].y)};
                // seedPieces[k] is the index of the piece that seed k belongs to. A district of
                // several pieces can have fewer seeds than pieces, so k itself is no index into
                // pieces.
                const geo::Polygon &piece = a.pieces[static_cast<size_t>(a.seedPieces[k])];
                EXPECT_TRUE(geo::contains(piece, p)) << c << " " << code << "/" << district;
                const double room = distanceToLines(lines, p);
                // Holds for crowded states too, in map units: a seed nearer than this could round
                // onto the line itself.
                EXPECT_GE(room, 1.0) << c << " " << code << "/" << district; // off every line
                // Pixels of the default view at 640 x 480 to the nearest line, where the district
                // has room: two at least, three nearly always (a few cells at odd corners of a
                // state, such as Maryland's panhandle, and Delaware whole have less).
                if (!crowded(code, c)) {
                    ++roomy;
                    // Two thirds of the three-pixel clearance, that is two pixels.
                    EXPECT_GE(room, clearance * 2 / 3) << c << " " << code << "/" << district << " seed " << k;
                    if (room < clearance)
                        ++short3;
                }
            }
        }
        // Integer division: 435 roomy seeds allow 21 short ones, and fewer than 20 roomy seeds
        // allow none.
        EXPECT_LE(short3, roomy / 20) << c;
        std::printf("Congress %d: %d of %d seeds under 3 pixels from a line\n", c, short3, roomy);
        for (const auto &[code, list] : areas) {
            double state = 0;
            for (const auto &r : stateRings(code))
                state += geo::area(geo::fromClosedRing(r));
            // In a shared area each member's entry is the whole state, so a sum over four members
            // would give four times its area. One entry is compared with the state instead.
            if (m.sharedArea(code) || list.size() == 1) {
                EXPECT_NEAR(list.front(), state, 1e-6 * state);
                continue;
            }
            double sum = 0;
            for (double a : list)
                sum += a;
            EXPECT_NEAR(sum, state, 1e-6 * state) << c << " " << code;
            // The shares have a wider tolerance than the sum. A cut slightly out of place gives
            // one district what it takes from the next, which changes the shares but leaves the
            // total alone.
            for (double a : list)
                EXPECT_NEAR(a, state / list.size(), 1e-4 * state / list.size()) << c << " " << code;
        }
    }
}

TEST(SampleMaps, AtLargeStatesOfTheFirstHouseShareOneArea) {
    const CongressMap first(1);
    for (const State &s : kStates) {
        if (houseSeats(s, 1) == 0)
            continue;
        // The states expected to share one area in the first House. A state with a single seat
        // isn't among them: it counts as one ordinary district, with an areaCount of at least 1.
        const bool atLarge = s.code == 4 || s.code == 12 || s.code == 14 || s.code == 44;
        EXPECT_EQ(first.sharedArea(s.code), atLarge) << s.name;
        const int seats = houseSeats(s, 1);
        for (int d = 1; d <= seats; ++d) {
            const MemberSeeds m = first.seedsFor(s.code, districtNumber(seats, d, 1));
            if (atLarge) {
                EXPECT_EQ(m.areaCount, 0) << s.name;
                // With a count of 0 the first seed must still be filled in, and the second left at
                // its default of 0, 0. Code that places members has to read seeds[0] even when
                // areaCount is 0.
                EXPECT_NE(m.seeds[0].x, 0);
                EXPECT_EQ(m.seeds[1], GridPoint{});
            } else {
                EXPECT_GE(m.areaCount, 1) << s.name;
            }
            // Compares two truth values, so it checks both directions: no lines for a shared area
            // or a single seat, and at least one line for every other state.
            EXPECT_TRUE(first.lines(s.code).empty() == (atLarge || seats == 1)) << s.name;
        }
    }
    // Districts over two or three rings occur: the Upper Peninsula with the Lower, Hawaii's islands.
    std::set<int> counts;
    for (int c : {1, 80, 102}) {
        const CongressMap m(c);
        for (const auto &[code, district] : m.seats())
            counts.insert(m.seedsFor(code, district).areaCount);
    }
    // Equality of the sets asks that each count really occurs in these three Houses, not just that
    // the counts stay within 0 to 3. A change that gave every district one seed would fail here.
    EXPECT_EQ(counts, (std::set<int>{0, 1, 2, 3}));
}

// Reads the records in file order and checks the marks that the pen rule of drawnSegments()
// depends on, then compares the lines' ends with the outlines.
TEST(SampleMaps, DividingLinesStartWithAPenUpAndEndOnOutlines) {
    for (int c : kCongresses) {
        const CongressMap m(c);
        const std::vector<MapPointRecord> recs = m.districtOutlineRecords();
        // The state whose lines are being read. It starts at 0, so the first state's group must be
        // above 0, and each later state must have a higher group than the one before.
        int lastGroup = 0;
        std::map<int, std::set<std::pair<int, int>>> linePoints; // per state
        // A state comes up once for each of its seats, so its lines are added repeatedly; the set
        // drops the repeats.
        for (const auto &[code, district] : m.seats())
            for (const Polyline &l : m.lines(code))
                for (const GridPoint &p : l.points)
                    linePoints[code].insert({p.x, p.y});
        for (size_t i = 0; i < recs.size(); ++i) {
            const MapPointRecord &r = recs[i];
            if (r.group == 99) {
                // A state's first line: the next record belongs to a later state.
                ASSERT_LT(i + 1, recs.size());
                // The record with group 99 doesn't say which state it opens, so the group is taken
                // from the record after it. That record must exist, which the assertion before
                // this makes sure of.
                EXPECT_GT(recs[i + 1].group, lastGroup);
                EXPECT_EQ(r.sequence, 0);
                // Without a rising sequence the second point would not be joined to the first, and
                // the line would lose its first segment.
                EXPECT_GT(recs[i + 1].sequence, r.sequence);
                lastGroup = recs[i + 1].group;
            } else {
                EXPECT_EQ(r.group, lastGroup) << c << " record " << i + 1;
                // A new line of the same state starts with a falling sequence.
                if (i > 0 && recs[i - 1].group == r.group && r.sequence <= recs[i - 1].sequence) {
                    // A fall or a repeat is what lifts the pen inside a state, and it must go back
                    // to exactly 0.
                    EXPECT_EQ(r.sequence, 0);
                }
            }
        }
        // Each line ends on a point of its state's outline or on a point of another line.
        for (const auto &[code, points] : linePoints) {
            // Ends are matched as exact integer points, without a tolerance. A divider that
            // stopped one unit short could leave a gap through which a fill runs into the next
            // district.
            std::set<std::pair<int, int>> outline;
            for (const auto &ring : stateRings(code))
                for (const GridPoint &p : ring)
                    outline.insert({p.x, p.y});
            const std::vector<Polyline> &lines = m.lines(code);
            for (size_t k = 0; k < lines.size(); ++k)
                for (const GridPoint &end : {lines[k].points.front(), lines[k].points.back()}) {
                    bool onOther = false;
                    // The line itself is left out, since its ends are trivially among its own
                    // points. The usual match is a divider that ends on a row line.
                    for (size_t j = 0; j < lines.size() && !onOther; ++j)
                        if (j != k)
                            onOther = std::find(lines[j].points.begin(), lines[j].points.end(), end) != lines[j].points.end();
                    EXPECT_TRUE(outline.count({end.x, end.y}) || onOther) << c << " " << code << " at " << end.x
                                                                         << " " << end.y;
                }
        }
    }
}

TEST(SampleMaps, CityBoxesOfTheInsetsEachCongressDraws) {
    struct Case {
        int congress;
        std::vector<int> insets;
    };
    // An inset isn't simply drawn from some Congress on. Number 5 is there in the 40th, gone in
    // the 41st and back by the 92nd; number 8 is missing in the 73rd only, between the 64th and
    // the 74th.
    const Case cases[] = {
        {1, {2}},
        {3, {2, 3}},
        {4, {1, 2, 3}},
        {6, {1, 2, 3, 14}},
        {23, {1, 2, 3, 4, 14}},
        {40, {1, 2, 3, 4, 5, 14}},
        {41, {1, 2, 3, 4, 14}},
        {54, {1, 2, 3, 4, 6, 14}},
        {58, {1, 2, 3, 4, 6, 7, 8, 14}},
        {64, {1, 2, 3, 4, 6, 7, 8, 9, 10, 14}},
        {73, {1, 2, 3, 4, 6, 7, 9, 10, 11, 14}},
        {74, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 14}},
        {78, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14}},
        {92, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}},
        {93, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Case &c : cases) {
        std::vector<int> drawn;
        // Runs one past each end of the numbers in use, so insetDrawn() must also say no to 0 and
        // 15.
        for (int g = 0; g <= 15; ++g)
            if (insetDrawn(g, c.congress))
                drawn.push_back(g);
        EXPECT_EQ(drawn, c.insets) << c.congress;
    }
    // A box per inset drawn, holding whole districts only.
    for (int congress : {1, 80, 102}) {
        const CongressMap m(congress);
        std::vector<int> got, drawn;
        for (int g = 1; g <= 14; ++g)
            if (insetDrawn(g, congress))
                drawn.push_back(g);
        for (const CityInset &i : m.cityInsets()) {
            got.push_back(i.inset);
            EXPECT_LT(i.x1, i.x2);
            // Map y runs upward and y1 is the top edge, so y1 is the larger one. This is why the
            // test below compares the low side b.y0 with y2 and the high side b.y1 with y1.
            EXPECT_GT(i.y1, i.y2);
            EXPECT_FALSE(i.districts.empty()) << congress << " " << i.city.constData();
            for (const auto &[code, district] : i.districts) {
                // The bounds take in all pieces of the district, so an island belonging to it must
                // lie in the box as well.
                const geo::Box b = geo::bounds(m.area(code, district).pieces);
                EXPECT_TRUE(b.x0 >= i.x1 && b.x1 <= i.x2 && b.y0 >= i.y2 && b.y1 <= i.y1)
                    << congress << " " << i.city.constData() << " " << code << "/" << district;
            }
        }
        // Compares the lists in order: the boxes must come by ascending inset number, one for each
        // inset drawn and none besides.
        EXPECT_EQ(got, drawn) << congress;
    }
    // Manhattan's box holds one district, a district of New York.
    const CongressMap m(102);
    // Held in a variable so that the search and the comparison with end() use the same vector.
    const std::vector<CityInset> insets = m.cityInsets();
    const auto manhattan = std::find_if(insets.begin(), insets.end(), [](const CityInset &i) { return i.inset == 14; });
    ASSERT_NE(manhattan, insets.end());
    EXPECT_EQ(manhattan->city, QByteArray("Manhattan"));
    ASSERT_EQ(manhattan->districts.size(), 1u);
    EXPECT_EQ(manhattan->districts[0].first, 13);
}

TEST(SampleMaps, EachSeedFillsItsOwnDistrictOnTheDefaultView) {
    // The map drawn as the self-drawn map draws it (black one-pixel lines between end points
    // rounded to whole pixels, y up), then a flood fill from each seed, spreading to the four
    // neighbours up to the lines.
    for (int c : {1, 80, 102}) {
        const CongressMap m(c);
        const MapFrame f = defaultFrame(c);
        for (const QSize size : {QSize(640, 480), QSize(1024, 768)}) {
            const int w = size.width(), h = size.height();
            const double ux = (f.right - f.left) / w, uy = (f.top - f.bottom) / h;
            // Maps a point to the nearest pixel, with row 0 at the top of the frame. In the frame
            // of the 28th Congress at 480 rows a pixel is 4 units high, so y = 500 falls on row
            // (1000 - 500) / 4 = 125.
            auto pixel = [&](double x, double y) {
                return QPoint(static_cast<int>(std::nearbyint((x - f.left) / ux)),
                              static_cast<int>(std::nearbyint((f.top - y) / uy)));
            };
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                // The block ends the painter before any pixel is read. Antialiasing is off by
                // default, so a pixel is either pure black or pure white; grey edges would count
                // as lines in white().
                QPainter p(&image);
                p.setPen(QPen(Qt::black, 0));
                for (const Segment &s : drawnSegments(m))
                    p.drawLine(pixel(s.a.x, s.a.y), pixel(s.b.x, s.b.y));
            }
            struct Seed {
                QPoint at;
                int code, district;
            };
            std::vector<Seed> seeds;
            for (const auto &[code, district] : m.seats()) {
                const MemberSeeds s = m.seedsFor(code, district);
                // A shared area has a count of 0 but one seed, so at least one seed is taken for
                // each seat.
                for (int k = 0; k < std::max<int>(1, s.areaCount); ++k)
                    seeds.push_back({pixel(s.seeds[k].x, s.seeds[k].y), code, district});
            }
            // One entry per pixel, at y * w + x: the index in seeds of the seed that filled it, or
            // -1 while it is unfilled.
            std::vector<int> owner(static_cast<size_t>(w) * h, -1);
            // In Format_RGB32 a pixel is stored as an opaque QRgb, so it can be compared with
            // qRgb() directly. constScanLine() doesn't detach the image, which keeps this cheap in
            // the inner loop.
            auto white = [&image](QPoint q) {
                return reinterpret_cast<const QRgb *>(image.constScanLine(q.y()))[q.x()] == qRgb(255, 255, 255);
            };
            int shortFills = 0;
            for (size_t i = 0; i < seeds.size(); ++i) {
                const Seed &s = seeds[i];
                const QString what = QString("Congress %1 at %2 x %3: %4/%5").arg(c).arg(w).arg(h).arg(s.code).arg(s.district);
                // Keeps one pixel between the seed and the border of the image, so that a fill
                // touching the border means a leak and not a seed placed there.
                ASSERT_TRUE(s.at.x() > 0 && s.at.y() > 0 && s.at.x() < w - 1 && s.at.y() < h - 1) << qPrintable(what);
                ASSERT_EQ(image.pixel(s.at), qRgb(255, 255, 255)) << qPrintable(what) << " (on a line)";
                const int here = owner[static_cast<size_t>(s.at.y()) * w + s.at.x()];
                if (here >= 0) {
                    // Filled already: only by a seed of the same district (or of a shared area).
                    const Seed &o = seeds[static_cast<size_t>(here)];
                    EXPECT_TRUE(o.code == s.code && (o.district == s.district || m.sharedArea(s.code)))
                        << qPrintable(what) << " lies in the fill of " << o.code << "/" << o.district;
                    continue;
                }
                // A stack of its own rather than recursion: a fill may cover many thousands of
                // pixels, and a call for each could exhaust the call stack.
                std::vector<QPoint> stack{s.at};
                // Pixels are marked when pushed, not when popped, so none is pushed twice and
                // count is the exact size of the fill.
                owner[static_cast<size_t>(s.at.y()) * w + s.at.x()] = static_cast<int>(i);
                int count = 0;
                bool edge = false;
                while (!stack.empty()) {
                    const QPoint q = stack.back();
                    stack.pop_back();
                    ++count;
                    // The outlines lie inside the frame, so a fill that gets to the border of the
                    // image has escaped through a gap in a line.
                    edge = edge || q.x() == 0 || q.y() == 0 || q.x() == w - 1 || q.y() == h - 1;
                    // No diagonal steps: a slanted line one pixel wide has pixels that touch only
                    // at their corners, and a diagonal step would slip between them.
                    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint n = q + d;
                        if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h)
                            continue;
                        int &o = owner[static_cast<size_t>(n.y()) * w + n.x()];
                        // A pixel keeps its first owner, so a later fill can't hide that two
                        // districts ran together.
                        if (o >= 0 || !white(n))
                            continue;
                        o = static_cast<int>(i);
                        stack.push_back(n);
                    }
                }
                EXPECT_FALSE(edge) << qPrintable(what) << " reaches the edge";
                if (count < 20) {
                    ++shortFills;
                    // Only states too small for their seats on a small screen.
                    EXPECT_TRUE(w == 640 && crowded(s.code, c)) << qPrintable(what) << ": " << count << " pixels";
                }
            }
            // No seed lies in another district's fill.
            for (size_t i = 0; i < seeds.size(); ++i) {
                // The first pass gave the pixel of each seed an owner, so the index here is never
                // -1.
                const Seed &s = seeds[i];
                const Seed &o = seeds[static_cast<size_t>(owner[static_cast<size_t>(s.at.y()) * w + s.at.x()])];
                EXPECT_TRUE(o.code == s.code && (o.district == s.district || m.sharedArea(s.code)))
                    << c << ": " << s.code << "/" << s.district << " in the fill of " << o.code << "/" << o.district;
            }
            std::printf("Congress %d at %d x %d: %zu seeds, %d fills under 20 pixels\n", c, w, h, seeds.size(), shortFills);
        }
    }
}

TEST(SampleMaps, TheFilesOfTheSampleSet) {
    samplegen::Options o; // a full House, so that seats change hands within a Congress
    // Two Houses with map files, and one after kLastSelfDrawnHouse to check that nothing is
    // written for it.
    o.congresses = {1, 80, 103};
    o.houseRollCalls = 50;
    o.senateRollCalls = 20;
    for (bool newer : {true, false}) {
        o.newGeneration = newer;
        testsupport::TestDataSet ds(o);
        const QByteArray houses = testsupport::readFile(ds.path("main/houses.dat"));
        for (int c : {1, 80, 103}) {
            // "houses.dat" has one record of fixed length per Congress, counted from 1: the 80th
            // starts at 79 * kHouseLength.
            const HouseRec h = records::decodeHouse(houses.mid((c - 1) * records::kHouseLength, records::kHouseLength));
            const QString stem = ds.path("house/" + QString::number(c));
            if (c > kLastSelfDrawnHouse) {
                for (const char *ext : {".ctr", ".cit", ".cds"})
                    EXPECT_FALSE(QFile::exists(stem + ext)) << c << ext;
                EXPECT_EQ(h.mapRecords, (std::array<int16_t, 3>{0, 0, 0})) << c;
                continue;
            }
            // Fields 3 to 5: the record counts of ".ctr", ".cit" and ".cds".
            const CityFiles cities = cityFiles(CongressMap(c));
            const QByteArray ctr = testsupport::readFile(stem + ".ctr"), cit = testsupport::readFile(stem + ".cit");
            const QByteArray bytes = testsupport::readFile(stem + ".cds");
            // Each record of the three files takes 10 bytes, so the counts in the House record
            // have to match the file sizes exactly.
            EXPECT_EQ(h.mapRecords[0] * 10, ctr.size()) << c;
            EXPECT_EQ(h.mapRecords[1] * 10, cit.size()) << c;
            EXPECT_EQ(h.mapRecords[2] * 10, bytes.size()) << c;
            EXPECT_GT(h.mapRecords[0], 0) << c;
            EXPECT_GT(h.mapRecords[1], 0) << c;
            // The expected bytes come from maps built anew here, so building the map of one
            // Congress twice must give the same result.
            EXPECT_EQ(ctr, encodeMapPoints(cities.fillPoints));
            EXPECT_EQ(cit, encodeMapPoints(cities.outlines));
            EXPECT_EQ(bytes, encodeMapPoints(CongressMap(c).districtOutlineRecords()));
            // Each member's record holds the seeds of his district; members of one seat share them.
            const QByteArray lcr = testsupport::readFile(ds.path("house/" + QString::number(c) + ".lcr"));
            const int length = newer ? records::kLegislatorNewLength : records::kLegislatorLength;
            ASSERT_EQ(lcr.size(), h.legislators * length);
            const CongressMap m(c);
            std::map<std::pair<int, int>, std::array<int16_t, 7>> bySeat;
            for (int k = 0; k < h.legislators; ++k) {
                const QByteArray slot = lcr.mid(k * length, length);
                // Records of the newer layout are converted first, so that the checks below serve
                // both layouts.
                const LegislatorRec r = newer ? ConvertLegislatorRecord(records::decodeLegislatorNew(slot))
                                              : records::decodeLegislator(slot);
                const MemberSeeds s = m.seedsFor(r.stateCode, r.district);
                // The seeds sit at the end of extra: the count in [2], then three x, y pairs. Seed
                // 0 is in [3] and [4], seed 2 in [7] and [8].
                EXPECT_EQ(r.extra[2], s.areaCount);
                for (int j = 0; j < 3; ++j) {
                    EXPECT_EQ(r.extra[3 + 2 * j], s.seeds[j].x);
                    EXPECT_EQ(r.extra[4 + 2 * j], s.seeds[j].y);
                }
                // Takes the seven values from extra[2] to the end, the count and three pairs. If
                // extra grew, this array would have to grow with it, as std::copy doesn't check
                // the room.
                std::array<int16_t, 7> fields{};
                std::copy(r.extra.begin() + 2, r.extra.end(), fields.begin());
                // insert() leaves an existing entry alone and reports it as not fresh, so each
                // later member of a seat is compared with the first one read.
                auto [it, fresh] = bySeat.insert({{r.stateCode, r.district}, fields});
                EXPECT_TRUE(fresh || it->second == fields) << "a successor keeps the seeds";
            }
            EXPECT_LT(bySeat.size(), static_cast<size_t>(h.legislators)); // some seat changed hands
        }
        EXPECT_EQ(testsupport::readFile(ds.path("main/map.dat")), mapDatBytes());
        const QByteArray index = testsupport::readFile(ds.path("main/mapindex.dat"));
        // 28 bytes per region: 22 for the name and three 16-bit numbers.
        ASSERT_EQ(index.size(), 63 * 28);
        // Positions in "map.dat" count from 1. A first region of 120 points would start at 1 and
        // the next one at 121, with no gap between them.
        int next = 1;
        for (int r = 0; r < 63; ++r) {
            const QByteArray slot = index.mid(r * 28, 28);
            ByteReader rd(slot);
            const QByteArray name = rd.bytes(22);
            const int16_t year = rd.i16(), first = rd.i16(), count = rd.i16();
            // leftJustified() pads with spaces but doesn't shorten, so a name over 22 characters
            // would fail here.
            EXPECT_EQ(name, mapRegions()[static_cast<size_t>(r)].name.leftJustified(22, ' '));
            EXPECT_EQ(year, mapRegions()[static_cast<size_t>(r)].firstYear);
            EXPECT_EQ(first, next);
            next += count;
        }
        // After the loop next - 1 is the sum of all counts, and each point takes 4 bytes. Together
        // with the running starts this shows that the regions cover the whole file.
        EXPECT_EQ((next - 1) * 4, testsupport::readFile(ds.path("main/map.dat")).size());
        // "city.dat": the boxes of the Houses written up to the 102nd, by Congress.
        QByteArray expected;
        // The 103rd is left out although it is in the data set: it has no self-drawn map and so
        // adds no lines.
        for (int c : {1, 80})
            for (const CityInset &i : CongressMap(c).cityInsets())
                expected += QByteArray::number(c) + "," + QByteArray::number(i.inset) + "," + QByteArray::number(i.x1) +
                            "," + QByteArray::number(i.y1) + "," + QByteArray::number(i.x2) + "," +
                            QByteArray::number(i.y2) + "\r\n";
        EXPECT_EQ(testsupport::readFile(ds.path("main/city.dat")), expected);
        // Guards against an empty expectation, which an empty file would match. The 1st Congress
        // draws inset 2 alone, so the text has to begin with its line.
        EXPECT_TRUE(expected.startsWith("1,2,"));
    }
}
