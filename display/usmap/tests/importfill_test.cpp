// Imported data on the hand-made map: class colours by district, the rows of gPlotted, the vote
// marks of a queued roll call of the shown House, and what happens without them.
#include "handmap.h"
#include "oledate.h"
#include "usmap/importfill.h"
#include "usmap/mapdrawing.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace usmap;
using namespace handmap;
using idmap::MapClass;

namespace {

const PackedColour kClass1 = 0x00C000;
const PackedColour kClass2 = 0x123456;
const PackedColour kWhite = kBackground;
const PackedColour kBlack = kOutline;
const PackedColour kGrey = 0x808080; // palette 8, the not-available colour

// Import lines (key 1, key 2, class): district 1-1 class 1, 1-2 class 2, 1-3 not classified,
// 2-1 twice, and 3-5, which no member has.
void setImportTables(bool house = true) {
    const std::vector<std::tuple<int, int, int>> lines = {{1, 1, 1}, {1, 2, 2}, {1, 3, 0}, {2, 1, 1}, {2, 1, 2}, {3, 5, 1}};
    gImportCount = static_cast<int>(lines.size());
    gImportKey1.clear();
    gImportHouseKey2.clear();
    gImportClass.clear();
    gImportValue.clear();
    for (const auto &[k1, k2, c] : lines) {
        gImportKey1.push_back(static_cast<int16_t>(k1));
        gImportHouseKey2.push_back(static_cast<int16_t>(k2));
        gImportClass.push_back(c);
        gImportValue.push_back(k1 * 10.0 + k2);
    }
    gImportClasses[1].colour = kClass1;
    gImportClasses[2].colour = kClass2;
    gImportIsHouse = house;
    gImportActive = true;
}

class ImportFill : public ::testing::Test {
protected:
    void SetUp() override {
        set.applyPrefixes();
        setImportTables();
        shown = handmap::mapVotes(fiveMembers());
        shown.house.rollCalls = 2;
        // Roll call 2: Yea, Nay, "8", Yea, "0".
        testsupport::writeFile(set.path("house/1.vot"), "11" "25" "38" "42" "50");
        for (const auto &[congress, rollCall] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 7}}) {
            RollCallRow row;
            row.rollCall = static_cast<int16_t>(rollCall);
            row.congress = static_cast<int16_t>(congress);
            row.description = "QUEUED " + QByteArray::number(rollCall);
            row.date = Cell::date(oledate::fromDate(QDate(1790, 3, 1)));
            testsupport::appendToQueue(row);
        }
        NullProgress none;
        DrawStates(raster, regions(), 1, {}, none);
        DrawDistricts(raster, fiveDistricts(), {}, none);
    }
    ImportFillResult fill(const ImportMarks &marks = {}) {
        return FillImportAreas(raster, shown, marks, {}, colours());
    }
    long at(QPoint p) const { return raster.pixelAt(p.x(), p.y()); }

    SharedState state;
    testsupport::HandDataSet set;
    MapVotes shown;
    MapRaster raster{SetupMapScale(1, 621, 480)};
};

std::vector<QByteArray> labels(const ImportFillResult &r) {
    std::vector<QByteArray> out;
    for (const MapPlotRow &p : r.plotted)
        out.push_back(p.label);
    return out;
}

} // namespace

TEST_F(ImportFill, DistrictsWithALineTakeTheColourOfItsClass) {
    const ImportFillResult r = fill();
    EXPECT_EQ(at(kS1D1), kClass1);
    EXPECT_EQ(at(kS1D2), kClass2);
    EXPECT_EQ(at(kS1D3), kWhite); // its line is not classified yet
    EXPECT_EQ(at(kS2D1), kClass1); // two lines: the first paints, the second finds it painted
    EXPECT_EQ(at(kS2D2), kWhite);  // no line
    EXPECT_EQ(labels(r), (std::vector<QByteArray>{"ADAMS, A., S1", "BAKER, B., S1", "CLARK, C., S1", "DAVIS, D., S2",
                                                  "DAVIS, D., S2"}));
    // Without marks each row keeps the member's vote on the roll call shown.
    std::vector<int> colourNumbers;
    for (const MapPlotRow &p : r.plotted)
        colourNumbers.push_back(p.colour);
    EXPECT_EQ(colourNumbers, (std::vector<int>{4, 1, 4, 8, 8}));

    publishImportRows(r);
    EXPECT_EQ(gPlottedCount, 5);
    EXPECT_EQ(gPlotted[5].record, 4);
    EXPECT_EQ(gPlotted[5].district, 1);
    EXPECT_EQ(idmap::plottedClass(2, colours()), MapClass::Nay);
}

TEST_F(ImportFill, ASenateSetIsNotPainted) {
    setImportTables(false);
    EXPECT_TRUE(fill().plotted.empty());
    EXPECT_EQ(at(kS1D1), kWhite);
}

TEST_F(ImportFill, ACountBeyondTheTablesReadsOnlyWhatTheyHold) {
    gImportCount = 1000;
    gImportClass.resize(2);
    EXPECT_EQ(fill().plotted.size(), 2u);
    EXPECT_EQ(at(kS1D2), kClass2);
    EXPECT_EQ(at(kS2D1), kWhite);
}

TEST_F(ImportFill, TheMarkedRollCallIsTheHighlightedOneOrElseTheFirst) {
    const struct {
        int queued, highlighted, position;
    } cases[] = {
        {3, -1, 1}, // nothing highlighted: the first, never row 0
        {3, 1, 2},
        {3, 3, 1},  // a highlight outside the queue
        {1, 0, 1},
        {1, -1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.highlighted);
        gSelCount = static_cast<int16_t>(c.queued);
        const ImportMarks m = readImportMarks(true, c.highlighted, shown);
        EXPECT_EQ(m.position, c.position);
        EXPECT_EQ(m.rollCall, c.position);
        EXPECT_EQ(m.description, "QUEUED " + QByteArray::number(c.position));
        EXPECT_TRUE(m.votes.has_value());
        EXPECT_TRUE(m.message.isEmpty());
    }
    EXPECT_FALSE(readImportMarks(false, 1, shown).votes.has_value());
}

TEST_F(ImportFill, MarksShowTheVotesOfTheShownHouse) {
    const ImportMarks marks = readImportMarks(true, 1, shown); // roll call 2
    const ImportFillResult r = fill(marks);
    EXPECT_EQ(at(kS1D1), packedFromPalette(15)); // Yea: a white disc
    EXPECT_EQ(at(kS1D2), kBlack);                // Nay: black
    EXPECT_EQ(at(kS1D3), kGrey);                 // "8": the not-available colour
    EXPECT_EQ(at(kS2D1), packedFromPalette(15));
    EXPECT_EQ(at(kS2D2), kWhite); // no line, no mark
    EXPECT_EQ(at(kS1D1 + QPoint(40, 0)), kClass1); // the class around the disc
    std::vector<int> colourNumbers;
    for (const MapPlotRow &p : r.plotted)
        colourNumbers.push_back(p.colour);
    EXPECT_EQ(colourNumbers, (std::vector<int>{4, 1, 8, 4, 4}));
    EXPECT_EQ(r.plotted[1].cls, MapClass::Nay);
}

TEST_F(ImportFill, ARollCallOfAnotherCongressGetsNoMarksAndAMessage) {
    const ImportMarks marks = readImportMarks(true, 2, shown); // the queued roll call of House 2
    EXPECT_FALSE(marks.votes.has_value());
    EXPECT_EQ(marks.description, "QUEUED 7");
    EXPECT_EQ(marks.message, "An error (roll call #7 of House #2 has no votes in House #1, which the map shows; its "
                             "votes are not marked) has occurred while displaying imported data.");
    const ImportFillResult r = fill(marks);
    EXPECT_EQ(at(kS1D1), kClass1);
    EXPECT_EQ(r.plotted[1].colour, 1); // the member's own vote on the roll call shown
}

TEST(GetVoteCode, DigitOfTheMemberOnTheRollCall) {
    testsupport::HandDataSet set;
    testsupport::writeFile(set.path("v.vot"), "0123456789" "x4");
    const VoteMatrix m(set.path("v.vot"), 6, 2);
    EXPECT_EQ(GetVoteCode(m, 1, 1), 0);
    EXPECT_EQ(GetVoteCode(m, 1, 2), 1);
    EXPECT_EQ(GetVoteCode(m, 5, 2), 9);
    EXPECT_THROW(GetVoteCode(m, 6, 1), DataError); // a byte that is no digit is refused, as by every reader
    EXPECT_THROW(GetVoteCode(m, 7, 1), DataError);
}
