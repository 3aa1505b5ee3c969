// The development checks: the tally report (golden file), what the checks count, missing files,
// the clock, the shared sizes they must leave alone, and "List Tokens".

#include "dataerror.h"
#include "devchecks.h"
#include "globals.h"
#include "records.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using testsupport::readFile;
using testsupport::writeFile;

namespace {
// The description is padded to 60 characters and the date is fixed; just the two tallies vary
// between the tests below.
RollCallRec rollCall(int16_t yea, int16_t nay) {
    RollCallRec r;
    r.description = QByteArray(60, ' ');
    r.date = Cell::date(36000);
    r.yeaTally = yea;
    r.nayTally = nay;
    return r;
}

// A chamber with Congresses 1..3 in the size file: Congress 1 has the given legislators x roll
// calls; 2 and 3 are absent (0 and 0).
struct Chamber {
    QTemporaryDir dir;
    // Decides folder, file suffix and size file, so it must be set before any member writes: House
    // 1 is "house/1.rif", Senate 1 is "senate/1s.rif".
    bool isHouse = true;
    QString root() const { return dir.path() + QLatin1Char('/'); }
    QString dataDir() const { return root() + (isHouse ? "house/" : "senate/"); }
    QString name(int n, const char *ext) const {
        return dataDir() + QString::number(n) + (isHouse ? "" : "s") + QLatin1String(ext);
    }

    void sizes(const std::vector<std::pair<int16_t, int16_t>> &perCongress) {
        std::map<int, std::pair<int, int>> byCongress;
        // Element 0 stands for Congress 1: {{1, 1}, {2, 2}} sizes Congresses 1 and 2.
        for (size_t i = 0; i < perCongress.size(); ++i)
            byCongress[static_cast<int>(i) + 1] = perCongress[i];
        writeFile(root() + (isHouse ? "main/houses.dat" : "main/senates.dat"),
                  testsupport::congressSizes(isHouse, byCongress));
    }
    // Writes one record per roll call in the chosen generation, with the same tallies either way.
    // `votes` holds one row per legislator and one column per roll call, with no separators.
    void congress(int n, const std::vector<RollCallRec> &rcs, const QByteArray &votes, bool newGeneration = false) {
        QByteArray rif;
        for (const RollCallRec &r : rcs) {
            if (newGeneration) {
                RollCallRecNew x;
                x.description = r.description;
                x.date = r.date;
                x.yeaTally = r.yeaTally;
                x.nayTally = r.nayTally;
                rif += records::encode(x);
            } else {
                rif += records::encode(r);
            }
        }
        writeFile(name(n, ".rif"), rif);
        writeFile(name(n, ".vot"), votes);
    }
    // Creates the data folder even if no Congress is written, points the prefixes at this folder
    // and selects the generation; the checks depend on these globals, so it runs before them.
    void apply(bool newGeneration = false) {
        QDir().mkpath(dataDir());
        testsupport::pointPrefixesAt(dir.path());
        gUseNewData = newGeneration;
    }
};

// A clock that gives these milliseconds, one reading after the other.
std::function<int64_t()> clockOf(std::vector<int64_t> readings) {
    // Shared, because std::function copies its callable and the copies must advance one counter.
    // Past the end the last reading repeats; an empty list has none to repeat, so pass at least
    // one.
    auto state = std::make_shared<std::pair<std::vector<int64_t>, size_t>>(std::move(readings), 0);
    return [state]() { return state->first[std::min(state->second++, state->first.size() - 1)]; };
}
} // namespace

TEST(TallyCheck, GoldenReportWithOneMismatch) {
    for (bool newGeneration : {false, true}) {
        ResetSharedState();
        Chamber c;
        c.apply(newGeneration);
        // 3 legislators x 2 roll calls: roll call 1 counts 2-1 as recorded; roll call 2 counts 1-1
        // against a recorded 250-180.
        c.sizes({{3, 2}, {0, 0}, {0, 0}});
        // Reading down the columns: roll call 1 is 1, 6, 1, thus 2 - 1; roll call 2 is 1, 6, 9,
        // thus 1 - 1, as 9 is in neither tally.
        c.congress(1, {rollCall(2, 1), rollCall(250, 180)}, "11" "66" "19", newGeneration);
        // Unlike the 3 x 2 of the files, so that a check that overwrote the shared sizes would be
        // noticed.
        gLegislatorCount = 440;
        gRollCallCount = 1000;
        devchecks::TallyCheckOptions o;
        o.lastCongress = 3;
        // The readings lie either side of 86400000 ms, one full day; the 2400 ms between them are
        // cut to whole seconds.
        o.clockMs = clockOf({86399000, 86401400}); // 2.4 seconds
        const devchecks::TallyCheckSummary s = devchecks::RunTallyCheck(true, o);

        // The heading says 1-99 though lastCongress is 3: it does not follow the option.
        const QByteArray golden =
            "List of Mismatches between RIF and LCR files in Houses 1-99\r\n"
            "-----------------------------------------------------------\r\n"
            "\r\n"
            "Mismatch! House #1, roll call #2 has a vote tally of  250 - 180  in its RIF file and  1 - 1  tally in the LCR file.\r\n"
            "\r\n"
            "Time elapsed: 2 seconds to match roll call vote tallies.\r\n";
        EXPECT_EQ(readFile(c.root() + "house/hmatch.txt"), golden) << newGeneration;
        EXPECT_EQ(s.mismatches, 1);
        EXPECT_EQ(s.rollCallsChecked, 2);
        // Congresses 2 and 3, sized 0 and 0, count neither as checked nor as not checked.
        EXPECT_EQ(s.congressesChecked, 1);
        EXPECT_EQ(s.notChecked, 0);
        // An open display keeps its sizes.
        EXPECT_EQ(gLegislatorCount, 440);
        EXPECT_EQ(gRollCallCount, 1000);
    }
}

TEST(TallyCheck, CountsOnlyOnesAndSixes) {
    ResetSharedState();
    Chamber c;
    c.isHouse = false;
    c.apply();
    // 4 senators x 3 roll calls. Roll call 1: all "2"/"5" -> 0-0, recorded 2-2: reported.
    // Roll call 2: "2"/"5" again but recorded 0-0: agrees. Roll call 3: "1","6","0","9" -> 1-1.
    c.sizes({{4, 3}});
    c.congress(1, {rollCall(2, 2), rollCall(0, 0), rollCall(1, 1)}, "221" "556" "220" "559");
    devchecks::TallyCheckOptions o;
    o.lastCongress = 1;
    o.clockMs = clockOf({0, 0});
    // The summary pointer may be null when just the text is wanted.
    const QByteArray report = devchecks::buildTallyReport(false, nullptr, o);
    const QByteArray golden =
        "List of Mismatches between RIF and LCR files in Senates 1-99\r\n"
        "------------------------------------------------------------\r\n"
        "\r\n"
        "Mismatch! Senate #1, roll call #1 has a vote tally of  2 - 2  in its RIF file and  0 - 0  tally in the LCR file.\r\n"
        "\r\n"
        "Time elapsed: 0 seconds to match roll call vote tallies.\r\n";
    EXPECT_EQ(report, golden);
    EXPECT_EQ(devchecks::reportPath(false), c.root() + "senate/smatch.txt");
}

TEST(TallyCheck, AVoteThatIsNotADigitIsReportedNotCounted) {
    ResetSharedState();
    Chamber c;
    c.isHouse = false;
    c.apply();
    c.sizes({{4, 3}});
    // The x is byte 120 in row 4, column 3, which the message must name.
    c.congress(1, {rollCall(2, 2), rollCall(0, 0), rollCall(1, 1)}, "221" "556" "220" "55x");
    devchecks::TallyCheckOptions o;
    o.lastCongress = 1;
    o.clockMs = clockOf({0, 0});
    devchecks::TallyCheckSummary s;
    const QList<QByteArray> lines = devchecks::buildTallyReport(false, &s, o).split('\n');
    // Heading, rule, blank, message, blank, time and the empty piece after the final newline make
    // 7; splitting at the line feed leaves the carriage return on each line.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[3], "Not checked! Senate #1: The vote of legislator 4 on roll call 3 in the file \"" +
                            QFile::encodeName(c.root() + "senate/1s.vot") + "\" is not a digit (byte 120).\r");
    EXPECT_EQ(s.notChecked, 1);
    // Roll call 1 alone would be a mismatch (2 - 2 against 0 - 0), but one bad vote sets the whole
    // Congress aside.
    EXPECT_EQ(s.mismatches, 0);
}

TEST(TallyCheck, MissingFilesAreReportedNotCreated) {
    ResetSharedState();
    Chamber c;
    c.apply();
    // Congress 1 agrees; 2 has no files; 3 has a vote file one byte short.
    c.sizes({{1, 1}, {2, 2}, {2, 2}});
    c.congress(1, {rollCall(1, 0)}, "1");
    // 2 legislators x 2 roll calls need 4 vote bytes; with 3 the file must be named, not read as
    // if complete.
    c.congress(3, {rollCall(0, 0), rollCall(0, 0)}, "000");
    // Opening a missing file for writing would create it; comparing the listings exposes that.
    const QStringList before = QDir(c.dataDir()).entryList(QDir::Files);
    devchecks::TallyCheckOptions o;
    o.lastCongress = 3;
    devchecks::TallyCheckSummary s;
    const QByteArray report = devchecks::buildTallyReport(true, &s, o);
    EXPECT_EQ(QDir(c.dataDir()).entryList(QDir::Files), before) << "nothing is created";
    const QList<QByteArray> lines = report.split('\n');
    // One line more than with a single message, since two Congresses could not be checked.
    ASSERT_EQ(lines.size(), 8) << report.toStdString();
    EXPECT_TRUE(lines[3].startsWith("Not checked! House #2: ")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains("2.rif")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith("Not checked! House #3: ")) << lines[4].toStdString();
    EXPECT_TRUE(lines[4].contains("3.vot")) << lines[4].toStdString();
    EXPECT_EQ(s.notChecked, 2);
    EXPECT_EQ(s.mismatches, 0);

    // Without a size file every Congress is named, and the check still ends normally.
    QFile::remove(c.root() + "main/houses.dat");
    o.lastCongress = 2;
    const QByteArray noSizes = devchecks::buildTallyReport(true, &s, o);
    EXPECT_EQ(noSizes.count("Not checked! House #"), 2);
    EXPECT_TRUE(noSizes.contains("houses.dat"));
}

TEST(TallyCheck, ElapsedTimeIsNeverNegative) {
    ResetSharedState();
    Chamber c;
    c.apply();
    c.sizes({});
    devchecks::TallyCheckOptions o;
    // No Congress is checked, which leaves the timing alone to be tested.
    o.lastCongress = 0;
    // 1000 - 5000 gives -4000 ms, which must be reported as 0 seconds.
    o.clockMs = clockOf({5000, 1000}); // a clock set back while the check ran
    devchecks::TallyCheckSummary s;
    const QByteArray report = devchecks::buildTallyReport(true, &s, o);
    EXPECT_EQ(s.seconds, 0);
    EXPECT_TRUE(report.endsWith("\r\n\r\nTime elapsed: 0 seconds to match roll call vote tallies.\r\n"));
    // The default clock runs forward.
    devchecks::TallyCheckOptions real;
    real.lastCongress = 0;
    devchecks::buildTallyReport(true, &s, real);
    EXPECT_GE(s.seconds, 0);
}

TEST(TallyCheck, SampleDataSetHasItsMismatches) {
    ResetSharedState();
    testsupport::TestDataSet ds; // small set: Congresses 1 and 103, mismatches in Congress 1
    ds.applyPrefixes();
    for (bool isHouse : {true, false}) {
        devchecks::TallyCheckSummary s;
        devchecks::buildTallyReport(isHouse, &s);
        EXPECT_EQ(s.mismatches, ds.options().tallyMismatches) << isHouse;
        EXPECT_EQ(s.notChecked, 0) << isHouse;
        // The set also holds Congress 103, but the default options stop short of it.
        EXPECT_EQ(s.congressesChecked, 1) << isHouse;
    }
}

TEST(ListTokens, ReadsAtMost120RecordsAndNamesAMissingFile) {
    ResetSharedState();
    QTemporaryDir dir;
    gMainDir = dir.path() + "/main/";
    EXPECT_THROW(devchecks::ListTokens(), DataError);
    QByteArray tokens;
    for (int i = 0; i < 38; ++i) {
        TokenRec t;
        t.letter = "D";
        t.name = "PARTY";
        tokens += records::encode(t);
    }
    writeFile(gMainDir + "token.dat", tokens);
    EXPECT_EQ(devchecks::ListTokens(), 38);
    // The file grows from 38 to 138 records, each addition copying the first 33 bytes, one record;
    // the reader must stop at 120.
    for (int i = 0; i < 100; ++i)
        tokens += tokens.left(33);
    writeFile(gMainDir + "token.dat", tokens);
    EXPECT_EQ(devchecks::ListTokens(), 120);
}
