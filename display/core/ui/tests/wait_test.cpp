// The wait window, the message texts, ConfirmQuit, IsFormLoaded, FitComboDropWidth and window placement.

#include "core/ui/combowidth.h"
#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "messages.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <thread>

using testsupport::RecordingSink;

TEST(WaitWindow, ShowAndHide) {
    frmWait *w = Form<frmWait>();
    EXPECT_EQ(w->windowTitle(), "Tallyscope for Windows");
    EXPECT_EQ(w->pnlInfo->text(), "Please wait, loading information...");
    EXPECT_EQ(w->pnlInfo->objectName(), "pnlInfo");
    EXPECT_EQ(w->pnlWait->objectName(), "pnlWait");
    // Sets a figure and a percentage beforehand, so that the checks can tell what ShowWait resets
    // (the figure) from what it leaves alone (the percentage).
    w->pnlNum->setText("17");
    w->setPercent(40);
    ShowWait();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pnlInfo->text(), "Calculating, please wait...");
    EXPECT_EQ(w->pnlNum->text(), "");
    EXPECT_EQ(w->pnlWait->value(), 40) << "ShowWait leaves the progress as it was";
    // Fatal, because the next check dereferences the cursor.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    HideWait();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->pnlWait->value(), 0);
    // The override cursor must be gone again: it belongs to the whole application and would carry
    // over into later tests.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // HideWait hides the window without closing it, so it keeps its place in the registry and
    // still counts as loaded.
    EXPECT_TRUE(IsFormLoaded("frmWait"));
    EXPECT_FALSE(IsFormLoaded("frmwait")) << "names compare case-sensitively";
    EXPECT_FALSE(IsFormLoaded("frmUSMap"));
}

TEST(WaitWindow, AsTheProgressOfALibraryOperation) {
    // Drops a wait window left by an earlier test, so that the caption below has to create and
    // show a new one. The posted deletion is carried out at once.
    UnloadForm<frmWait>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WaitProgress progress(0); // every value shown at once
    progress.setCaption("Saving, please wait...");
    // Form returns the same instance that the progress object writes to, as there is at most one
    // wait window.
    frmWait *w = Form<frmWait>();
    EXPECT_TRUE(w->isVisible()) << "the caption shows the window";
    EXPECT_EQ(w->pnlInfo->text(), "Saving, please wait...");
    progress.setFigure("20");
    // 49.6 is rounded to 50; cutting off the fraction would give 49.
    progress.setPercent(49.6);
    EXPECT_EQ(w->pnlNum->text(), "20");
    EXPECT_EQ(w->pnlWait->value(), 50);
    // Values above 100 are held at 100.
    progress.setPercent(140);
    EXPECT_EQ(w->pnlWait->value(), 100);
    // cancelled() follows this global flag. It is cleared again at the end, or a later operation
    // in the same process would find itself cancelled.
    gCancelRequested = false;
    EXPECT_FALSE(progress.cancelled());
    gCancelRequested = true;
    EXPECT_TRUE(progress.cancelled());
    gCancelRequested = false;
    HideWait();
}

TEST(WaitWindow, PaintsAndRunsTheEventQueueAtMostOncePerInterval) {
    using namespace std::chrono_literals;
    // The interval is in milliseconds. It must be long enough for the calls up to the thousand
    // yields to finish within it, even on a slow machine.
    WaitProgress progress(300);
    progress.setCaption("Searching, please wait...");
    frmWait *w = Form<frmWait>();
    progress.setFigure("1");
    // The figure "1" has just been painted and has started the interval, so this percentage is
    // stored but not shown, and the bar stays at 0.
    progress.setPercent(10);
    EXPECT_EQ(w->pnlNum->text(), "1") << "the first figure is shown at once";
    progress.setFigure("2");
    progress.setPercent(20);
    EXPECT_EQ(w->pnlNum->text(), "1") << "not again within the interval";
    EXPECT_EQ(w->pnlWait->value(), 0) << "nor the percentage set after it";

    int ran = 0;
    // A zero timer fires only when events are processed, so the counter shows whether yield()
    // really ran the queue.
    QTimer::singleShot(0, [&] { ++ran; });
    // The first yield runs the queue although the figure was painted moments ago, so that paint
    // does not use up the queue's turn.
    progress.yield();
    EXPECT_EQ(ran, 1) << "the first yield runs the queue";
    EXPECT_EQ(w->pnlNum->text(), "2") << "and shows the values set meanwhile";
    EXPECT_EQ(w->pnlWait->value(), 20);
    // This second timer stays pending through all the yields in the loop and fires after the
    // pause, which takes the counter from 1 to 2.
    QTimer::singleShot(0, [&] { ++ran; });
    for (int i = 0; i < 1000; ++i)
        progress.yield();
    EXPECT_EQ(ran, 1) << "a thousand yields within the interval run it no more";
    // 350 ms is a little more than the interval of 300 ms.
    std::this_thread::sleep_for(350ms);
    progress.yield();
    EXPECT_EQ(ran, 2) << "once the interval has passed";
    HideWait();
}

TEST(Messages, TitlesAndTexts) {
    RecordingSink sink;
    ShowSavedMessage("a.txt");
    ShowError("Legislator not found.");
    ShowMessage("Some Title", "Some text");
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].kind, "message");
    EXPECT_EQ(sink.messages[0].title, "Tallyscope Output");
    EXPECT_EQ(sink.messages[0].text, QString("Output operation was successful. ") + QChar(13) + "File saved as a.txt");
    // The two lines are parted by a single carriage return, and the first one keeps its trailing
    // blank.
    EXPECT_EQ(sink.messages[0].text.split(QChar(13)),
              QStringList({"Output operation was successful. ", "File saved as a.txt"}));
    EXPECT_EQ(sink.messages[1].kind, "error");
    EXPECT_EQ(sink.messages[1].title, "Tallyscope Error");
    EXPECT_EQ(sink.messages[2].title, "Some Title");
    // ErrorWhile puts the reason in brackets. A single closing full stop is dropped from it, while
    // the three dots of "Loading..." stay.
    EXPECT_EQ(ErrorWhile("Disk full", "saving"), "An error (Disk full) has occurred while saving.");
    // A reader's message is a sentence of its own: its full stop does not stand before the ")".
    EXPECT_EQ(ErrorWhile("The file \"house/1.rif\" is missing.", "searching"),
              "An error (The file \"house/1.rif\" is missing) has occurred while searching.");
    EXPECT_EQ(ErrorWhile("Loading...", "saving"), "An error (Loading...) has occurred while saving.");
}

TEST(Messages, ConfirmQuit) {
    RecordingSink sink;
    // The sink answers the question in place of a user, so no dialog waits for input; ConfirmQuit
    // passes that answer on.
    sink.confirmAnswer = false;
    EXPECT_FALSE(ConfirmQuit());
    sink.confirmAnswer = true;
    EXPECT_TRUE(ConfirmQuit());
    ASSERT_EQ(sink.messages.size(), 2u);
    for (const auto &m : sink.messages) {
        EXPECT_EQ(m.kind, "confirm");
        EXPECT_EQ(m.title, "Tallyscope for Windows");
        EXPECT_EQ(m.text, "Are you sure you want to quit Tallyscope for Windows?");
    }
}

TEST(FitComboDropWidth, WidensToTheWidestEntryWithinTheScreen) {
    // The parent is declared first, so the child widgets on the stack are destroyed before it and
    // it never tries to delete them itself.
    QWidget parent;
    QLineEdit notACombo(&parent);
    // The result is false when there is nothing to measure: a widget that is no combo box, a null
    // pointer, or a list without entries.
    EXPECT_FALSE(FitComboDropWidth(&notACombo));
    EXPECT_FALSE(FitComboDropWidth(nullptr));
    QComboBox empty(&parent);
    EXPECT_FALSE(FitComboDropWidth(&empty));

    QComboBox combo(&parent);
    combo.setFixedWidth(80);
    const QString wide = "A rather long entry that does not fit into eighty pixels";
    combo.addItems({"short", wide});
    // The drop-down gets the width of the longest text in the combo's own font plus 20 pixels.
    const int needed = QFontMetrics(combo.font()).horizontalAdvance(wide) + 20;
    EXPECT_TRUE(FitComboDropWidth(&combo));
    EXPECT_EQ(ComboDropWidth(&combo), needed);
    EXPECT_EQ(combo.width(), 80) << "the box itself keeps its width";

    // Already wider than the widest entry: left as it is.
    QComboBox roomy(&parent);
    roomy.setFixedWidth(600);
    roomy.addItems({"a", "bb"});
    EXPECT_TRUE(FitComboDropWidth(&roomy));
    // A minimum width of 0 shows that the view was not touched; the 600 pixels of the box are
    // enough for "bb".
    EXPECT_EQ(roomy.view()->minimumWidth(), 0);

    // Wider than the screen: 20 pixels narrower than the screen.
    QComboBox huge(&parent);
    huge.setFixedWidth(50);
    // 2000 wide letters exceed the width of an ordinary screen, so the limit applies and not the
    // text width.
    huge.addItem(QString(2000, QLatin1Char('W')));
    EXPECT_TRUE(FitComboDropWidth(&huge));
    EXPECT_EQ(huge.view()->minimumWidth(), huge.screen()->geometry().width() - 20);
}

// Last in this file: once the loop was told to end, later loops of this process end at once.
TEST(Messages, ConfirmQuitEndsTheRunningLoop) {
    RecordingSink sink;
    QEventLoop loop;
    bool asked = false;
    // The zero timer fires once exec() is running, so the question is asked from inside the loop
    // it should end.
    QTimer::singleShot(0, [&] { asked = ConfirmQuit(); });
    // Code 7 differs from the expected 0, so a loop that had to be stopped by this timer fails the
    // test instead of hanging. With the loop as context, the timer cannot fire after the loop is
    // gone.
    QTimer::singleShot(5000, &loop, [&] { loop.exit(7); }); // a safety net, not the expected end
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_TRUE(asked);
}

// A window larger than the screen keeps its title bar and menus on the screen.
TEST(WindowPlacement, ALargeWindowFitsTheScreenAndStartsAtItsCorner) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget big;
    // Larger than the available area in both directions, so width and height must each be reduced.
    big.resize(area.width() + 300, area.height() + 200);
    dialogs::FitToScreen(&big);
    EXPECT_LT(big.width(), area.width());
    EXPECT_LT(big.height(), area.height());

    QWidget fixed; // cannot shrink: centred, but never above or left of the screen
    // Plain centring would put the left edge 150 pixels outside the area (half of the extra 300),
    // so the position has to be held at the corner.
    fixed.setMinimumSize(area.width() + 300, area.height() + 200);
    dialogs::FitToScreen(&fixed);
    EXPECT_EQ(fixed.width(), area.width() + 300);
    dialogs::CentreOnScreen(&fixed);
    EXPECT_EQ(fixed.frameGeometry().topLeft(), area.topLeft());

    QWidget small; // fits: untouched, and centred as before
    small.resize(200, 100);
    dialogs::FitToScreen(&small);
    EXPECT_EQ(small.size(), QSize(200, 100));
    dialogs::CentreOnScreen(&small);
    EXPECT_EQ(small.frameGeometry().center().x(), area.center().x());
}

// The corner placements put the window's outer edges, its frame included, on the corners of the
// available area.
TEST(WindowPlacement, CornersOfTheAvailableArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char *name;
        // Plain function pointers let one loop run the same checks on all three placements.
        void (*place)(QWidget *);
        QPoint corner;
    };
    const Case cases[] = {{"top left", dialogs::PlaceAtTopLeft, area.topLeft()},
                          {"top right", dialogs::PlaceAtTopRight, area.topRight()},
                          {"bottom right", dialogs::PlaceAtBottomRight, area.bottomRight()}};
    for (const Case &c : cases) {
        QWidget w;
        w.resize(300, 200);
        // Starts away from every corner, so a placement that does nothing cannot pass.
        w.move(area.center());
        // Shown before it is placed, because the size of the window frame is not known until the
        // window is on the screen.
        w.show();
        c.place(&w);
        QApplication::processEvents();
        const QRect frame = w.frameGeometry();
        // Picks the frame corner that matches the case. QRect's right and bottom are the last
        // pixels inside: in an 800 x 600 area at (0, 0) the bottom right is (799, 599), and a 300
        // x 200 frame there starts at (500, 400).
        const QPoint corner = c.corner == area.topLeft()    ? frame.topLeft()
                              : c.corner == area.topRight() ? frame.topRight()
                                                            : frame.bottomRight();
        EXPECT_EQ(corner, c.corner) << c.name;
        EXPECT_EQ(w.size(), QSize(300, 200)) << c.name << ": placed, not resized";
    }
}

TEST(FileDialogs, TheSaveDialogAsksBeforeReplacingAFileUnlessTheFileIsAddedTo) {
    QTemporaryDir dir;
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "replacing" : "adding");
        dialogs::FileRequest r = dialogs::SaveRequest(
            "Save Bookmarks", {"All Files (*.*)", "Bookmark Files (*.bmk)"}, "bmk", dir.path());
        r.confirmReplace = confirm;
        // Without this flag the "adding" round would pass even if no dialog had appeared, because
        // asks starts out false.
        bool seen = false;
        bool asks = false;
        QTimer poll;
        // AskFileName does not return until its dialog closes, so the timer looks for the dialog
        // from within that wait, reads its option and rejects it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible()) {
                    seen = true;
                    // Qt's option is the negative one, "do not confirm", so it is inverted to
                    // compare with confirmReplace.
                    asks = !d->testOption(QFileDialog::DontConfirmOverwrite);
                    d->reject();
                }
        });
        // Has to start before AskFileName is called; nothing else would close the dialog.
        poll.start(5);
        EXPECT_EQ(dialogs::AskFileName(nullptr, r), QString()); // cancelled
        poll.stop();
        EXPECT_TRUE(seen);
        EXPECT_EQ(asks, confirm);
    }
}
