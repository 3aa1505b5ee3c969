// The roll-call header: titles, code texts, counts and parameters, the cross-tab partner,
// attachment files and navigation states, read from a hand-made data set.
#include "fixture.h"
#include "dataerror.h"
#include "header.h"

#include <gtest/gtest.h>

using namespace idmap;
using namespace idmaptest;

namespace {
// Each line is a right-aligned code in a three-character column, then the text. Code 12 stands on
// two lines so that lookups of a repeated code can be checked, both for one code and for a pair of
// equal codes.
const QByteArray kIssueCodes = "  1   TAXES\r\n 12   DEFENSE\r\n 12   DEFENSE AGAIN\r\n";
// The blanks after the text are deliberate: the expected labels have none, so a lookup that kept
// them would fail the comparisons.
const QByteArray kClausenCodes = "  3   GOVERNMENT MANAGEMENT   \r\n";
const QByteArray kPeltzmanCodes = "  5   BUDGET GENERAL\r\n  7   REGULATION\r\n";

// GoogleTest builds a new object for each test, so fx resets the shared state before and after
// every one. Tests may therefore set gIsHouse, gCrossTabMode or gUseNewData without putting them
// back.
class HeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.writeCodes("isscodes.dat", kIssueCodes);
        fx.writeCodes("clacodes.dat", kClausenCodes);
        fx.writeCodes("pelcodes.dat", kPeltzmanCodes);
        // House 102 is given only 2 roll calls here, although a test writes 30 records for it. The
        // difference shows that the reported count comes from this size file and not from the
        // length of the roll-call file.
        fx.writeSizes(true, {{102, 3, 2}, {103, 4, 30}});
        fx.writeSizes(false, {{102, 2, 30}, {103, 2, 30}});
    }
    // Roll calls 1..30 of a Congress; roll call 25 carries the given codes and parameters.
    void writeRollCalls(const QString &path, int issue, int clausen, int p1, int p2, float a = 0.25f) {
        std::vector<RollCallRec> rcs;
        for (int r = 1; r <= 30; ++r) {
            // The filler records have Yea counts from 11 to 40, never the 60 of roll call 25.
            // Reading a neighbour by mistake shows at once: record 24 would give 34 and record 26
            // would give 36.
            RollCallRec rc = rollCall("A ROLL CALL", 10 + r, 5, 2, 0.1f * r, 0.2f, 0.3f, 0.4f);
            if (r == 25) {
                rc = rollCall("THE ROLL CALL", 60, 40, 3, a, -0.5f, 0.125f, 0.75f);
                rc.issueCode = static_cast<int16_t>(issue);
                rc.clausenCode = static_cast<int16_t>(clausen);
                rc.peltzman1 = static_cast<int16_t>(p1);
                rc.peltzman2 = static_cast<int16_t>(p2);
            }
            rcs.push_back(rc);
        }
        fx.write(path, testsupport::encodeAll(rcs));
    }
    void writeIssueFile(const QString &path, int c1, int c2) {
        // Four bytes per roll call: two 16-bit codes, low byte first. Roll call 25 starts at byte
        // 24 * 4 = 96, so codes 1 and 12 are stored there as 1, 0, 12, 0. The other roll calls
        // keep zero codes.
        QByteArray all(30 * 4, '\0');
        all[24 * 4] = char(c1 & 0xFF);
        all[24 * 4 + 1] = char(c1 >> 8);
        all[24 * 4 + 2] = char(c2 & 0xFF);
        all[24 * 4 + 3] = char(c2 >> 8);
        fx.write(path, all);
    }
    // As a member it is constructed before SetUp runs, so the directory prefixes already point at
    // the temporary folder when the first file is written.
    Fixture fx;
};
} // namespace

TEST_F(HeaderTest, HouseRollCallWithOneIssueCode) {
    gIsHouse = true;
    writeRollCalls(gHouseDir + "103.rif", 12, 3, 5, 7);
    // Twelve queue entries with the wanted one at index 2, which is position 3 since positions
    // count from 1. This gives the "(3/12)" in the title, and an off-by-one would load roll call 1
    // instead.
    std::vector<std::pair<int, int>> q(12, {103, 1});
    q[2] = {103, 25};
    Fixture::queue(q, "THE ROLL CALL");

    const HeaderResult h = loadRollCallHeader(3);
    EXPECT_EQ(h.title2, QStringLiteral("House #103 Roll Call #25  7/3/1993  (3/12)"));
    EXPECT_EQ(h.chamberLabel, QStringLiteral("House #103"));
    EXPECT_EQ(h.description, QByteArray("THE ROLL CALL"));
    EXPECT_EQ(idMapCaption(h.description), QByteArray("Id Map - THE ROLL CALL"));
    EXPECT_FALSE(h.twoIssueCodes);
    EXPECT_EQ(h.issue, QByteArray("DEFENSE")); // the first of the two lines with code 12
    // One line per code system. The second Peltzman text follows the first after a comma here,
    // while the combo box below offers only the first.
    EXPECT_EQ(h.codesLabel, QByteArray("DEFENSE\nGOVERNMENT MANAGEMENT\nBUDGET GENERAL, REGULATION"));
    EXPECT_EQ(h.comboItems, (std::vector<QByteArray>{"DEFENSE", "Clausen: GOVERNMENT MANAGEMENT",
                                                     "Peltzman: BUDGET GENERAL"}));
    EXPECT_EQ(h.yeaCount, 60);
    EXPECT_EQ(h.nayCount, 40);
    EXPECT_EQ(h.naCount, 3);
    EXPECT_EQ(h.params.spread1, 0.25f);
    EXPECT_EQ(h.params.spread2, -0.5f);
    EXPECT_EQ(h.params.mid1, 0.125f);
    EXPECT_EQ(h.params.mid2, 0.75f);
    EXPECT_EQ(h.legislatorCount, 4);
    EXPECT_EQ(h.rollCallCount, 30);
    EXPECT_TRUE(h.previousEnabled);
    EXPECT_TRUE(h.nextEnabled);

    applyHeader(h);
    EXPECT_EQ(gCongress, 103);
    EXPECT_EQ(gLegislatorCount, 4);
    EXPECT_EQ(gRollCallCount, 30);
    EXPECT_EQ(gYeaCount, 60);
    EXPECT_EQ(gNACount, 3);
    EXPECT_EQ(gNewLine, QStringLiteral("\n"));
    ASSERT_EQ(gCodeCount, 2); // left holding the Peltzman codes
    // The list counts from 1, so entry 2 is the last of the two. Its code keeps the full
    // three-character column, blanks included.
    EXPECT_EQ(gCodeList[2].text, QByteArray("REGULATION"));
    EXPECT_EQ(gCodeList[2].code, QByteArray("  7"));
}

TEST_F(HeaderTest, CodesWithoutALineAndZeroCodes) {
    gIsHouse = true;
    writeRollCalls(gHouseDir + "103.rif", 99, 0, 0, 0);
    Fixture::queue({{103, 25}});
    const HeaderResult h = loadRollCallHeader(1);
    // A code that has no line in its file is shown as its number, whereas code 0 becomes N/A. The
    // combo box keeps the bare number but drops the N/A entries.
    EXPECT_EQ(h.issue, QByteArray("99"));
    EXPECT_EQ(h.clausen, QByteArray("N/A"));
    EXPECT_EQ(h.peltzman1, QByteArray("N/A"));
    EXPECT_EQ(h.codesLabel, QByteArray("99\nN/A\nN/A")); // no second Peltzman code appended
    EXPECT_EQ(h.comboItems, (std::vector<QByteArray>{"99"}));
    // A queue of one: both directions disabled.
    EXPECT_FALSE(h.previousEnabled);
    EXPECT_FALSE(h.nextEnabled);
}

TEST_F(HeaderTest, SenateIssueFileGivesTwoCodesForEveryRollCallOfThatSenate) {
    gIsHouse = false;
    writeRollCalls(gSenateDir + "103s.rif", 12, 3, 5, 0);
    writeRollCalls(gSenateDir + "102s.rif", 12, 3, 5, 0);
    // The record itself says issue code 12. The file's pair 1 and 12 must replace it, so TAXES can
    // only have come from the file.
    writeIssueFile(gSenateDir + "103s.iss", 1, 12);
    Fixture::queue({{103, 25}, {102, 25}, {103, 25}});

    HeaderResult h = loadRollCallHeader(1);
    EXPECT_TRUE(h.twoIssueCodes);
    EXPECT_EQ(h.issue1, QByteArray("TAXES"));
    EXPECT_EQ(h.issue2, QByteArray("DEFENSE"));
    EXPECT_EQ(h.codesLabel, QByteArray("TAXES, DEFENSE\nGOVERNMENT MANAGEMENT\nBUDGET GENERAL"));
    EXPECT_EQ(h.comboItems, (std::vector<QByteArray>{"TAXES", "DEFENSE", "Clausen: GOVERNMENT MANAGEMENT",
                                                     "Peltzman: BUDGET GENERAL"}));
    EXPECT_EQ(h.chamberLabel, QStringLiteral("Senate #103"));
    EXPECT_FALSE(h.previousEnabled);
    EXPECT_TRUE(h.nextEnabled);

    // The next Senate has no issue-code file: one code again.
    h = loadRollCallHeader(2);
    EXPECT_FALSE(h.twoIssueCodes);
    EXPECT_EQ(h.issue, QByteArray("DEFENSE"));
    EXPECT_TRUE(h.previousEnabled);
    EXPECT_TRUE(h.nextEnabled);

    // Position 3 is Senate 103 again, after a load that found one code. Two codes must come back,
    // so the choice is made anew on each load and not remembered from the last one.
    h = loadRollCallHeader(3);
    EXPECT_TRUE(h.twoIssueCodes);
    EXPECT_TRUE(h.previousEnabled);
    EXPECT_FALSE(h.nextEnabled);
}

TEST_F(HeaderTest, TwoEqualIssueCodes) {
    gIsHouse = false;
    // Issue code 0 in the record keeps it from supplying any of the texts expected below.
    writeRollCalls(gSenateDir + "103s.rif", 0, 3, 5, 0);
    Fixture::queue({{103, 25}});
    const struct {
        int c1, c2;
        const char *first, *second;
    } cases[] = {
        {1, 1, "TAXES", "1"},                // one line: only the first takes it
        {12, 12, "DEFENSE", "DEFENSE AGAIN"}, // two lines: one each, in file order
        {0, 0, "N/A", "N/A"},
        {0, 1, "N/A", "TAXES"},
    };
    // The issue file is rewritten for each case and the header loaded again, so this also relies
    // on loadRollCallHeader reading the file every time.
    for (const auto &c : cases) {
        writeIssueFile(gSenateDir + "103s.iss", c.c1, c.c2);
        const HeaderResult h = loadRollCallHeader(1);
        EXPECT_EQ(h.issue1, QByteArray(c.first)) << c.c1 << " " << c.c2;
        EXPECT_EQ(h.issue2, QByteArray(c.second)) << c.c1 << " " << c.c2;
    }
}

TEST_F(HeaderTest, NewerLayoutTakesBothIssueCodesFromTheRecord) {
    gIsHouse = false;
    // Must be set before the load, because it selects the record layout. The Fixture constructor
    // sets it to false, so the other tests use the older layout.
    gUseNewData = true;
    std::vector<RollCallRecNew> rcs(30);
    // Index 24 is roll call 25. The second code stays 0 while the issue file holds 1 and 1, so a
    // result of TAXES would show that the file had won.
    rcs[24].issueCode1 = 12;
    rcs[24].issueCode2 = 0;
    rcs[24].clausenCode = 3;
    rcs[24].peltzman1 = 5;
    rcs[24].peltzman2 = 7;
    rcs[24].yeaCount = 51;
    rcs[24].description = "NEWER";
    rcs[24].spread1 = 0.5f;
    fx.write(gSenateDir + "103s.rif", testsupport::encodeAll(rcs));
    writeIssueFile(gSenateDir + "103s.iss", 1, 1); // read, but the record's codes win
    Fixture::queue({{103, 25}});
    const HeaderResult h = loadRollCallHeader(1);
    EXPECT_TRUE(h.twoIssueCodes);
    EXPECT_EQ(h.issue1, QByteArray("DEFENSE"));
    EXPECT_EQ(h.issue2, QByteArray("N/A"));
    EXPECT_EQ(h.codesLabel, QByteArray("DEFENSE, N/A\nGOVERNMENT MANAGEMENT\nBUDGET GENERAL, REGULATION"));
    EXPECT_EQ(h.comboItems.front(), QByteArray("DEFENSE"));
    // DEFENSE, the Clausen entry and the first Peltzman entry make three; the N/A of the second
    // issue code gets no entry.
    EXPECT_EQ(h.comboItems.size(), 3u);
    EXPECT_EQ(h.yeaCount, 51);
    EXPECT_EQ(h.params.spread1, 0.5f);
}

TEST_F(HeaderTest, AttachmentFilesOfTheRollCall) {
    gIsHouse = true;
    writeRollCalls(gHouseDir + "103.rif", 1, 3, 5, 0);
    Fixture::queue({{103, 25}});
    HeaderResult h = loadRollCallHeader(1);
    EXPECT_FALSE(h.textExists);
    EXPECT_FALSE(h.audioExists);
    EXPECT_FALSE(h.pictureExists);
    fx.write(gHouseDir + "103_25.txt", "note");
    fx.write(gHouseDir + "103_25.wav", "RIFF");
    // The name 103_2 is the beginning of 103_25, so a search by prefix instead of by the whole
    // name would wrongly report a picture.
    fx.write(gHouseDir + "103_2.bmp", "BM"); // another roll call's
    h = loadRollCallHeader(1);
    EXPECT_TRUE(h.textExists);
    EXPECT_TRUE(h.audioExists);
    EXPECT_FALSE(h.pictureExists);

    // The same queue row now means a Senate roll call, whose attachment names end in "s". The
    // House note is still on disk and must not be reported.
    gIsHouse = false;
    writeRollCalls(gSenateDir + "103s.rif", 1, 3, 5, 0);
    fx.write(gSenateDir + "103_25s.bmp", "BM");
    h = loadRollCallHeader(1);
    EXPECT_FALSE(h.textExists);
    EXPECT_TRUE(h.pictureExists);
}

TEST_F(HeaderTest, CrossTabPartnerInAnotherCongress) {
    gIsHouse = true;
    gCrossTabMode = true;
    writeRollCalls(gHouseDir + "103.rif", 1, 3, 5, 0);
    // The spread of 0.875 differs from the 0.25 of House 103, so the parameters reveal which
    // Congress's file the partner was read from.
    writeRollCalls(gHouseDir + "102.rif", 1, 3, 5, 0, 0.875f);
    Fixture::queue({{103, 25}, {102, 25}});
    HeaderResult h = loadRollCallHeader(1);
    EXPECT_EQ(h.partnerPosition, 2);
    EXPECT_TRUE(h.partnerOtherCongress);
    EXPECT_EQ(h.partnerCongress, 102);
    EXPECT_EQ(h.partnerLegislatorCount, 3);
    EXPECT_EQ(h.partnerRollCallCount, 2);
    EXPECT_EQ(h.partnerRollCall, 25);
    EXPECT_EQ(h.partnerParams.spread1, 0.875f);

    h = loadRollCallHeader(2); // the partner of any later position is the one before it
    EXPECT_EQ(h.congress, 102);
    EXPECT_EQ(h.partnerPosition, 1);
    EXPECT_EQ(h.partnerCongress, 103);
    EXPECT_EQ(h.partnerParams.spread1, 0.25f);
}

TEST_F(HeaderTest, QueueChecks) {
    gIsHouse = true;
    writeRollCalls(gHouseDir + "103.rif", 1, 3, 5, 0);
    auto message = [](int position) {
        try {
            loadRollCallHeader(position);
        } catch (const QueueError &e) {
            return e.message();
        }
        // Reached only when nothing was thrown; the empty string then fails the comparison with
        // the expected message.
        return QString();
    };
    EXPECT_EQ(message(1), QString::fromLatin1(queue_messages::kEmpty));
    Fixture::queue({{103, 25}, {103, 2}});
    EXPECT_EQ(message(3), QString::fromLatin1(queue_messages::kOutOfRange));
    EXPECT_EQ(message(0), QString::fromLatin1(queue_messages::kOutOfRange));
    // Cross-tab mode after the list window's queue shrank to one roll call.
    gCrossTabMode = true;
    gSelCount = 1;
    // Position 1 is itself valid, but its partner would be position 2, past the end of a queue of
    // one.
    EXPECT_EQ(message(1), QString::fromLatin1(queue_messages::kNoPartner));
    // A queued row beyond the table (a new search replaced it).
    gSelCount = 2;
    gRollCallTableCount = 1;
    // Cross-tab mode is still on. Row 1 is inside the table, but the partner at position 2 points
    // to row 2 while the table now holds one row.
    EXPECT_EQ(message(1), QString::fromLatin1(queue_messages::kOutOfRange));
}

TEST_F(HeaderTest, DamagedFilesAreNamed) {
    gIsHouse = true;
    writeRollCalls(gHouseDir + "103.rif", 1, 3, 5, 0);
    Fixture::queue({{103, 25}});
    fx.writeCodes("clacodes.dat", "  3   GOOD\r\nabc   BAD\r\n");
    try {
        loadRollCallHeader(1);
        // Ends the test if the load accepts the damaged line, since the catch block would
        // otherwise be skipped without any check.
        FAIL();
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains("Line 2")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("clacodes.dat"));
    }
    // The good code file has to be back first; otherwise the damaged line would throw DataError
    // again and the two checks below would pass for the wrong reason.
    fx.writeCodes("clacodes.dat", kClausenCodes);
    Fixture::queue({{103, 31}}); // beyond the roll-call file
    EXPECT_THROW(loadRollCallHeader(1), DataError);
    Fixture::queue({{104, 25}}); // a Congress without files
    EXPECT_THROW(loadRollCallHeader(1), DataError);
}
