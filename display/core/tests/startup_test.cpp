// The start-up without its window: screen size, version text, the preference file, the Congress
// scan and its warnings, the record generation and the directory prefixes.

#include "dataset.h"
#include "globals.h"
#include "prefs.h"
#include "samplegen.h"
#include "startup.h"
#include "testsupport.h"
#include "wholefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using testsupport::RecordingSink;
using testsupport::writeFile;

namespace {
// Compared for equality with what start-up reports, so a change of wording there must be made here
// too.
const QString kNoHouses = "There are no Houses currently present in the HOUSE subdirectory. You will not be able to "
                          "search through them.";
const QString kNoSenates = "There are no Senates currently present in the SENATE subdirectory. You will not be able to "
                           "search through them.";

// A folder with a preference file and the given legislator files.
struct Folder {
    // The folder and its files are removed when the Folder goes out of scope, so each case starts
    // empty.
    QTemporaryDir dir;
    // Ends in a slash so that relative names can be appended directly.
    QString root() const { return dir.path() + QLatin1Char('/'); }
    void prefs(const QByteArray &record = samplegen::defaultPrefsRecord()) { writeFile(root() + "tallyscope.prf", record); }
    // A single blank file is enough to make a Congress count as present: the scan finds it by its
    // name, without size files or roll calls beside it.
    void touch(const QString &relative) { writeFile(root() + relative, QByteArray(50, ' ')); }
};
} // namespace

TEST(Startup, SmallScreenBelow800Pixels) {
    // The settings are globals that outlive a test, so they are put back before anything is
    // checked.
    ResetSharedState();
    EXPECT_TRUE(startup::IsSmallScreen(799));
    EXPECT_TRUE(startup::IsSmallScreen(640));
    EXPECT_FALSE(startup::IsSmallScreen(800));
    EXPECT_FALSE(startup::IsSmallScreen(1920));
    startup::CheckScreenSize(800);
    EXPECT_FALSE(gSmallScreen);
    // The width may be fractional, and 799.5 is still below the limit; rounding it first would
    // give 800 and the wrong answer.
    startup::CheckScreenSize(799.5);
    EXPECT_TRUE(gSmallScreen);
    startup::CheckScreenSize(1280); // never set back to false
    EXPECT_TRUE(gSmallScreen);
}

TEST(Startup, VersionSuffixFromTheProgramVersion) {
    const startup::Version v = startup::ProgramVersion();
    // Checks the format from the version's own parts; the next line pins the complete text, so a
    // new version number must be entered there.
    EXPECT_EQ(startup::VersionSuffix(), QStringLiteral(" v%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(QStringLiteral("Tallyscope for Windows") + startup::VersionSuffix(), "Tallyscope for Windows v3.0.3");
}

TEST(Startup, SampleDataSetInOrder) {
    ResetSharedState();
    RecordingSink sink;
    testsupport::TestDataSet ds;
    const startup::Outcome out = startup::LoadSharedState(ds.root(), true);
    EXPECT_TRUE(out.canRun);
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
    // Encoding the loaded preferences again must give the stored bytes, which covers the whole
    // record in one comparison.
    EXPECT_EQ(gPrefs.encode(), samplegen::defaultPrefsRecord());
    EXPECT_FLOAT_EQ(gIdeoScale, 1.01773f);
    EXPECT_EQ(gHouseCount, 2);
    // The number lists are used from index 1, so the entry at gHouseCount is the last.
    EXPECT_EQ(gHouseNumbers[1], 1);
    EXPECT_EQ(gHouseNumbers[2], 103);
    EXPECT_EQ(gSenateCount, 2);
    EXPECT_EQ(gSenateNumbers[2], 103);
    EXPECT_TRUE(gUseNewData);
    const QString root = ds.root() + QLatin1Char('/');
    EXPECT_EQ(gHouseDir, root + "house/");
    EXPECT_EQ(gSenateDir, root + "senate/");
    EXPECT_EQ(gMainDir, root + "main/");
    EXPECT_EQ(gMapsDir, root + "maps/");
    EXPECT_EQ(gUserDir, root + "user/");
    // The hidden menu item decides the generation.
    startup::LoadSharedState(ds.root(), false);
    EXPECT_FALSE(gUseNewData);
}

TEST(Startup, CongressesAscendingAndTheWarnings) {
    struct Case {
        std::vector<const char *> files;
        QStringList messages;
        int houses, senates;
    };
    // File names are deliberately out of order in the first case. When both chambers are empty,
    // the House message comes before the Senate one, since the lists are compared in order.
    const std::vector<Case> cases = {
        {{"house/7.lcr", "house/103.lcr", "house/12.lcr", "senate/103s.lcr"}, {}, 3, 1},
        {{"senate/103s.lcr"}, {kNoHouses}, 0, 1},
        {{"house/103.lcr", "senate/103.lcr"}, {kNoSenates}, 1, 0}, // a Senate file needs the "s"
        {{}, {kNoHouses, kNoSenates}, 0, 0},
    };
    for (const Case &c : cases) {
        ResetSharedState();
        RecordingSink sink;
        Folder f;
        f.prefs();
        for (const char *file : c.files)
            f.touch(QLatin1String(file));
        // An empty chamber gives a message but does not stop the program, so canRun stays true
        // even with no Congress at all.
        const startup::Outcome out = startup::LoadSharedState(f.root(), true);
        EXPECT_TRUE(out.canRun);
        EXPECT_EQ(sink.texts(), c.messages);
        for (const auto &m : sink.messages)
            EXPECT_EQ(m.kind, "error");
        EXPECT_EQ(gHouseCount, c.houses);
        EXPECT_EQ(gSenateCount, c.senates);
        EXPECT_EQ(gHouseDir, f.root() + "house/") << "start-up goes on after the warnings";
    }
    ResetSharedState();
    RecordingSink sink;
    Folder f;
    f.prefs();
    for (const char *file : {"house/7.lcr", "house/103.lcr", "house/12.lcr"})
        f.touch(QLatin1String(file));
    startup::LoadSharedState(f.root(), true);
    // The order is numeric. Sorted as text, the names would come out as 103, 12, 7.
    EXPECT_EQ(gHouseNumbers[1], 7);
    EXPECT_EQ(gHouseNumbers[2], 12);
    EXPECT_EQ(gHouseNumbers[3], 103);
}

TEST(Startup, ADataSetOfTheOlderGenerationIsNamedSo) {
    ResetSharedState();
    RecordingSink sink;
    samplegen::Options o = samplegen::smallOptions();
    o.newGeneration = false;
    testsupport::TestDataSet ds(o);
    const startup::Outcome out = startup::LoadSharedState(ds.root(), true);
    EXPECT_TRUE(out.canRun);
    // The set has files for two Congresses in both chambers, yet one message is expected for the
    // whole set, naming the first House file as its example.
    ASSERT_EQ(sink.messages.size(), 1u) << sink.texts().join('|').toStdString();
    EXPECT_EQ(sink.messages[0].kind, "error");
    // Its generation, the files that show it, and what the program reads instead.
    const QString &text = sink.messages[0].text;
    EXPECT_TRUE(text.startsWith("The data set is of the older record generation: \"" + ds.root() + "/house/1.lcr\" holds "))
        << text.toStdString();
    // Works without applyPrefixes because LoadSharedState has already set the directory prefixes
    // to this set.
    const dataset::CongressSize size = dataset::readCongressSize(1, true);
    EXPECT_TRUE(text.contains(QStringLiteral("\" holds %1 legislator records of 50 bytes").arg(size.legislators)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("house/1.rif\" %1 roll-call records of 110 bytes").arg(size.rollCalls)))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Tallyscope reads data sets of the newer generation (legislator records of 62 bytes, "
                              "roll-call records of 136 bytes)"))
        << text.toStdString();
    // The same set read as the older generation (the hidden switch off) is no fault.
    ResetSharedState();
    // The sink still holds the message from the first load, which would make the emptiness check
    // below fail.
    sink.messages.clear();
    startup::LoadSharedState(ds.root(), false);
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
}

TEST(Startup, MoreThan250CongressesAreCutWithAMessage) {
    ResetSharedState();
    RecordingSink sink;
    Folder f;
    f.prefs();
    // Two more than the limit of 250, so the message must report 2 left out.
    for (int n = 1; n <= 252; ++n)
        f.touch(QStringLiteral("house/%1.lcr").arg(n));
    // Without a Senate file the warning about missing Senates would be reported too, and the count
    // of one message would not hold.
    f.touch("senate/1s.lcr");
    startup::LoadSharedState(f.root(), true);
    EXPECT_EQ(gHouseCount, 250);
    // Entry 250 being Congress 250 shows that the highest numbers, 251 and 252, were the ones
    // dropped.
    EXPECT_EQ(gHouseNumbers[250], 250);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains("Only the 250 with the lowest numbers can be searched; 2 were left out"))
        << sink.messages[0].text.toStdString();
}

TEST(Startup, MissingOrShortPreferenceFileEndsTheProgram) {
    // The first pass has no preference file, the second one of 269 bytes where a record needs 270.
    // Both must end the start-up, with different messages.
    for (bool present : {false, true}) {
        ResetSharedState();
        RecordingSink sink;
        Folder f;
        // A House file is present so that the zero gHouseCount below proves the scan did not run,
        // and not merely that it found nothing.
        f.touch("house/1.lcr");
        if (present)
            f.prefs(QByteArray(269, 'x')); // one byte short of a record
        const startup::Outcome out = startup::LoadSharedState(f.root(), true);
        EXPECT_FALSE(out.canRun);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].kind, "error");
        // absolutePath has no trailing slash, whereas root() does, so the expected text is built
        // from this form.
        const QString shown = QDir(f.root()).absolutePath();
        if (!present)
            EXPECT_EQ(sink.messages[0].text, "The 'tallyscope.prf' file is not in the Tallyscope program directory. Place "
                                             "it there. Current directory: " + shown);
        else
        {
            EXPECT_TRUE(sink.messages[0].text.startsWith("The 'tallyscope.prf' file in the Tallyscope program directory "
                                                         "cannot be used ("))
                << sink.messages[0].text.toStdString();
            // The reason in parentheses does not end the sentence before the parenthesis closes.
            EXPECT_FALSE(sink.messages[0].text.contains(".)")) << sink.messages[0].text.toStdString();
            EXPECT_TRUE(sink.messages[0].text.contains("). Replace it with a good copy. Current directory: " + shown))
                << sink.messages[0].text.toStdString();
        }
        // Nothing after the preferences ran.
        EXPECT_EQ(gHouseCount, 0);
        EXPECT_TRUE(gHouseDir.isEmpty());
        // Still the value left by the reset, so the scale was not set either.
        EXPECT_EQ(gIdeoScale, 0.0f);
    }
}

TEST(Startup, DataRootIsTheCurrentDirectoryByDefault) {
    // An empty root means the current directory: the preference path is then a bare relative name,
    // while the path for display is spelled out in full.
    startup::setDataRoot(QString());
    EXPECT_EQ(startup::prefsPath(), "tallyscope.prf");
    EXPECT_EQ(startup::dataRootDisplayPath(), QDir::currentPath());
    // Given without a trailing slash, which prefsPath must supply. The folder need not exist, as
    // only the path text is built.
    startup::setDataRoot("/data/tally");
    EXPECT_EQ(startup::prefsPath(), "/data/tally/tallyscope.prf");
    // The root is shared state, so it is put back for the tests that follow.
    startup::setDataRoot(QString());
}

TEST(WholeFile, PreferencesKeepTheBytesAfterRecordOne) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/tallyscope.prf";
    const QByteArray record = samplegen::defaultPrefsRecord();
    // The record is 270 bytes and the extra text 8. Writing the preferences must replace the first
    // 270 and carry the rest over, so the file neither shrinks nor grows.
    writeFile(path, record + "TRAILING");
    PrefsRecord p = PrefsRecord::decode(record);
    // One field is changed so that the file read back shows the new record was written and the old
    // one not simply left in place.
    p.YeaColor = 12;
    QString error;
    ASSERT_TRUE(prefs::writeFile(path, p, &error)) << error.toStdString();
    const QByteArray after = testsupport::readFile(path);
    EXPECT_EQ(after.size(), 270 + 8);
    EXPECT_TRUE(after.endsWith("TRAILING"));
    EXPECT_EQ(PrefsRecord::decode(after.left(270)).YeaColor, 12);
    // A folder that does not exist cannot take the file; the error says why.
    EXPECT_FALSE(WriteWholeFile(dir.path() + "/no/such/folder/x", "abc", &error));
    EXPECT_FALSE(error.isEmpty());
}
