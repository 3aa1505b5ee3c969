// The fixed-column listing (SaveDisplay) and the delimited export (ExportRollCall) of a roll
// call's votes: byte-for-byte golden files written from the documented layouts, progress,
// picture mode, and the failures that must leave no file behind.

#include "dataerror.h"
#include "listing.h"
#include "outputfixture.h"
#include "spreadsheet.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

using outputfixture::House;
using testsupport::FileSizeLimit;
using testsupport::readFile;
using testsupport::RecordingProgress;

namespace {
// Exactly 60 characters, the width to which the fixture pads its other descriptions. House::queue
// repeats this text for roll call 2, so the two must change together.
const QByteArray kDescription = "TO AMEND THE FARM ACT OF 1996 ON PRICE SUPPORTS; AS AMENDED.";

// Puts CR LF after each line, the last included, so an expected text also pins down how the output
// ends.
QByteArray lines(std::initializer_list<const char *> all) {
    QByteArray out;
    for (const char *l : all)
        out += QByteArray(l) + "\r\n";
    return out;
}

// Written by hand from the listing layout: titles and fields at columns 1, 5, 12, 18, 22, 26,
// 42, 49, 62, 70, 78; the 9-digit identifier pushes ID2# to column 12 of a new line.
const QByteArray kListingGolden =
    lines({"March 4, 1997: Roll Call #2",
           "TO AMEND THE FARM ACT OF 1996 ON PRICE SUPPORTS; AS AMENDED.",
           "House #105, 1997-1998",
           "",
           "H#  ID1#   ID2#  SC  CD  STATE           PARTY  NAME         XCOORD  YCOORD  VOTE",
           "105 10101  7     1   2   ALABAMA         100    SMITH, J      .250   -.500   6",
           "105 123456712    2   1   NEW HAMPSHIRE   200    MU\xD1OZ, R      .000    1.500  1",
           "105 123456789",
           "           3     3   5   NORTH CAROLINA  29     O'NEILL,T.P  -1.250   .000   7",
           "105 99     0     1   0   ALABAMA         328    LEE, \"R\", E   .999   -.456   9"});

// Written by hand from the export layout: quoted header block, quoted titles, pieces 1-10 and
// one "roll call,vote" pair; the first comma of a name becomes a blank, the second stays.
const QByteArray kExportGolden =
    lines({"\"March 4, 1997: Roll Call #2\"",
           "\"TO AMEND THE FARM ACT OF 1996 ON PRICE SUPPORTS; AS AMENDED.\"",
           "\"House #105, 1997-1998\"",
           "",
           "\"H#\",\"ID1\",\"ID2\",\"SC\",\"CD\",\"STATE\",\"PARTY\",\"NAME\",\"XCOORD\",\"YCOORD\",\"RC#\",\"VOTE\"",
           "105,10101,7,1,2,\"ALABAMA\",100,\"SMITH  J\", .250,-.500, 2,6",
           "105,1234567,12,2,1,\"NEW HAMPSHIRE\",200,\"MU\xD1OZ  R\", .000, 1.500, 2,1",
           "105,123456789,3,3,5,\"NORTH CAROLINA\",29,\"O'NEILL T.P\",-1.250, .000, 2,7",
           "105,99,0,1,0,\"ALABAMA\",328,\"LEE  \"R\", E\", .999,-.456, 2,9"});

// The fixture's description of roll call r, as the export quotes it.
QByteArray quotedRow(int r) { return '"' + ("ROLL CALL " + QByteArray::number(r)).leftJustified(60, ' ') + '"'; }

// Keeps the arguments of each call, one entry per call in all three lists, and writes no file, so
// a file found afterwards can only come from the listing code.
struct RecordingPicture : PictureExport {
    void exportPicture(int kind, const QString &fileName, double scale) override {
        kinds.push_back(kind);
        names << fileName;
        scales.push_back(scale);
    }
    std::vector<int> kinds;
    QStringList names;
    std::vector<double> scales;
};
} // namespace

// The parameter goes into House::newGeneration: false writes the older legislator records, true
// the newer ones.
class ListingTest : public ::testing::TestWithParam<bool> {};

TEST_P(ListingTest, GoldenListingAndExportInBothGenerations) {
    House h;
    // Both generations must give the same bytes. The newer records carry extra fields that toNew
    // fills with non-zero values, so a reader that took one of them for a listed field would show
    // up in the text.
    h.newGeneration = GetParam();
    h.standardMembers();
    h.write();
    RecordingProgress progress;

    const QString listing = h.file("listing.txt");
    SaveDisplay(listing, 105, 4, false, progress);
    // Coordinates have three decimals and no leading zero: 0.25 gives .250 and -0.0 gives .000
    // without a sign. The 7-digit identifier 1234567 fills columns 5 to 11, so ID2# 12 follows it
    // with no blank; nine digits run past column 12 and force the new line.
    EXPECT_EQ(readFile(listing), kListingGolden);
    EXPECT_EQ(progress.captions, QStringList{"Saving, please wait..."});
    EXPECT_EQ(progress.yields, 0); // the listing does not yield

    const QString sheet = h.file("sheet.prn");
    ExportRollCall(sheet, 105, 4, false, progress);
    // Here a coordinate that is not negative keeps a blank where the minus sign would stand, as in
    // " .250,-.500". "SMITH, J" becomes "SMITH  J" with two blanks, one for the comma and the one
    // that followed it.
    EXPECT_EQ(readFile(sheet), kExportGolden);
    EXPECT_EQ(progress.yields, 0);

    // The outputs change no shared variable.
    EXPECT_EQ(gCurSel, 1);
    EXPECT_EQ(gRollCallCount, 3);
    EXPECT_EQ(gLegislatorCount, 4);
}
INSTANTIATE_TEST_SUITE_P(Generations, ListingTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Newer" : "Older"; });

TEST(Listing, SenateLineAndFirstCongressHeader) {
    EXPECT_EQ(listing::columnTitles(),
              QByteArray("H#  ID1#   ID2#  SC  CD  STATE           PARTY  NAME         XCOORD  YCOORD  VOTE"));
    House h;
    h.standardMembers();
    h.write();
    // A Senate of the same number reads the Senate's files and names itself in line 3.
    const QByteArray lcr = readFile(h.file("house/105.lcr"));
    testsupport::writeFile(h.file("senate/1s.lcr"), lcr);
    testsupport::writeFile(h.file("senate/1s.vot"), readFile(h.file("house/105.vot")));
    gIsHouse = false;
    NullProgress none;
    const QByteArray out = listing::buildListing(1, 4, none);
    // The years follow from the number: Congress n begins in 1789 + 2 * (n - 1), so 1 gives
    // 1789-1790 and 105 gives 1997-1998.
    EXPECT_TRUE(out.startsWith("March 4, 1997: Roll Call #2\r\n" + kDescription + "\r\nSenate #1, 1789-1790\r\n\r\n"));
    EXPECT_TRUE(out.contains("\r\n1   10101  7     1   2   ALABAMA"));
}

TEST(Listing, EmptyDateCellAndZeroLegislators) {
    House h;
    h.members.clear();
    h.votes.clear();
    h.write();
    // Set after write(), because write() rebuilds the queue and would put a date back. An empty
    // cell leaves nothing in front of the colon.
    gRollCallTable[1].date = Cell();
    RecordingProgress progress;
    NullProgress none;
    const QByteArray out = listing::buildListing(105, 0, progress);
    EXPECT_EQ(out, lines({": Roll Call #2", kDescription.constData(), "House #105, 1997-1998", "",
                          listing::columnTitles().constData()}));
    // With no legislators there is no step to report, and no percentage of a zero count is formed.
    EXPECT_TRUE(progress.percents.empty());
    EXPECT_TRUE(progress.figures.isEmpty());
    // The export writes only the header block and the titles.
    const QByteArray sheet = spreadsheet::buildExport(105, 0, false, none);
    // Three header lines, the blank line and the titles make five line ends, with no row after
    // them.
    EXPECT_EQ(sheet.count("\r\n"), 5);
    EXPECT_TRUE(sheet.startsWith("\": Roll Call #2\"\r\n"));
}

TEST(Listing, ProgressEveryTwentyLegislators) {
    struct Case {
        int count;
        std::vector<double> percents;
        QStringList figures;
    };
    // A report comes after each 20th legislator k, with 100 * k / count as the percentage and k
    // itself as the figure. With 25 legislators that is 100 * 20 / 25 = 80 once, with no closing
    // 100; with 19 there is no report.
    for (const Case &c : {Case{19, {}, {}}, Case{40, {50.0, 100.0}, {"20", "40"}}, Case{25, {80.0}, {"20"}}}) {
        House h;
        h.plainMembers(c.count);
        h.write();
        RecordingProgress listingProgress, exportProgress;
        listing::buildListing(105, c.count, listingProgress);
        spreadsheet::buildExport(105, c.count, false, exportProgress);
        EXPECT_EQ(listingProgress.percents, c.percents) << c.count;
        EXPECT_EQ(listingProgress.figures, c.figures) << c.count;
        EXPECT_EQ(exportProgress.percents, c.percents) << c.count;
        EXPECT_EQ(exportProgress.figures, c.figures) << c.count;
    }
}

TEST(Listing, PictureModeOnlyForBmpAndWmfWithTheFlag) {
    House h;
    h.standardMembers();
    h.write();
    struct Case {
        const char *name;
        bool flag;
        int kind; // -1: a text listing is written
    };
    // Kind 1 is a bitmap and 0 a metafile. The letter case of the name does not matter, and
    // "mapbmp" shows that the last three letters decide even without a dot. Any other ending, or a
    // false flag, gives the text listing under whatever name was passed.
    for (const Case &c : {Case{"map.bmp", true, 1}, Case{"map.wmf", true, 0}, Case{"MAP.BMP", true, 1},
                          Case{"map.Wmf", true, 0}, Case{"map.txt", true, -1}, Case{"map.bmp", false, -1},
                          Case{"mapbmp", true, 1}}) {
        RecordingPicture picture;
        RecordingProgress progress;
        const QString name = h.file(QLatin1String(c.name));
        // The cases share one directory and "map.bmp" comes up twice, so an earlier file is
        // removed before the check of what this call leaves behind.
        QFile::remove(name);
        SaveDisplay(name, 105, 4, c.flag, progress, &picture);
        if (c.kind < 0) {
            EXPECT_TRUE(picture.kinds.empty()) << c.name;
            EXPECT_EQ(readFile(name), kListingGolden) << c.name;
        } else {
            ASSERT_EQ(picture.kinds, std::vector<int>{c.kind}) << c.name;
            EXPECT_EQ(picture.names, QStringList{name});
            EXPECT_EQ(picture.scales, std::vector<double>{1.0});
            EXPECT_TRUE(progress.captions.isEmpty()) << "picture mode shows no wait window";
            EXPECT_FALSE(QFileInfo::exists(name)) << "the map control writes the picture, not the listing";
        }
    }
    // Without the geographic map there is no picture, and no listing in its place.
    NullProgress none;
    EXPECT_THROW(SaveDisplay(h.file("none.bmp"), 105, 4, true, none, nullptr), DataError);
    EXPECT_FALSE(QFileInfo::exists(h.file("none.bmp")));
}

TEST(Listing, DamagedDataGivesAnErrorAndNoFile) {
    // beforeWrite changes the fixture's members or votes, which write() then puts into the files.
    // afterWrite changes the written files or the shared state, which write() would otherwise
    // overwrite or reset.
    struct Case {
        const char *what;
        std::function<void(House &)> beforeWrite;
        std::function<void(House &)> afterWrite;
        const char *named; // the message names this file
    };
    const auto nothing = [](House &) {};
    // In the first case 11 bytes stand where 4 legislators times 3 roll calls need 12. State code
    // 9 lies beyond the three records of state.dat, and roll call 4 beyond the three columns of
    // the matrix, while the files themselves stay intact.
    const std::vector<Case> cases = {
        {"vote file one byte short", [](House &h) { h.votes.chop(1); }, nothing, "105.vot"},
        {"vote file missing", nothing, [](House &h) { QFile::remove(h.file("house/105.vot")); }, "105.vot"},
        {"legislator file short", nothing,
         [](House &h) {
             QByteArray lcr = readFile(h.file("house/105.lcr"));
             lcr.chop(1);
             testsupport::writeFile(h.file("house/105.lcr"), lcr);
         },
         "105.lcr"},
        {"state code not in state.dat", [](House &h) { h.members[2].stateCode = 9; }, nothing, "state.dat"},
        {"roll call beyond the matrix", nothing, [](House &) { gSelRollCalls[1] = 4; }, "105.vot"},
    };
    for (const Case &c : cases) {
        House h;
        h.standardMembers();
        c.beforeWrite(h);
        h.write();
        c.afterWrite(h);
        NullProgress none;
        const QString listing = h.file("l.txt");
        const QString sheet = h.file("s.prn");
        try {
            SaveDisplay(listing, 105, 4, false, none);
            // Reached only when SaveDisplay returns normally, which would otherwise let the case
            // pass without a message check.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const DataError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.named))) << c.what << ": " << e.message().toStdString();
        }
        EXPECT_THROW(ExportRollCall(sheet, 105, 4, false, none), DataError) << c.what;
        // Checked after both calls: neither the listing nor the export may leave even a partial
        // file when its data is refused.
        EXPECT_FALSE(QFileInfo::exists(listing)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(sheet)) << c.what;
    }
}

TEST(Listing, FailedWriteKeepsTheOldFile) {
    House h;
    h.standardMembers();
    h.write();
    const QString name = h.file("out.txt");
    testsupport::writeFile(name, "an older listing");
    NullProgress none;
    {
        // The limit lasts for this block only, so that the checks and the second SaveDisplay below
        // run without it. Both writers get the same target, and the old text must outlive two
        // failures.
        const FileSizeLimit limit(100); // the listing is some 500 bytes
        EXPECT_THROW(SaveDisplay(name, 105, 4, false, none), DataError);
        EXPECT_THROW(ExportRollCall(name, 105, 4, false, none), DataError);
    }
    // Writing straight over the old file would fail this: its text would be gone before the limit
    // stopped the new one.
    EXPECT_EQ(readFile(name), QByteArray("an older listing"));
    // The same call without the limit replaces it.
    SaveDisplay(name, 105, 4, false, none);
    EXPECT_EQ(readFile(name), kListingGolden);
}

TEST(Export, EveryQueuedRollCallSideBySide) {
    House h;
    h.standardMembers();
    h.write();
    // The order is deliberately not numeric. Header blocks and vote pairs must both follow the
    // queue: 3, 1, 2.
    h.queue({3, 1, 2});
    gCurSel = 2; // the export of the whole queue does not use it
    NullProgress none;
    const QByteArray out = spreadsheet::buildExport(105, 4, true, none);
    const QByteArray expected =
        lines({"\"March 5, 1997: Roll Call #3\"", quotedRow(3).constData(),
               "\"House #105, 1997-1998\"", "", "\"March 3, 1997: Roll Call #1\"",
               quotedRow(1).constData(), "\"House #105, 1997-1998\"", "",
               "\"March 4, 1997: Roll Call #2\"", "\"TO AMEND THE FARM ACT OF 1996 ON PRICE SUPPORTS; AS AMENDED.\"",
               "\"House #105, 1997-1998\"", "",
               "\"H#\",\"ID1\",\"ID2\",\"SC\",\"CD\",\"STATE\",\"PARTY\",\"NAME\",\"XCOORD\",\"YCOORD\",\"RC#\",\"VOTE\"",
               "105,10101,7,1,2,\"ALABAMA\",100,\"SMITH  J\", .250,-.500, 3,9,1,1,2,6",
               "105,1234567,12,2,1,\"NEW HAMPSHIRE\",200,\"MU\xD1OZ  R\", .000, 1.500, 3,4,1,6,2,1",
               "105,123456789,3,3,5,\"NORTH CAROLINA\",29,\"O'NEILL T.P\",-1.250, .000, 3,2,1,0,2,7",
               "105,99,0,1,0,\"ALABAMA\",328,\"LEE  \"R\", E\", .999,-.456, 3,3,1,1,2,9"});
    // Each row ends with one "roll call,vote" pair per queue position. The first legislator's
    // votes are "169" for roll calls 1 to 3, so the queue order gives 3,9 then 1,1 then 2,6.
    EXPECT_EQ(out, expected);
    // Single mode takes gCurSel alone.
    const QByteArray single = spreadsheet::buildExport(105, 4, false, none);
    // gCurSel is a queue position and not a roll call number: position 2 holds roll call 1. The
    // last legislator's votes are "193", so the final pair is 1,1.
    EXPECT_TRUE(single.startsWith("\"March 3, 1997: Roll Call #1\"\r\n"));
    EXPECT_TRUE(single.endsWith(", .999,-.456, 1,1\r\n"));
}

TEST(Export, RefusesAQueueOfAnotherCongressAndAnEmptyQueue) {
    House h;
    h.standardMembers();
    h.write();
    h.queue({1, 2});
    // Row 2 holds roll call 2, so only that entry is foreign; the message must name it with its
    // Congress and leave out roll call 1.
    gRollCallTable[2].congress = 104; // queued from the 104th House
    NullProgress none;
    const QString name = h.file("mixed.prn");
    try {
        ExportRollCall(name, 105, 4, true, none);
        ADD_FAILURE() << "a mixed queue was exported";
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains("#2 (Congress 104)")) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("#1 (")) << e.message().toStdString();
    }
    // The refusal has to come before any output is created, as the same name is exported
    // successfully just below.
    EXPECT_FALSE(QFileInfo::exists(name));
    // The roll call being shown alone is of the 105th: single mode exports it.
    EXPECT_NO_THROW(ExportRollCall(name, 105, 4, false, none));
    // A whole-queue export with nothing queued is an error, not a sheet of titles and legislators
    // without votes.
    gSelCount = 0;
    EXPECT_THROW(spreadsheet::buildExport(105, 4, true, none), DataError);
}
