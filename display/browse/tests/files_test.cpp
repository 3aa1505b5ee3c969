// Code files and description files: what they give and how a damaged file is refused.
#include "browse/codefile.h"
#include "browse/descriptions.h"
#include "dataerror.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace {

// The code is the first three characters, blanks included, and the text runs from the seventh to
// the line end. A line too short to reach the seventh still counts, with an empty text.
TEST(CodeFile, LinesGiveCodeTextAndTextFromCharacterSeven) {
    const QByteArray bytes = "  1   AGRICULTURE   \r\n 12   FOREIGN AID\r\n123   X\r\n  4\r\n";
    const auto lines = codefile::parse(bytes, "isscodes.dat");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].code, QByteArray("  1"));
    EXPECT_EQ(lines[0].text, QByteArray("AGRICULTURE")); // trailing blanks removed
    EXPECT_EQ(lines[1].text, QByteArray("FOREIGN AID"));
    EXPECT_EQ(codefile::codeValue(lines[1].code), 12);
    EXPECT_EQ(codefile::codeValue(lines[2].code), 123);
    EXPECT_EQ(lines[3].text, QByteArray()); // fewer than 7 characters
    // Blanks are dropped wherever they stand, so " 1 2" reads as 12, and a code of blanks alone is
    // 0.
    EXPECT_EQ(codefile::codeValue(" 1 2"), 12);
    EXPECT_EQ(codefile::codeValue("   "), 0);
}

TEST(CodeFile, LastLineWithoutLineEndCounts) {
    EXPECT_EQ(codefile::parse("  1   A\r\n  2   B", "f").size(), 2u);
}

TEST(CodeFile, DamagedFilesAreRefusedNamingTheFileAndTheSharedListKeepsItsLines) {
    fixture::DataSet ds;
    // A good list of one line is loaded first, so that each refused file has something it could
    // wrongly replace.
    testsupport::writeFile(gMainDir + "isscodes.dat", "  7   GOOD\r\n");
    LoadCodeList(gMainDir + "isscodes.dat");
    ASSERT_EQ(gCodeCount, 1);

    // 201 lines is one more than the limit; the 200 lines built further down are the largest file
    // accepted.
    QByteArray tooLong;
    for (int i = 0; i < 201; ++i)
        tooLong += "  1   LINE\r\n";
    // In "letters.dat" the first line is good and the second is not. A loader that filled the
    // shared list while reading would already have overwritten GOOD when it failed.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *expect;
    } cases[] = {
        {"empty.dat", "", "is empty"},
        {"letters.dat", "  1   A\r\n 1x   B\r\n", "Line 2"},
        {"long.dat", tooLong, "more than 200 lines"},
    };
    for (const auto &c : cases) {
        const QString path = gMainDir + c.name;
        testsupport::writeFile(path, c.bytes);
        try {
            LoadCodeList(path);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const DataError &e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.expect)) << e.message().toStdString();
        }
        EXPECT_EQ(gCodeCount, 1) << c.name;
        // The shared list counts from 1, unlike the vector that parse returns.
        EXPECT_EQ(gCodeList[1].text, QByteArray("GOOD"));
    }
    EXPECT_THROW(LoadCodeList(gMainDir + "missing.dat"), DataError);

    QByteArray exactly200;
    for (int i = 0; i < 200; ++i)
        exactly200 += "  1   LINE\r\n";
    testsupport::writeFile(gMainDir + "full.dat", exactly200);
    LoadCodeList(gMainDir + "full.dat");
    EXPECT_EQ(gCodeCount, 200);
}

TEST(DescriptionFiles, EntryOfRollCallFiftySevenIsFoundThroughIndexBytes224To227) {
    // 60 index records; only record 57 points at a real entry, placed after some other bytes.
    fixture::RollCall rc;
    rc.fields[0] = "S. 5";
    rc.text = "(A LONG TEXT)";
    const QByteArray entry = fixture::entryBytes(rc);
    QByteArray index;
    // The other 59 index records point at position 1, which holds filler, so reading a
    // neighbouring record would not give the expected entry.
    for (int r = 1; r <= 60; ++r)
        index += fixture::i32(r == 57 ? 101 : 1);
    // Positions count from 1: after 100 filler bytes the entry begins at position 101.
    const QByteArray data = QByteArray(100, 'x') + entry;
    // Index records are four bytes each, so record 57 starts at 56 * 4 = 224.
    ASSERT_EQ(index.mid(224, 4), fixture::i32(101));
    DescriptionFiles pair(index, data, "103.din", "103.dbn");
    const RollCallInfoRec info = pair.entry(57);
    EXPECT_EQ(info.GField, QByteArray("S. 5         ")); // 13, with its blanks
    EXPECT_EQ(info.JField, QByteArray("J 100      "));
    EXPECT_EQ(info.Type, QByteArray("PASSAGE"));
    EXPECT_EQ(info.HField, QByteArray("CR 1000 "));
    EXPECT_EQ(info.Legislator.size(), 19);
    EXPECT_EQ(info.Text, QByteArray("(A LONG TEXT)"));
}

TEST(DescriptionFiles, PositionsAndLengthsAreCheckedAgainstTheFiles) {
    fixture::RollCall rc;
    const QByteArray entry = fixture::entryBytes(rc); // 60 + text
    QByteArray negative = entry;
    // The five fixed fields take 58 bytes, and the text length follows in bytes 58 and 59. With
    // both set to ff it reads as -1 in a signed 16-bit number.
    negative[58] = '\xff';
    negative[59] = '\xff';
    // The last column is the file to be blamed: the .din file when the index record itself is
    // missing or cut, the .dbn file when the position or the length does not fit the data.
    const struct {
        const char *what;
        QByteArray index;
        QByteArray data;
        int rollCall;
        const char *names;
    } cases[] = {
        {"index too short", fixture::i32(1), entry, 2, "103.din"},
        {"position 0", fixture::i32(0), entry, 1, "103.dbn"},
        {"position past the end", fixture::i32(static_cast<int>(entry.size())), entry, 1, "103.dbn"},
        {"text runs past the end", fixture::i32(1), entry.left(entry.size() - 1), 1, "103.dbn"},
        {"negative length", fixture::i32(1), negative, 1, "103.dbn"},
        {"index record cut short", fixture::i32(1).left(3), entry, 1, "103.din"},
    };
    for (const auto &c : cases) {
        // The pair is built outside the try block: construction has to accept damaged bytes, and
        // the error has to come from entry().
        DescriptionFiles pair(c.index, c.data, "103.din", "103.dbn");
        try {
            pair.entry(c.rollCall);
            ADD_FAILURE() << c.what;
        } catch (const DataError &e) {
            EXPECT_TRUE(e.message().contains(c.names)) << c.what << ": " << e.message().toStdString();
        }
    }
    // The undamaged entry is read as a counter-check, so the refusals above come from the damage
    // and not from the entry itself.
    DescriptionFiles good(fixture::i32(1), entry, "103.din", "103.dbn");
    EXPECT_EQ(good.entry(1).Text, rc.text);
    // One index record cannot cover two roll calls, and requireEntries finds this without reading
    // an entry.
    EXPECT_THROW(good.requireEntries(2), DataError);
}

TEST(DescriptionFiles, PairIsNamedByCongressAndChamber) {
    fixture::DataSet ds;
    EXPECT_EQ(descriptions::indexFile(103, true), gHouseDir + "103.din");
    EXPECT_EQ(descriptions::dataFile(103, false), gSenateDir + "103s.dbn");
    fixture::RollCall rc;
    rc.text = "SENATE TEXT";
    ds.addCongress(103, false, {rc}, true);
    EXPECT_EQ(ReadRollCallInfo(103, false, 1).Text, QByteArray("SENATE TEXT"));
    // Only the Senate pair of 103 was written. The House request must fail and name its own index
    // file instead of finding the Senate one.
    try {
        ReadRollCallInfo(103, true, 1);
        ADD_FAILURE();
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains(gHouseDir + "103.din"));
    }
}

} // namespace
