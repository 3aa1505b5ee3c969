// Text conventions of the reports: numbers, coordinates, Tab(n) columns, header lines.

#include "cell.h"
#include "globals.h"
#include "oledate.h"
#include "shownrollcall.h"
#include "textformat.h"

#include <gtest/gtest.h>

TEST(TextFormat, Coordinates) {
    const std::pair<double, const char *> cases[] = {
        {0.25, " .250"},  {0.0, " .000"},   {-0.0, " .000"},    {1.5, " 1.500"},  {-0.25, "-.250"},
        {1.0, " 1.000"},  {-1.25, "-1.250"}, {0.9996, " 1.000"}, {0.0005, " .001"}, {-0.0004, "-.000"},
        {0.123, " .123"}, {-0.456, "-.456"}, {12.3456, " 12.346"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::coordinate(c.first), QByteArray(c.second)) << c.first;
    // The stored floats go through as floats do: 0.1f is 0.100000001...
    EXPECT_EQ(text::coordinate(0.1f), QByteArray(" .100"));
}

TEST(TextFormat, Numbers) {
    EXPECT_EQ(text::decimal(0), QByteArray("0"));
    EXPECT_EQ(text::decimal(-17), QByteArray("-17"));
    EXPECT_EQ(text::decimal(20000), QByteArray("20000"));
    EXPECT_EQ(text::printListNumber(250), QByteArray(" 250 "));
    EXPECT_EQ(text::printListNumber(-3), QByteArray("-3 "));
    EXPECT_EQ(text::printListNumber(0), QByteArray(" 0 "));
}

TEST(TextFormat, TabColumns) {
    struct Case {
        const char *first;
        int column;
        const char *expected;
    };
    const Case cases[] = {
        {"", 1, "X"},                          // already at column 1
        {"AB", 5, "AB  X"},                    // padded to column 5
        {"ABCD", 5, "ABCDX"},                  // exactly at column 5: nothing added
        {"ABCDE", 5, "ABCDE\r\n    X"},        // beyond: new line padded to column 5
        {"1234567", 5, "1234567\r\n    X"},
    };
    for (const Case &c : cases) {
        text::TextWriter w;
        w.put(c.first).tab(c.column).put("X");
        EXPECT_EQ(w.bytes(), QByteArray(c.expected)) << c.first << " tab " << c.column;
    }
    // An identifier of seven digits from column 5 ends at 11: the next field follows at 12; eight
    // digits push it to column 12 of a new line.
    text::TextWriter seven;
    seven.put("105").tab(5).put("1234567").tab(12).put("9");
    EXPECT_EQ(seven.bytes(), QByteArray("105 12345679"));
    text::TextWriter eight;
    eight.put("105").tab(5).put("12345678").tab(12).put("9");
    EXPECT_EQ(eight.bytes(), QByteArray("105 12345678\r\n           9"));
    text::TextWriter lines;
    lines.line("a").endLine().line("b");
    EXPECT_EQ(lines.bytes(), QByteArray("a\r\n\r\nb\r\n"));
}

TEST(TextFormat, HeaderLines) {
    const text::HeaderLines h =
        text::rollCallHeader(Cell::date(oledate::fromDate(QDate(1997, 3, 4))), 12, "TO PASS H.R. 1", 105, true);
    EXPECT_EQ(h.dateLine, QByteArray("March 4, 1997: Roll Call #12"));
    EXPECT_EQ(h.description, QByteArray("TO PASS H.R. 1"));
    EXPECT_EQ(h.congress, QByteArray("House #105, 1997-1998"));
    EXPECT_EQ(text::congressLine(1, true), QByteArray("House #1, 1789-1790"));
    EXPECT_EQ(text::congressLine(103, false), QByteArray("Senate #103, 1993-1994"));
    EXPECT_EQ(text::rollCallHeader(Cell(), 7, "", 1, false).dateLine, QByteArray(": Roll Call #7"));

    ResetSharedState();
    gRollCallTable[3].date = Cell::date(-40477);
    gRollCallTable[3].description = "ON THE ADDRESS";
    gSelRowIndex[2] = 3;
    gSelRollCalls[2] = 9;
    const text::HeaderLines q = text::rollCallHeaderForPosition(2, 1, false);
    EXPECT_EQ(q.dateLine, QByteArray("March 4, 1789: Roll Call #9"));
    EXPECT_EQ(q.congress, QByteArray("Senate #1, 1789-1790"));

    // A map showing roll call 4 at position 2 while the queue names 9 there: its commands read
    // the shown one, other positions and later reads the queue.
    {
        const shown::Scope scope({2, 4, Cell::date(oledate::fromDate(QDate(1789, 5, 1))), "ON THE OATH"});
        const text::HeaderLines m = text::rollCallHeaderForPosition(2, 1, false);
        EXPECT_EQ(m.dateLine, QByteArray("May 1, 1789: Roll Call #4"));
        EXPECT_EQ(m.description, QByteArray("ON THE OATH"));
        EXPECT_EQ(shown::rollCallAt(2), 4);
        EXPECT_EQ(shown::at(3), nullptr);
        {
            const shown::Scope inner({3, 5, Cell(), "INNER"});
            EXPECT_EQ(shown::rollCallAt(3), 5);
            EXPECT_EQ(shown::at(2), nullptr);
        }
        EXPECT_EQ(shown::rollCallAt(2), 4);
    }
    EXPECT_EQ(shown::at(2), nullptr);
    EXPECT_EQ(shown::rollCallAt(2), 9);
    EXPECT_EQ(text::rollCallHeaderForPosition(2, 1, false).dateLine, QByteArray("March 4, 1789: Roll Call #9"));
    ResetSharedState();
}
