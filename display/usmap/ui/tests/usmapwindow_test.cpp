// The geographic map window on a small sample set: the mode of each chamber and Congress, the
// load and its roll-call line, navigation and its enabled states, Jump, the companion windows,
// attachments, the GIS layout and unloading.
#include "usmapfixture.h"

#include "codepage.h"
#include "core/ui/dialogs.h"
#include "oledate.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace usmapui;

namespace {
// The toolbar flags run first, previous, next, last, but the menu flags run previous, next, first,
// last. The tests fill this struct by position, so the order is part of each expectation: {false,
// false, true, true, false, true, true, true} is the first of several entries, where both ways
// back are off and the menu's First and Last stay on.
struct NavState {
    bool first, previous, next, last; // toolbar buttons
    bool mnuPrevious, mnuNext, mnuFirst, mnuLast;
    bool operator==(const NavState &o) const {
        return first == o.first && previous == o.previous && next == o.next && last == o.last &&
               mnuPrevious == o.mnuPrevious && mnuNext == o.mnuNext && mnuFirst == o.mnuFirst && mnuLast == o.mnuLast;
    }
};
// The values must stand in the order of the NavState fields. All eight are bool, so a swapped pair
// would still compile and only show up as a misleading test result.
NavState navState(frmUSMap *w) {
    return {w->toolbarButton("First")->isEnabled(), w->toolbarButton("Previous")->isEnabled(),
            w->toolbarButton("Next")->isEnabled(),  w->toolbarButton("Last")->isEnabled(),
            w->mnuPrevious->isEnabled(),            w->mnuNext->isEnabled(),
            w->mnuFirst->isEnabled(),               w->mnuLast->isEnabled()};
}
// GoogleTest finds this operator through the namespace of NavState and uses it when EXPECT_EQ
// fails. Flags print as 0 and 1, toolbar first, so the state on the first of three entries reads
// "0011 0111".
std::ostream &operator<<(std::ostream &o, const NavState &n) {
    return o << n.first << n.previous << n.next << n.last << " " << n.mnuPrevious << n.mnuNext << n.mnuFirst << n.mnuLast;
}

// The attachment viewer, recording what it is asked to open.
struct RecordingAttachments : neighbours::Attachments {
    void openTextAttachment(int congress, bool isHouse, int kind, int rollCall) override {
        record("text", congress, isHouse, kind, rollCall);
    }
    void openAudioAttachment(int congress, bool isHouse, int kind, int rollCall) override {
        record("audio", congress, isHouse, kind, rollCall);
    }
    void openPictureAttachment(int congress, bool isHouse, int kind, int rollCall) override {
        record("picture", congress, isHouse, kind, rollCall);
    }
    // Builds one line per request, so a test can compare kind of file, Congress, chamber and roll
    // call in a single list comparison. A call for text on roll call 9 of the 102nd House with
    // kind 2 gives "text 102 House kind 2 roll call 9". Each arg() fills the lowest placeholder
    // left, so the chain must keep the order of the numbers.
    void record(const char *what, int congress, bool isHouse, int kind, int rollCall) {
        calls << QStringLiteral("%1 %2 %3 kind %4 roll call %5")
                     .arg(QLatin1String(what)).arg(congress).arg(isHouse ? "House" : "Senate").arg(kind).arg(rollCall);
    }
    QStringList calls;
};

// Takes a queue position counted from 1, as gCurSel is, not a table row. gSelRowIndex turns the
// position into the row of gRollCallTable, and the stored bytes are decoded to Unicode so that
// they compare with a window title.
QString description(int position) {
    return codepage::toUnicode(gRollCallTable[gSelRowIndex[position]].description);
}
} // namespace

TEST(USMapWindow, ModeByTheCongressOfTheRollCallShown) {
    struct Case {
        int congress;
        bool isHouse;
        int staleCongress; // what another window left in gCongress
        bool gis;
    };
    // The expected mode depends on chamber as well as Congress: the 1st and 102nd House are
    // self-drawn, the 103rd House and both Senate cases are GIS. Several stale values point to the
    // opposite mode. With {102, true, 103, false}, a window that trusted gCongress would open as
    // GIS and fail.
    const Case cases[] = {
        {1, true, 0, false},    {102, true, 0, false}, {103, true, 0, true}, {103, false, 0, true},
        {102, true, 103, false}, {1, true, 105, false}, {103, true, 1, true}, {1, false, 1, true},
    };
    for (const Case &c : cases) {
        Session s;
        gIsHouse = c.isHouse;
        s.queue(c.congress, {3, 4});
        // Written after queueing and right before start(), so the stale number is what the window
        // meets when it loads. The check below that gCongress equals c.congress then shows that
        // loading replaced it.
        gCongress = static_cast<int16_t>(c.staleCongress);
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        const std::string what = std::to_string(c.congress) + (c.isHouse ? " House" : " Senate") + " after " +
                                 std::to_string(c.staleCongress);
        EXPECT_TRUE(s.sink.messages.empty()) << what << ": " << s.sink.texts().join("|").toStdString();
        EXPECT_EQ(w->gisMode(), c.gis) << what;
        EXPECT_TRUE(gUSMapLoaded);
        // isVisibleTo() asks whether the child would show if the window did, so the result does
        // not depend on the window itself being on screen. Exactly one of the two map surfaces may
        // pass in each mode.
        EXPECT_EQ(w->mapUS->isVisibleTo(w), c.gis) << what;
        EXPECT_EQ(w->picUSMap->isVisibleTo(w), !c.gis) << what;
        EXPECT_EQ(w->cmbInfo->isVisibleTo(w), c.gis) << what;
        EXPECT_EQ(w->mnuLabels->isEnabled(), c.gis) << what;
        EXPECT_EQ(gCongress, c.congress) << what;
        EXPECT_EQ(w->windowTitle(), "US Map Display - " + description(1)) << what;
        if (!c.gis) {
            EXPECT_EQ(w->votes().congress, c.congress);
            EXPECT_EQ(w->view().pixelWidth, w->picUSMap->width());
            EXPECT_FALSE(w->loading());
        }
    }
}

TEST(USMapWindow, SelfDrawnLoadPaintsEachDistrictInItsMembersVote) {
    Session s;
    s.queue(102, {7});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    const GridMap &g = s.grids.at(102);
    // The first member of each district in record order gives the colour.
    std::map<std::pair<int, int>, int> expected;
    // emplace() leaves an existing key alone, so a later member with the same state and district,
    // such as a successor, does not replace the colour of the first one in the file.
    for (const usmap::MapMember &m : w->votes().members)
        expected.emplace(std::pair<int, int>{m.stateCode, m.district}, m.colour);
    // Every seeded cell needs a vote to compare with. The lookup expected[key] in the loop would
    // otherwise quietly insert colour 0 for a district without a member.
    ASSERT_EQ(expected.size(), g.seed.size());
    for (const auto &[key, seed] : g.seed)
        EXPECT_EQ(colourAt(w, seed.x(), seed.y()), paintedColour(expected[key])) << key.first << "/" << key.second;
    // The shared tables hold what the window loaded.
    EXPECT_EQ(gCongress, 102);
    EXPECT_EQ(gPlottedCount, static_cast<int>(w->votes().plotted.size()));
    EXPECT_EQ(gMapVotes.rollCall, 7);
    EXPECT_EQ(gMapPixelWidth, w->picUSMap->width());
}

TEST(USMapWindow, RollCallLineOfAHandMadeQueue) {
    Session s;
    // Fourteen queued roll calls of the 100th House; the second is roll call 23 of 5 March 1987.
    for (int p = 1; p <= 14; ++p) {
        // Only the second row gets number 23 and a March date; the others are numbered 31 and 33
        // to 44 and dated in June. A caption built from a neighbouring row would therefore differ
        // in number, date and description at once.
        RollCallRow row;
        row.congress = 100;
        row.rollCall = static_cast<int16_t>(p == 2 ? 23 : 30 + p);
        row.date = Cell::date(oledate::fromDate(p == 2 ? QDate(1987, 3, 5) : QDate(1987, 6, p)));
        row.description = "HAND-MADE ROLL CALL " + QByteArray::number(p);
        testsupport::appendToQueue(row);
    }
    frmUSMap *w = s.start(2);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    // Month and day carry no leading zero, and two spaces separate the number, the date and the
    // position. The last part is the queue position over the queue length, here 2 of 14, not the
    // roll call number.
    EXPECT_EQ(w->lblInfo->text(), QStringLiteral("House #100 Roll Call #23  3/5/1987  (2/14)"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("US Map Display - HAND-MADE ROLL CALL 2"));
    EXPECT_EQ(w->votes().rollCall, 23);
}

// Walks three entries from end to end. At the first, First and Previous are off on the toolbar; in
// the middle everything is on; at the last, Next and Last are off. The menu's First and Last stay
// enabled in all three states, unlike their toolbar buttons.
TEST(USMapWindow, NavigationStatesAndMoves) {
    Session s;
    s.queue(102, {5, 9, 12});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(navState(w), (NavState{false, false, true, true, false, true, true, true}));
    w->mnuNext_Click();
    EXPECT_EQ(gCurSel, 2);
    EXPECT_EQ(w->votes().rollCall, 9);
    EXPECT_TRUE(w->lblInfo->text().endsWith("(2/3)"));
    EXPECT_EQ(navState(w), (NavState{true, true, true, true, true, true, true, true}));
    w->mnuLast_Click();
    EXPECT_EQ(gCurSel, 3);
    EXPECT_EQ(w->votes().rollCall, 12);
    EXPECT_EQ(w->windowTitle(), "US Map Display - " + description(3));
    EXPECT_EQ(navState(w), (NavState{true, true, false, false, true, false, true, true}));
    w->mnuPrevious_Click();
    EXPECT_EQ(w->votes().rollCall, 9);
    w->mnuFirst_Click();
    EXPECT_EQ(gCurSel, 1);
    EXPECT_EQ(w->votes().rollCall, 5);
    // The toolbar runs the same commands.
    w->USToolbar_ButtonClick(QStringLiteral("Last"));
    EXPECT_EQ(gCurSel, 3);
    w->USToolbar_ButtonClick(QStringLiteral("Previous"));
    EXPECT_EQ(gCurSel, 2);
    // An unknown button key must be ignored: the position stays at 2 and, as checked below, no
    // message appears.
    w->USToolbar_ButtonClick(QStringLiteral("NoSuchKey"));
    EXPECT_EQ(gCurSel, 2);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(USMapWindow, OneQueuedRollCall) {
    Session s;
    s.queue(1, {4});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    // With a single entry all four toolbar buttons and the menu's Previous and Next are off, but
    // the menu's First and Last remain on. That is why both are run below: they must redraw entry
    // 1 without moving or complaining.
    EXPECT_EQ(navState(w), (NavState{false, false, false, false, false, false, true, true}));
    // Kept by value, so drawing again cannot change it. The comparison below covers every pixel
    // and would reveal colours left over or painted differently on a second pass.
    const QImage before = w->raster().image();
    w->mnuLast_Click();
    w->mnuFirst_Click();
    EXPECT_EQ(gCurSel, 1);
    EXPECT_EQ(w->raster().image(), before); // the same roll call drawn again
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(USMapWindow, AQueueShortenedBehindTheMap) {
    Session s;
    s.queue(102, {5, 9, 12});
    frmUSMap *w = s.start(3);
    ASSERT_NE(w, nullptr);
    // The list window removes the last two entries while the map shows the third.
    gSelCount = 1;
    // The map still stands at position 3 while the queue now holds one entry. Next would lead to
    // 4, which is brought back to the last valid position, 1, and that entry is drawn.
    w->mnuNext_Click(); // past the end: the last entry
    EXPECT_EQ(gCurSel, 1);
    EXPECT_EQ(w->votes().rollCall, 5);
    EXPECT_EQ(navState(w), (NavState{false, false, false, false, false, false, true, true}));
    EXPECT_TRUE(w->lblInfo->text().endsWith("(1/1)"));
    // An emptied queue: the message, the map as it was.
    gSelCount = 0;
    // All six commands that need a queue entry go through the same check. The sink is cleared on
    // each turn, so each command has to produce the message itself, exactly once.
    for (auto command : {&frmUSMap::mnuNext_Click, &frmUSMap::mnuPrevious_Click, &frmUSMap::mnuFirst_Click,
                         &frmUSMap::mnuLast_Click, &frmUSMap::mnuInfo_Click, &frmUSMap::mnuStatistics_Click}) {
        s.sink.messages.clear();
        (w->*command)();
        EXPECT_EQ(s.sink.texts(), QStringList{QStringLiteral("You must select at least one roll call to view.")});
    }
    EXPECT_EQ(w->votes().rollCall, 5);
}

TEST(USMapWindow, OutputsDescribeTheShownRollCallAfterTheQueueIsRefilled) {
    Session s;
    s.queue(102, {5, 9});
    frmUSMap *w = s.start(2);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->votes().rollCall, 9);
    // The modeless list window: Clear, then two other roll calls; position 2 is now #14.
    gRollCallTableCount = 0;
    gSelCount = 0;
    s.queue(102, {12, 14});
    ASSERT_EQ(gSelRollCalls[2], 14);

    // The temporary folder is removed with its files when the object goes out of scope. In both
    // outputs the text after the number is matched too, a line end in the listing and a closing
    // quote in the sheet, so #9 cannot match a longer number such as #90.
    QTemporaryDir out;
    ASSERT_TRUE(w->SaveAs(out.path() + "/map.txt")) << s.sink.texts().join("|").toStdString();
    const QByteArray listing = testsupport::readFile(out.path() + "/map.txt");
    EXPECT_TRUE(listing.contains(": Roll Call #9\r\n")) << listing.left(200).toStdString();
    EXPECT_FALSE(listing.contains("Roll Call #14"));
    ASSERT_TRUE(w->SpreadsheetTo(out.path() + "/map.prn")) << s.sink.texts().join("|").toStdString();
    const QByteArray sheet = testsupport::readFile(out.path() + "/map.prn");
    EXPECT_TRUE(sheet.contains(": Roll Call #9\"")) << sheet.left(200).toStdString();
    EXPECT_FALSE(sheet.contains("Roll Call #14"));
    EXPECT_EQ(gCurSel, 2);
}

TEST(USMapWindow, JumpOutOfRangeAndCancelled) {
    Session s;
    s.queue(102, {5, 9, 12});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    // The action on the dialog is registered before the command that shows it. Empty input stands
    // for Cancel, anything else for OK. The text box must be empty afterwards in either case, so
    // that an old entry does not greet the next Jump.
    const auto jump = [&](const QString &typed) {
        whenShown<frmJump>([typed](frmJump *j) {
            j->mtxJump->setText(typed);
            if (typed.isEmpty())
                j->btnCancel_Click();
            else
                j->btnOK_Click();
        });
        w->mnuJump_Click();
        EXPECT_TRUE(Form<frmJump>()->mtxJump->text().isEmpty()) << typed.toStdString();
    };
    const QString outOfRange = QStringLiteral("You must select a roll call within the range of selected roll calls.");
    // With three entries the valid range is 1 to 3, so 0 and 4 are the nearest values outside it.
    // The messages add up across the calls: two after these, and still two after Cancel and after
    // the valid jump to 3.
    jump(QStringLiteral("0"));
    EXPECT_EQ(s.sink.texts(), QStringList{outOfRange});
    jump(QStringLiteral("4"));
    EXPECT_EQ(s.sink.texts(), (QStringList{outOfRange, outOfRange}));
    jump(QString());
    EXPECT_EQ(s.sink.messages.size(), 2u);
    EXPECT_EQ(gCurSel, 1);
    EXPECT_EQ(w->votes().rollCall, 5);
    jump(QStringLiteral("3"));
    EXPECT_EQ(gCurSel, 3);
    EXPECT_EQ(w->votes().rollCall, 12);
    EXPECT_EQ(s.sink.messages.size(), 2u);
}

TEST(USMapWindow, NextReloadsTheIdeologicalMapOnlyWhenSelfDrawn) {
    for (bool gis : {false, true}) {
        Session s;
        s.queue(gis ? 103 : 102, {5, 9, 12});
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->gisMode(), gis);
        w->mnuIdeological_Click();
        ASSERT_TRUE(FormLoaded<frmIdeological>());
        // A QPointer turns null when its window is destroyed. That tells a reload, which makes a
        // new window, from an update of the old one, which a plain pointer could not do.
        const QPointer<frmIdeological> before = Form<frmIdeological>();
        w->mnuNext_Click();
        settle();
        ASSERT_TRUE(FormLoaded<frmIdeological>());
        EXPECT_EQ(before.isNull(), !gis) << (gis ? "GIS" : "self-drawn"); // reloaded: a new window
        // The GIS map leaves the companion alone, so it still describes roll call 5 from position
        // 1. The self-drawn map replaces it with one for roll call 9 at position 2.
        EXPECT_EQ(Form<frmIdeological>()->header().rollCall, gis ? 5 : 9);
        // First, Last and Jump leave it as it is.
        const QPointer<frmIdeological> now = Form<frmIdeological>();
        w->mnuLast_Click();
        w->mnuFirst_Click();
        w->JumpTo(2);
        settle();
        EXPECT_FALSE(now.isNull());
        EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    }
}

TEST(USMapWindow, AStepIntoTheOtherModeReopensTheWindowThere) {
    Session s;
    s.queue(102, {5});
    s.queue(103, {8});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->gisMode());
    // Changing between the modes destroys this window and opens another, so w must not be used
    // after the step. The test goes on through Form<frmUSMap>(), which gives the window now
    // loaded.
    const QPointer<frmUSMap> first = w;
    w->mnuNext_Click();
    settle();
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(FormLoaded<frmUSMap>());
    EXPECT_TRUE(Form<frmUSMap>()->gisMode());
    EXPECT_EQ(gCurSel, 2);
    EXPECT_EQ(gCongress, 103);
    Form<frmUSMap>()->mnuPrevious_Click();
    settle();
    ASSERT_TRUE(FormLoaded<frmUSMap>());
    EXPECT_FALSE(Form<frmUSMap>()->gisMode());
    EXPECT_EQ(Form<frmUSMap>()->votes().rollCall, 5);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(USMapWindow, CaptionsWithAndWithoutImportedData) {
    Session s;
    s.queue(102, {5, 9});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "US Map Display - " + description(1));
    // Taken at position 1. Next does move to position 2 below, yet with imported data shown the
    // line keeps this text; the redraw after the import ends then shows the title of position 2.
    const QString line = w->lblInfo->text();
    // Imported data shown (no rows): the caption names the data; the roll-call line stays.
    gImportActive = true;
    gImportIsHouse = true;
    gImportTitle = QStringLiteral("Median income");
    w->mnuNext_Click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("US Map Display - Median income"));
    EXPECT_EQ(w->lblInfo->text(), line);
    EXPECT_EQ(gPlottedCount, 0); // the import fill lists the members with a line only
    gImportActive = false;
    w->mnuRedraw_Click();
    EXPECT_EQ(w->windowTitle(), "US Map Display - " + description(2));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(USMapWindow, AttachmentMenusFollowTheFilesOfTheRollCall) {
    for (int congress : {102, 103}) {
        Session s;
        s.queue(congress, {5, 9});
        // Roll call 5 gets only a sound file and roll call 9 only a text file, both in place
        // before the window loads. Audio and Picture are enabled only when their file exists. Text
        // is enabled either way, and its tick alone tells whether there is a file.
        testsupport::writeFile(dataset::rollCallFile(congress, 5, true, QStringLiteral(".wav")), "RIFF");
        testsupport::writeFile(dataset::rollCallFile(congress, 9, true, QStringLiteral(".txt")), "notes");
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->mnuAudio->isEnabled()) << congress;
        EXPECT_TRUE(w->mnuAudio->isChecked());
        EXPECT_FALSE(w->mnuPicture->isEnabled());
        EXPECT_FALSE(w->mnuPicture->isChecked());
        EXPECT_TRUE(w->mnuText->isEnabled());
        EXPECT_FALSE(w->mnuText->isChecked());
        w->mnuNext_Click();
        EXPECT_FALSE(w->mnuAudio->isEnabled()) << congress;
        EXPECT_TRUE(w->mnuText->isEnabled());
        EXPECT_TRUE(w->mnuText->isChecked());
        // The viewer opens the attachments of the roll call shown, whatever Congress another
        // window left behind.
        RecordingAttachments viewer;
        // Only the address is handed over, and the viewer is a local object. It must be taken out
        // again before the loop body ends, or the setting would point to a destroyed object.
        neighbours::setAttachments(&viewer);
        gCongress = 1;
        w->mnuText_Click();
        w->mnuAudio_Click();
        // The direct call goes past the disabled menu item, so the picture request is recorded
        // although roll call 9 has no picture file.
        w->mnuPicture_Click();
        neighbours::setAttachments(nullptr);
        const QString opened = QStringLiteral(" %1 House kind 2 roll call 9").arg(congress);
        EXPECT_EQ(viewer.calls, (QStringList{"text" + opened, "audio" + opened, "picture" + opened}));
        EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    }
}

TEST(USMapWindow, GisMapFollowsTheWindowSize) {
    Session s;
    s.queue(103, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->gisMode());
    EXPECT_FALSE(w->loading());
    EXPECT_FALSE(w->mnuRedraw->isEnabled());
    EXPECT_FALSE(w->mnuCenter->isEnabled());
    for (const QSize size : {QSize(700, 560), QSize(900, 700)}) {
        w->resize(size);
        settle();
        // Read after settling, since resizing may lay out the toolbar anew. QRect::bottom() is the
        // last row inside the bar, so the expected top adds 1: a bar from row 0 with height 30 has
        // bottom 29, and the first free row is 30.
        const QRect bar = w->USToolbar->geometry();
        const QSize frame = w->frameGeometry().size();
        // 25 twips from the left and below the toolbar, 175 twips narrower and 1175 lower.
        EXPECT_EQ(w->mapUS->geometry(),
                  QRect(dialogs::Twips(25), bar.bottom() + 1 + dialogs::Twips(25), frame.width() - dialogs::Twips(175),
                        frame.height() - dialogs::Twips(1175)))
            << size.width() << "x" << size.height();
    }
}

TEST(USMapWindow, ResizingRedrawsTheVotesAtTheNewSize) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    w->resize(w->width() + 100, w->height() + 60);
    settle();
    // The view, the raster and the widget have to agree on the size. Comparing with the widget
    // instead of fixed numbers keeps the check independent of the space the toolbar and the other
    // controls take.
    EXPECT_EQ(w->view().pixelWidth, w->picUSMap->width());
    EXPECT_EQ(w->view().pixelHeight, w->picUSMap->height());
    EXPECT_EQ(w->raster().image().size(), w->picUSMap->size());
    const QPoint seed = s.grids.at(102).seed.begin()->second;
    EXPECT_NE(colourAt(w, seed.x(), seed.y()), 0xFFFFFFu); // painted, not a blank surface
}

TEST(USMapWindow, UnloadInCrossTabModeEndsIt) {
    Session s;
    frmViewCalls *list = Form<frmViewCalls>(); // a new list window starts with an empty queue
    s.queue(102, {5, 9});
    // The menu tick and the global flag are both set here, so that the end of the test can show
    // that Done clears both.
    list->mnuCrossTab->setChecked(true);
    gCrossTabMode = true;
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->mnuCrossStat->isEnabled());
    EXPECT_TRUE(w->votes().crossTab);
    w->mnuStatistics_Click();
    ASSERT_TRUE(FormLoaded<frmStatistics>());
    // Reloading for the list window's Start keeps the mode for the load that follows.
    s.geographic.close();
    settle();
    EXPECT_TRUE(gCrossTabMode);
    EXPECT_FALSE(FormLoaded<frmStatistics>());
    w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->votes().crossTab);
    // Done ends it.
    w->USToolbar_ButtonClick(QStringLiteral("Done"));
    settle();
    EXPECT_FALSE(FormLoaded<frmUSMap>());
    EXPECT_FALSE(gCrossTabMode);
    EXPECT_FALSE(list->mnuCrossTab->isChecked());
    EXPECT_TRUE(gUSMapLoaded); // left set: the list window clears it
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

// Two queued roll calls give a cross-tabulation in the test above; one is not enough for it. The
// map then falls back to plain votes without a message, even with the mode switched on.
TEST(USMapWindow, CrossTabWithOneQueuedRollCallDrawsPlainVotes) {
    Session s;
    s.queue(102, {5});
    gCrossTabMode = true;
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->votes().crossTab);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(USMapWindow, InformationAndStatisticsOfTheRollCallAtTheQueuePosition) {
    Session s;
    s.queue(102, {5, 9});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    // Neither stale value may reach the information window. Its tallies are compared with the
    // record of roll call 5 read straight from the file of the 102nd House.
    gCongress = 1; // another window drew another Congress meanwhile
    gLegislatorCount = 3;
    w->mnuInfo_Click();
    ASSERT_TRUE(FormLoaded<frmInfo>());
    frmInfo *info = Form<frmInfo>();
    const RollCallRec rec = dataset::readRollCall(102, true, 5, gUseNewData);
    EXPECT_EQ(info->lblYea->text(), QString::number(rec.yeaTally));
    EXPECT_EQ(info->lblNay->text(), QString::number(rec.nayTally));
    EXPECT_EQ(info->lblInfo->text(), QString::number(rec.naCount));
    EXPECT_TRUE(info->isVisible());

    // Set again so that the statistics command also meets a stale Congress, whatever the
    // information command left there.
    gCongress = 1;
    w->mnuStatistics_Click();
    ASSERT_TRUE(FormLoaded<frmStatistics>());
    EXPECT_TRUE(Form<frmStatistics>()->describes(102, 5));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    // Next leaves both as they are; unloading the map closes the statistics only.
    w->mnuNext_Click();
    EXPECT_TRUE(Form<frmStatistics>()->describes(102, 5));
    w->Form_Unload();
    settle();
    EXPECT_FALSE(FormLoaded<frmStatistics>());
    EXPECT_TRUE(FormLoaded<frmInfo>());
}

TEST(USMapWindow, InformationListsTheMembersWithoutCoordinates) {
    Session s;
    s.queue(102, {5});
    // Members 2 and 7 lose their coordinates (file offsets 18 to 25).
    const QString lcr = dataset::congressFile(102, true, QStringLiteral(".lcr"));
    QByteArray bytes = testsupport::readFile(lcr);
    // Records count from 1, so member 2 starts one record length into the file. The two
    // coordinates are four-byte floats, which makes eight bytes at offset 18. Replacing eight by
    // eight keeps the later records in place, and zero bytes read back as 0.0f.
    for (int record : {2, 7})
        bytes.replace((record - 1) * LegislatorRecordLength(gUseNewData) + 18, 8, QByteArray(8, '\0'));
    testsupport::writeFile(lcr, bytes);
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    std::vector<QByteArray> expected;
    for (const LegislatorRec &l : dataset::readLegislators(102, true, dataset::readCongressSize(102, true).legislators, gUseNewData))
        if (l.coord1 == 0.0f && l.coord2 == 0.0f)
            expected.push_back(l.name);
    // At least 2, not exactly 2, because the sample file may hold other members without
    // coordinates. The expected list is read back from the file for the same reason.
    ASSERT_GE(expected.size(), 2u);
    ASSERT_EQ(w->votes().notShown.size(), expected.size());
    w->mnuInfo_Click();
    ASSERT_TRUE(FormLoaded<frmInfo>());
    const QString shown = Form<frmInfo>()->lblCol1->text() + Form<frmInfo>()->lblCol2->text();
    for (const QByteArray &name : expected)
        EXPECT_TRUE(shown.contains(codepage::toUnicode(trimmedText(name)))) << name.toStdString();
}

TEST(USMapWindow, BothMapsPlacedBesideEachOther) {
    Session s;
    // The list window has to exist before anything is queued, because creating it empties the
    // queue.
    frmViewCalls *list = Form<frmViewCalls>();
    s.queue(102, {5, 9});
    list->mnuDouble_Click();
    list->mnuUS_Click();
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->pos(), screen.topLeft());
    ASSERT_TRUE(FormLoaded<frmIdeological>());
    frmIdeological *id = Form<frmIdeological>();
    EXPECT_EQ(id->frameGeometry().bottomRight(), screen.bottomRight());
    EXPECT_EQ(id->header().rollCall, 5);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

namespace {
// Where each ideological map window was when it was shown.
class IdeologicalMapShown : public QObject {
public:
    // Installed on the application because the window to watch does not exist yet, and a reload
    // makes another one. The filter sees the events of every object, so it picks out Show events
    // by object name.
    IdeologicalMapShown() { qApp->installEventFilter(this); }
    ~IdeologicalMapShown() override { qApp->removeEventFilter(this); }
    QList<QRect> frames;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmIdeological"))
            frames << static_cast<QWidget *>(o)->frameGeometry();
        // Returning false passes the event on, so watching does not change how the windows behave.
        return false;
    }
};
} // namespace

// With the geographic map as the main view the ideological map takes the bottom right corner and
// keeps it, also when a step on the geographic map loads it again or it is resized, instead of
// being centred over the geographic map.
TEST(WindowPlacement, TheIdeologicalMapKeepsTheBottomRightBesideTheMainGeographicMap) {
    Session s;
    frmViewCalls *list = Form<frmViewCalls>();
    s.queue(102, {5, 9});
    list->mnuDouble_Click();
    list->mnuUS_Click();
    // Must exist before start(), or the first showing of the ideological map would go unrecorded.
    IdeologicalMapShown shown;
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(FormLoaded<frmIdeological>());
    settle();
    EXPECT_EQ(Form<frmIdeological>()->frameGeometry().bottomRight(), area.bottomRight());

    w->mnuNext_Click(); // the self-drawn map loads the ideological map again with the new roll call
    settle();
    ASSERT_TRUE(FormLoaded<frmIdeological>());
    frmIdeological *id = Form<frmIdeological>();
    EXPECT_EQ(id->header().rollCall, 9);
    EXPECT_EQ(id->frameGeometry().bottomRight(), area.bottomRight()) << "after Next";
    const QPoint placed = id->frameGeometry().topLeft();
    // Made smaller by 100 and 80, the window must keep its top left corner, so its bottom right
    // now lies away from the screen corner. That is why the top left is compared here.
    id->resize(id->width() - 100, id->height() - 80);
    settle();
    EXPECT_EQ(id->frameGeometry().topLeft(), placed) << "a resize draws it again where it is";
    // Each load showed it at the corner (give or take the frame, unknown before it is shown), never
    // first in the middle of the screen.
    ASSERT_EQ(shown.frames.size(), 2);
    for (const QRect &f : shown.frames) {
        // manhattanLength() adds the distances across and down: 8 and 31 pixels make 39 and pass,
        // 10 and 31 make 41 and fail.
        const QPoint corner = area.bottomRight() - f.bottomRight();
        EXPECT_LE(corner.manhattanLength(), 40) << f.x() << "," << f.y();
    }
    EXPECT_EQ(w->frameGeometry().topLeft(), area.topLeft());

    // A step on the ideological map loads the geographic map again: back at the top left, not
    // onto the ideological map at the bottom right.
    id->mnuPrevious_Click();
    settle();
    ASSERT_TRUE(FormLoaded<frmUSMap>());
    EXPECT_EQ(Form<frmUSMap>()->votes().rollCall, 5);
    EXPECT_EQ(Form<frmUSMap>()->frameGeometry().topLeft(), area.topLeft()) << "after a step on the ideological map";
    EXPECT_EQ(id->frameGeometry().bottomRight(), area.bottomRight());
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(USMapWindow, AWarningWhileLoadingLeavesTheMapInFront) {
    // Opened from another window, the map warns of a short district file; the box gives the
    // focus back to that window when it closes, and the map must not stay hidden behind it.
    Session s;
    s.queue(102, {5});
    const QString cds = dataset::congressFile(102, true, QStringLiteral(".cds"));
    QByteArray bytes = testsupport::readFile(cds);
    bytes.chop(2 * usmap::kMapPointLength);
    testsupport::writeFile(cds, bytes);
    QWidget opener;
    opener.setWindowTitle(QStringLiteral("opener"));
    opener.show();
    opener.activateWindow();
    // The opener has to be active before the map loads; otherwise the last check could pass
    // without the focus ever having moved away and back.
    ASSERT_EQ(activeWindowAfterSettling(), &opener);
    // Created after the opener it refers to, and so destroyed before it. The warning is counted in
    // this sink, not in the session's.
    FocusReturningSink boxes(&opener);
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.contains("102.cds")) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(activeWindowAfterSettling(), w);
}

TEST(USMapWindow, MissingAndShortMapFilesAreReported) {
    {
        Session s;
        s.queue(102, {5});
        // With the index file gone the window still opens, and a single message wraps the error
        // text that names the file. The votes stay at Congress 0, as if nothing had been loaded.
        QFile::remove(dataset::mainFile(QStringLiteral("mapindex.dat")));
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(s.sink.messages.size(), 1u);
        EXPECT_TRUE(s.sink.messages[0].text.startsWith("An error ("));
        EXPECT_TRUE(s.sink.messages[0].text.contains("mapindex.dat"));
        EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while drawing the US map."));
        EXPECT_EQ(w->votes().congress, 0); // nothing half drawn is kept
    }
    {
        // A district file two records short: the map is drawn, and a warning says so once.
        Session s;
        // Two roll calls of the same Congress are queued so that Next draws again from the same
        // short file. The count of one after that step shows that the warning is not repeated.
        s.queue(102, {5, 9});
        const QString cds = dataset::congressFile(102, true, QStringLiteral(".cds"));
        QByteArray bytes = testsupport::readFile(cds);
        bytes.chop(2 * usmap::kMapPointLength);
        testsupport::writeFile(cds, bytes);
        frmUSMap *w = s.start();
        ASSERT_NE(w, nullptr);
        w->mnuNext_Click();
        ASSERT_EQ(s.sink.messages.size(), 1u);
        EXPECT_EQ(s.sink.messages[0].kind, QStringLiteral("message"));
        EXPECT_TRUE(s.sink.messages[0].text.contains("102.cds")) << s.sink.messages[0].text.toStdString();
        EXPECT_EQ(w->votes().rollCall, 9);
    }
}
