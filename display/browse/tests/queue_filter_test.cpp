// The selection queue model and the keyword filter of the list, which must keep the queue
// naming the roll calls the user queued.
#include "browse/keywordfilter.h"
#include "browse/selectionqueue.h"
#include "dataerror.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace {

// Roll call numbers are the row number plus 100, so a row index stored in place of a roll call
// number, or the reverse, shows up in the checks.
void fillTable(int n) {
    for (int i = 1; i <= n; ++i)
        gRollCallTable[i] = fixture::row(100 + i, "ROW " + QByteArray::number(i), 103);
    gRollCallTableCount = static_cast<int16_t>(n);
}

// The rule the queue has to keep: positions 1 to gSelCount hold a row index and a roll call number
// side by side, and the row at that index must have that number. The ASSERT ends only this helper,
// not the calling test.
void expectInStep(const SelectionQueue &q) {
    ASSERT_EQ(gSelCount, q.count());
    for (int k = 1; k <= q.count(); ++k)
        EXPECT_EQ(gSelRollCalls[k], gRollCallTable[gSelRowIndex[k]].rollCall) << "position " << k;
}

// The Cross Tab button and menu item share one argument because they agree after every operation
// tested here; they differ only in the state before the first one.
QueueControls controls(bool trackRating, bool removeClear, bool spreadsheet, bool crossTab) {
    QueueControls c;
    c.trackRating = trackRating;
    c.removeClear = removeClear;
    c.spreadsheet = spreadsheet;
    c.crossTabButton = c.crossTabMenu = crossTab;
    return c;
}

TEST(SelectionQueue, OperationsAndTheEnableTable) {
    ResetSharedState();
    fillTable(5);
    SelectionQueue q;
    EXPECT_TRUE(q.controls().crossTabMenu); // the menu item is enabled when the window loads
    EXPECT_FALSE(q.controls().crossTabButton || q.controls().trackRating || q.controls().spreadsheet);

    q.afterAdd(); // Add with nothing selected: nothing changes but Cross Tab follows n
    EXPECT_EQ(q.controls(), controls(false, false, false, false));
    q.add("a", 1);
    q.afterAdd();
    EXPECT_EQ(q.controls(), controls(true, true, true, false));
    q.add("b", 3);
    q.afterAdd();
    EXPECT_EQ(q.controls(), controls(true, true, true, true)); // exactly two: Cross Tab
    q.add("c", 3); // the same roll call twice
    q.afterAdd();
    EXPECT_EQ(q.controls(), controls(true, true, true, false));
    // The queue does not merge duplicates: positions 2 and 3 both hold row 3.
    EXPECT_EQ(gSelRowIndex[2], gSelRowIndex[3]);
    expectInStep(q);

    q.remove(2); // the middle one: the third moves up
    EXPECT_EQ(gSelRowIndex[2], 3);
    EXPECT_EQ(gSelRollCalls[2], 103);
    // Positions 2 and 3 had the same row and number, so only the line text shows that "b" went and
    // "c" moved up.
    EXPECT_EQ(q.line(2), QString("c"));
    EXPECT_EQ(q.controls(), controls(true, true, true, true));
    q.remove(0); // no selected line: nothing removed, enabling still runs
    EXPECT_EQ(q.count(), 2);
    // Position 1 is removed twice because the remaining entry moves down to 1 after the first
    // removal.
    q.remove(1);
    q.remove(1);
    // The last one removed: Track and Rating off, Remove, Clear and the spreadsheet stay.
    EXPECT_EQ(q.controls(), controls(false, true, true, false));
    EXPECT_EQ(gSelCount, 0);

    // The callback supplies the line text for each table row.
    q.selectAll(5, [](int row) { return QString::number(row); });
    EXPECT_EQ(q.count(), 5);
    EXPECT_EQ(q.controls(), controls(true, true, true, false));
    expectInStep(q);
    q.clear();
    EXPECT_EQ(q.controls(), controls(false, false, false, false));

    q.selectAll(0, [](int) { return QString(); }); // an empty table still enables
    EXPECT_EQ(q.controls(), controls(true, true, true, false));
}

TEST(SelectionQueue, RefusesToGrowPastItsLimit) {
    ResetSharedState();
    fillTable(2);
    SelectionQueue q;
    // One row added again and again is enough to reach the limit, since duplicates are allowed.
    for (int i = 0; i < limits::kQueue; ++i)
        ASSERT_TRUE(q.add("x", 1));
    EXPECT_TRUE(q.full());
    // The refused add returns false and leaves the count at the limit.
    EXPECT_FALSE(q.add("x", 2));
    EXPECT_EQ(q.count(), limits::kQueue);
    EXPECT_EQ(SelectionQueue::fullMessage(), QString("The selection queue is full: it holds at most 20000 roll calls."));
}

// The files hold six House roll calls, TAXES in the even ones and FARMS in the odd ones, and the
// table lists the same six with outdated descriptions. A filter on "taxes" therefore keeps 2, 4
// and 6.
class FilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        ds = std::make_unique<fixture::DataSet>();
        std::vector<fixture::RollCall> calls;
        for (int i = 1; i <= 6; ++i) {
            fixture::RollCall r;
            r.description = "FRESH " + QByteArray::number(i) + (i % 2 == 0 ? " TAXES" : " FARMS") + "   ";
            // The tallies differ for each roll call and from the zeros in the table rows, so they
            // show which record a row was read from.
            r.yea = 10 + i;
            r.nay = 20 + i;
            calls.push_back(r);
        }
        ds->addCongress(103, true, calls, true);
        gIsHouse = true;
        gUseNewData = true;
        // The list as a search left it, with stale descriptions to show the rows are reread.
        for (int i = 1; i <= 6; ++i)
            gRollCallTable[i] = fixture::row(i, "OLD " + QByteArray::number(i), 103);
        gRollCallTableCount = 6;
    }
    std::unique_ptr<fixture::DataSet> ds;
    NullProgress none;
};

TEST_F(FilterTest, KeptRowsMoveToTheFrontTakenAfreshFromTheRecord) {
    const filter::Outcome o = filter::Run(filter::ListedRows(), true, true,
                                          KeywordQuery::fromDialog("taxes", "", "", "(none)", "(none)"), none);
    // The source rows are table row numbers as they stood before the filter, counted from 1.
    EXPECT_EQ(o.sourceRows, (std::vector<int>{2, 4, 6}));
    filter::Commit(o);
    ASSERT_EQ(gRollCallTableCount, 3);
    EXPECT_EQ(gRollCallTable[1].rollCall, 2);
    EXPECT_EQ(gRollCallTable[1].description, QByteArray("FRESH 2 TAXES")); // trailing blanks gone
    // Roll call 2 was written with 10 + 2 yeas, while the old table row had 0.
    EXPECT_EQ(gRollCallTable[1].yea, 12);
    EXPECT_EQ(gRollCallTable[3].rollCall, 6);
    EXPECT_EQ(gCongress, 103);

    // The same keywords again leave the list as it is.
    filter::Commit(filter::Run(filter::ListedRows(), true, true,
                               KeywordQuery::fromDialog("taxes", "", "", "(none)", "(none)"), none));
    EXPECT_EQ(gRollCallTableCount, 3);
    EXPECT_EQ(gRollCallTable[2].rollCall, 4);
}

TEST_F(FilterTest, QueueStillNamesTheQueuedRollCalls) {
    SelectionQueue q;
    // Row 4 is queued twice, so both of its positions have to follow when the row moves.
    for (int row : {1, 4, 5, 4})
        q.add("line", row);
    filter::Commit(filter::Run(filter::ListedRows(), true, true,
                               KeywordQuery::fromDialog("taxes", "", "", "(none)", "(none)"), none));
    // Rows 1 and 5 were filtered away, 4 was kept (now row 2).
    EXPECT_EQ(gRollCallTableCount, 3);
    const int expected[] = {1, 4, 5, 4};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(gSelRollCalls[k], expected[k - 1]);
        // The check goes through the row index to the table, because Commit may place a row
        // elsewhere as long as the queue still finds it.
        EXPECT_EQ(gRollCallTable[gSelRowIndex[k]].rollCall, expected[k - 1]) << "position " << k;
        EXPECT_EQ(gRollCallTable[gSelRowIndex[k]].congress, 103);
    }
    EXPECT_EQ(gSelRowIndex[2], 2);
    // gRollCallTableCount covers the listed rows only. Queued rows that were filtered away stay in
    // the table beyond that count, so a row index from the queue may be larger than the count.
    EXPECT_GT(gSelRowIndex[1], gRollCallTableCount); // kept behind the listed rows
    // A second, narrower filter keeps them all the same.
    filter::Commit(filter::Run(filter::ListedRows(), true, true,
                               KeywordQuery::fromDialog("fresh 6", "", "", "(none)", "(none)"), none));
    // Only roll call 6 is listed now. Roll call 4 leaves the list as well, and rows 1 and 5,
    // already behind it, have to survive a second rewrite of the table.
    EXPECT_EQ(gRollCallTableCount, 1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(gRollCallTable[gSelRowIndex[k]].rollCall, expected[k - 1]) << "position " << k;
    expectInStep(q);
}

TEST_F(FilterTest, NothingKeptEmptiesTheList) {
    filter::Commit(filter::Run(filter::ListedRows(), true, true,
                               KeywordQuery::fromDialog("nowhere", "", "", "(none)", "(none)"), none));
    EXPECT_EQ(gRollCallTableCount, 0);
}

TEST(Filter, ProgressEveryFiftyRowsAndOneOpeningPerCongress) {
    ResetSharedState();
    fixture::DataSet ds;
    // The files are written in the older layout, and Run is told so by its third argument; the two
    // have to agree.
    ds.addCongress(102, true, std::vector<fixture::RollCall>(60, fixture::RollCall()), false);
    ds.addCongress(103, true, std::vector<fixture::RollCall>(60, fixture::RollCall()), false);
    std::vector<RollCallRow> rows;
    // Rows 1 to 60 are roll calls 1 to 60 of Congress 102, and rows 61 to 120 start again at 1 in
    // Congress 103.
    for (int i = 1; i <= 120; ++i)
        rows.push_back(fixture::row(i <= 60 ? i : i - 60, "X", i <= 60 ? 102 : 103));
    testsupport::RecordingProgress progress;
    const filter::Outcome o =
        filter::Run(rows, true, false, KeywordQuery::fromDialog("passage", "", "", "(none)", "(none)"), progress);
    // Each default entry has PASSAGE as its type, so the keyword drops no row.
    EXPECT_EQ(o.rows.size(), 120u);
    EXPECT_EQ(o.rows[60].congress, 103);
    EXPECT_EQ(o.congress, 103);
    // With 120 rows, progress is reported after 50 and 100, which is 50 / 120 = 41.6667 and 100 /
    // 120 = 83.3333 percent. There is no closing report at 120.
    ASSERT_EQ(progress.percents.size(), 2u);
    EXPECT_NEAR(progress.percents[0], 41.6667, 1e-3);
    EXPECT_NEAR(progress.percents[1], 83.3333, 1e-3);
    EXPECT_EQ(progress.figures, (QStringList{"50", "100"}));
}

TEST_F(FilterTest, BadFileLeavesTheTableAsItWas) {
    // Without its description file Run throws before there is an outcome to commit, so the table
    // keeps its six rows and their old descriptions.
    QFile::remove(gHouseDir + "103.dbn");
    EXPECT_THROW(filter::Run(filter::ListedRows(), true, true,
                             KeywordQuery::fromDialog("taxes", "", "", "(none)", "(none)"), none),
                 DataError);
    EXPECT_EQ(gRollCallTableCount, 6);
    EXPECT_EQ(gRollCallTable[1].description, QByteArray("OLD 1"));
    // A listed roll call beyond its roll-call file.
    gRollCallTable[6].rollCall = 99;
    testsupport::writeFile(gHouseDir + "103.dbn", QByteArray());
    EXPECT_THROW(filter::Run(filter::ListedRows(), true, true,
                             KeywordQuery::fromDialog("taxes", "", "", "(none)", "(none)"), none),
                 DataError);
}

} // namespace
