// Party symbols, the Congress scan, the preference record, the code page and the shared tables.

#include "codepage.h"
#include "congressscan.h"
#include "globals.h"
#include "partysymbols.h"
#include "prefs.h"
#include "recordfile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

// Walks a whole range of codes, not just the listed ones, so a code wrongly mapped in a gap shows
// up too.
TEST(PartySymbols, EveryListedCodeAndTheGapsBetween) {
    // The table as the symbols list it: record -> party codes.
    const std::vector<std::pair<int, std::vector<int>>> table = {
        {1, {1}}, {2, {200}}, {3, {500}}, {4, {328, 329, 331, 603}}, {6, {29}}, {7, {101}}, {8, {46, 48}},
        {9, {117, 118}}, {10, {37, 203, 204, 206, 4444}}, {11, {212}},
        {12, {300, 301, 302, 303, 304, 305, 306, 307, 308}}, {13, {340}}, {14, {108, 208, 402, 403}},
        {15, {401}}, {16, {9}}, {17, {11}}, {18, {12}}, {19, {13}}, {20, {25, 214}}, {21, {112, 1116}},
        {22, {537}}, {23, {213, 370, 985}}, {24, {40, 353, 354, 1060}},
        {25, {10, 14, 28, 34, 36, 41, 104, 105, 110, 119, 202, 215, 333, 336, 337, 3333}}, {26, {9000}},
        {27, {310, 4000}}, {28, {5000}}, {29, {114, 555, 1346, 7000}}, {30, {22, 1275, 8000, 8888}},
        {31, {6000, 7777}}, {32, {43, 44}}, {33, {26}}, {34, {326}}, {35, {355, 356, 522}}, {36, {380}},
        {37, {347}}, {38, {1111}},
    };
    // Turned round to code -> record, so that each code of the range can be looked up: record 4
    // with 328, 329, 331 and 603 gives four entries of value 4.
    std::map<int, int> expected;
    for (const auto &[record, codes] : table)
        for (int code : codes)
            expected[code] = record;
    for (int code = -5; code <= 10000; ++code) {
        // Party 100 has no fixed record; its own test below covers it.
        if (code == 100)
            continue;
        const auto it = expected.find(code);
        ASSERT_EQ(TokenIndexForParty(code, 45, 103), it == expected.end() ? kNoPartySymbol : it->second) << code;
    }
    // The state code matters for party 100 only.
    EXPECT_EQ(TokenIndexForParty(200, 45, 103), TokenIndexForParty(200, 1, 1));
}

// State 45 pins the change between Congresses 24 and 25. At Congress 80 the two state lists meet
// at their edges, 39 against 40 and 54 against 55, with 50 and 52 as holes inside the range.
TEST(PartySymbols, Party100DependsOnCongressAndState) {
    EXPECT_EQ(TokenIndexForParty(100, 45, 24), 5);
    EXPECT_EQ(TokenIndexForParty(100, 45, 25), 3);
    for (int state : {40, 41, 49, 51, 53, 54})
        EXPECT_EQ(TokenIndexForParty(100, state, 80), 3) << state;
    for (int state : {39, 50, 52, 55, 1, 71})
        EXPECT_EQ(TokenIndexForParty(100, state, 80), 5) << state;
    EXPECT_EQ(TokenIndexForParty(100, 52, 1), 5);
    EXPECT_EQ(TokenIndexForParty(0, 1, 1), kNoPartySymbol);
    EXPECT_EQ(TokenIndexForParty(309, 1, 1), kNoPartySymbol);
}

TEST(CongressScan, NumbersAscendingAndForeignNamesSkipped) {
    QTemporaryDir dir;
    const QString house = dir.path() + "/house/";
    const QString senate = dir.path() + "/senate/";
    // Only 7, 12 and 103 count for the House: the rest have letters in the number, a zero or empty
    // number, another extension or an upper-case one. 103 is written before 12, and the table must
    // be sorted by number, as text order would put 103 first.
    for (const char *name : {"7.lcr", "103.lcr", "12.lcr", "abc.lcr", "103s.lcr", "5.rif", ".lcr", "0.lcr", "12a.lcr",
                             "99.LCR"})
        testsupport::writeFile(house + name, "x");
    testsupport::writeFile(senate + "103.lcr", "x");
    QDir().mkpath(house + "40.lcr"); // a folder of that name is no file
    ResetSharedState();
    gHouseDir = house;
    gSenateDir = senate;
    EXPECT_EQ(ScanHouses(), 3);
    EXPECT_EQ(gHouseNumbers[1], 7);
    EXPECT_EQ(gHouseNumbers[2], 12);
    EXPECT_EQ(gHouseNumbers[3], 103);
    EXPECT_EQ(ScanSenates(), 0); // "103.lcr" without the "s" is no Senate

    // 9s is written last yet must come first in the table, which is filled from index 1.
    testsupport::writeFile(senate + "103s.lcr", "x");
    testsupport::writeFile(senate + "9s.lcr", "x");
    EXPECT_EQ(ScanSenates(), 2);
    EXPECT_EQ(gSenateNumbers[1], 9);
    EXPECT_EQ(gSenateNumbers[2], 103);
    ResetSharedState();
}

TEST(CongressScan, StopsAtTheTableLimit) {
    QTemporaryDir dir;
    // Three files more than the table holds: 250 are kept, the overflow is 3, and slot 250 holding
    // Congress 250 shows that the highest numbers are those dropped.
    for (int n = 1; n <= 253; ++n)
        testsupport::writeFile(dir.path() + "/house/" + QString::number(n) + ".lcr", "x");
    ResetSharedState();
    gHouseDir = dir.path() + "/house/";
    int overflow = 0;
    EXPECT_EQ(ScanHouses(&overflow), 250);
    EXPECT_EQ(overflow, 3);
    EXPECT_EQ(gHouseNumbers[250], 250);
    ResetSharedState();
}

TEST(Prefs, FieldsAtTheirOffsetsAndReservedBytesKept) {
    QByteArray raw(270, '\0');
    for (int i = 0; i < 270; ++i)
        raw[i] = static_cast<char>(i * 7 + 3); // every reserved byte distinct
    PrefsRecord p = PrefsRecord::decode(raw);
    EXPECT_EQ(p.DefaultView, static_cast<char>(60 * 7 + 3));
    EXPECT_EQ(p.encode(), raw); // nothing changed, nothing moves

    p.DefaultView = 'u';
    p.TokenCase = 'l';
    p.YeaColor = 2;
    p.NayColor = 4;
    p.NAColor = 8;
    p.BackColor = 15;
    p.YeaNayColor = 10;
    p.NayYeaColor = 13;
    p.DefaultHouse = 0;
    p.StartColor = 14;
    p.EndColor = 1;
    p.NoMatchColor = 0;
    p.YNSenColor = 5;
    const QByteArray out = p.encode();
    ASSERT_EQ(out.size(), 270);
    // Reads four bytes, lowest first. The uint8_t casts stop a byte of 128 or more from being
    // sign-extended into the higher ones.
    auto i32 = [&](int at) {
        return int(uint8_t(out[at])) | int(uint8_t(out[at + 1])) << 8 | int(uint8_t(out[at + 2])) << 16 |
               int(uint8_t(out[at + 3])) << 24;
    };
    EXPECT_EQ(out[60], 'u');
    EXPECT_EQ(out[61], 'l');
    EXPECT_EQ(i32(62), 2);
    EXPECT_EQ(i32(66), 4);
    EXPECT_EQ(i32(70), 8);
    EXPECT_EQ(i32(74), 15);
    EXPECT_EQ(i32(116), 10);
    EXPECT_EQ(i32(120), 13);
    EXPECT_EQ(out[124], 0);
    EXPECT_EQ(out[125], 0);
    EXPECT_EQ(i32(144), 14);
    EXPECT_EQ(i32(148), 1);
    EXPECT_EQ(i32(152), 0);
    EXPECT_EQ(i32(156), 5);
    // Half-open byte ranges the assignments above may alter: two characters, four integers, two
    // integers with the two-byte DefaultHouse, and four integers. Outside them encode() must give
    // back the input bytes.
    const std::vector<std::pair<int, int>> changed = {{60, 62}, {62, 78}, {116, 126}, {144, 160}};
    for (int i = 0; i < 270; ++i) {
        bool inField = false;
        for (auto [b, e] : changed)
            inField = inField || (i >= b && i < e);
        if (!inField) {
            EXPECT_EQ(out[i], raw[i]) << "reserved byte " << i;
        }
    }
}

TEST(Prefs, FileMissingShortAndRewritten) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/tallyscope.prf";
    EXPECT_THROW(prefs::readFile(path), DataError);
    // One byte short of the 270-byte record, so it must be refused rather than padded.
    testsupport::writeFile(path, QByteArray(269, 'x'));
    EXPECT_THROW(prefs::readFile(path), DataError);

    // A longer file keeps what follows record 1.
    QByteArray content = samplegen::defaultPrefsRecord() + "TAIL";
    testsupport::writeFile(path, content);
    PrefsRecord p = prefs::readFile(path);
    EXPECT_EQ(p.YeaColor, 9);
    p.YeaColor = 3;
    QString error;
    ASSERT_TRUE(prefs::writeFile(path, p, &error)) << error.toStdString();
    const QByteArray after = testsupport::readFile(path);
    // 270 bytes of record plus the 4 of "TAIL"; a writer that saved the record alone would leave
    // 270.
    EXPECT_EQ(after.size(), 274);
    EXPECT_TRUE(after.endsWith("TAIL"));
    EXPECT_EQ(prefs::readFile(path).YeaColor, 3);

    // A folder that cannot be written leaves the old file as it was.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // The permission change may have no effect on some platforms, so the attempt is made only if
    // the folder reports itself read-only.
    if (!QFileInfo(dir.path()).isWritable() || QFileInfo(dir.path()).permission(QFile::WriteOwner) == false) {
        p.YeaColor = 7;
        const bool written = prefs::writeFile(path, p, &error);
        // Restored before the expectation, so that the temporary folder can be removed whatever
        // the outcome.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!written) { // root may write anyway
            EXPECT_EQ(testsupport::readFile(path), after);
        }
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Palette, NamesAndColours) {
    EXPECT_STREQ(palette::name(0), "Black");
    EXPECT_STREQ(palette::name(9), "Light Blue");
    EXPECT_STREQ(palette::name(15), "Bright White");
    // Indexes past either end give an empty name or the colour 0 instead of reading outside the
    // table.
    EXPECT_STREQ(palette::name(16), "");
    EXPECT_EQ(palette::rgb(1), 0x000080u);
    EXPECT_EQ(palette::rgb(7), 0xC0C0C0u);
    EXPECT_EQ(palette::rgb(12), 0xFF0000u);
    EXPECT_EQ(palette::rgb(-1), 0u);
}

TEST(CodePage, Windows1252BothWays) {
    // Twelve bytes, the last two in the 0x80 to 0x9F range, where Windows-1252 differs from
    // Latin-1; a Latin-1 conversion would turn them into control characters.
    const QByteArray ansi("MU\xD1OZ, A. \x80\x93", 12);
    const QString text = codepage::toUnicode(ansi);
    EXPECT_EQ(text, QString::fromUtf8("MUÑOZ, A. €“"));
    EXPECT_EQ(codepage::fromUnicode(text), ansi);
    // A character without a Windows-1252 byte becomes a single "?" and the text after it is kept.
    EXPECT_EQ(codepage::fromUnicode(QString::fromUtf8("日x")), QByteArray("?x"));
    EXPECT_EQ(codepage::toUnicode(QByteArray("\x81", 1)).size(), 1); // undefined byte -> one replacement
}

TEST(SharedTables, LimitsThrowInsteadOfOverrunning) {
    EXPECT_NO_THROW(gRollCallTable[limits::kRollCallRows]);
    EXPECT_THROW(gRollCallTable[limits::kRollCallRows + 1], std::out_of_range);
    // Entries count from 1, so index 0 is refused just like an index past the last entry.
    EXPECT_THROW(gSelRollCalls[0], std::out_of_range);
    EXPECT_THROW(gHouseNumbers[251], std::out_of_range);
    EXPECT_THROW(gPlotted[1001], std::out_of_range);
}
