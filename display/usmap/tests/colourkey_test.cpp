// The colour key window's cells for a scroll value, the vote legends of both chambers and the
// cross-tab legend.
#include "handmap.h"
#include "usmap/colourkey.h"
#include "usmap/importclasses.h"

#include <gtest/gtest.h>

using namespace usmap;

namespace {

// An empty pair of braces leaves the caption null, which is how the tables below write a blank
// cell.
struct Shown {
    const char *caption; // nullptr: blank
    PackedColour colour;
};

// The size assertion leaves only this helper, so the calling test goes on. For a blank cell the
// colour is not compared; its caption must be empty.
void expectCells(const std::array<KeyCell, kKeyCells> &cells, const std::vector<Shown> &expected) {
    ASSERT_EQ(expected.size(), cells.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        SCOPED_TRACE(k + 1);
        if (!expected[k].caption) {
            EXPECT_TRUE(cells[k].blank);
            EXPECT_TRUE(cells[k].caption.isEmpty());
            continue;
        }
        EXPECT_FALSE(cells[k].blank);
        EXPECT_EQ(cells[k].caption, QString::fromLatin1(expected[k].caption));
        EXPECT_EQ(cells[k].colour, expected[k].colour);
    }
}

// Ten classes from 0 to 100 (breaks 0, 10, ..., 90; top 100), colours 1 to 4.
void commitTen() {
    // The breaks come from the minimum and maximum: (100 - 0) / 10 classes makes a step of 10. The
    // colours run from palette 1 (0x800000) to palette 4 (0x000080).
    ImportSet s;
    s.title = QStringLiteral("Ten");
    s.rows = {{1, 1, 0}, {1, 2, 100}};
    s.minValue = 0;
    s.maxValue = 100;
    commitImport(s, ClassifyImportData(s, 10, packedFromPalette(1), packedFromPalette(4)));
}

} // namespace

// The step D is added to the packed number as a whole, not byte by byte, so the colours between
// need not look like a blend: class 2 is 0x800000 + D = 0x733340. Nine steps would end at
// 0x0CCD40; the last class is expected to have the end colour itself.
TEST(ColourKey, CellsOfTenClassesAtScrollOneThreeAndTen) {
    handmap::SharedState state;
    commitTen();
    // D = (0x80 - 0x800000) / 10 = -838848 exactly.
    expectCells(keyCells(1), {{"1 (0)", 0x800000},
                              {"2 (10)", 0x733340},
                              {"3 (20)", 0x666680},
                              {"4 (30)", 0x5999C0},
                              {"5 (40)", 0x4CCD00},
                              {"6 (50)", 0x400040},
                              {"7 (60)", 0x333380},
                              {"8 (70)", 0x2666C0}});
    expectCells(keyCells(3), {{"3 (20)", 0x666680},
                              {"4 (30)", 0x5999C0},
                              {"5 (40)", 0x4CCD00},
                              {"6 (50)", 0x400040},
                              {"7 (60)", 0x333380},
                              {"8 (70)", 0x2666C0},
                              {"9 (80)", 0x199A00},
                              {"10 (90)", 0x000080}}); // the top 100 is never a cell
    // The scroll value is the class in the first cell, so at 10 only one class is left and seven
    // cells are blank.
    expectCells(keyCells(10), {{"10 (90)", 0x000080}, {}, {}, {}, {}, {}, {}, {}});
    // The maximum is the number of classes, not the number less the eight cells, so the last class
    // can be scrolled to the top.
    EXPECT_EQ(keyScrollMaximum(), 10);
}

TEST(ColourKey, FourClassesFillFourCells) {
    handmap::SharedState state;
    ImportSet s;
    s.rows = {{1, 1, 0}, {1, 2, 50}};
    s.minValue = 0;
    s.maxValue = 50;
    commitImport(s, ClassifyImportData(s, 4, packedFromPalette(14), packedFromPalette(1)));
    // The step is 8323073 / 4 = 2080768.25, and the fraction is dropped: class 3 is 4227071.5,
    // shown as 0x407FFF. The breaks go up by 50 / 4 = 12.5.
    expectCells(keyCells(1), {{"1 (0)", 0x00FFFF}, {"2 (12.5)", 0x20BFFF}, {"3 (25)", 0x407FFF}, {"4 (37.5)", 0x800000},
                              {}, {}, {}, {}});
    EXPECT_EQ(keyScrollMaximum(), 4);
}

TEST(ColourKey, TheKeyShowsTheCommittedClassesWhateverTheBoxSays) {
    handmap::SharedState state;
    // Nothing committed: every cell blank (no black swatches of classes never computed).
    expectCells(keyCells(1), {{}, {}, {}, {}, {}, {}, {}, {}});
    // Stays at 1 without classes, so the scroll value 1 remains in range.
    EXPECT_EQ(keyScrollMaximum(), 1);
    commitTen();
    // A table row beyond N is never shown, whatever it holds.
    gImportClasses[11].lowerBreak = 123;
    // From scroll 4 the cells hold classes 4 to 10 and the eighth would be class 11, whose break
    // has just been set.
    EXPECT_TRUE(keyCells(4)[7].blank);
    EXPECT_EQ(keyCells(4)[6].caption, QStringLiteral("10 (90)"));
    // Breaks print as a tagged double prints.
    gImportClasses[2].lowerBreak = 1.0 / 3.0;
    // Fifteen significant digits. The changed break shows without a new commit, so the cells are
    // built from the table at the time of the call.
    EXPECT_EQ(keyCells(2)[0].caption, QStringLiteral("2 (0.333333333333333)"));
    gImportClasses[2].lowerBreak = -1.5e-7;
    // Small values switch to an exponent of at least two digits.
    EXPECT_EQ(keyCells(2)[0].caption, QStringLiteral("2 (-1.5e-07)"));
}

// The six colours differ from one another, so an entry that takes the wrong preference fails.
TEST(ColourKey, VoteLegendsOfBothChambers) {
    PrefsRecord p;
    p.YeaColor = 4;
    p.NayColor = 1;
    p.NAColor = 8;
    p.YNSenColor = 2;
    p.YeaNayColor = 5;
    p.NayYeaColor = 3;
    const auto house = voteLegend(p, true);
    const std::vector<std::pair<PackedColour, const char *>> houseWanted = {
        {0x000080, "Yea Vote"}, {0x800000, "Nay Vote"}, {0x808080, "N/A Vote"}, {0xC0C0C0, ""}, {0xC0C0C0, ""}};
    const auto senate = voteLegend(p, false);
    // The places do not mean the same in both chambers: the third is N/A for the House but the
    // split vote for the Senate, which moves N/A to the fourth. Unused places are light grey
    // without a tip.
    const std::vector<std::pair<PackedColour, const char *>> senateWanted = {{0x000080, "Both Yea Votes"},
                                                                             {0x800000, "Both Nay Votes"},
                                                                             {0x008000, "Split Yea-Nay Vote"},
                                                                             {0x808080, "Both N/A Votes"},
                                                                             {0xC0C0C0, ""}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(house[i].colour, houseWanted[i].first);
        EXPECT_EQ(house[i].tip, QString(houseWanted[i].second));
        EXPECT_EQ(senate[i].colour, senateWanted[i].first);
        EXPECT_EQ(senate[i].tip, QString(senateWanted[i].second));
    }
    const auto ct = crossTabLegend(p);
    // The first and last take the Yea and Nay colours; the mixed ones take YeaNayColor (5,
    // 0x800080) and NayYeaColor (3, 0x808000), in that order.
    const std::vector<std::pair<PackedColour, const char *>> ctWanted = {
        {0x000080, "Y-Y"}, {0x800080, "Y-N"}, {0x808000, "N-Y"}, {0x800000, "N-N"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ct[i].colour, ctWanted[i].first) << i;
        EXPECT_EQ(ct[i].label, QString(ctWanted[i].second)) << i;
    }
    // The spaces are part of the value: they set the numbers apart across the row, so the text is
    // compared exactly.
    EXPECT_STREQ(kLegendNumbers, "   1      2      3      4       5");
    // When both flags are set, the first one decides and the cross-tab key is shown.
    EXPECT_EQ(colourKeyKind(true, true), ColourKeyKind::CrossTab);
    EXPECT_EQ(colourKeyKind(false, true), ColourKeyKind::Import);
    EXPECT_EQ(colourKeyKind(false, false), ColourKeyKind::Votes);
}
