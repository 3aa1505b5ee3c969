// The main window: the start-up as the window runs it, its menus, the commands that open
// addresses, help and the updater, quitting, the development menu and the About box.

#include "appsettings.h"
#include "browse/ui/frmBookmark.h"
#include "browse/ui/frmSelectSearch.h"
#include "core/ui/frmNewAbout.h"
#include "core/ui/frmPreferences.h"
#include "core/ui/frmTallyStartup.h"
#include "globals.h"
#include "core/ui/messagebox.h"
#include "startup.h"
#include "testsupport.h"
#include "core/ui/windowregistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using testsupport::RecordingSink;

namespace {
// Receives the addresses the program hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registers this object for each scheme, so a QDesktopServices::openUrl() on one of them calls
    // open() here instead of starting a browser or mail program. The handler is found by its name,
    // "open", so that method has to stay a slot of a Q_OBJECT class, and renaming it means
    // changing the string too.
    explicit UrlCatcher(QStringList schemes) : m_schemes(std::move(schemes)) {
        for (const QString &s : m_schemes)
            QDesktopServices::setUrlHandler(s, this, "open");
    }
    // The registration holds for the whole process, so it is taken back here; otherwise the
    // handling of these schemes would carry over from one test into the next.
    ~UrlCatcher() override {
        for (const QString &s : m_schemes)
            QDesktopServices::unsetUrlHandler(s);
    }
    QList<QUrl> urls;
public slots:
    // Runs inside the openUrl() call, so the tests can read the list as soon as a menu handler has
    // returned, without running an event loop.
    void open(const QUrl &url) { urls << url; }

private:
    // Kept so that the destructor unregisters exactly the schemes the constructor took.
    QStringList m_schemes;
};

// Gives each test a fresh sample data set and a sink for messages. The main window is not made
// here: a test calls start() when its files and answers are as it wants them, because the start-up
// runs while the window is made.
class MainWindowTest : public ::testing::Test {
protected:
    // Globals outlive a test, so they are reset first. The data root must be set before start(),
    // since the start-up looks for the preference file there.
    void SetUp() override {
        ResetSharedState();
        startup::setDataRoot(data.root());
    }
    // A test may leave the answer at Cancel, with which the main window refuses to close, so the
    // answer goes back to OK before the windows are unloaded. The data root is cleared last, when
    // the windows are gone.
    void TearDown() override {
        sink.confirmAnswer = true;
        UnloadForm<frmPreferences>();
        UnloadForm<frmTallyStartup>();
        // Deletions asked for with deleteLater() wait for an event loop, and none runs between
        // tests. Delivering them by hand keeps a window of this test from living on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        startup::setDataRoot(QString());
    }
    // The first call makes the window and runs the start-up; while the window stays loaded, later
    // calls return the same one.
    frmTallyStartup *start() { return Form<frmTallyStartup>(); }

    // Collects the message boxes as records and answers confirmations with confirmAnswer, so no
    // box waits for a user. TearDown runs before the members are destroyed, so messages raised
    // while the windows unload are still caught.
    RecordingSink sink;
    testsupport::TestDataSet data;
};

// Puts all recorded texts into the failure output, so that an unexpected message can be read there
// and not just counted.
QString errorsOf(const RecordingSink &s) { return s.texts().join(" | "); }
} // namespace

TEST_F(MainWindowTest, StartsOnTheSampleDataSet) {
    frmTallyStartup *w = start();
    EXPECT_TRUE(w->startupSucceeded());
    EXPECT_TRUE(sink.messages.empty()) << errorsOf(sink).toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Tallyscope for Windows");
    EXPECT_EQ(w->pnlTallyTitle->text(), "Tallyscope for Windows v3.0.3");
    EXPECT_EQ(w->SSPanel1->text(), "Roll Call Displays of the U.S. Congress, 1789-2000");
    EXPECT_EQ(w->objectName(), "frmTallyStartup");
    EXPECT_TRUE(IsFormLoaded("frmTallyStartup"));
    // The counts, the directory and the data flag come from the part of the start-up after the
    // preference file was found; without that file they stay at 0, empty and false, as
    // WithoutPreferenceFileTheProgramEnds checks.
    EXPECT_EQ(gHouseCount, 2);
    EXPECT_EQ(gSenateCount, 2);
    EXPECT_TRUE(gUseNewData) << "the hidden item is checked when the window is made";
    EXPECT_EQ(gHouseDir, data.root() + "/house/");
    EXPECT_FLOAT_EQ(gIdeoScale, 1.01773f);
    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of play, because the integer division drops a half: a 1280 pixel screen and a 701
    // pixel window give 579 / 2 = 289, where rounding would give 290.
    EXPECT_NEAR(w->x(), (screen.width() - w->width()) / 2, 1);
    EXPECT_NEAR(w->y(), (screen.height() - w->height()) / 2, 1);
    EXPECT_EQ(gSmallScreen, screen.width() < 800);
}

TEST_F(MainWindowTest, MenusWithTheirCaptionsKeysAndStates) {
    frmTallyStartup *w = start();
    // One row for each action under test. The name is both the expected object name and the label
    // in failure output. For a hidden row `enabled` is not compared, so the value written there
    // has no effect.
    struct Item {
        QAction *action;
        const char *name;
        const char *caption;
        QKeySequence key;
        bool visible, enabled, checked;
    };
    // The rows of the development items say visible although the menu that holds them is hidden:
    // an action keeps its own visible state, and the menu is hidden through its menuAction(). The
    // separators s1, s2 and s3 have no row; their places are checked by the order lists below.
    const std::vector<Item> items = {
        {w->mnuSearch, "mnuSearch", "Begin &Search", QKeySequence(Qt::CTRL | Qt::Key_S), true, true, false},
        {w->mnuEditPrefs, "mnuEditPrefs", "&Edit Preferences...", QKeySequence(Qt::CTRL | Qt::Key_E), true, true, false},
        {w->mnuEditBookmarks, "mnuEditBookmarks", "Edit &Bookmarks...", QKeySequence(Qt::CTRL | Qt::Key_B), true, true, false},
        {w->mnuFileSep, "mnuFileSep", "", {}, false, true, false},
        {w->mnuUpdate, "mnuUpdate", "&Update Tallyscope", {}, false, true, false},
        {w->s4, "s4", "", {}, false, true, false},
        {w->mnuNewData, "mnuNewData", "Use new Tallyscope data", {}, false, true, true},
        {w->s5, "s5", "", {}, true, true, false},
        {w->mnuExit, "mnuExit", "E&xit", QKeySequence(Qt::Key_F3), true, true, false},
        {w->mnuTallyHelp, "mnuTallyHelp", "&Help", {}, true, true, false},
        {w->mnuTallyscopeWeb, "mnuTallyscopeWeb", "&Fenmarsh Tallyscope Web Site", {}, true, true, false},
        {w->mnuBrackenfordWeb, "mnuBrackenfordWeb", "&Brackenford Tallyscope Web Site", {}, true, true, false},
        {w->mnuEmailTallyscopeList, "mnuEmailTallyscopeList", "&Email Tallyscope Mailing List", {}, true, false, false},
        {w->mnuAbout, "mnuAbout", "&About...", {}, true, true, false},
        {w->mnuListTokens, "mnuListTokens", "List Tokens", {}, true, true, false},
        {w->mnuMatches, "mnuMatches", "Check Vote Matches", {}, true, true, false},
        {w->mnuSenMatches, "mnuSenMatches", "Check Senate Matches", {}, true, true, false},
        {w->mnuPartyTest, "mnuPartyTest", "Party Test", {}, true, true, false},
        {w->mnuTokenTest, "mnuTokenTest", "Token Test", {}, true, true, false},
        {w->mnuCode, "mnuCode", "Code Test", {}, true, true, false},
    };
    for (const Item &i : items) {
        EXPECT_EQ(i.action->objectName(), i.name);
        EXPECT_EQ(i.action->text(), i.caption) << i.name;
        EXPECT_EQ(i.action->shortcut(), i.key) << i.name;
        EXPECT_EQ(i.action->isVisible(), i.visible) << i.name;
        if (i.visible) { // a hidden action is also disabled, so that its key cannot reach it
            EXPECT_EQ(i.action->isEnabled(), i.enabled) << i.name;
        }
        EXPECT_EQ(i.action->isChecked(), i.checked) << i.name;
    }
    // Order of the File menu, separators included.
    QStringList order;
    for (QAction *a : w->mnuFile->actions())
        order << a->objectName();
    // actions() returns hidden entries too, so the list fixes the places of mnuFileSep, mnuUpdate,
    // s4 and mnuNewData, which a user does not see.
    EXPECT_EQ(order, QStringList({"mnuSearch", "s1", "mnuEditPrefs", "mnuEditBookmarks", "mnuFileSep", "mnuUpdate", "s4",
                                  "mnuNewData", "s5", "mnuExit"}));
    QStringList help;
    for (QAction *a : w->mnuHelp->actions())
        help << a->objectName();
    EXPECT_EQ(help, QStringList({"mnuTallyHelp", "s2", "mnuTallyscopeWeb", "mnuBrackenfordWeb", "mnuEmailTallyscopeList",
                                 "s3", "mnuAbout"}));
    QStringList bar;
    for (QAction *a : w->menuBar()->actions())
        bar << a->text();
    // "&Development" belongs in the list for the same reason: the entry is in the menu bar, merely
    // not visible, which the next check covers.
    EXPECT_EQ(bar, QStringList({"&File", "&Help", "&Development"}));
    EXPECT_FALSE(w->mnuDevelopment->menuAction()->isVisible()) << "start-up hides the development menu";
    // The generation item only toggles its own check mark.
    w->mnuNewData->trigger();
    EXPECT_FALSE(w->mnuNewData->isChecked());
    EXPECT_TRUE(gUseNewData);
}

// The file is removed before start(), since the window looks for it while it is being made. A
// failed start-up still returns a window; callers learn of the failure from startupSucceeded() and
// not from a null pointer.
TEST_F(MainWindowTest, WithoutPreferenceFileTheProgramEnds) {
    QFile::remove(data.root() + "/tallyscope.prf");
    frmTallyStartup *w = start();
    EXPECT_FALSE(w->startupSucceeded());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, "error");
    EXPECT_EQ(sink.messages[0].text, "The 'tallyscope.prf' file is not in the Tallyscope program directory. Place it "
                                     "there. Current directory: " + QDir(data.root()).absolutePath());
    EXPECT_EQ(gHouseCount, 0);
    // The window was shown and titled before the preferences were read; nothing after them ran.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pnlTallyTitle->text(), "Tallyscope for Windows v3.0.3");
    EXPECT_TRUE(gHouseDir.isEmpty());
    EXPECT_FALSE(gUseNewData);
}

// Goes through both ways out, the menu command and the window's close, first with Cancel and then
// with OK. The growing message count shows that each way asks for itself.
TEST_F(MainWindowTest, QuitAsksFirst) {
    frmTallyStartup *w = start();
    sink.confirmAnswer = false;
    w->mnuExit_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, "confirm");
    EXPECT_EQ(sink.messages[0].title, "Tallyscope for Windows");
    EXPECT_EQ(sink.messages[0].text, "Are you sure you want to quit Tallyscope for Windows?");
    EXPECT_TRUE(FormLoaded<frmTallyStartup>());
    // Closing the window asks the same; Cancel keeps it.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(FormLoaded<frmTallyStartup>());
    EXPECT_EQ(sink.messages.size(), 2u);
    // OK ends the program: the window goes, whatever else is open.
    Form<frmPreferences>()->show();
    sink.confirmAnswer = true;
    // After this the registry no longer holds the window, so `w` must not be used again. TearDown
    // still unloads both forms, which therefore has to work for one that is already gone.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(FormLoaded<frmTallyStartup>());
    EXPECT_FALSE(IsFormLoaded("frmTallyStartup"));
}

TEST_F(MainWindowTest, AddressesGoToTheDesktopWithoutAShell) {
    frmTallyStartup *w = start();
    UrlCatcher catcher({"https", "http", "mailto"});
    w->mnuBrackenfordWeb->trigger();
    w->mnuTallyscopeWeb->trigger();
    w->mnuEmailTallyscopeList_Click(); // disabled in the menu; the handler itself still works
    ASSERT_EQ(catcher.urls.size(), 3);
    // The addresses are in the order of the calls above: the Brackenford item opens the main site
    // and the Tallyscope item the second one, the reverse of their order in the Help menu.
    EXPECT_EQ(catcher.urls[0], QUrl(appsettings::mainWebSite()));
    EXPECT_EQ(catcher.urls[1], QUrl(appsettings::secondWebSite()));
    EXPECT_EQ(catcher.urls[2].scheme(), "mailto");
    // In a mailto address QUrl holds the recipient as the path; there is no host part to compare.
    EXPECT_EQ(catcher.urls[2].path(), appsettings::mailingList());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(MainWindowTest, HelpFileAtTheWindowsContext) {
    frmTallyStartup *w = start();
    UrlCatcher catcher({"file"});
    w->mnuTallyHelp->trigger();
    ASSERT_EQ(sink.messages.size(), 1u) << "no help file yet";
    EXPECT_EQ(sink.messages[0].kind, "error");
    EXPECT_TRUE(sink.messages[0].text.startsWith("The help file \"tallyscope html help.chm\" was not found in \"" +
                                                 QDir(data.root()).absolutePath() + "\""))
        << sink.messages[0].text.toStdString();
    EXPECT_TRUE(catcher.urls.isEmpty());

    // Written only now, so that the first trigger meets a missing file and the second, from the
    // same window, finds it: the file is looked for at each use and not once at start-up.
    testsupport::writeFile(data.root() + "/tallyscope html help.chm", "ITSF");
    w->mnuTallyHelp->trigger();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toLocalFile(), QFileInfo(data.root() + "/tallyscope html help.chm").absoluteFilePath());
    // toLocalFile() leaves the fragment out, so the help context, which travels as the fragment of
    // the file address, needs this check of its own.
    EXPECT_EQ(catcher.urls[0].fragment(), QString::number(helpcontext::kMainWindow));
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(MainWindowTest, MissingUpdaterGivesAMessage) {
    frmTallyStartup *w = start();
    // The menu item is hidden, so its handler is called directly. The expected text relies on no
    // updater lying in the directory of the running test program, as applicationDirPath() names
    // that directory.
    w->mnuUpdate_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The updater \"" + QCoreApplication::applicationDirPath() +
                                         "/Update Tallyscope\" is not present beside the program, so Tallyscope cannot "
                                         "be updated from here.");
    EXPECT_TRUE(FormLoaded<frmTallyStartup>()) << "the program goes on";
}

TEST_F(MainWindowTest, BeginSearchFromMenuFlagAndKeys) {
    frmTallyStartup *w = start();
    // Each way is a label for failure output and an action. The click on the window itself aims
    // near its lower left corner: at a height of 400 the point is (10, 390).
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"menu", [w] { w->mnuSearch->trigger(); }},
        {"double-click on the flag", [w] { QTest::mouseDClick(w->imgFlag, Qt::LeftButton); }},
        {"double-click on the window", [w] { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(10, w->height() - 10)); }},
        {"a typed character", [w] { QTest::keyClick(w, Qt::Key_A); }},
    };
    for (const auto &[how, act] : ways) {
        // The dialog is hidden before each way, so that finding it visible proves this way opened
        // it. FormLoaded() is asked first because Form() would make the dialog, and the first way
        // has to do that itself.
        if (FormLoaded<frmSelectSearch>())
            Form<frmSelectSearch>()->hide();
        act();
        ASSERT_TRUE(FormLoaded<frmSelectSearch>()) << how;
        EXPECT_TRUE(Form<frmSelectSearch>()->isVisible()) << how;
        EXPECT_FALSE(Form<frmSelectSearch>()->isModal()) << how;
    }
    Form<frmSelectSearch>()->hide();
    QTest::keyClick(w, Qt::Key_Shift); // no character: no search
    EXPECT_FALSE(Form<frmSelectSearch>()->isVisible());
    // TearDown unloads just the preference and main windows, so the search dialog, and the
    // bookmark dialog below, are deleted by the test that opened them.
    delete Form<frmSelectSearch>();
    EXPECT_TRUE(sink.messages.empty()) << errorsOf(sink).toStdString();

    w->mnuEditBookmarks->trigger();
    ASSERT_TRUE(FormLoaded<frmBookmark>());
    EXPECT_TRUE(Form<frmBookmark>()->isVisible());
    EXPECT_FALSE(Form<frmBookmark>()->isModal());
    delete Form<frmBookmark>();
}

TEST_F(MainWindowTest, EditPreferencesShowsTheDialog) {
    frmTallyStartup *w = start();
    w->mnuEditPrefs->trigger();
    ASSERT_TRUE(FormLoaded<frmPreferences>());
    EXPECT_TRUE(Form<frmPreferences>()->isVisible());
    EXPECT_FALSE(Form<frmPreferences>()->isModal());
    EXPECT_TRUE(IsFormLoaded("frmPreferences"));
}

TEST_F(MainWindowTest, DevelopmentChecksWriteTheirReports) {
    frmTallyStartup *w = start();
    // The two counts are set to known values so that the end of the test can tell whether the
    // reports left them as they were. They describe the Congress the user has open, which a check
    // over other Congresses must not disturb.
    gLegislatorCount = 60;
    gRollCallCount = 80;
    w->mnuMatches->trigger();
    w->mnuSenMatches->trigger();
    w->mnuListTokens->trigger();
    w->mnuPartyTest->trigger();
    w->mnuTokenTest->trigger();
    w->mnuCode->trigger();
    EXPECT_TRUE(sink.messages.empty()) << errorsOf(sink).toStdString();
    const QByteArray house = testsupport::readFile(data.root() + "/house/hmatch.txt");
    const QByteArray senate = testsupport::readFile(data.root() + "/senate/smatch.txt");
    EXPECT_TRUE(house.startsWith("List of Mismatches between RIF and LCR files in Houses 1-99\r\n"));
    // The sample data set is made with a chosen number of wrong tallies, so the report has to name
    // exactly that many: fewer means a missed mismatch, more a false one.
    EXPECT_EQ(house.count("Mismatch! House #1, roll call #"), data.options().tallyMismatches);
    EXPECT_EQ(senate.count("Mismatch! Senate #1, roll call #"), data.options().tallyMismatches);
    EXPECT_EQ(gLegislatorCount, 60);
    EXPECT_EQ(gRollCallCount, 80);
    // A report that cannot be written is named in a message; the program goes on.
    QDir(data.root() + "/senate").removeRecursively();
    // With a plain file in the place of the folder, nothing can be created beneath that path.
    // Unlike a read-only folder, this also fails for a user with full rights.
    testsupport::writeFile(data.root() + "/senate", "a file where the folder was");
    w->mnuSenMatches->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith("An error (The file \"" + data.root() + "/senate/smatch.txt\" cannot be written"))
        << sink.messages[0].text.toStdString();
    EXPECT_TRUE(sink.messages[0].text.endsWith(") has occurred while checking vote matches."));
}

TEST_F(MainWindowTest, BackgroundRunsFromBlueToBlack) {
    frmTallyStartup *w = start();
    w->resize(600, 400);
    const QImage img = w->grab().toImage();
    // The geometry is in window coordinates, as is the grabbed image, so the menu bar above is
    // left out. The two agree pixel for pixel at a device pixel ratio of 1.
    const QRect area = w->centralWidget()->geometry();
    const QColor top = img.pixelColor(area.left() + 4, area.top());
    // bottom() is already the last row inside the rectangle, so this reads the one above it: with
    // the top at 20 and a height of 380, bottom() is 399 and row 398 is read. That row need not be
    // quite black, hence the limit of 2 for blue; an even run loses about 0.67 per row.
    const QColor bottom = img.pixelColor(area.left() + 4, area.bottom() - 1);
    EXPECT_EQ(top, QColor(0, 0, 255));
    EXPECT_EQ(bottom.red(), 0);
    EXPECT_EQ(bottom.green(), 0);
    EXPECT_LE(bottom.blue(), 2);
}

TEST_F(MainWindowTest, AboutIsModalAndClosesWithOK) {
    frmTallyStartup *w = start();
    bool seen = false;
    // Has to be set before the trigger, which does not return while the box is open. The timer
    // then fires in the box's own event loop and presses OK; if the box were not modal, `seen`
    // would stay false.
    QTimer::singleShot(50, [&] {
        if (auto *about = qobject_cast<frmNewAbout *>(QApplication::activeModalWidget())) {
            seen = true;
            about->cmdOK_Click();
        }
    });
    w->mnuAbout->trigger(); // returns when the box is closed
    EXPECT_TRUE(seen);
    // Carries out a deletion that closing the box may only have posted, before the registry is
    // asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FormLoaded<frmNewAbout>());
}

// Needs no data set and no main window, so it stands outside the fixture with a sink of its own.
TEST(AboutBox, TitleVersionReleaseDateAndSystemSummary) {
    RecordingSink sink;
    frmNewAbout *about = Form<frmNewAbout>();
    EXPECT_EQ(about->windowTitle(), "About Tallyscope for Windows");
    EXPECT_EQ(about->lblTitle->text(), "Tallyscope for Windows v3.0.3");
    EXPECT_EQ(about->SubTitle->text(), "Roll Call Displays of the US Congress, 1789-2000");
    EXPECT_EQ(about->cmdSysInfo->text(), "&System Info...");
    EXPECT_TRUE(about->isModal());
    // The release date shown is the modification time of the running program, here the test
    // program itself. It is written in the C locale whatever the user's settings are, with a
    // 12-hour clock: 14:07:09 becomes 2:07:09 PM.
    const QDateTime modified = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    EXPECT_EQ(about->lblCreateDate->text(),
              "Release Date: " + QLocale::c().toString(modified, QStringLiteral("M/d/yyyy h:mm:ss AP")));
    EXPECT_TRUE(about->lblCreateDate->text().contains(QString::number(modified.date().year())));
    about->cmdSysInfo_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, "message");
    EXPECT_EQ(sink.messages[0].title, "Tallyscope for Windows");
    EXPECT_TRUE(sink.messages[0].text.startsWith("Operating system: ")) << sink.messages[0].text.toStdString();
    EXPECT_TRUE(sink.messages[0].text.contains("Qt: " + QString::fromLatin1(qVersion())));
    about->cmdOK_Click();
    // Asked without delivering deferred deletions first, so the registry must count the box as
    // gone as soon as OK has been handled.
    EXPECT_FALSE(FormLoaded<frmNewAbout>());
}

#include "mainwindow_test.moc"
