// The find window's logic without a screen: the blink state machine, the border flood fill on a
// raster, the GIS search expressions, the fill point in pixels and the city marks.
#include "fixture.h"
#include "blink.h"
#include "dataerror.h"
#include "findtarget.h"
#include "floodfill.h"

#include <gtest/gtest.h>

#include <random>

using namespace idmap;

namespace {
constexpr long kWhite = 0xFFFFFF;
constexpr long kRed = 0xFF0000;
constexpr long kBlue = 0x0000FF;
} // namespace

TEST(Blink, EightTicksEndInTheColourBefore) {
    BlinkState b(kWhite);
    ASSERT_TRUE(b.start({10, 20}, kRed).started);
    long now = kRed;
    std::vector<long> fills;
    for (int i = 1; i <= 8; ++i) {
        const BlinkState::Tick t = b.tick(now);
        fills.push_back(t.fill.colour);
        now = t.fill.colour;
        EXPECT_EQ(t.finished, i == 8);
        EXPECT_EQ(t.fill.at.x, 10);
    }
    EXPECT_EQ(fills, (std::vector<long>{kWhite, kRed, kWhite, kRed, kWhite, kRed, kWhite, kRed}));
    EXPECT_FALSE(b.running());
}

TEST(Blink, AWhiteAreaStaysWhite) {
    BlinkState b(kWhite);
    b.start({1, 1}, kWhite);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(b.tick(kWhite).fill.colour, kWhite);
}

TEST(Blink, OutsideTheDrawingNothingBlinks) {
    BlinkState b(kWhite);
    EXPECT_FALSE(b.start({1, 1}, -1).started);
    EXPECT_FALSE(b.running());
}

TEST(Blink, RestartDuringTheWhitePhaseKeepsTheAreaColour) {
    BlinkState b(kWhite);
    b.start({5, 5}, kRed);
    EXPECT_EQ(b.tick(kRed).fill.colour, kWhite); // now white
    const BlinkState::Start s = b.start({5, 5}, kWhite);
    EXPECT_TRUE(s.started);
    ASSERT_TRUE(s.restore.has_value()); // painted first: the area is red again
    EXPECT_EQ(s.restore->colour, kRed);
    EXPECT_EQ(b.colourBefore(), kRed);
    EXPECT_EQ(b.ticks(), 0);
    long now = s.restore->colour;
    for (int i = 0; i < 8; ++i)
        now = b.tick(now).fill.colour;
    EXPECT_EQ(now, kRed);
}

TEST(Blink, RestartElsewhereGivesTheFirstAreaItsColourBack) {
    BlinkState b(kWhite);
    b.start({5, 5}, kRed);
    b.tick(kRed); // white
    const BlinkState::Start s = b.start({9, 9}, kBlue);
    ASSERT_TRUE(s.restore.has_value());
    EXPECT_EQ(s.restore->at.x, 5);
    EXPECT_EQ(s.restore->colour, kRed);
    EXPECT_EQ(b.colourBefore(), kBlue);
    // Stopping (the map closed) hands back the fill that ends the blink.
    const auto last = b.stop();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->colour, kBlue);
    EXPECT_FALSE(b.stop().has_value());
}

namespace {
// A 12 x 8 raster: white, with a black rectangle border from (2,1) to (9,6).
struct Raster {
    static constexpr uint32_t kBorder = 0xFF000000, kPaper = 0xFFFFFFFF;
    std::vector<uint32_t> px = std::vector<uint32_t>(12 * 8, kPaper);
    Raster() {
        for (int x = 2; x <= 9; ++x)
            px[1 * 12 + x] = px[6 * 12 + x] = kBorder;
        for (int y = 1; y <= 6; ++y)
            px[y * 12 + 2] = px[y * 12 + 9] = kBorder;
    }
    RasterView view() { return {px.data(), 12, 8, 12}; }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * 12 + x)]; }
};
} // namespace

TEST(FloodFill, FillsInsideTheBorderOnly) {
    Raster r;
    EXPECT_EQ(floodFillToBorder(r.view(), 5, 3, 0x000000, 0xFF00FF00), 6 * 4);
    EXPECT_EQ(r.at(3, 2), 0xFF00FF00u);
    EXPECT_EQ(r.at(8, 5), 0xFF00FF00u);
    EXPECT_EQ(r.at(2, 3), Raster::kBorder); // the border keeps its colour
    EXPECT_EQ(r.at(1, 3), Raster::kPaper);  // outside untouched
    EXPECT_EQ(r.at(10, 7), Raster::kPaper);
    // Filling again with the same colour finishes (no endless loop) and changes nothing.
    EXPECT_EQ(floodFillToBorder(r.view(), 5, 3, 0x000000, 0xFF00FF00), 24);
}

TEST(FloodFill, SeedOnTheBorderOrOutsideDoesNothing) {
    Raster r;
    const auto before = r.px;
    EXPECT_EQ(floodFillToBorder(r.view(), 2, 3, 0x000000, 0xFF00FF00), 0);
    EXPECT_EQ(floodFillToBorder(r.view(), -1, 3, 0x000000, 0xFF00FF00), 0);
    EXPECT_EQ(floodFillToBorder(r.view(), 12, 0, 0x000000, 0xFF00FF00), 0);
    EXPECT_EQ(r.px, before);
    // Outside the rectangle the fill spreads round it up to the raster's edge.
    EXPECT_EQ(floodFillToBorder(r.view(), 0, 0, 0x000000, 0xFF0000FF), 12 * 8 - 24 - 24);
}

// Random mazes of border pixels, some of them already in the fill colour: the scan-line fill
// paints exactly the pixels a plain four-way search from the seed reaches.
TEST(FloodFill, AgreesWithAPlainFourWaySearch) {
    std::mt19937 random(17);
    constexpr uint32_t kBorder = 0xFF000000, kFill = 0xFF336699;
    for (int trial = 0; trial < 200; ++trial) {
        const int w = 1 + static_cast<int>(random() % 70), h = 1 + static_cast<int>(random() % 40);
        std::vector<uint32_t> px(static_cast<size_t>(w * h));
        for (uint32_t &p : px) {
            const unsigned r = random() % 10;
            p = r < 4 ? kBorder : r == 4 ? kFill : 0xFFFFFFFF - r;
        }
        const int sx = static_cast<int>(random() % static_cast<unsigned>(w));
        const int sy = static_cast<int>(random() % static_cast<unsigned>(h));
        std::vector<uint32_t> expected = px;
        long reached = 0;
        if ((px[static_cast<size_t>(sy * w + sx)] & 0xFFFFFF) != 0) {
            std::vector<char> seen(px.size(), 0);
            std::vector<std::pair<int, int>> todo{{sx, sy}};
            seen[static_cast<size_t>(sy * w + sx)] = 1;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                expected[static_cast<size_t>(y * w + x)] = kFill;
                ++reached;
                const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto &n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                        continue;
                    const size_t i = static_cast<size_t>(n[1] * w + n[0]);
                    if (!seen[i] && px[i] != kBorder) {
                        seen[i] = 1;
                        todo.emplace_back(n[0], n[1]);
                    }
                }
            }
        }
        SCOPED_TRACE(trial);
        EXPECT_EQ(floodFillToBorder({px.data(), w, h, w}, sx, sy, kBorder, kFill), reached);
        EXPECT_EQ(px, expected);
    }
}

TEST(Gis, SearchExpressions) {
    EXPECT_EQ(senateQuery(6).layer, QStringLiteral("STATES"));
    EXPECT_EQ(senateQuery(6).expression, QStringLiteral("STATE_FIPS = '06'"));
    EXPECT_EQ(senateQuery(48).expression, QStringLiteral("STATE_FIPS = '48'"));
    EXPECT_EQ(houseQuery(6, 5).layer, QStringLiteral("cd104"));
    EXPECT_EQ(houseQuery(6, 5).expression, QStringLiteral("DISTRICT = '0605'"));
    EXPECT_EQ(houseQuery(36, 12).expression, QStringLiteral("DISTRICT = '3612'"));

    const std::vector<AreaLegislator> rows{
        {"A", 100, 3, 7, 6, "CA", "", 9}, {"B", 100, 5, 7, 6, "CA", "", 9}, {"C", 200, 5, 9, 48, "TX", "", 9}};
    EXPECT_EQ(gisQueryFor(rows, true, 7, 5)->expression, QStringLiteral("DISTRICT = '0605'"));
    EXPECT_EQ(gisQueryFor(rows, false, 9, 1)->expression, QStringLiteral("STATE_FIPS = '48'"));
    EXPECT_FALSE(gisQueryFor(rows, true, 7, 9).has_value());
}

TEST(SelfDrawnMap, FillPointToPixels) {
    // A map 0..1000 wide and 800 high (height negative: y grows upwards) on 500 x 400 pixels.
    const auto p = mapToScreen(250.0, 600.0, 0.0, 800.0, 1000.0, -800.0, 500, 400);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->x, 125);
    EXPECT_EQ(p->y, 100);
    EXPECT_FALSE(mapToScreen(1, 1, 0, 0, 10, 10, 0, 10).has_value());
    // Left of and above the map: outside it, never mirrored into it.
    const auto off = mapToScreen(-250.0, 1000.0, 0.0, 800.0, 1000.0, -800.0, 500, 400);
    ASSERT_TRUE(off.has_value());
    EXPECT_EQ(off->x, -125);
    EXPECT_EQ(off->y, -100);
}

TEST(SelfDrawnMap, CityMarksOfTheCongress) {
    idmaptest::Fixture fx;
    fx.write(gMainDir + "city.dat", "102, 1, 1, 2, 3, 4\r\n103,1,10,20,30,40\r\n103, 2, 5, 6, 7, 8\r\n104, 1, 0, 0, 1, 1\r\n"
                                    "103, 9, 9, 9, 9, 9\r\n");
    const auto marks = readCityMarks(gMainDir + "city.dat", 103);
    ASSERT_EQ(marks.size(), 2u); // reading stops at the first later Congress
    EXPECT_EQ(marks[0].x1, 10);
    EXPECT_EQ(marks[1].y2, 8);
    EXPECT_TRUE(readCityMarks(gMainDir + "city.dat", 101).empty());
    fx.write(gMainDir + "city.dat", "103, 1, 1, 2\r\n");
    EXPECT_THROW(readCityMarks(gMainDir + "city.dat", 103), DataError);
    fx.write(gMainDir + "city.dat", "103, 1, x, 2, 3, 4\r\n");
    EXPECT_THROW(readCityMarks(gMainDir + "city.dat", 103), DataError);
    EXPECT_THROW(readCityMarks(gMainDir + "none.dat", 103), DataError);
}
