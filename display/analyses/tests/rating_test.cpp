// The rating run against hand-computed cases: vote digits, agreement with the positive votes,
// the run's figures and labels, several Congresses, the estimated time and damaged files.
#include "analyses/rating.h"

#include "dataerror.h"
#include "globals.h"
#include "ratingfixture.h"

#include <gtest/gtest.h>

using namespace ratings;
using ratingtest::votes;

namespace {

// The defaults serve tests that look only at ratings; tallies and description matter where the
// line's text is compared.
Line line(int congress, int rollCall, bool yea = true, int yeaTally = 10, int nayTally = 5, QByteArray description = "A ROLL CALL") {
    Line l;
    l.positiveYea = yea;
    l.congress = congress;
    l.rollCall = rollCall;
    l.yea = yeaTally;
    l.nay = nayTally;
    l.description = std::move(description);
    return l;
}

// Copies gUseNewData as it stands at the call; tests that build their own Setup choose the value
// themselves. A DataError from Compute passes through to the caller.
ratings::Run run(const std::vector<int> &congresses, const std::vector<Line> &lines, bool isHouse = true) {
    ratings::Setup s;
    s.isHouse = isHouse;
    s.congresses = congresses;
    s.lines = lines;
    s.useNewData = gUseNewData;
    NullProgress none;
    return Compute(s, none);
}

std::vector<QByteArray> texts(const ratings::Run &r) {
    std::vector<QByteArray> out;
    for (const Legislator &l : r.legislators)
        out.push_back(ratingText(l));
    return out;
}

// Ten legislators differ only in their vote on roll call 2, one for each digit from 0 to 9, and
// the other two roll calls hold '0'. Digits 1 to 3 count as Yea and 4 to 6 as Nay; 0, 7, 8 and 9
// are left out and give no rating.
TEST(RatingRun, EachVoteDigitAgainstAYeaPositiveVote) {
    ratingtest::Fixture f;
    std::vector<QByteArray> v;
    for (char d = '0'; d <= '9'; ++d)
        v.push_back(votes(3, '0', {{2, d}}));
    f.congress(103, v);
    const ratings::Run r = run({103}, {line(103, 2)});
    const std::vector<QByteArray> expected{"n/a", "100.00", "100.00", "100.00", "0.00", "0.00", "0.00", "n/a", "n/a", "n/a"};
    EXPECT_EQ(texts(r), expected);
    EXPECT_EQ(r.figures.rated, 6);
    EXPECT_EQ(r.figures.unrated, 4);
    EXPECT_EQ(r.figures.legislators, 10);
    // L2 holds digit 1 and L5 digit 4, the first legislators at 100 and at 0; later ones with the
    // same rating do not replace them. The average is 300 / 6, over the rated only.
    EXPECT_EQ(infoCaption(r.figures), QByteArray("L2 \rL5 \r50.00"));
    EXPECT_EQ(nums1Caption(r.figures), QByteArray("3\r3"));
    EXPECT_EQ(nums2Caption(r.figures), QByteArray("100.00\r0.00"));
}

TEST(RatingRun, FiveLinesFourYeaOneNay) {
    // Yea on three "Yea" lines, Nay on the "Nay" line, 9 on the fourth "Yea" line.
    ratingtest::Fixture f;
    f.congress(104, {votes(6, '0', {{1, '1'}, {2, '2'}, {3, '3'}, {4, '6'}, {5, '9'}})});
    const std::vector<Line> mixed{line(104, 1), line(104, 2), line(104, 3), line(104, 4, false), line(104, 5)};
    // The 9 on roll call 5 leaves the divisor at 4, so four agreements make 100.00; counted as a
    // vote, it would bring the rating down to 80.00.
    EXPECT_EQ(texts(run({104}, mixed)), std::vector<QByteArray>{"100.00"});
    std::vector<Line> allNay = mixed;
    for (Line &l : allNay)
        l.positiveYea = false;
    // Turned to "Nay", the three Yea votes disagree and only the Nay on roll call 4 agrees: 1 of 4
    // counted votes.
    EXPECT_EQ(texts(run({104}, allNay)), std::vector<QByteArray>{"25.00"});
}

TEST(RatingRun, HighestLowestCountsAndAverage) {
    // 40, 75, 75, 20, 20 in run order over 5 roll calls, every positive vote "Yea".
    ratingtest::Fixture f;
    // The split literals set the uncounted 9 apart: both 75s are 3 agreements out of 4 counted
    // votes, not out of 5.
    f.congress(103,
               {"11444", "1114" "9", "9" "1114", "14444", "44414"},
               {"FIRST40", "FIRST75", "SECOND75", "FIRST20", "SECOND20"});
    std::vector<Line> lines;
    for (int rc = 1; rc <= 5; ++rc)
        lines.push_back(line(103, rc));
    const ratings::Run r = run({103}, lines);
    EXPECT_EQ(texts(r), (std::vector<QByteArray>{"40.00", "75.00", "75.00", "20.00", "20.00"}));
    // FIRST40 is both highest and lowest at first and has to give way on both sides; among equals
    // the earlier legislator keeps the name.
    EXPECT_EQ(r.figures.highestName, QByteArray("FIRST75"));
    EXPECT_EQ(r.figures.lowestName, QByteArray("FIRST20"));
    EXPECT_EQ(r.figures.atHighest, 2);
    EXPECT_EQ(r.figures.atLowest, 2);
    // The mean of the five ratings, 230 / 5. Pooling the votes instead would give 10 agreements in
    // 23, or 43.48.
    EXPECT_EQ(formatRating(r.figures.average()), QByteArray("46.00"));
    EXPECT_EQ(infoCaption(r.figures), QByteArray("FIRST75 \rFIRST20 \r46.00"));
    EXPECT_EQ(nums1Caption(r.figures), QByteArray("2\r2"));
    EXPECT_EQ(nums2Caption(r.figures), QByteArray("75.00\r20.00"));
}

// The lowest starts at 100 and takes a name only from a rating below it, so with L1 and L2 both at
// 100 and L3 unrated the name stays empty while the count still reaches 2.
TEST(RatingRun, EveryoneAtOneHundredLeavesTheLowestAtItsStart) {
    ratingtest::Fixture f;
    f.congress(103, {"1", "2", "0"});
    const ratings::Run r = run({103}, {line(103, 1)});
    EXPECT_EQ(r.figures.highestName, QByteArray("L1"));
    EXPECT_EQ(r.figures.lowestName, QByteArray());
    EXPECT_EQ(r.figures.atLowest, 2); // every rated legislator stands at the lowest, 100
    EXPECT_EQ(infoCaption(r.figures), QByteArray("L1 \r \r100.00"));
    EXPECT_EQ(nums2Caption(r.figures), QByteArray("100.00\r100.00"));
}

TEST(RatingRun, ARollCallCountsOnlyForItsOwnCongress) {
    // Two Congresses chosen, roll calls queued from the first only; the second's legislators
    // have votes on roll calls of the same numbers, which must not count.
    ratingtest::Fixture f;
    f.congress(102, {"14", "44", "11"});
    f.congress(103, {"11", "44"});
    const ratings::Run r = run({102, 103}, {line(102, 1), line(102, 2)});
    // Matched by number alone, the second Congress's legislators would show 100.00 and 0.00 here
    // instead of n/a, and the rated count below would be 5.
    EXPECT_EQ(texts(r), (std::vector<QByteArray>{"50.00", "0.00", "100.00", "n/a", "n/a"}));
    EXPECT_EQ(r.figures.rated, 3);
    EXPECT_EQ(formatRating(r.figures.average()), QByteArray("50.00")); // over the first Congress's three
    // The last Congress chosen, although no line belongs to it and none of its legislators is
    // rated.
    EXPECT_EQ(r.lastCongress, 103);
}

TEST(RatingRun, NoCountedVoteGivesNotAvailableFigures) {
    ratingtest::Fixture f;
    f.congress(103, {"09", "78"});
    // Two ways to have nothing to count: lines whose votes are all 0, 7, 8 or 9, and no lines at
    // all. Both must give the same captions.
    for (const std::vector<Line> &lines : {std::vector<Line>{line(103, 1), line(103, 2)}, std::vector<Line>{}}) {
        const ratings::Run r = run({103}, lines);
        EXPECT_EQ(texts(r), (std::vector<QByteArray>{"n/a", "n/a"}));
        // The missing names still leave their blank and carriage return, and the average has to
        // show n/a rather than a division by zero rated legislators.
        EXPECT_EQ(infoCaption(r.figures), QByteArray(" \r \rn/a"));
        EXPECT_EQ(nums1Caption(r.figures), QByteArray("0\r0"));
        EXPECT_EQ(nums2Caption(r.figures), QByteArray("n/a\rn/a"));
    }
    // With no Congress chosen the run is empty but still completes without an error.
    const ratings::Run none = run({}, {});
    EXPECT_TRUE(none.legislators.empty());
    EXPECT_EQ(nums2Caption(none.figures), QByteArray("n/a\rn/a"));
}

TEST(RatingRun, EightyCongressesOfFourHundredTwentyLegislators) {
    // 33600 legislators in all, beyond a 16-bit count; each Congress's first legislator votes Yea.
    ratingtest::Fixture f;
    // One roll call per Congress, so each legislator has a single vote and rates either 100 or 0.
    std::vector<QByteArray> v(420, QByteArray("4"));
    v[0] = "1";
    std::vector<int> congresses;
    std::vector<Line> lines;
    for (int c = 1; c <= 80; ++c) {
        f.congress(c, v);
        congresses.push_back(c);
        lines.push_back(line(c, 1));
    }
    const ratings::Run r = run(congresses, lines);
    ASSERT_EQ(r.legislators.size(), 33600u);
    EXPECT_EQ(r.figures.legislators, 33600);
    EXPECT_EQ(r.figures.rated, 33600);
    // One legislator in each of the 80 Congresses is at 100, which leaves 33600 - 80 at 0.
    EXPECT_EQ(r.figures.atHighest, 80);
    EXPECT_EQ(r.figures.atLowest, 33520);
    // Legislators are kept in Congress order, so index 420 is the first of the second Congress,
    // its Yea voter, and 421 the Nay voter after it.
    EXPECT_EQ(ratingText(r.legislators[420]), QByteArray("100.00"));
    EXPECT_EQ(ratingText(r.legislators[421]), QByteArray("0.00"));
    EXPECT_EQ(formatRating(r.figures.average()), QByteArray("0.24")); // 8000 / 33600
}

TEST(RatingRun, LeavesTheSharedCongressValuesAndReportsProgress) {
    ratingtest::Fixture f;
    f.congress(103, std::vector<QByteArray>(31, QByteArray("12")));
    // Marker values that do not fit the Congress being rated (103, with 31 legislators and 2 roll
    // calls), so a run that wrote to these globals would show up below.
    gCongress = 80;
    gLegislatorCount = 7;
    gRollCallCount = 9;
    ratings::Setup s;
    s.congresses = {103};
    s.lines = {line(103, 1), line(103, 2)};
    s.useNewData = false;
    testsupport::RecordingProgress progress;
    const ratings::Run r = Compute(s, progress);
    EXPECT_EQ(r.legislators.size(), 31u);
    EXPECT_EQ(gCongress, 80);
    EXPECT_EQ(gLegislatorCount, 7);
    EXPECT_EQ(gRollCallCount, 9);
    // 2 lines for 31 legislators come to under a tenth of a second, shown as 0 seconds plus the 2
    // that are added below one minute.
    EXPECT_EQ(progress.captions, QStringList{"Calculating, please wait... (ETC - 0:02)"});
    // Progress is reported after each 15 legislators; the 31st brings no report of its own, so the
    // bar is not moved to 100 at the end.
    EXPECT_EQ(progress.figures, (QStringList{"15", "30"}));
    ASSERT_EQ(progress.percents.size(), 2u);
    EXPECT_DOUBLE_EQ(progress.percents[0], 15.0 / 31 * 100);
}

TEST(RatingRun, UsesTheLinesItIsGivenNotTheQueue) {
    ratingtest::Fixture f;
    f.congress(103, {"14", "41"});
    for (int rc : {1, 2}) {
        RollCallRow row;
        row.rollCall = static_cast<int16_t>(rc);
        row.congress = 103;
        row.yea = 7;
        row.nay = 8;
        row.description = "QUEUED";
        testsupport::appendToQueue(row);
    }
    // A copy taken before the queue changes. The rest of the test depends on it staying as it is
    // while the globals move on.
    const std::vector<Line> lines = linesFromQueue();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lineText(lines[1]), QByteArray("Yea\t7-8\tQUEUED"));
    // The list window removes position 1 and a new search replaces the table.
    gSelRowIndex[1] = 2;
    // From here the queue holds one entry, and the table rows name another roll call and another
    // Congress; a run that read them again would give other ratings.
    gSelRollCalls[1] = 2;
    gSelCount = 1;
    gRollCallTable[1].rollCall = 99;
    gRollCallTable[2].congress = 1;
    ratings::Setup s;
    s.congresses = {103};
    s.lines = lines;
    // Turns the vote only in the setup's copy, so roll call 1 now asks for Nay and roll call 2
    // still for Yea.
    s.lines[0].positiveYea = false;
    s.useNewData = false;
    NullProgress none;
    const ratings::Run r = Compute(s, none);
    // L1 voted Yea then Nay and disagrees twice; L2 voted Nay then Yea and agrees twice. With both
    // lines left at Yea, each would have 50.00.
    EXPECT_EQ(texts(r), (std::vector<QByteArray>{"0.00", "100.00"}));
    // The run carries its own setup, so the turned vote can be read back from it for the report.
    EXPECT_EQ(lineText(r.setup.lines[0]), QByteArray("Nay\t7-8\tQUEUED"));
}

TEST(RatingRun, LegislatorsWithoutCoordinatesAreRated) {
    ratingtest::Fixture f;
    f.congress(103, {"1"}); // the fixture's legislators have coordinates 0, 0
    EXPECT_EQ(texts(run({103}, {line(103, 1)})), std::vector<QByteArray>{"100.00"});
}

// Each case starts from a sound Congress of three legislators and three roll calls, spoils one
// thing and expects a DataError whose message contains the file concerned.
TEST(RatingRun, DamagedFilesNameTheFile) {
    struct Case {
        const char *what;
        std::function<void(ratingtest::Fixture &)> damage;
        int rollCall;
        const char *file;
    };
    // The roll call case leaves the files alone: asking for number 4 of 3 is enough, and the vote
    // file is the one to be named. The last case changes only the recorded size, so the sizes file
    // is named and not the legislator file.
    const std::vector<Case> cases{
        {"missing legislator file", [](ratingtest::Fixture &f) { QFile::remove(f.file(103, ".lcr")); }, 1, "103.lcr"},
        {"missing vote matrix", [](ratingtest::Fixture &f) { QFile::remove(f.file(103, ".vot")); }, 1, "103.vot"},
        {"short vote matrix", [](ratingtest::Fixture &f) { testsupport::writeFile(f.file(103, ".vot"), "1414"); }, 1, "103.vot"},
        {"short legislator file",
         [](ratingtest::Fixture &f) { testsupport::writeFile(f.file(103, ".lcr"), testsupport::readFile(f.file(103, ".lcr")).left(120)); },
         1, "103.lcr"},
        {"roll call beyond the count", [](ratingtest::Fixture &) {}, 4, "103.vot"},
        {"missing sizes file", [](ratingtest::Fixture &) { QFile::remove(gMainDir + "houses.dat"); }, 1, "houses.dat"},
        {"Congress beyond the sizes file", [](ratingtest::Fixture &f) { f.setSize(101, 1, 1); QFile::resize(gMainDir + "houses.dat", 1020); }, 1, "houses.dat"},
        {"more legislators than the table", [](ratingtest::Fixture &f) { f.setSize(103, 2201, 3); }, 1, "houses.dat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, with the damage done after its files are written, so that
        // one case's damage does not carry over to the next.
        ratingtest::Fixture f;
        f.congress(103, {"141", "414", "111"});
        c.damage(f);
        try {
            run({103}, {line(103, c.rollCall)});
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const DataError &e) {
            EXPECT_TRUE(e.message().contains(c.file)) << e.message().toStdString();
        }
    }
}

TEST(RatingLines, TextsFormatsAndResultLines) {
    EXPECT_EQ(lineText(line(103, 7, true, 12, 300, "TAX")), QByteArray("Yea\t12-300\tTAX"));
    EXPECT_EQ(lineText(line(103, 7, false, 0, 0, "")), QByteArray("Nay\t0-0\t"));
    Line l = line(103, 7);
    // flip is its own inverse: two calls bring the vote back to where it was.
    flip(l);
    EXPECT_FALSE(l.positiveYea);
    flip(l);
    EXPECT_TRUE(l.positiveYea);

    // 3.125 is exact in a float and thus a true tie, which has to go up to 3.13; rounding halves
    // to even would give 3.12.
    const std::pair<float, const char *> formats[] = {
        {0.0f, "0.00"}, {100.0f, "100.00"}, {2.0f / 3 * 100, "66.67"}, {3.125f, "3.13"}, {12.5f, "12.50"}, {0.004f, "0.00"}};
    for (const auto &[value, text] : formats)
        EXPECT_EQ(formatRating(value), QByteArray(text)) << value;

    // The name is filled with blanks to 16 characters before the tab: 9 letters get 7 blanks, 12
    // letters get 4.
    Legislator nine{"ABCDEFGHI", 50.0f, true};
    EXPECT_EQ(resultLine(nine), QByteArray("ABCDEFGHI       \t50.00"));
    // The last member, not the value, decides the text: a rating of 0 that is marked as not rated
    // shows n/a instead of 0.00.
    Legislator twelve{"ABCDEFGHIJKL", 0.0f, false};
    EXPECT_EQ(resultLine(twelve), QByteArray("ABCDEFGHIJKL    \tn/a"));
}

TEST(RatingEstimate, TheEstimatedTimeShownAsMinutesAndSeconds) {
    struct Case {
        long long lines, legislators;
        const char *text;
    };
    // The raw time is lines x legislators x 0.00134 seconds, split into whole minutes and rounded
    // seconds. The seconds are then adjusted by the minutes: 2 more at 0 minutes, none at 1, 5
    // fewer at 2 and 15 fewer in the longest case. A result below 0 or above 59 has to carry into
    // the minutes.
    const Case cases[] = {
        {10, 440, " (ETC - 0:08)"},    // 5.896 s: m 0, s 6 + 2
        {200, 440, " (ETC - 1:58)"},   // 117.92 s: m 1, s 58
        {300, 440, " (ETC - 2:52)"},   // 176.88 s: m 2, s 57 - 5
        {0, 440, " (ETC - 0:02)"},     // nothing to do: m 0, s 0 + 2
        {1, 91045, " (ETC - 1:57)"},   // 122.0003 s: m 2, s 2 - 5 = -3 carried from the minutes
        {1, 44030, " (ETC - 1:01)"},   // 59.0002 s: m 0, s 59 + 2 = 61 carried into a minute
        {20000, 46000, " (ETC - 20546:25)"}, // 1232800 s: m 20546, s 40 - 15
    };
    for (const Case &c : cases)
        EXPECT_EQ(etcText(estimatedTime(c.lines, c.legislators)), QString::fromLatin1(c.text)) << c.lines << " x " << c.legislators;
}

} // namespace
