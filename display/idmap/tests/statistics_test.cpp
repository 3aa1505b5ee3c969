// Statistics of a roll call: code counts, party table with North/South splits, the panels, the
// report file (against a golden file written by hand) and the printout lines.
#include "fixture.h"
#include "dataerror.h"
#include "statistics.h"
#include "textformat.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace idmap;
using namespace idmaptest;

namespace {
// The path is built from __FILE__, as recorded at compile time, so the golden directory must still
// stand beside this source when the test runs.
QByteArray golden(const char *name) {
    return testsupport::readFile(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/golden/" + name);
}

// Fifteen House legislators of Congress 103; "party.dat" lists Democrats, Republicans, Whigs
// (nobody) and Independents; party 555 is in no row.
struct Fifteen {
    std::vector<LegislatorRec> legislators;
    std::vector<char> votes;
    std::vector<PartyRec> parties{{100, "Democrat"}, {200, "Republican"}, {29, "Whig"}, {328, "Independent"}};
    // Order matters: other tests change entries by index. votes[4] belongs to legislator 5, a
    // Republican from state 5, and legislators[9] is the Republican whose vote is '0'. Each digit
    // from '0' to '9' occurs at least once.
    Fifteen() {
        const struct {
            int party, state;
            char vote;
        } rows[] = {
            {100, 41, '1'}, {100, 41, '6'}, {100, 5, '1'},  {100, 5, '2'},  {200, 5, '6'},
            {200, 5, '6'},  {200, 52, '1'}, {328, 10, '9'}, {555, 10, '1'}, {200, 5, '0'},
            {100, 53, '8'}, {200, 5, '7'},  {100, 5, '3'},  {200, 5, '4'},  {200, 5, '5'},
        };
        for (const auto &r : rows) {
            legislators.push_back(legislator("L", r.state, r.party, 0.1f, 0.1f));
            votes.push_back(r.vote);
        }
    }
    // Works on the vectors above. AVoteThatIsNotADigitIsRefused looks for the path given here in
    // the error text.
    RollCallStatistics compute(int congress) const {
        NullProgress p;
        return computeStatistics(legislators, votes, parties, congress, 25, "house/103.vot", p);
    }
};
} // namespace

TEST(Statistics, CountsByCodeAndParty) {
    const RollCallStatistics s = Fifteen().compute(103);
    // The index is the vote code. '1' comes from legislators 1, 3, 7 and 9, '6' from 2, 5 and 6,
    // and the other eight codes occur once each: 15 in all. Legislator 9 counts here although his
    // party 555 has no row.
    EXPECT_EQ(s.codeCounts, (std::array<int, 10>{1, 4, 1, 1, 1, 1, 3, 1, 1, 1}));
    ASSERT_EQ(s.parties.size(), 4u);
    // Codes 2 and 3 count among the members but neither as Yea nor as Nay.
    EXPECT_EQ(s.parties[0].members, 6);
    // The Democrats are legislators 1, 2, 3, 4, 11 and 13 with votes 1, 6, 1, 2, 8 and 3, which
    // gives 6 members, 2 Yea and 1 Nay.
    EXPECT_EQ(s.parties[0].yea, 2);
    EXPECT_EQ(s.parties[0].nay, 1);
    // The seven include the Republican whose vote is '0', so membership does not depend on the
    // code.
    EXPECT_EQ(s.parties[1].members, 7);
    EXPECT_EQ(s.parties[2].members, 0);
    // Legislators 3, 4 and 13 from state 5 are northern; 1, 2 and 11 from states 41 and 53 are
    // southern. The two halves add up to the party's 6.
    EXPECT_EQ(s.democratNorth.members, 3);
    EXPECT_EQ(s.democratNorth.yea, 1);
    EXPECT_EQ(s.democratSouth.members, 3);
    EXPECT_EQ(s.democratSouth.nay, 1);
    EXPECT_EQ(s.whigNorth.members + s.whigSouth.members, 0);
}

TEST(Statistics, SouthernStates) {
    // The two lists probe the edges: 40 to 49 between 39 and 50, then 51, 53 and 54 with 52 and 55
    // outside.
    for (int c : {40, 45, 49, 51, 53, 54})
        EXPECT_TRUE(isSouthernState(c)) << c;
    for (int c : {1, 39, 50, 52, 55, 82})
        EXPECT_FALSE(isSouthernState(c)) << c;
}

TEST(Statistics, ReportMatchesTheGoldenFile) {
    const RollCallStatistics s = Fifteen().compute(103);
    const QByteArray bytes = statisticsReport(s, "July 3, 1993: Roll Call #25", "THE ROLL CALL",
                                              text::congressLine(103, true));
    const QByteArray expected = golden("statistics_103_25.txt");
    // Without this, an empty golden file and an empty report would compare equal.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(bytes, expected);
}

TEST(Statistics, NoSplitsUpToThe25thCongress) {
    Fifteen f;
    f.parties.push_back({29, "Whig"});
    f.legislators[9].partyCode = 29; // a Whig from state 5
    // 25 is the last Congress without split rows and 26 the first with them, so the pair pins the
    // boundary from both sides.
    for (int congress : {25, 26}) {
        const RollCallStatistics s = f.compute(congress);
        const QByteArray report = statisticsReport(s, "d", "x", text::congressLine(congress, true));
        const StatisticsPanels p = statisticsPanels(s);
        const bool splits = congress > 25;
        EXPECT_EQ(report.contains("Northern Whig"), splits);
        EXPECT_EQ(report.contains("Southern Democrat"), splits);
        EXPECT_EQ(p.party.contains("     Northern Whig"), splits);
        // Two Whig rows (records 3 and 5 share the code): both count the member.
        EXPECT_EQ(s.parties[2].members, 1);
        EXPECT_EQ(s.parties[4].members, 1);
    }
    EXPECT_TRUE(text::congressLine(1, true) == "House #1, 1789-1790");
}

TEST(Statistics, Panels) {
    const StatisticsPanels p = statisticsPanels(Fifteen().compute(103));
    // Five lines for three parties, as the Democrats take a total and two halves. The Whigs have
    // no members and get no line, and party 555 does not appear.
    EXPECT_EQ(p.members, QByteArray(" 6\r3\r3\r  7\r  1"));
    EXPECT_EQ(p.party, QByteArray(" Democrat\r     Northern Democrat\r     Southern Democrat\r  Republican\r  Independent"));
    EXPECT_EQ(p.yea, QByteArray(" 2\r1\r1\r  1\r  0"));
    EXPECT_EQ(p.nay, QByteArray(" 1\r0\r1\r  2\r  0"));
    EXPECT_EQ(p.breakdown, QByteArray("1\r  4\r  1\r  1\r  1\r  1\r  3\r  1\r  1\r  1"));
    EXPECT_EQ(p.heightRows, 5);

    // No party row shown: the counts are joined by single blanks.
    Fifteen none;
    // Nobody has code 999, so no party line is shown, yet the ten code counts still cover all
    // fifteen votes.
    none.parties = {{999, "Nobody"}};
    const StatisticsPanels q = statisticsPanels(none.compute(103));
    EXPECT_EQ(q.breakdown, QByteArray("1 4 1 1 1 1 3 1 1 1"));
    EXPECT_TRUE(q.members.isEmpty());
}

TEST(Statistics, AVoteThatIsNotADigitIsRefused) {
    Fifteen f;
    // The values lie on both sides of the digits: 'x' is above '9', the blank and '\0' are below
    // '0', and char(0xFF) is negative where char is signed.
    for (char bad : {'x', ' ', '\0', char(0xFF)}) {
        f.votes[4] = bad;
        try {
            f.compute(103);
            FAIL() << int(bad);
        } catch (const DataError &e) {
            // The message counts from 1, so votes[4] is legislator 5.
            EXPECT_TRUE(e.message().contains("legislator 5")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("house/103.vot"));
        }
    }
}

TEST(Statistics, PrintoutLines) {
    Fifteen f;
    f.parties[0].name = "A party with a name longer than thirty";
    const auto lines = statisticsPrintout(f.compute(103), "July 3, 1993: Roll Call #25", "THE ROLL CALL",
                                          "House #103, 1993-1994");
    // This check is fatal because lines[0] to lines[9] are read by index below.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0].pointSize, 16);
    EXPECT_TRUE(lines[0].bold && lines[0].underline);
    EXPECT_EQ(lines[1].pointSize, 14);
    EXPECT_FALSE(lines[1].bold);
    EXPECT_EQ(lines[6].pieces[0].text, QByteArray("Party Statistics"));
    EXPECT_TRUE(lines[6].underline);
    // The long name passes column 35: the Yea figure goes to column 35 of the next line.
    const PrintLine &first = lines[8];
    ASSERT_EQ(first.pieces.size(), 2u);
    EXPECT_EQ(first.pieces[0].text, QByteArray("6"));
    EXPECT_EQ(first.pieces[1].column, 6);
    const PrintLine &cont = lines[9];
    ASSERT_EQ(cont.pieces.size(), 2u);
    EXPECT_EQ(cont.pieces[0].column, 35);
    EXPECT_EQ(cont.pieces[0].text, QByteArray(" 2 "));
    EXPECT_EQ(cont.pieces[1].column, 40);
    const PrintLine &last = lines.back();
    EXPECT_EQ(last.pieces[0].text, QByteArray("Not Voting:"));
    EXPECT_EQ(last.pieces[1].column, 15);
}

TEST(Statistics, ReadsTheDataSet) {
    Fixture fx;
    gIsHouse = true;
    Fifteen f;
    fx.write(gHouseDir + "103.lcr", testsupport::encodeAll(f.legislators));
    std::vector<QByteArray> rows;
    // Two roll calls per legislator: a '0' for the first, the real vote for the second. Reading
    // the wrong column would leave codeCounts[1] at 0 instead of 4.
    for (char v : f.votes)
        rows.push_back(QByteArray("0") + v);
    fx.writeVotes(gHouseDir + "103.vot", rows);
    fx.writeParties({{100, "Democrat"}, {200, "Republican"}, {29, "Whig"}, {328, "Independent"}});
    testsupport::RecordingProgress progress;
    const RollCallStatistics s = readStatistics(103, true, 15, 2, 2, false, progress);
    EXPECT_EQ(s.codeCounts[1], 4);
    EXPECT_EQ(s.parties[1].name, QByteArray("Republican"));
    // The files hold fifteen legislators, so a count of 16 has to be refused.
    EXPECT_THROW(readStatistics(103, true, 16, 2, 2, false, progress), DataError);
}
