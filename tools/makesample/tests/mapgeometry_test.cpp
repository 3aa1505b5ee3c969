// Plane geometry of the sample maps and the split of a state into districts, on shapes small
// enough to work out by hand.

#include "districtsplit.h"
#include "mapgeometry.h"
#include "stateoutlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

using namespace samplegen;
using geo::Axis;
using geo::Polygon;
using geo::Pt;

namespace {

// A "U" 30 wide and 20 high: two arms 10 wide, a floor 10 high, a notch 10 x 10 in the top
// middle. Area 500.
const Polygon kU = {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};

std::vector<GridPoint> closed(const std::vector<GridPoint> &open) {
    std::vector<GridPoint> r = open;
    r.push_back(open.front());
    return r;
}

std::vector<double> sortedAreas(const std::vector<Polygon> &pieces) {
    std::vector<double> a;
    for (const Polygon &p : pieces)
        a.push_back(geo::area(p));
    std::sort(a.begin(), a.end());
    return a;
}

} // namespace

TEST(MapGeometry, CuttingAPolygonGivesItsSeparatePieces) {
    struct Case {
        Axis axis;
        double c;
        bool greater;
        std::vector<double> areas; // of the pieces, ascending
    };
    const Case cases[] = {
        {Axis::Y, 15, true, {50, 50}},     // through both arms: two pieces
        {Axis::Y, 15, false, {400}},        // the floor and the lower arms: one piece
        {Axis::Y, 5, true, {350}},          // the notch lies above: still one piece
        {Axis::X, 15, false, {250}},        // the left half
        {Axis::Y, 25, true, {}},            // nothing above
        {Axis::Y, -1, true, {500}},         // everything
        {Axis::Y, 10, true, {100, 100}},    // vertices on the line count as not kept
    };
    for (const Case &c : cases) {
        const std::vector<Polygon> pieces = geo::keepSide(kU, c.axis, c.c, c.greater);
        const std::vector<double> areas = sortedAreas(pieces);
        ASSERT_EQ(areas.size(), c.areas.size()) << c.c;
        for (size_t i = 0; i < areas.size(); ++i)
            EXPECT_NEAR(areas[i], c.areas[i], 1e-9) << c.c;
        // The area without the pieces agrees.
        double sum = 0;
        for (double a : areas)
            sum += a;
        EXPECT_NEAR(geo::sideArea(kU, c.axis, c.c, c.greater), sum, 1e-9) << c.c;
        // Each piece is on its side of the line.
        for (const Polygon &p : pieces)
            for (const Pt &q : p) {
                const double v = c.axis == Axis::X ? q.x : q.y;
                EXPECT_TRUE(c.greater ? v >= c.c - 1e-12 : v <= c.c + 1e-12);
            }
    }
    // A band through the arms of the U turned upside down: two pieces again.
    Polygon turned;
    for (const Pt &p : kU)
        turned.push_back({p.x, 20 - p.y});
    EXPECT_EQ(sortedAreas(geo::clipBand(turned, Axis::Y, 2, 8)), (std::vector<double>{60, 60}));
}

TEST(MapGeometry, LineCrossingsPairUpIntoStretchesInside) {
    const std::vector<geo::Crossing> c = geo::lineCrossings({kU}, Axis::Y, 15);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_DOUBLE_EQ(c[0].position, 0);
    EXPECT_DOUBLE_EQ(c[1].position, 10);
    EXPECT_DOUBLE_EQ(c[2].position, 20);
    EXPECT_DOUBLE_EQ(c[3].position, 30);
    EXPECT_EQ(c[0].edge, 7); // from (0, 20) back to (0, 0)
    EXPECT_EQ(c[3].edge, 1); // from (30, 0) to (30, 20)
}

TEST(MapGeometry, ThePoleIsThePointFarthestInside) {
    const geo::Pole rect = geo::poleOfInaccessibility({{0, 0}, {10, 0}, {10, 4}, {0, 4}}, 0.01);
    EXPECT_NEAR(rect.clearance, 2, 0.01);
    EXPECT_NEAR(rect.at.y, 2, 0.01);
    // The U: the widest room is where an arm meets the floor, on the diagonal through the
    // notch's corner: at (t, t) with t = (10 - t) * sqrt 2, t = 10 sqrt 2 / (1 + sqrt 2).
    const geo::Pole u = geo::poleOfInaccessibility(kU, 0.001);
    EXPECT_NEAR(u.clearance, 10 * M_SQRT2 / (1 + M_SQRT2), 0.002);
    EXPECT_TRUE(geo::contains(kU, u.at));
    EXPECT_FALSE(geo::contains(kU, {15, 15}));
    EXPECT_NEAR(geo::boundaryDistance(kU, {15, 15}), 5, 1e-12);
    EXPECT_NEAR(geo::signedDistance(kU, {15, 15}), -5, 1e-12);
}

TEST(DistrictSplit, ASquareInFourIsTwoRowsOfTwo) {
    const std::vector<GridPoint> square = closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const StateSplit s = splitState({square}, 4, 10);
    EXPECT_EQ(s.cellsPerRow, (std::vector<int>{2, 2}));
    ASSERT_EQ(s.districts.size(), 4u);
    // District 1 north-west, 2 north-east, 3 south-west, 4 south-east; seeds in the middles.
    const GridPoint seeds[] = {{25, 75}, {75, 75}, {25, 25}, {75, 25}};
    for (size_t k = 0; k < 4; ++k) {
        const DistrictArea &d = s.districts[k];
        EXPECT_NEAR(d.area, 2500, 1e-3) << k;
        ASSERT_EQ(d.seeds.size(), 1u);
        EXPECT_NEAR(d.seeds[0].x, seeds[k].x, 1) << k;
        EXPECT_NEAR(d.seeds[0].y, seeds[k].y, 1) << k;
        EXPECT_NEAR(d.clearances[0], 25, 1) << k;
    }
    // Three lines: the row line, and a divider in each row. Each ends on a corner of the square
    // (the end of the edge it meets) or on the row line.
    ASSERT_EQ(s.lines.size(), 3u);
    const std::set<std::pair<int, int>> corners = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (const Polyline &l : s.lines) {
        ASSERT_GE(l.points.size(), 2u);
        for (const GridPoint &end : {l.points.front(), l.points.back()})
            EXPECT_TRUE(corners.count({end.x, end.y}) || end.y == 50) << end.x << " " << end.y;
    }
}

TEST(DistrictSplit, ADistrictOverTwoRingsHasTwoSeeds) {
    // Two islands side by side, 100 x 100 each: one seat covers both, two seats one each.
    const std::vector<GridPoint> west = closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const std::vector<GridPoint> east = closed({{200, 0}, {300, 0}, {300, 100}, {200, 100}});
    const StateSplit one = splitState({west, east}, 1, 10);
    ASSERT_EQ(one.districts.size(), 1u);
    EXPECT_EQ(one.districts[0].seeds.size(), 2u);
    EXPECT_TRUE(one.lines.empty());
    const StateSplit two = splitState({west, east}, 2, 10);
    ASSERT_EQ(two.districts.size(), 2u);
    for (const DistrictArea &d : two.districts) {
        EXPECT_NEAR(d.area, 10000, 1e-3);
        EXPECT_EQ(d.pieces.size(), 1u);
    }
    EXPECT_LT(two.districts[0].seeds[0].x, 100); // district 1 is the western island
    EXPECT_GT(two.districts[1].seeds[0].x, 200);
    // A further piece too narrow for a seed as clear as asked gets none.
    const std::vector<GridPoint> strip = closed({{200, 0}, {300, 0}, {300, 6}, {200, 6}});
    const DistrictArea thin = wholeState({west, strip}, 10);
    EXPECT_EQ(thin.seeds.size(), 1u);
    EXPECT_EQ(thin.pieces.size(), 2u);
    EXPECT_THROW(splitState({}, 2, 10), std::invalid_argument);
}

TEST(StateOutlines, TheParserRefusesMalformedText) {
    const auto good = parseStateOutlines("# comment\nring 44 RI 4 NEWPORT\n0 0 1 0\n1 1 0 0\n");
    ASSERT_EQ(good.size(), 1u);
    EXPECT_EQ(good[0].label, QByteArray("NEWPORT"));
    EXPECT_EQ(good[0].points.size(), 4u);
    EXPECT_EQ(parseStateOutlines("ring 44 RI 4 -\n0 0 1 0 1 1 0 0\n")[0].label, QByteArray());
    for (const char *bad : {"ring 44 RI 4 -\n0 0 1 0\n1 1\n",            // ends early
                            "ring 44 RI 4 -\n0 0 1 0 1 1 0 1\n",         // not closed
                            "ring 44 RI 4 -\n0 0 1 0 1 1 0 0 5 5\n",     // too many points
                            "0 0 1 0\n",                                  // points outside a ring
                            "ring 44 RI x -\n", "ring 44 RI 4 -\n0 0 1 y 1 1 0 0\n"})
        EXPECT_THROW(parseStateOutlines(bad), std::runtime_error) << bad;
}
