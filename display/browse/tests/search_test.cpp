// The roll-call search over hand-built Congresses of both record generations.
#include "browse/rollcallsearch.h"
#include "dataerror.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace {

using fixture::RollCall;

// Yea and nay are the same 200 and 100 for every roll call, so the tests can check them without
// passing them in. A code left at 0 matches none of the codes the cases search for.
RollCall rc(const char *description, int issue1, int issue2 = 0, int clausen = 0, int pelt1 = 0, int pelt2 = 0) {
    RollCall r;
    r.description = description;
    r.issue1 = issue1;
    r.issue2 = issue2;
    r.clausen = clausen;
    r.peltzman1 = pelt1;
    r.peltzman2 = pelt2;
    r.yea = 200;
    r.nay = 100;
    return r;
}

// Packs Congress and roll call into one number, so roll call 2 of Congress 102 becomes 102002. The
// order of the rows is kept, so comparing the vectors checks the order of the results as well as
// their content.
std::vector<int> numbers(const search::Result &r) {
    std::vector<int> out;
    for (const RollCallRow &row : r.rows)
        out.push_back(row.congress * 1000 + row.rollCall);
    return out;
}

// Asks for the House; a test on Senate data must clear isHouse itself. Subject codes and keywords
// are left for the caller to fill in, as only some ways of searching use them.
search::Request request(search::Way way, std::vector<int> congresses, bool newData = true) {
    search::Request q;
    q.way = way;
    q.isHouse = true;
    q.useNewData = newData;
    q.congresses = std::move(congresses);
    return q;
}

// The parameter is the record generation: false writes and reads the older records, true the newer
// ones. Data and request must use the same value, so both take it from GetParam().
class SearchTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ResetSharedState();
        ds = std::make_unique<fixture::DataSet>();
        // House 102: three roll calls; House 103: two. Codes chosen per case below.
        ds->addCongress(102, true,
                        {rc("FIRST OF 102", 5, 0, 3, 1, 0), rc("SECOND OF 102", 7, 5, 4, 2, 9),
                         rc("THIRD OF 102", 8, 0, 3, 0, 0)},
                        GetParam(), 435);
        // The legislator counts differ, 435 against 440, so a test can tell which Congress a
        // result took its sizes from. Code 9 is a first Peltzman code here but a second one in
        // 102/2.
        ds->addCongress(103, true, {rc("FIRST OF 103", 5, 0, 1, 9, 0), rc("SECOND OF 103", 2, 0, 3, 0, 0)}, GetParam(),
                        440);
    }
    std::unique_ptr<fixture::DataSet> ds;
    NullProgress none;
};

TEST_P(SearchTest, AllRollCallsInCongressThenRollCallOrder) {
    const search::Result r = search::Run(request(search::Way::All, {102, 103}, GetParam()), none);
    EXPECT_EQ(numbers(r), (std::vector<int>{102001, 102002, 102003, 103001, 103002}));
    EXPECT_EQ(r.rows[0].description, QByteArray("FIRST OF 102")); // trailing blanks removed
    EXPECT_EQ(r.rows[0].yea, 200);
    EXPECT_EQ(r.rows[0].nay, 100);
    EXPECT_TRUE(r.rows[0].date.isDate());
    // The sizes in the result describe the last Congress searched, not the whole search: 2 roll
    // calls, although five rows were found.
    EXPECT_EQ(r.congress, 103);
    EXPECT_EQ(r.legislatorCount, 440);
    EXPECT_EQ(r.rollCallCount, 2);
}

TEST_P(SearchTest, CodeSchemes) {
    const bool newer = GetParam();
    search::Request q = request(search::Way::Issue, {102, 103}, newer);
    // Issue 5 is the first code of 102/1 and 103/1, but only the second code of 102/2.
    q.subjectCodes = {5};
    // The second issue code of 102/2 counts only through the newer record.
    EXPECT_EQ(numbers(search::Run(q, none)),
              newer ? (std::vector<int>{102001, 102002, 103001}) : (std::vector<int>{102001, 103001}));
    q.way = search::Way::Clausen;
    // Several codes are alternatives: 3 finds 102/1, 102/3 and 103/2, and 4 adds 102/2. Only
    // 103/1, with code 1, stays out.
    q.subjectCodes = {3, 4};
    EXPECT_EQ(numbers(search::Run(q, none)), (std::vector<int>{102001, 102002, 102003, 103002}));
    q.way = search::Way::Peltzman;
    q.subjectCodes = {9}; // second Peltzman code of 102/2, first of 103/1
    EXPECT_EQ(numbers(search::Run(q, none)), (std::vector<int>{102002, 103001}));
    // An empty choice of subjects finds nothing; it does not mean every subject.
    q.subjectCodes = {};
    EXPECT_TRUE(search::Run(q, none).rows.empty());
}

TEST_P(SearchTest, KeywordSearchYieldsOncePerRollCallAndReportsEachCongress) {
    search::Request q = request(search::Way::Keyword, {102, 103}, GetParam());
    // The keyword is typed in lower case and still has to find the upper-case descriptions.
    q.keywords = KeywordQuery::fromDialog("second", "", "", "(none)", "(none)");
    testsupport::RecordingProgress progress;
    EXPECT_EQ(numbers(search::Run(q, progress)), (std::vector<int>{102002, 103002}));
    // One yield for each roll call read, 3 + 2, whether it matches or not.
    EXPECT_EQ(progress.yields, 5);
    EXPECT_EQ(progress.figures, (QStringList{"102", "103"}));
    // Neither Congress reaches twenty roll calls, so the closing 100 percent is the only report
    // from each.
    EXPECT_EQ(progress.percents, (std::vector<double>{100.0, 100.0}));
}

// The suffix makes a failing test show its record generation, which a bare parameter index would
// not.
INSTANTIATE_TEST_SUITE_P(BothGenerations, SearchTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Newer" : "Older"; });

TEST(Search, ProgressEveryTwentyRollCalls) {
    fixture::DataSet ds;
    ds.addCongress(1, false, std::vector<RollCall>(50, rc("X", 1)), true);
    testsupport::RecordingProgress progress;
    search::Request q = request(search::Way::All, {1});
    // The fifty roll calls were written for the Senate, while request() asks for the House.
    q.isHouse = false;
    EXPECT_EQ(search::Run(q, progress).rows.size(), 50u);
    // Reports come after 20 and 40 of the 50 roll calls, 40 and 80 percent, and once more at the
    // end.
    EXPECT_EQ(progress.percents, (std::vector<double>{40.0, 80.0, 100.0}));
    EXPECT_EQ(progress.yields, 0); // only the keyword search lets events through
}

// Each case spoils one thing in a good House 7 and expects a DataError whose message contains the
// name of the file at fault.
TEST(Search, BadFilesAreNamedInTheError) {
    const struct {
        const char *what;
        std::function<void(fixture::DataSet &)> damage;
        search::Way way;
        QString file;
    } cases[] = {
        {"Congress beyond the size file", [](fixture::DataSet &) {}, search::Way::All, "houses.dat"},
        {"roll-call file shorter than the size record",
         [](fixture::DataSet &ds) {
             // The size record now claims three roll calls where two were written. Changing the
             // value in memory is not enough: writeSizes() has to put it into the file.
             ds.houses[7].second = 3;
             ds.writeSizes();
         },
         search::Way::All, "7.rif"},
        {"description index shorter than the roll calls",
         [](fixture::DataSet &) { testsupport::writeFile(gHouseDir + "7.din", fixture::i32(1)); }, search::Way::Keyword,
         "7.din"},
        {"missing description data", [](fixture::DataSet &) { QFile::remove(gHouseDir + "7.dbn"); },
         search::Way::Keyword, "7.dbn"},
        {"missing size file", [](fixture::DataSet &) { QFile::remove(gMainDir + "houses.dat"); }, search::Way::All,
         "houses.dat"},
    };
    // A new data set for each case, so that the damage of one does not reach the next.
    for (const auto &c : cases) {
        fixture::DataSet ds;
        ds.addCongress(7, true, {rc("A", 1), rc("B", 1)}, true);
        // The damage has to come after addCongress, which writes the files, and before the search
        // reads them.
        c.damage(ds);
        // The first case leaves the files whole and asks for Congress 9, when 7 is the highest one
        // added.
        search::Request q = request(c.way, {std::string(c.what) == "Congress beyond the size file" ? 9 : 7});
        NullProgress none;
        try {
            search::Run(q, none);
            // Reached only when the search did not throw. The failure is recorded and the loop
            // goes on, so one run reports every bad case.
            ADD_FAILURE() << c.what;
        } catch (const DataError &e) {
            EXPECT_TRUE(e.message().contains(c.file)) << c.what << ": " << e.message().toStdString();
        }
    }
}

TEST(Search, StopsAtTheTableLimit) {
    fixture::DataSet ds;
    // Five roll calls more than the table holds, so the search really has to cut the list short.
    ds.addCongress(1, true, std::vector<RollCall>(limits::kRollCallRows + 5, rc("X", 1)), false);
    NullProgress none;
    const search::Result r = search::Run(request(search::Way::All, {1}, false), none);
    EXPECT_TRUE(r.full);
    EXPECT_EQ(r.rows.size(), static_cast<size_t>(limits::kRollCallRows));
    // The limit is written out here as 20000, so a change to limits::kRollCallRows needs a change
    // to this text too.
    EXPECT_EQ(search::FullMessage(),
              QString("The search found more than 20000 roll calls; only the first 20000 are listed."));
}

TEST(Search, CommitReplacesTheTableAndTheCurrentCongress) {
    ResetSharedState();
    fixture::DataSet ds;
    ds.addCongress(102, true, {rc("A", 1), rc("B", 1), rc("C", 1)}, true, 435);
    ds.addCongress(103, true, {rc("D", 1)}, true, 440);
    NullProgress none;
    const search::Request q = request(search::Way::All, {102, 103});
    search::Commit(q, search::Run(q, none));
    EXPECT_EQ(gRollCallTableCount, 4);
    // The table counts from 1: the three roll calls of Congress 102 fill places 1 to 3, and D
    // follows at 4.
    EXPECT_EQ(gRollCallTable[4].description, QByteArray("D"));
    EXPECT_EQ(gCongress, 103);
    EXPECT_EQ(gLegislatorCount, 440);
    // This is the size of the current Congress, 103, which has one roll call. The four rows found
    // are counted in gRollCallTableCount.
    EXPECT_EQ(gRollCallCount, 1);
    EXPECT_EQ(gSelCongressCount, 2);
    EXPECT_EQ(gSelCongresses[1], 102);
    EXPECT_TRUE(gIsHouse);
}

TEST(Search, FailureMessages) {
    const QChar cr(13);
    // The second keyword is empty and gets no line of its own; the others are listed in upper
    // case.
    const KeywordQuery k = KeywordQuery::fromDialog("tax", "", "farm", "AND", "(none)");
    EXPECT_EQ(search::FailureMessage(true, k, {}, search::SummaryText(false, 2)),
              QString("Failed search: No matches found for") + cr + cr + "TAX" + cr + "FARM" + cr + cr +
                  "Senate(s) searched: 2");
    // Keyword 2 is listed although its connector is "(none)"; empty ones are not.
    const KeywordQuery k2 = KeywordQuery::fromDialog("tax", "aid", "", "(none)", "(none)");
    EXPECT_EQ(search::FailureMessage(true, k2, {}, search::SummaryText(true, 1)),
              QString("Failed search: No matches found for") + cr + cr + "TAX" + cr + "AID" + cr + cr +
                  "House(s) searched: 1");
    // Subjects from the last chosen to the first, each followed by CR.
    EXPECT_EQ(search::FailureMessage(false, KeywordQuery(), {"AGRICULTURE", "DEFENSE"}, search::SummaryText(true, 3)),
              QString("Failed search: No matches found for") + cr + cr + "DEFENSE" + cr + "AGRICULTURE" + cr + cr +
                  "House(s) searched: 3");
    // With no subjects and no summary the separators remain: two CRs after the heading and one
    // that would set off the summary.
    EXPECT_EQ(search::FailureMessage(false, KeywordQuery(), {}, QString()),
              QString("Failed search: No matches found for") + cr + cr + cr);
}

} // namespace
