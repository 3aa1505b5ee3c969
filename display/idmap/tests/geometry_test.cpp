// The map's geometry: cutting-line end points, outcome distances, the fold, the minority, the
// PRE and its two number formats.
#include "geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace idmap;

namespace {
struct SegmentCase {
    const char *what;
    bool house;
    CutParams p; // spread1 a, spread2 b, mid1 c, mid2 d
    double x1, y1, x2, y2;
};
} // namespace

TEST(CuttingLine, EndPointsFromTheParameters) {
    // Worked by hand: M = (c, 2sd), D = (sb, -2a), P = M + tD with t = -(M.D)/|D|^2, ends
    // P +- (1.1/|D|) D.
    const SegmentCase cases[] = {
        // b = 0: vertical line x = c, through (c, 0).
        {"vertical", true, {0.5f, 0.0f, 0.2f, 0.0f}, 0.2, -1.1, 0.2, 1.1},
        // a = 0: horizontal line y = 2sd = 0.165 (Senate, s = 0.33).
        {"horizontal", false, {0.0f, 0.5f, 0.0f, 0.25f}, 1.1, 0.165, -1.1, 0.165},
        // M = (0.1, 0.128), D = (0.16, -0.6): t = 0.0608 / 0.3856.
        {"slanted house", true, {0.3f, 0.5f, 0.1f, 0.2f}, 0.408657, -1.029464, -0.158201, 1.096253},
        // Negative spread, Senate: M = (-0.3, 0.33), D = (0.066, 0.8).
        {"slanted senate", false, {-0.4f, 0.2f, -0.3f, 0.5f}, -0.234570, 1.123089, -0.415456, -1.069462},
    };
    for (const SegmentCase &c : cases) {
        SCOPED_TRACE(c.what);
        const Segment s = cuttingSegment(c.p, dim2Weight(c.house));
        ASSERT_TRUE(s.hasLine);
        EXPECT_NEAR(s.x1, c.x1, 1e-5);
        EXPECT_NEAR(s.y1, c.y1, 1e-5);
        EXPECT_NEAR(s.x2, c.x2, 1e-5);
        EXPECT_NEAR(s.y2, c.y2, 1e-5);
        // 2.2 units long, centred on the foot of the perpendicular from the centre.
        EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 2.2, 1e-9);
        const double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
        EXPECT_NEAR(mx * (s.x2 - s.x1) + my * (s.y2 - s.y1), 0.0, 1e-9);
    }
}

TEST(CuttingLine, BothSpreadsZeroGiveNoLine) {
    const Segment s = cuttingSegment({0.0f, 0.0f, 0.3f, -0.2f}, dim2Weight(true));
    EXPECT_FALSE(s.hasLine);
    EXPECT_EQ(s.x1, 0.0);
    EXPECT_EQ(s.y2, 0.0);
    EXPECT_TRUE(cuttingSegment({0.0f, 0.1f, 0, 0}, 0.32f).hasLine);
}

TEST(Geometry, WeightAndCoordinates) {
    EXPECT_EQ(dim2Weight(true), 0.32f);
    EXPECT_EQ(dim2Weight(false), 0.33f);
    const Point d = drawingPoint(0.5f, 0.5f, 0.25f);
    EXPECT_DOUBLE_EQ(d.x, 0.5);
    EXPECT_DOUBLE_EQ(d.y, 0.25);
    const Point c = classificationPoint(0.5f, 0.5f, 0.25f);
    EXPECT_DOUBLE_EQ(c.y, 0.125);
    // Yea (c - a, s(d - b)), Nay (c + a, s(d + b)).
    const CutParams p{0.25f, 0.5f, 0.5f, 1.0f};
    EXPECT_DOUBLE_EQ(yeaOutcome(p, 0.25f).x, 0.25);
    EXPECT_DOUBLE_EQ(yeaOutcome(p, 0.25f).y, 0.125);
    EXPECT_DOUBLE_EQ(nayOutcome(p, 0.25f).x, 0.75);
    EXPECT_DOUBLE_EQ(nayOutcome(p, 0.25f).y, 0.375);
}

TEST(Classification, ErrorsByClassAndDistance) {
    // Line x = 0.25: Yea outcome (-0.25, 0), Nay outcome (0.75, 0).
    const CutParams p{0.5f, 0.0f, 0.25f, 0.0f};
    const float s = 0.32f;
    EXPECT_FALSE(isClassificationError(MapClass::Yea, squaredDistances(-0.5f, 0.3f, p, s)));
    EXPECT_TRUE(isClassificationError(MapClass::Yea, squaredDistances(0.5f, 0.3f, p, s)));
    EXPECT_TRUE(isClassificationError(MapClass::Nay, squaredDistances(-0.5f, 0.3f, p, s)));
    EXPECT_FALSE(isClassificationError(MapClass::Nay, squaredDistances(0.5f, 0.3f, p, s)));
    // Exactly on the line: equally far from both, no error either way.
    const SquaredDistances tie = squaredDistances(0.25f, 0.7f, p, s);
    EXPECT_EQ(tie.yea, tie.nay);
    EXPECT_FALSE(isClassificationError(MapClass::Yea, tie));
    EXPECT_FALSE(isClassificationError(MapClass::Nay, tie));
    // Only the two plain vote classes can be errors.
    for (MapClass c : {MapClass::NotVoting, MapClass::YeaNay, MapClass::NayYea, MapClass::NoMatch})
        EXPECT_FALSE(isClassificationError(c, squaredDistances(0.5f, 0.3f, p, s)));
}

TEST(Classification, FoldMinorityAndPre) {
    EXPECT_EQ(foldErrors(70, 60, 40), 30);
    EXPECT_EQ(foldErrors(50, 60, 40), 50); // exactly half: not folded
    EXPECT_EQ(foldErrors(51, 60, 40), 49);
    EXPECT_EQ(minorityOf(60, 40), 40);
    EXPECT_EQ(minorityOf(12, 30), 12);
    EXPECT_EQ(proportionalReduction(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(proportionalReduction(7, 1), 6.0f / 7.0f);
    EXPECT_FLOAT_EQ(proportionalReduction(4, 6), -0.5f);
}

TEST(NumberFormats, PreWithHashDotZeroHashHash) {
    const std::pair<double, const char *> cases[] = {
        {0.857, ".857"}, {6.0 / 7.0, ".857"}, {1.0, "1.0"},  {0.0, ".0"},   {-0.5, "-.5"},
        {0.75, ".75"},   {0.1, ".1"},         {0.9996, "1.0"}, {0.0004, ".0"}, {2.25, "2.25"},
        {-1.0 / 3.0, "-.333"},
    };
    for (const auto &[v, text] : cases)
        EXPECT_EQ(formatPRE(v), QByteArray(text)) << v;
}

TEST(NumberFormats, StatisticWithZeroDotZeroHashes) {
    const std::pair<double, const char *> cases[] = {
        {0.5, "0.5"}, {1.0, "1.0"}, {-0.333333, "-0.3333"}, {0.0, "0.0"}, {-1.0, "-1.0"}, {12.34567, "12.3457"},
        {0.00004, "0.0"},
    };
    for (const auto &[v, text] : cases)
        EXPECT_EQ(formatStatistic(v), QByteArray(text)) << v;
}
