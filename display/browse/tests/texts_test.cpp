// Lines and captions of the list windows, the information report and its printout, tracking lines.
#include "browse/inforeport.h"
#include "browse/listtext.h"
#include "browse/tracking.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ListText, OrdinalSuffixes) {
    const struct {
        int n;
        const char *line;
    } cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},  {12, "12th"},
                 {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},   {101, "101st"}, {111, "111th"},
                 {112, "112th"}, {113, "113th"}, {211, "211st"}, {103, "103rd"}};
    // The whole number is passed beside its last digit because the digit alone cannot tell 3,
    // which takes "rd", from 13, which takes "th".
    for (const auto &c : cases)
        EXPECT_EQ(QString::number(c.n) + listtext::FigureAppend(c.n, c.n % 10), QString(c.line));
    // A Congress lasts two years and the first began in 1789, so number n begins in 1789 + 2 * (n
    // - 1): for 103 that is 1789 + 204 = 1993.
    EXPECT_EQ(listtext::CongressLine(1), QString("1st\t1789-1790"));
    EXPECT_EQ(listtext::CongressLine(103), QString("103rd\t1993-1994"));
    EXPECT_EQ(listtext::CongressLine(112), QString("112th\t2011-2012"));
}

TEST(ListText, ListLinesAndTheCurrentRollCallLabels) {
    const RollCallRow r = fixture::row(5, "TAXES & TARIFFS", 103, 218, 201);
    // The flag leaves out the vote figures and the tab after them; SelectAllLine has no such flag
    // and shows them.
    EXPECT_EQ(listtext::RollCallLine(r, false), QByteArray("218-201\tTAXES & TARIFFS"));
    EXPECT_EQ(listtext::RollCallLine(r, true), QByteArray("TAXES & TARIFFS"));
    EXPECT_EQ(listtext::SelectAllLine(r), QByteArray("218-201\tTAXES & TARIFFS"));
    // The second ampersand takes the place of the blank after the first, so the text keeps its 15
    // characters. The caption then shows the pair as one ampersand.
    EXPECT_EQ(listtext::ShownDescription("TAXES & TARIFFS"), QByteArray("TAXES &&TARIFFS"));
    EXPECT_EQ(listtext::CaptionDisplay("TAXES &&TARIFFS"), QString("TAXES &TARIFFS"));
    // An ampersand at the very end has no character after it to replace and stays single.
    EXPECT_EQ(listtext::ShownDescription("BREAD &"), QByteArray("BREAD &"));
    EXPECT_EQ(listtext::CaptionDisplay("BREAD &"), QString("BREAD &"));
    // Month and day are written without leading zeros, month first: 1/5/1993 is 5 January. The
    // flag selects the chamber's name.
    EXPECT_EQ(listtext::RollCallDateLine(r, true), QString("House #103 Roll Call #5  1/5/1993"));
    EXPECT_EQ(listtext::RollCallDateLine(r, false), QString("Senate #103 Roll Call #5  1/5/1993"));
}

TEST(ListText, JumpMask) {
    // From 1 to 9999 the mask has as many digits as the count itself. An empty list and counts of
    // five digits both get 6.
    const int cases[][2] = {{0, 6}, {1, 1}, {9, 1}, {10, 2}, {12, 2}, {99, 2}, {100, 3}, {999, 3},
                            {1000, 4}, {9999, 4}, {10000, 6}, {20000, 6}};
    for (const auto &c : cases)
        EXPECT_EQ(listtext::JumpMaskDigits(c[0]), c[1]) << c[0];
}

TEST(InfoReport, PreFormat) {
    const struct {
        double v;
        const char *text;
    } cases[] = {{0.857, ".857"}, {1.0, "1.0"}, {0.0, ".0"}, {0.75, ".75"}, {0.5, ".5"},
                 {0.8571428f, ".857"}, {-0.25, "-.25"}, {0.9996, "1.0"}};
    for (const auto &c : cases)
        EXPECT_EQ(inforeport::FormatPRE(c.v), QByteArray(c.text)) << c.v;
}

// The outer pair is removed only when the text both begins and ends with a parenthesis; inner
// pairs stay. A lone "(" cannot serve as both ends, so it is returned as it is.
TEST(InfoReport, EnclosingParentheses) {
    EXPECT_EQ(inforeport::WithoutEnclosingParentheses("(A (B) C)"), QByteArray("A (B) C"));
    EXPECT_EQ(inforeport::WithoutEnclosingParentheses("()"), QByteArray(""));
    EXPECT_EQ(inforeport::WithoutEnclosingParentheses("("), QByteArray("("));
    EXPECT_EQ(inforeport::WithoutEnclosingParentheses("(A) B"), QByteArray("(A) B"));
    EXPECT_EQ(inforeport::WithoutEnclosingParentheses(""), QByteArray(""));
}

// The fields and names keep the trailing blanks of fixed-width text on purpose: the saved report
// must carry them through unchanged.
InfoReport fixtureReport() {
    InfoReport r;
    r.date = fixture::row(5, "", 103).date; // 5 January 1993
    r.rollCall = 5;
    r.description = "TO PASS H.R. 1, FAMILY AND MEDICAL LEAVE";
    r.isHouse = true;
    r.congress = 103;
    r.yea = 218;
    r.nay = 201;
    r.notVoting = 14;
    r.errors = 0;
    r.pre = 0.857f;
    r.preAvailable = true;
    r.fields[0] = "H.R. 1       ";
    r.fields[1] = "J 100      ";
    r.fields[2] = "PASSAGE";
    r.fields[3] = "CR 1000 ";
    r.fields[4] = "GEPHARDT           ";
    r.details = "THE QUESTION WAS ON PASSAGE OF THE BILL.";
    // Each name is 12 characters wide and ends with a CR, the last one included, so the text is a
    // list of names rather than one line.
    r.column1 = "ADAMS       \rBAKER       \r";
    r.column2 = "";
    return r;
}

TEST(InfoReport, SavedReportByteForByte) {
    // Written out from the report's line list: 33 lines, each with CR LF.
    const QByteArray expected =
        "Tallyscope for Windows Roll Call Information\r\n"
        "------------------------------------------\r\n"
        "January 5, 1993: Roll Call #5\r\n"
        "TO PASS H.R. 1, FAMILY AND MEDICAL LEAVE\r\n"
        "House #103, 1993-1994\r\n"
        "\r\n"
        "\r\n"
        "Roll Call Information\r\n"
        "---------------------\r\n"
        "\r\n"
        "Yea:      218 \r\n"
        "Nay:      201 \r\n"
        "N/A:      14 \r\n"
        "Errors:   0 \r\n"
        "PRE:     .857\r\n"
        "\r\n"
        "\r\n"
        "Details\r\n"
        "-------\r\n"
        "\r\n"
        "H.R. 1       \r\n"
        "J 100      \r\n"
        "PASSAGE\r\n"
        "CR 1000 \r\n"
        "GEPHARDT           \r\n"
        "THE QUESTION WAS ON PASSAGE OF THE BILL.\r\n"
        "\r\n"
        "\r\n"
        "Legislators Not Shown\r\n"
        "---------------------\r\n"
        "\r\n"
        "ADAMS       \rBAKER       \r\r\n"
        "\r\n";
    // The whole text is compared, so blanks at line ends count: the four vote figures are followed
    // by one, the PRE value is not. The names of a column stay together in one report line, parted
    // by bare CRs.
    EXPECT_EQ(inforeport::ReportBytes(fixtureReport()), expected);
    InfoReport na = fixtureReport();
    // Only the flag changes; r.pre still holds 0.857, which must not be printed once the flag is
    // off.
    na.preAvailable = false;
    EXPECT_TRUE(inforeport::ReportBytes(na).contains("\r\nPRE:     n/a\r\n"));
}

TEST(InfoReport, PrintPiecesOfEightyCharacters) {
    QByteArray t170;
    // The letters contain no blank, so each full piece has to end in a hyphen, and their changing
    // sequence shows where a piece was cut.
    for (int i = 0; i < 170; ++i)
        t170 += char('A' + i % 26);
    const auto pieces = inforeport::PrintPieces(t170);
    ASSERT_EQ(pieces.size(), 3u);
    // 170 characters make pieces of 80, 80 and 10. The hyphen is added to the 80, so a printed
    // line can be 81 long.
    EXPECT_EQ(pieces[0], t170.mid(0, 80) + "-");
    EXPECT_EQ(pieces[1], t170.mid(80, 80) + "-");
    EXPECT_EQ(pieces[2], t170.mid(160) + "-"); // beyond the end counts as no blank
    // Here the 80th character is the blank itself. It stays in the piece, and the break falls
    // between words.
    QByteArray blankAt80 = QByteArray(79, 'x') + ' ' + "rest";
    EXPECT_EQ(inforeport::PrintPieces(blankAt80)[0], blankAt80.left(80)); // no hyphen
    // Empty text gives no piece at all, not one empty line.
    EXPECT_TRUE(inforeport::PrintPieces("").empty());

    InfoReport r = fixtureReport();
    r.details = t170;
    const auto lines = inforeport::PrintLines(r);
    for (const QByteArray &l : lines)
        EXPECT_LE(l.size(), 81);
    // 25 head lines, 3 pieces, 5 tail lines, the two names of column 1 and the empty column 2.
    EXPECT_EQ(lines.size(), 25u + 3u + 5u + 2u + 1u);
    EXPECT_EQ(lines[25], pieces[0]);
    // 25 + 3 + 5 = 33 lines come before the names. The printout splits a column at its CRs, where
    // the saved report keeps it whole.
    EXPECT_EQ(lines[33], QByteArray("ADAMS       "));
}

TEST(Tracking, LineHasTheNameWidenedToFourteenAndAtLeastTwoBlanks) {
    EXPECT_EQ(tracking::TrackLine("SMITH       ", "CA", "Democrat"), QByteArray("SMITH         \tCA\tDemocrat"));
    // Twelve letters is where the two rules meet: filling to 14 and adding at least two blanks
    // give the same result.
    EXPECT_EQ(tracking::TrackLine("ABCDEFGHIJKL", "NY", "X"), QByteArray("ABCDEFGHIJKL  \tNY\tX"));
}

TEST(Tracking, RowsOfEveryChosenCongressInOrder) {
    ResetSharedState();
    testsupport::TestDataSet ds;
    ds.applyPrefixes();
    const tracking::Result r = tracking::Build({1, 103}, true, gUseNewData);
    ASSERT_FALSE(r.rows.empty());
    // Row and line at the same index belong to the same legislator, so the two vectors must have
    // equal length.
    EXPECT_EQ(r.rows.size(), r.lines.size());
    EXPECT_EQ(r.rows.front().congress, 1);
    EXPECT_EQ(r.rows.back().congress, 103);
    EXPECT_EQ(r.congress, 103);
    for (size_t i = 1; i < r.rows.size(); ++i)
        EXPECT_LE(r.rows[i - 1].congress, r.rows[i].congress);
    // Two tabs part the three columns of name, state and party.
    EXPECT_EQ(r.lines.front().count('\t'), 2);
    // Values that differ from those in the result, so that Commit would be caught if it overwrote
    // them.
    gCongress = 1;
    gLegislatorCount = 17;
    tracking::Commit(r);
    EXPECT_EQ(gTrackedCount, static_cast<int>(r.rows.size()));
    EXPECT_EQ(gCongress, 1); // left as it was
    EXPECT_EQ(gLegislatorCount, 17);
}

} // namespace
