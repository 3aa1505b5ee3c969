// The colour classes of imported data (tables of breaks, colours and classes worked out by
// hand), the interval box and its spin arrows, Start's refusals and the commit to the tables the
// map paints from.
#include "handmap.h"
#include "usmap/importclasses.h"
#include "usmap/importfill.h"
#include "usmap/mapdrawing.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace usmap;

namespace {

// Stands in for a parsed file: every row has key 1 = 1, key 2 counts up from 1, and the bounds are
// filled in with the rows. Without values the bounds are never set here, so such a set serves only
// the refusal tests.
ImportSet setOf(const std::vector<double> &values, bool isHouse = true) {
    ImportSet s;
    s.isHouse = isHouse;
    s.title = QStringLiteral("Values");
    int16_t k = 1;
    for (double v : values) {
        s.rows.push_back({1, k++, v});
        // The first value sets both bounds; a minimum begun at 0 would stay 0 for {3, 8}.
        if (s.rows.size() == 1)
            s.minValue = s.maxValue = v;
        s.minValue = std::min(s.minValue, v);
        s.maxValue = std::max(s.maxValue, v);
    }
    return s;
}

// Takes every row of the table: N intervals give N + 1 breaks, the last being the top of the
// range.
std::vector<double> breaks(const ImportClassification &c) {
    std::vector<double> out;
    for (const ImportClassRow &r : c.table)
        out.push_back(r.lowerBreak);
    return out;
}

// Stops at classCount, since the table's closing row marks the top of the range and belongs to no
// class.
std::vector<PackedColour> colours(const ImportClassification &c) {
    std::vector<PackedColour> out;
    for (int i = 0; i < c.classCount; ++i)
        out.push_back(c.table[static_cast<size_t>(i)].colour);
    return out;
}

} // namespace

// The width is (100 - 0) / 4 = 25. A value on a break belongs to the class that starts there, so
// 50 is in class 3; 100 meets the fifth break, but there is no class 5, so it stays in class 4.
TEST(ImportClasses, FourIntervalsFromZeroToAHundred) {
    const ImportClassification c = ClassifyImportData(setOf({0, 25, 50, 75, 100}), 4, packedFromPalette(1), packedFromPalette(4));
    EXPECT_EQ(c.classCount, 4);
    EXPECT_EQ(breaks(c), (std::vector<double>{0, 25, 50, 75, 100})); // row 5 the top
    EXPECT_EQ(c.classes, (std::vector<int>{1, 2, 3, 4, 4}));          // 25 in class 2, 100 in class 4
}

// The width is 0, so all seven breaks are 7.5. Each value reaches every break and so gets the
// highest class, 6, rather than the first that matches.
TEST(ImportClasses, AllValuesEqualAreInTheTopClass) {
    const ImportClassification c = ClassifyImportData(setOf({7.5, 7.5, 7.5}), 6, packedFromPalette(1), packedFromPalette(4));
    EXPECT_EQ(breaks(c), std::vector<double>(7, 7.5));
    EXPECT_EQ(c.classes, std::vector<int>(3, 6));
}

TEST(ImportClasses, ColoursInterpolatedOnThePackedNumbers) {
    struct Case {
        int start, end, n;
        std::vector<PackedColour> colours;
    };
    // The step D is the difference of the packed numbers divided by n, not n - 1. For blue to red,
    // D = (0x800000 - 0x000080) / 8 = 0x0FFFF0: class 2 is 0x800000 - D = 0x700010, class 7 is
    // 0x200060, and class 8 is set to the end colour, two steps further on.
    const std::vector<Case> cases = {
        // Blue to red in 8: the last step is larger, class 8 the end colour itself.
        {1, 4, 8, {0x800000, 0x700010, 0x600020, 0x500030, 0x400040, 0x300050, 0x200060, 0x000080}},
        // Yellow to blue in 4: D = 8323073 / 4 = 2080768.25, rounded to 2080768.
        {14, 1, 4, {0x00FFFF, 0x20BFFF, 0x407FFF, 0x800000}},
        // One interval: row 1 has the end colour.
        {1, 4, 1, {0x000080}},
        // Equal colours: no step.
        {12, 12, 3, {0x0000FF, 0x0000FF, 0x0000FF}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2 in %3").arg(c.start).arg(c.end).arg(c.n).toStdString());
        // The values 0 and 1 are only there to make the set valid; the colours depend on the count
        // and the two end colours.
        const ImportClassification k =
            ClassifyImportData(setOf({0, 1}), c.n, packedFromPalette(c.start), packedFromPalette(c.end));
        EXPECT_EQ(colours(k), c.colours);
    }
}

TEST(ImportClasses, OneIntervalHoldsEveryValue) {
    const ImportClassification c = ClassifyImportData(setOf({3, -1, 8}), 1, packedFromPalette(1), packedFromPalette(4));
    EXPECT_EQ(breaks(c), (std::vector<double>{-1, 8}));
    EXPECT_EQ(c.classes, (std::vector<int>{1, 1, 1}));
}

// A search for the interval whose upper break is at or above the value would find none for 1.3, so
// the top class has to be open upwards.
TEST(ImportClasses, TheMaximumAboveTheTopBreakGoesToTheTopClass) {
    // W = (1.3 - 1.0) / 2 = 0.15000000000000002; the top 1.15 + W = 1.2999999999999998 < 1.3.
    const ImportClassification c = ClassifyImportData(setOf({1.0, 1.3}), 2, packedFromPalette(1), packedFromPalette(4));
    // Asserted, not just expected, because table[2] is read next.
    ASSERT_EQ(c.table.size(), 3u);
    EXPECT_EQ(c.table[2].lowerBreak, 1.2999999999999998);
    EXPECT_LT(c.table[2].lowerBreak, 1.3);
    EXPECT_EQ(c.classes, (std::vector<int>{1, 2}));
}

TEST(ImportClasses, ValuesBeyondTheOldStartingBounds) {
    struct Case {
        std::vector<double> values;
        std::vector<double> breaks;
        std::vector<int> classes;
    };
    // Bounds begun at fixed limits such as +-999999999 would give wrong breaks in the first three
    // cases. The classes follow the order of the rows, not of the values: {-2e9, -3e9} gives {2,
    // 1}. In the last case 1e308 - (-1e308) would overflow to infinity; halving each end first
    // gives the width 1e308.
    const std::vector<Case> cases = {
        {{-2e9, 3e9}, {-2e9, 0.5e9, 3e9}, {1, 2}},
        {{3e9, 4e9, 3.5e9}, {3e9, 3.5e9, 4e9}, {1, 2, 2}},
        {{-2e9, -3e9}, {-3e9, -2.5e9, -2e9}, {2, 1}},
        // A range wider than a double holds: the width from the two ends halved apart.
        {{-1e308, 1e308}, {-1e308, 0, 1e308}, {1, 2}},
    };
    for (const Case &c : cases) {
        const ImportClassification k = ClassifyImportData(setOf(c.values), 2, packedFromPalette(1), packedFromPalette(4));
        EXPECT_EQ(breaks(k), c.breaks);
        EXPECT_EQ(k.classes, c.classes);
    }
}

// The classifier's own limits are wider than the 2 to 50 that Start accepts, and it throws where
// StartImport returns a message.
TEST(ImportClasses, TheLibraryClassifiesOneToFiftySevenIntervals) {
    const ImportSet s = setOf({0, 1});
    EXPECT_EQ(ClassifyImportData(s, 57, 0, 0xFFFFFF).table.size(), 58u);
    EXPECT_THROW(ClassifyImportData(s, 58, 0, 0xFFFFFF), std::invalid_argument);
    EXPECT_THROW(ClassifyImportData(s, 0, 0, 0xFFFFFF), std::invalid_argument);
    EXPECT_THROW(ClassifyImportData(setOf({}), 4, 0, 0xFFFFFF), std::invalid_argument);
}

TEST(ImportClasses, IntervalBoxAndSpinArrows) {
    struct Count {
        const char *text;
        std::optional<int> n;
    };
    // The text is rounded before the range check, halves going to the even number: 2.5 gives 2,
    // 3.5 gives 4, 1.5 is let in as 2 and 50.5 as 50.
    const std::vector<Count> counts = {
        {"8", 8},     {" 2", 2},    {"50", 50},           {" 50", 50}, {"2.5", 2},  {"3.5", 4},
        {"1.5", 2},   {"50.5", 50}, {"1", std::nullopt},  {"0", std::nullopt},      {"51", std::nullopt},
        {"58", std::nullopt},       {"abc", std::nullopt}, {"", std::nullopt},       {"-4", std::nullopt},
        {"1e9", std::nullopt},
    };
    for (const Count &c : counts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(intervalCount(c.text), c.n);
    }
    // intervalNumber reads the number without the 2 to 50 check, so 58 passes here though
    // intervalCount refuses it.
    EXPECT_EQ(intervalNumber("58"), 58);
    EXPECT_EQ(intervalNumber("1e9"), std::nullopt);

    struct Spin {
        const char *text;
        int step;
        std::optional<QString> result;
    };
    // The step is added to the unrounded number, so 7.5 becomes 8.5, and the result is written
    // with a leading blank. Each arrow minds the limit ahead of it: 60 can step down to 59, still
    // above 50, but not up to 61.
    const std::vector<Spin> spins = {
        {"8", -1, " 7"},  {"8", 1, " 9"},   {" 3", -1, " 2"}, {" 2", -1, std::nullopt}, {"49", 1, " 50"},
        {" 50", 1, std::nullopt},           {"1", -1, std::nullopt},  {"60", 1, std::nullopt},
        {"60", -1, " 59"}, {"7.5", 1, " 8.5"}, {"abc", 1, std::nullopt}, {"", -1, std::nullopt},
    };
    for (const Spin &s : spins) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(s.text).arg(s.step).toStdString());
        EXPECT_EQ(spinInterval(s.text, s.step), s.result);
    }
}

TEST(ImportClasses, StartRefusesAndChangesNothing) {
    // Must come before any use of the import globals: it clears what an earlier test left, and
    // clears them again on leaving, even after a failed assertion.
    handmap::SharedState state;
    PrefsRecord prefs;
    prefs.StartColor = 1;
    prefs.EndColor = 4;
    const ImportSet empty = setOf({});
    const ImportSet s = setOf({0, 25, 50, 75, 100});
    EXPECT_EQ(StartImport(nullptr, "8", prefs), QStringLiteral("There's no data to read!"));
    EXPECT_EQ(StartImport(&empty, "8", prefs), QStringLiteral("There's no data to read!"));
    for (const char *bad : {"0", "1", "51", "58", "abc", ""})
        EXPECT_EQ(StartImport(&s, bad, prefs), QStringLiteral("Two to 50 intervals are allowed.")) << bad;
    // The globals still hold their reset values, so a refusal comes before anything is committed.
    EXPECT_FALSE(gImportActive);
    EXPECT_EQ(gImportCount, 0);
    EXPECT_EQ(gImportClassCount, 0);
    EXPECT_TRUE(gImportTitle.isEmpty());
}

TEST(ImportClasses, StartCommitsTheSetWholeAndTheMapPaintsIt) {
    handmap::SharedState state;
    PrefsRecord prefs;
    prefs.StartColor = 1;
    prefs.EndColor = 4;
    // An older Senate set: its key-2 array stays as the House set is committed over it.
    ImportSet senate = setOf({1, 2, 3}, false);
    // Replaces the rows but keeps the values 1 to 3, so the bounds set by setOf still fit. Key 2
    // may be 0.
    senate.rows = {{1, 14001, 1}, {2, 0, 2}, {3, 14003, 3}};
    // An empty string from StartImport means that the set was committed.
    ASSERT_TRUE(StartImport(&senate, "2", prefs).isEmpty());
    EXPECT_EQ(gImportSenateKey2, (std::vector<int16_t>{14001, 0, 14003}));
    EXPECT_FALSE(gImportIsHouse);
    // Marks rows 6 to 8. The House set with N = 4 uses rows 1 to 5, so the marks show whether a
    // commit clears the rest of the table.
    for (int r = 1; r <= 3; ++r)
        gImportClasses[r + 5].lowerBreak = 99; // rows past N + 1 of an older table

    ImportSet house;
    house.isHouse = true;
    house.title = QStringLiteral("Five districts");
    house.rows = {{1, 1, 0}, {1, 2, 25}, {1, 3, 50}, {2, 1, 75}, {2, 2, 100}};
    // The bounds are set by hand, as no parser or setOf fills them for this set.
    house.minValue = 0;
    house.maxValue = 100;
    ASSERT_TRUE(StartImport(&house, " 4", prefs).isEmpty());
    EXPECT_TRUE(gImportActive);
    EXPECT_TRUE(gImportIsHouse);
    EXPECT_EQ(gImportTitle, QStringLiteral("Five districts"));
    EXPECT_EQ(gImportCount, 5);
    EXPECT_EQ(gImportKey1, (std::vector<int16_t>{1, 1, 1, 2, 2}));
    EXPECT_EQ(gImportHouseKey2, (std::vector<int16_t>{1, 2, 3, 1, 2}));
    EXPECT_EQ(gImportSenateKey2, (std::vector<int16_t>{14001, 0, 14003}));
    EXPECT_EQ(gImportValue, (std::vector<double>{0, 25, 50, 75, 100}));
    EXPECT_EQ(gImportClass, (std::vector<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(gImportClassCount, 4);
    // D = (0x800000 - 0x000080) / 4 = 0x1FFFE0, so class 2 is 0x600020 and class 3 is 0x400040;
    // class 4 takes the end colour.
    const std::vector<std::pair<PackedColour, double>> table = {
        {0x800000, 0}, {0x600020, 25}, {0x400040, 50}, {0x000080, 75}};
    // The global table counts its rows from 1, the expected one from 0.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(gImportClasses[c].colour, table[static_cast<size_t>(c - 1)].first) << c;
        EXPECT_EQ(gImportClasses[c].lowerBreak, table[static_cast<size_t>(c - 1)].second) << c;
    }
    EXPECT_EQ(gImportClasses[5].lowerBreak, 100);
    for (int r = 6; r <= kImportClassRows; ++r)
        EXPECT_EQ(gImportClasses[r].lowerBreak, 0) << r;

    // The committed set on the hand-made map: each district in its class colour.
    const MapVotes shown = handmap::mapVotes(handmap::fiveMembers());
    MapRaster raster(SetupMapScale(1, 621, 480));
    NullProgress none;
    // The lines go on the raster before the fill, which is handed neither regions nor district
    // lines and needs them there to keep the colours apart.
    DrawStates(raster, handmap::regions(), 1, {}, none);
    DrawDistricts(raster, handmap::fiveDistricts(), {}, none);
    FillImportAreas(raster, shown, {}, {}, handmap::colours());
    // pixelAt takes map units: the seed (132, 400) is pixel (41, 150), between the district's
    // edges at pixels 8 and 75.
    EXPECT_EQ(raster.pixelAt(handmap::kS1D1.x(), handmap::kS1D1.y()), 0x800000L);
    EXPECT_EQ(raster.pixelAt(handmap::kS1D2.x(), handmap::kS1D2.y()), 0x600020L);
    EXPECT_EQ(raster.pixelAt(handmap::kS1D3.x(), handmap::kS1D3.y()), 0x400040L);
    EXPECT_EQ(raster.pixelAt(handmap::kS2D1.x(), handmap::kS2D1.y()), 0x000080L);
    // The same colour as the district before it, since 75 and 100 are both in class 4.
    EXPECT_EQ(raster.pixelAt(handmap::kS2D2.x(), handmap::kS2D2.y()), 0x000080L);
}

// With false the last argument is left out of the caption; with true it follows a comma, its
// padding to 60 characters trimmed.
TEST(ImportClasses, MapCaptionWithImportedData) {
    EXPECT_EQ(importMapCaption(QStringLiteral("Income"), false, "ANY"), QStringLiteral("US Map Display - Income"));
    EXPECT_EQ(importMapCaption(QStringLiteral("Income"), true, QByteArray("TO PASS H.R. 1").leftJustified(60, ' ')),
              QStringLiteral("US Map Display - Income, TO PASS H.R. 1"));
}
