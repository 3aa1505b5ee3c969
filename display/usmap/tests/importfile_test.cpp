// The import file: title, description, rows and their preview lines, both line ends, the
// chamber it is read for, every malformed case and the printout's lines.
#include "dataerror.h"
#include "handmap.h"
#include "usmap/importfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace usmap;

namespace {

// Returns the message of the DataError that parsing raises. The closing text equals no expected
// message, so a malformed file that is accepted fails its case; other exceptions pass through to
// the test.
QString errorOf(const QByteArray &bytes, const QString &path = QStringLiteral("import/set.hqd")) {
    try {
        parseImportFile(path, bytes, true);
    } catch (const DataError &e) {
        return e.message();
    }
    return QStringLiteral("(read without an error)");
}

} // namespace

TEST(ImportFile, PreviewLinesAsTheWindowWritesThem) {
    struct Case {
        int key1, key2;
        double value;
        const char *line;
    };
    // Numbers are joined by bare commas. The blank after a comma is the sign place of a number
    // that is not negative, so -4.5 follows its comma directly; the first number loses that blank.
    // A value has at most 15 significant digits.
    const std::vector<Case> cases = {
        {12, 3, 45.5, "12, 3, 45.5"},
        {12, 3, -4.5, "12, 3,-4.5"},
        {-1, 0, 0.0, "-1, 0, 0"},
        {5, 12, 34.7, "5, 12, 34.7"},
        {1, 2, 1.0 / 3.0, "1, 2, 0.333333333333333"},
        {1, 2, 12500000, "1, 2, 12500000"},
        {1, 2, 3e20, "1, 2, 3e+20"},
        {32767, -32768, 0.125, "32767,-32768, 0.125"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(previewLine({static_cast<int16_t>(c.key1), static_cast<int16_t>(c.key2), c.value}), QString(c.line));
    }
    EXPECT_EQ(importNumber(7), QStringLiteral(" 7"));
    EXPECT_EQ(importNumber(-7), QStringLiteral("-7"));
    // Negative zero must not show a minus sign.
    EXPECT_EQ(importNumber(-0.0), QStringLiteral(" 0"));
}

TEST(ImportFile, NumbersPrintAsATaggedDoublePrints) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937_64 random(20240601);
    // Picked for the places where a 15-digit general format changes: 999999999999999 against 1e15,
    // 1e-4 against 1e-5, the smallest and largest doubles, and -0.1 + 0.3, which is
    // 0.19999999999999998.
    std::vector<double> values = {0.1, 1.0 / 3.0, 2.0 / 3.0, 1e14, 999999999999999, 1e15, 1e16, 123456789012345678.0,
                                  1e-4, 1e-5, 0.00012345, 5e-324, 1.7976931348623157e308, 12.5, 45.5, -4.5,
                                  6092386368299685.0, 1234567890123.125, -0.1 + 0.3};
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_int_distribution<int> whole(-40000, 40000);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        values.push_back(std::round(mantissa(random) * 1e6) / 1e3); // three decimals, as files hold them
        values.push_back(whole(random));
        // Eighths are exact in binary and need at most three decimals.
        values.push_back(whole(random) / 8.0);
    }
    for (double v : values) {
        const QString tagged = QString::fromLatin1(Cell::doubleValue(v).toText());
        // The two texts may differ only in the sign blank, which zero gets too. The assertion
        // stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(importNumber(v), v < 0 ? tagged : QLatin1Char(' ') + tagged) << v;
    }
}

TEST(ImportFile, ReadsTitleDescriptionAndRows) {
    // Blanks around the title, the description lines, the "-" line and the items are there to be
    // trimmed.
    const QByteArray file = "  Median income, 1990  \r\n"
                            "Dollars per household\r\n"
                            "\r\n"
                            "   Source: the census   \r\n"
                            " - \r\n"
                            "5,12,34.7\r\n"
                            " 12 , 3 , 45.5\r\n"
                            "12,3,-4.5\r\n";
    const ImportSet set = parseImportFile("import/set.hqd", file, true);
    EXPECT_EQ(set.fileName, QStringLiteral("import/set.hqd"));
    EXPECT_TRUE(set.isHouse);
    EXPECT_EQ(set.title, QStringLiteral("Median income, 1990"));
    // The blank line inside the description is kept as an empty entry.
    EXPECT_EQ(set.description, QStringList({"Dollars per household", "", "Source: the census"}));
    EXPECT_EQ(set.detailText(), QStringLiteral("Dollars per household\r\n\r\nSource: the census"));
    // Rows keep the file's order, and two rows with the keys 12, 3 both stay.
    EXPECT_EQ(set.rows, (std::vector<ImportRow>{{5, 12, 34.7}, {12, 3, 45.5}, {12, 3, -4.5}}));
    EXPECT_EQ(set.previewLines(), QStringList({"5, 12, 34.7", "12, 3, 45.5", "12, 3,-4.5"}));
    // CR LF stands between the lines, with none after the last.
    EXPECT_EQ(set.dataText(), QStringLiteral("5, 12, 34.7\r\n12, 3, 45.5\r\n12, 3,-4.5"));
    EXPECT_DOUBLE_EQ(set.minValue, -4.5);
    EXPECT_DOUBLE_EQ(set.maxValue, 45.5);
    EXPECT_TRUE(set.hasData());

    // LF and lone CR line ends read the same; so does a last line without an end.
    QByteArray lf = file;
    lf.replace("\r\n", "\n");
    QByteArray cr = file;
    cr.replace("\r\n", "\r");
    QByteArray unended = file;
    // Cuts the closing CR LF, so the last row ends with the file.
    unended.chop(2);
    for (const QByteArray &other : {lf, cr, unended}) {
        const ImportSet o = parseImportFile("import/set.hqd", other, true);
        EXPECT_EQ(o.title, set.title);
        EXPECT_EQ(o.description, set.description);
        EXPECT_EQ(o.rows, set.rows);
    }
}

TEST(ImportFile, ItemsRunAcrossLinesAndEmptyLinesHoldNone) {
    // A line end separates items as a comma does, so "1,0" and "2.5" on two lines make the row 1,
    // 0, 2.5. A line that is empty or all blanks adds no item.
    const ImportSet set = parseImportFile("import/set.sqd",
                                          "Title\n-\n1,0\n2.5\n\n2, 14001 ,-3\n7,0,1E3\n\n\n   \n", false);
    EXPECT_FALSE(set.isHouse); // the chamber read for, whatever the extension
    EXPECT_EQ(set.rows, (std::vector<ImportRow>{{1, 0, 2.5}, {2, 14001, -3}, {7, 0, 1000}}));
    EXPECT_DOUBLE_EQ(set.minValue, -3);
    EXPECT_DOUBLE_EQ(set.maxValue, 1000);
}

TEST(ImportFile, AnEmptyDescriptionAndNoData) {
    // A title and the "-" line are enough for a valid file; it is StartImport that turns down a
    // set without rows.
    const ImportSet set = parseImportFile("import/set.hqd", "Nothing yet\r\n-\r\n", true);
    EXPECT_EQ(set.title, QStringLiteral("Nothing yet"));
    EXPECT_TRUE(set.description.isEmpty());
    EXPECT_EQ(set.detailText(), QString());
    EXPECT_TRUE(set.rows.empty());
    EXPECT_FALSE(set.hasData());
    EXPECT_EQ(set.dataText(), QString());
}

TEST(ImportFile, MinimumAndMaximumStartFromTheFirstValue) {
    // Beyond +-999999999 either way, and all on one side of it.
    struct Case {
        const char *data;
        double min, max;
    };
    // With 3E9 and 4E9, a minimum begun at 999999999 would stay there and never become 3e9; with
    // -2E9 and -3E9 the maximum would fail in the same way. A single row gives both bounds.
    const std::vector<Case> cases = {
        {"1,1,3E9\n1,2,4E9\n", 3e9, 4e9},
        {"1,1,-2E9\n1,2,-3E9\n", -3e9, -2e9},
        {"1,1,-2E9\n1,2,3E9\n", -2e9, 3e9},
        {"1,1,5\n", 5, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data);
        const ImportSet set = parseImportFile("import/set.hqd", QByteArray("T\n-\n") + c.data, true);
        EXPECT_DOUBLE_EQ(set.minValue, c.min);
        EXPECT_DOUBLE_EQ(set.maxValue, c.max);
    }
}

TEST(ImportFile, MalformedFilesNameTheReasonFileAndLine) {
    // Each reason is wrapped in the same sentence, so the cases hold only the part that differs.
    const QString tail = QStringLiteral(") has occurred while opening the file you requested.");
    struct Case {
        const char *what;
        QByteArray bytes;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"empty file", "", "the file \"import/set.hqd\" is empty: it has no title line"},
        {"no \"-\" line", "Title\nabout it\n1,2,3\n", "the file \"import/set.hqd\" has no line \"-\" ending its description"},
        {"key 1 not a number", "T\n-\n1,2,3\nabc,2,3\n", "line 4 of \"import/set.hqd\": key 1 \"abc\" is not a number"},
        {"key 2 not a number", "T\n-\n1,x,3\n", "line 3 of \"import/set.hqd\": key 2 \"x\" is not a number"},
        {"value not a number", "T\n-\n1,2,3\n\n1,2,many\n", "line 5 of \"import/set.hqd\": the value \"many\" is not a number"},
        {"an empty value", "T\n-\n1,2,\n", "line 3 of \"import/set.hqd\": the value \"\" is not a number"},
        {"value not finite", "T\n-\n1,2,inf\n", "line 3 of \"import/set.hqd\": the value \"inf\" is not a number"},
        {"key outside 16 bits", "T\n-\n1,32768,3\n", "line 3 of \"import/set.hqd\": key 2 \"32768\" is outside -32768 to 32767"},
        {"key below 16 bits", "T\n-\n-32769,1,3\n", "line 3 of \"import/set.hqd\": key 1 \"-32769\" is outside -32768 to 32767"},
        {"key not whole", "T\n-\n1.5,1,3\n", "line 3 of \"import/set.hqd\": key 1 \"1.5\" is not a whole number"},
        {"items not a multiple of three", "T\n-\n1,2,3\n4,5\n\n",
         "line 4 of \"import/set.hqd\": the data end in the middle of a row (5 items, not a multiple of three)"},
        {"four items on a line", "T\n-\n1,2,3,4\n",
         "line 3 of \"import/set.hqd\": the data end in the middle of a row (4 items, not a multiple of three)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(c.bytes), QStringLiteral("An error (") + c.reason + tail);
    }
}

TEST(ImportFile, ReadsAFileAndNamesOneThatIsMissing) {
    testsupport::HandDataSet set;
    const QString path = set.path("import/91.hqd");
    testsupport::writeFile(path, "Title\r\n-\r\n1,1,2\r\n");
    EXPECT_EQ(readImportFile(path, true).rows, (std::vector<ImportRow>{{1, 1, 2}}));
    try {
        readImportFile(set.path("import/none.hqd"), true);
        // Reached only if no exception came; without it a read that succeeds would pass unnoticed.
        FAIL() << "a missing file was read";
    } catch (const DataError &e) {
        // The message has the path just as it was passed in.
        EXPECT_EQ(e.message(), QStringLiteral("An error (the file \"%1\" does not exist) has occurred while opening the "
                                              "file you requested.")
                                   .arg(set.path("import/none.hqd")));
    }
}

TEST(ImportFile, PrintoutLines) {
    using S = PrintLine::Style;
    const ImportSet set = parseImportFile("/data/import/91.hqd", "Income\nline one\nline two\n-\n1,2,3.5\n4,5,-6\n", true);
    // Two blank lines stand before the description and two before the rows, which are printed as
    // their preview lines.
    const std::vector<PrintLine> expected = {
        {S::Heading, "Tallyscope for Windows Quantitative Variable Data File"},
        {S::Body, ""},
        {S::Body, "Income ('/data/import/91.hqd')"},
        {S::Body, ""},
        {S::Body, ""},
        {S::Body, "line one"},
        {S::Body, "line two"},
        {S::Body, ""},
        {S::Body, ""},
        {S::Body, "1, 2, 3.5"},
        {S::Body, "4, 5,-6"},
    };
    EXPECT_EQ(importPrintout(set), expected);

    const ImportSet bare = parseImportFile("x.hqd", "Bare\n-\n", true);
    // Both gaps stay when there is nothing between them, so four blank lines follow the title; an
    // empty description adds no line of its own.
    const std::vector<PrintLine> bareLines = {
        {S::Heading, "Tallyscope for Windows Quantitative Variable Data File"},
        {S::Body, ""},
        {S::Body, "Bare ('x.hqd')"},
        {S::Body, ""},
        {S::Body, ""},
        {S::Body, ""},
        {S::Body, ""},
    };
    EXPECT_EQ(importPrintout(bare), bareLines);
}
