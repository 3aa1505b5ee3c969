// The tracking run: vote texts and counts, blocks and separators, the stored record numbers, the
// queue of another chamber, a run below earlier lines and damaged files.
#include "analyses/trackingrun.h"

#include "browse/tracking.h"
#include "dataerror.h"
#include "globals.h"
#include "ratingfixture.h"

#include <gtest/gtest.h>

using namespace tracker;
using ratingtest::votes;

namespace {

// The default tallies and description are what the expected lines below show as "10-5" and "RC".
QueuedRollCall queued(int congress, int rollCall, int yea = 10, int nay = 5, QByteArray description = "RC") {
    return {congress, rollCall, yea, nay, std::move(description)};
}

// Each pair gives a Congress and a record number counted from 1 within that Congress. Track's
// chosen list holds positions in s.legislators, counted from 0, so the two numberings must not be
// mixed.
Sheet sheet(bool isHouse, const std::vector<int> &congresses, const std::vector<std::pair<int, int>> &congressAndRecord) {
    Sheet s;
    s.isHouse = isHouse;
    s.congresses = congresses;
    for (const auto &[c, k] : congressAndRecord)
        s.legislators.push_back({"LINE " + QByteArray::number(c) + "/" + QByteArray::number(k), c, k});
    return s;
}

TEST(TrackingRun, VoteTextsCountsAndBlocks) {
    ratingtest::Fixture f;
    f.congress(103, {votes(10, '0', {{2, '1'}, {5, '4'}}), votes(10, '0', {{2, '7'}, {5, '8'}}), votes(10, '9')});
    f.congress(104, {votes(4, '3'), votes(4, '6')});
    const Sheet s = sheet(true, {103, 104}, {{103, 1}, {103, 2}, {103, 3}, {104, 1}, {104, 2}});
    // The entry of Congress 104 stands between the two of 103 on purpose: a legislator's block
    // takes the entries of his own Congress only, in queue order.
    const std::vector<QueuedRollCall> queue{queued(103, 2, 12, 300, "FIRST"), queued(104, 4, 1, 2, "OTHER"),
                                            queued(103, 5, 3, 4, "SECOND")};
    // Positions 0, 1 and 4 are records 1 and 2 of 103 and record 2 of 104. The first votes '1' and
    // '4' (Yea, Nay), the second '7' and '8' (n/a twice), the last '6' (Nay), which gives the
    // counts 1, 2 and 2.
    const tracker::Run r = Track(s, {0, 1, 4}, queue, true);
    const std::vector<QByteArray> expected{"Yea\t12-300\tFIRST", "Nay\t3-4\tSECOND", " ",
                                           "n/a\t12-300\tFIRST", "n/a\t3-4\tSECOND", " ",
                                           "Nay\t1-2\tOTHER"};
    EXPECT_EQ(r.lines, expected);
    EXPECT_EQ(r.chosenLines, (std::vector<QByteArray>{"LINE 103/1", "LINE 103/2", "LINE 104/2"}));
    EXPECT_EQ(numsCaption(r), QByteArray("1\r2\r2"));
    EXPECT_EQ(r.congresses, (std::vector<int>{103, 104}));
}

TEST(TrackingRun, DigitsZeroAndSevenToNineAreNotAvailable) {
    ratingtest::Fixture f;
    // Roll call n reads the character at n - 1, so roll calls 1 to 10 meet the digits 0 to 9 in
    // order.
    f.congress(103, {"0123456789"});
    std::vector<QueuedRollCall> queue;
    for (int rc = 1; rc <= 10; ++rc)
        queue.push_back(queued(103, rc));
    const tracker::Run r = Track(sheet(true, {103}, {{103, 1}}), {0}, queue, true);
    std::vector<QByteArray> texts;
    // Each vote text is three characters long, so this cuts off the tallies and the description.
    for (const QByteArray &l : r.lines)
        texts.push_back(l.left(3));
    EXPECT_EQ(texts, (std::vector<QByteArray>{"n/a", "Yea", "Yea", "Yea", "Nay", "Nay", "Nay", "n/a", "n/a", "n/a"}));
    EXPECT_EQ(numsCaption(r), QByteArray("3\r3\r4"));
}

TEST(TrackingRun, CountsBeyondSixteenBits) {
    // 440 legislators over 150 roll calls: 66000 Yea votes.
    ratingtest::Fixture f;
    // The total must pass 65535, the most an unsigned 16-bit count can hold; 440 * 150 = 66000
    // does.
    f.congress(103, std::vector<QByteArray>(440, votes(150, '2')));
    std::vector<QueuedRollCall> queue;
    for (int rc = 1; rc <= 150; ++rc)
        queue.push_back(queued(103, rc));
    std::vector<std::pair<int, int>> who;
    std::vector<int> chosen;
    for (int k = 1; k <= 440; ++k) {
        who.push_back({103, k});
        chosen.push_back(k - 1);
    }
    const tracker::Run r = Track(sheet(true, {103}, who), chosen, queue, true);
    EXPECT_EQ(r.yea, 66000);
    EXPECT_EQ(numsCaption(r), QByteArray("66000\r0\r0"));
    // Each block has 150 vote lines and a separator, 151 in all, and the last block's separator is
    // dropped: 440 * 151 - 1 = 66439.
    EXPECT_EQ(r.lines.size(), 440u * 151 - 1);
}

TEST(TrackingRun, RecordNumbersStayWithTheLinesAfterANewSearch) {
    // Track over two Congresses, then a search of another set: the second Congress's
    // legislators still read rows 1..n of its own matrix.
    ratingtest::Fixture f;
    // Three Nay voters in 102 push the legislators of 103 to positions 3 and 4. Reading row 1 of
    // the wrong matrix would show Nay for SMITH, where his own row has Yea.
    f.congress(102, {votes(3, '4'), votes(3, '4'), votes(3, '4')});
    f.congress(103, {votes(3, '1'), votes(3, '5')}, {"SMITH", "JONES"});
    StateRec state;
    state.name = "State";
    state.abbrev = "ST";
    testsupport::writeFile(gMainDir + "state.dat", records::encode(state));
    PartyRec party;
    party.code = 100;
    // The code matches the partyCode the fixture gives to every legislator; the name comes back in
    // the chosen line checked at the end.
    party.name = "Party";
    // "party.dat" holds its 100 records, the unused ones blank, as the data set's does.
    testsupport::writeFile(gMainDir + "party.dat", records::encode(party) + records::encode(PartyRec()).repeated(99));
    const tracking::Result built = tracking::Build({102, 103}, true, false);
    ASSERT_EQ(built.rows.size(), 5u);
    Sheet s;
    s.isHouse = true;
    s.congresses = {102, 103};
    for (size_t i = 0; i < built.rows.size(); ++i)
        s.legislators.push_back({built.lines[i], built.rows[i].congress, built.rows[i].record});
    // Numbering starts again at 1 with the second Congress, although this is the fourth line of
    // the sheet.
    EXPECT_EQ(s.legislators[3].record, 1);
    EXPECT_EQ(s.legislators[4].record, 2);

    gSelCongresses[1] = 103; // the later search
    gSelCongressCount = 1;
    const tracker::Run r = Track(s, {3, 4}, {queued(103, 2)}, true);
    EXPECT_EQ(r.lines, (std::vector<QByteArray>{"Yea\t10-5\tRC", " ", "Nay\t10-5\tRC"}));
    EXPECT_EQ(r.chosenLines.front(), QByteArray("SMITH         \tST\t") + QByteArray("Party").leftJustified(31));
}

TEST(TrackingRun, SeparatorsOfEmptyBlocksAndRuns) {
    ratingtest::Fixture f;
    f.congress(102, {votes(2, '1')});
    f.congress(103, {votes(2, '4')});
    const Sheet s = sheet(true, {102, 103}, {{102, 1}, {103, 1}});
    // The second legislator's Congress has no queued roll call: his separator is the one
    // removed, and the first legislator's separator stays last.
    const tracker::Run one = Track(s, {0, 1}, {queued(102, 1)}, true);
    EXPECT_EQ(one.lines, (std::vector<QByteArray>{"Yea\t10-5\tRC", " "}));
    // Nobody chosen: no line, counts 0.
    const tracker::Run none = Track(s, {}, {queued(102, 1)}, true);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(numsCaption(none), QByteArray("0\r0\r0"));
    // A queue of the other chamber holds none of their roll calls.
    const tracker::Run senate = Track(s, {0, 1}, {queued(102, 1)}, false);
    // Both blocks are empty but still leave a separator each; one is removed and one remains.
    EXPECT_EQ(senate.lines, std::vector<QByteArray>{" "});
    EXPECT_EQ(numsCaption(senate), QByteArray("0\r0\r0"));

    // Appending: a run below earlier lines starts with a separator; an empty run adds nothing,
    // so the earlier run's last line stays.
    EXPECT_EQ(linesToAppend(one, 0), one.lines);
    const tracker::Run two = Track(s, {1}, {queued(103, 2)}, true);
    // The second argument is the number of lines already there: with 2 a separator goes first,
    // with 0 the lines come back unchanged.
    EXPECT_EQ(linesToAppend(two, 2), (std::vector<QByteArray>{" ", "Nay\t10-5\tRC"}));
    EXPECT_TRUE(linesToAppend(none, 2).empty());
}

TEST(TrackingRun, LeavesTheSharedCongressValues) {
    ratingtest::Fixture f;
    f.congress(103, {votes(2, '1')});
    // These three values differ from the fixture's own (Congress 103, 2 roll calls, 1 legislator),
    // so a run that set them and did not restore them would show.
    gCongress = 80;
    gRollCallCount = 9;
    gLegislatorCount = 7;
    Track(sheet(true, {103}, {{103, 1}}), {0}, {queued(103, 1)}, true);
    EXPECT_EQ(gCongress, 80);
    EXPECT_EQ(gRollCallCount, 9);
    EXPECT_EQ(gLegislatorCount, 7);
}

TEST(TrackingRun, DamagedFilesNameTheFile) {
    // The record and roll call are those asked of Track, and the file is the name its error
    // message must contain.
    struct Case {
        const char *what;
        std::function<void(ratingtest::Fixture &)> damage;
        int record;
        int rollCall;
        const char *file;
    };
    // The whole matrix has 2 rows of 3 votes. Roll call 4 of record 1 would fall on the first byte
    // of row 2, so the file's length alone cannot reveal it. In the short matrix the requested
    // byte still exists, yet an error is expected.
    const std::vector<Case> cases{
        {"missing vote matrix", [](ratingtest::Fixture &f) { QFile::remove(f.file(103, ".vot")); }, 1, 1, "103.vot"},
        {"short vote matrix", [](ratingtest::Fixture &f) { testsupport::writeFile(f.file(103, ".vot"), "14"); }, 1, 1, "103.vot"},
        {"record beyond the count", [](ratingtest::Fixture &) {}, 3, 1, "103.vot"},
        {"roll call beyond the count", [](ratingtest::Fixture &) {}, 1, 4, "103.vot"},
        {"missing sizes file", [](ratingtest::Fixture &) { QFile::remove(gMainDir + "houses.dat"); }, 1, 1, "houses.dat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case writes the files again, so one case's damage does not reach
        // the next.
        ratingtest::Fixture f;
        f.congress(103, {"141", "414"});
        // The damage must follow the call above, which writes both the matrix and the sizes file.
        c.damage(f);
        try {
            Track(sheet(true, {103}, {{103, c.record}}), {0}, {queued(103, c.rollCall)}, true);
            ADD_FAILURE() << "no error";
        } catch (const DataError &e) {
            EXPECT_TRUE(e.message().contains(c.file)) << e.message().toStdString();
        }
    }
}

} // namespace
