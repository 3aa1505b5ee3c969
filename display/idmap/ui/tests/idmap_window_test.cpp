// The ideological map window on the sample data set: loading, navigation and its enabled
// states, Jump, the display filters, Info, inquiry, the outputs and Done.
#include "geodoubles.h"
#include "idmapfixture.h"

#include "browse/ui/frmViewCalls.h"

#include "idmap/ui/idmapcanvas.h"

#include "bytecursor.h"
#include "geometry.h"
#include "plotclasses.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace idmapui;

namespace {
// A snapshot by value: it does not follow the window, so a test takes a new one after each step.
// The menu's First and Last have fields of their own because they do not go grey with the toolbar
// buttons of the same name.
struct NavState {
    bool first, previous, next, last; // toolbar buttons
    bool mnuPrevious, mnuNext, mnuFirst, mnuLast;
};
// The values are matched to the fields by position, and the menu half runs Previous, Next, First,
// Last, unlike the toolbar half. A field moved in NavState must be moved here too, or the checks
// read the wrong control without a compile error.
NavState navState(frmIdeological *w) {
    return {w->toolbarButton("First")->isEnabled(), w->toolbarButton("Previous")->isEnabled(),
            w->toolbarButton("Next")->isEnabled(),  w->toolbarButton("Last")->isEnabled(),
            w->mnuPrevious->isEnabled(),            w->mnuNext->isEnabled(),
            w->mnuFirst->isEnabled(),               w->mnuLast->isEnabled()};
}
} // namespace

TEST(IdeologicalMap, LoadDrawsTheFirstQueuedRollCall) {
    Session s;
    s.queue(103, {5, 9, 12});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    EXPECT_TRUE(gIdMapLoaded);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->mnuVoters->isChecked());
    EXPECT_FALSE(w->mnuCrossStat->isEnabled());
    EXPECT_EQ(gCongress, 103);
    // The 25 characters take in the two spaces after the number, so a title for roll call 50 or 51
    // would not match.
    EXPECT_EQ(w->lblTitle2->text().left(25), QStringLiteral("House #103 Roll Call #5  "));
    EXPECT_TRUE(w->lblTitle2->text().endsWith("(1/3)"));
    EXPECT_TRUE(w->windowTitle().startsWith("Id Map - "));
    // The shared count must agree with the window's own table right after a load. The two can part
    // later, when the geographic map draws.
    EXPECT_EQ(gPlottedCount, static_cast<int>(w->plot().plotted.size()));
    EXPECT_GT(gPlottedCount, 0);
    // The map is a square of 0.89 times the height, centred across the window.
    EXPECT_EQ(w->picId->width(), w->picId->height());
    // One pixel of difference is allowed because an odd remainder cannot be halved: 101 spare
    // pixels give 50 on one side and 51 on the other.
    const int left = w->picId->x(), right = w->centralWidget()->width() - w->picId->x() - w->picId->width();
    EXPECT_LE(std::abs(left - right), 1);
    EXPECT_GT(w->cmbCodes->count(), 0);
}

TEST(IdeologicalMap, NavigationEnabledStatesAtFirstMiddleAndLast) {
    Session s;
    s.queue(103, {5, 9, 12});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    NavState n = navState(w);
    EXPECT_FALSE(n.first);
    EXPECT_FALSE(n.previous);
    EXPECT_FALSE(n.mnuPrevious);
    // At the first position the toolbar's First is disabled, yet the menu's First stays enabled,
    // as does the menu's Last at the end of the queue.
    EXPECT_TRUE(n.next && n.last && n.mnuNext && n.mnuFirst && n.mnuLast);

    // gCurSel counts from 1, so one step from the start gives 2, which is roll call 9 in the queue
    // 5, 9, 12.
    w->mnuNext_Click();
    EXPECT_EQ(gCurSel, 2);
    EXPECT_TRUE(w->lblTitle2->text().contains("Roll Call #9  "));
    n = navState(w);
    EXPECT_TRUE(n.first && n.previous && n.next && n.last && n.mnuPrevious && n.mnuNext);

    // The toolbar handler is told which button was pressed by its name, so these strings must
    // match the names the window gives its buttons.
    w->IdToolbar_ButtonClick("Last");
    EXPECT_EQ(gCurSel, 3);
    n = navState(w);
    EXPECT_TRUE(n.first && n.previous && n.mnuPrevious && n.mnuFirst && n.mnuLast);
    EXPECT_FALSE(n.next);
    EXPECT_FALSE(n.last);
    EXPECT_FALSE(n.mnuNext);

    w->mnuPrevious_Click();
    EXPECT_EQ(gCurSel, 2);
    w->mnuFirst_Click();
    EXPECT_EQ(gCurSel, 1);
    EXPECT_TRUE(s.sink.messages.empty());
}

TEST(IdeologicalMap, QueueOfOneAndAQueueThatShrank) {
    Session s;
    s.queue(103, {7});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    const NavState n = navState(w);
    // The menu's First and Last are left out of this check on purpose: the next two lines call
    // their handlers, which must leave the position at 1.
    EXPECT_FALSE(n.first || n.previous || n.next || n.last || n.mnuPrevious || n.mnuNext);
    w->mnuFirst_Click();
    w->mnuLast_Click();
    EXPECT_EQ(gCurSel, 1);

    // The list window removed roll calls while the map showed the last of five.
    s.queue(103, {8, 9, 10, 11});
    // The second queue call adds to the first, so the queue holds 1 + 4 = 5 roll calls and Last
    // lands on 5.
    w->mnuLast_Click();
    EXPECT_EQ(gCurSel, 5);
    // Only the count is lowered; gCurSel still says 5. Next must therefore bring the position back
    // to the new end, 2, and not go on to 6.
    gSelCount = 2;
    w->IdToolbar_ButtonClick("Next");
    EXPECT_EQ(gCurSel, 2); // kept inside the queue
    // With an empty queue there is no position to fall back to, so the step ends in a message.
    gSelCount = 0;
    w->IdToolbar_ButtonClick("Next");
    // value(0) gives an empty string when no message came, so a missing message fails the
    // comparison here and does not index past the end of the list.
    EXPECT_EQ(s.sink.texts().value(0), QStringLiteral("You must select at least one roll call to view."));
}

TEST(IdeologicalMap, JumpThroughTheDialog) {
    Session s;
    s.queue(103, {5, 9, 12, 20});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    // The answer to the dialog is arranged before the dialog is opened. The checks after a jump
    // read gCurSel at once, so the menu handler has to return with the dialog already answered. An
    // empty string stands for Cancel.
    auto jump = [&](const QString &typed) {
        whenShown<frmJump>([typed](frmJump *j) {
            j->mtxJump->setText(typed);
            if (typed.isEmpty())
                j->btnCancel_Click();
            else
                j->btnOK_Click();
        });
        w->mnuJump_Click();
    };
    // Any statistics window left open is dropped first, so the one that Jump must close is known
    // to have been opened here.
    UnloadForm<frmStatistics>();
    ASSERT_TRUE(frmStatistics::Open());
    jump("3");
    EXPECT_EQ(gCurSel, 3);
    EXPECT_TRUE(w->lblTitle2->text().contains("Roll Call #12"));
    EXPECT_FALSE(FormLoaded<frmStatistics>()); // Jump closes the statistics
    jump("3"); // the current position: redrawn
    EXPECT_EQ(gCurSel, 3);
    jump(""); // cancelled: nothing
    EXPECT_EQ(gCurSel, 3);
    EXPECT_TRUE(s.sink.messages.empty());
    // The queue has four entries, so 5 is just past the end: the position stays at 3 and the
    // message is the first one of the test.
    jump("5");
    EXPECT_EQ(gCurSel, 3);
    EXPECT_EQ(s.sink.texts().value(0), QStringLiteral("You must select a roll call within the range of selected roll calls."));
}

TEST(IdeologicalMap, ErrorsOnlyHidesCorrectlyClassifiedVoters) {
    Session s;
    s.queue(103, {5, 9, 12, 20, 33});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    // A roll call with classification errors.
    for (int p = 1; p <= 5 && w->plot().rawErrors == 0; ++p)
        w->JumpTo(p);
    // Without a classification error in one of the five roll calls the filter would have nothing
    // to leave on the map, and the checks below would prove nothing.
    ASSERT_GT(w->plot().rawErrors, 0);
    int drawn = 0;
    for (const auto &row : w->plot().plotted)
        drawn += row.drawn;
    // There must be more drawn voters than errors, otherwise the filter would have no correctly
    // classified voter to hide.
    EXPECT_GT(drawn, w->plot().rawErrors);

    w->mnuErrors_Click();
    EXPECT_TRUE(gErrorsOnly);
    EXPECT_TRUE(w->mnuErrors->isChecked());
    EXPECT_FALSE(w->mnuFind->isEnabled());
    EXPECT_FALSE(w->mnuVoters->isEnabled());
    EXPECT_FALSE(w->mnuNA->isEnabled());
    int errorsDrawn = 0;
    for (const auto &row : w->plot().plotted) {
        // Checked in both directions: an error must be drawn, and a row without an error must not
        // be. The record number is printed to find the row that fails.
        EXPECT_EQ(row.drawn, row.error) << row.record;
        errorsDrawn += row.drawn;
    }
    // The total ties the flags on the rows to the count the plot keeps separately; the two could
    // disagree even if the loop above passed.
    EXPECT_EQ(errorsDrawn, w->plot().rawErrors);
    // The Find button still works while the menu item is disabled.
    w->IdToolbar_ButtonClick("Find");
    EXPECT_TRUE(FormLoaded<frmFind>());

    w->mnuErrors_Click();
    EXPECT_FALSE(gErrorsOnly);
    EXPECT_TRUE(w->mnuFind->isEnabled() && w->mnuVoters->isEnabled() && w->mnuNA->isEnabled());

    // Not Available adds the legislators who did not vote; Voters off leaves only them.
    w->mnuNA_Click();
    // Two independent switches are used together. Not Available goes on while Voters goes off, so
    // what is drawn must depend on the class of the row alone.
    w->mnuVoters_Click();
    for (const auto &row : w->plot().plotted)
        EXPECT_EQ(row.drawn, row.cls == idmap::MapClass::NotVoting);
}

TEST(IdeologicalMap, InfoShowsCountsErrorsAndPre) {
    Session s;
    s.queue(103, {5, 9});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuInfo_Click();
    ASSERT_TRUE(FormLoaded<frmInfo>());
    frmInfo *info = Form<frmInfo>();
    EXPECT_EQ(info->lblYea->text(), QString::number(gYeaCount));
    EXPECT_EQ(info->lblNay->text(), QString::number(gNayCount));
    // The expected figure comes from the same function and the same shared counts the window has
    // just set, so this checks what the Info window shows and stores, not the formula itself.
    const float pre = idmap::proportionalReduction(gMinority, gClassErrors);
    // One label carries three lines: the count of those not voting, the classification errors and
    // the formatted PRE. A change in their order or in the line breaks fails here.
    EXPECT_EQ(info->lblInfo->text(), QString::number(gNACount) + "\n" + QString::number(gClassErrors) + "\n" +
                                         QString::fromLatin1(idmap::formatPRE(pre)));
    EXPECT_TRUE(gPREAvailable);
    EXPECT_FLOAT_EQ(gPRE, pre);
}

TEST(IdeologicalMap, InquiryNamesTheNearestLegislator) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    // Clicks on the map are answered only while inquiry is on, so it is switched on before the
    // first one.
    w->mnuInquire_Click();
    EXPECT_TRUE(w->mnuInquire->isChecked());
    EXPECT_TRUE(w->toolbarButton("Inquire")->isChecked());
    // Click exactly on a voter's point.
    const auto &rows = w->plot().plotted;
    // The table also has rows for legislators who did not vote, so the search takes the first row
    // of another class.
    auto it = std::find_if(rows.begin(), rows.end(), [](const idmap::PlotRow &r) { return r.cls != idmap::MapClass::NotVoting; });
    ASSERT_NE(it, rows.end());
    // The handler is given map coordinates, the same units as a row's point, and not pixels.
    // Passing the point itself makes the distance to this legislator zero.
    w->picId_MouseDown(Qt::LeftButton, it->at.x, it->at.y);
    // Record numbers start at 1 and the vector at 0, so record 1 is element 0.
    const LegislatorRec &l = w->legislators()[static_cast<size_t>(it->record - 1)];
    // The comma after the trimmed name closes it, so a longer name that merely begins with the
    // same letters does not pass.
    EXPECT_TRUE(w->lblInquire->toolTip().startsWith(QString::fromLatin1(trimmedText(l.name)) + ", "))
        << w->lblInquire->toolTip().toStdString();
    EXPECT_TRUE(s.sink.messages.empty());
    // Far from everybody: nobody within 1.0.
    w->picId_MouseDown(Qt::LeftButton, 25.0, 25.0);
    EXPECT_EQ(s.sink.texts().value(0), QStringLiteral("Legislator not found."));
    // Inquiry off: a click does nothing.
    w->mnuInquire_Click();
    w->picId_MouseDown(Qt::LeftButton, 25.0, 25.0);
    // The count is still 1 from the click before. A second message would mean that the click was
    // handled with inquiry off.
    EXPECT_EQ(s.sink.messages.size(), 1u);
}

TEST(IdeologicalMap, InquiryUsesItsOwnDrawingAfterTheGeographicMapDrewAnother) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuInquire_Click();
    const auto &rows = w->plot().plotted;
    // The search skips five rows so that the voter lies beyond the five-row shared table set up
    // below. The plot must have at least five rows for this starting point to be valid.
    auto voter = std::find_if(rows.begin() + 5, rows.end(),
                              [](const idmap::PlotRow &r) { return r.cls != idmap::MapClass::NotVoting; });
    ASSERT_NE(voter, rows.end());
    // The geographic map drew another roll call (its Last moves only itself): its table has
    // five rows, every one not voting.
    gPlottedCount = 5;
    // The shared table is filled from index 1, as its readers count, and the class is set through
    // its own call besides the record and the colour.
    for (int row = 1; row <= 5; ++row) {
        gPlotted[row].record = row;
        gPlotted[row].colour = gPrefs.NAColor;
        idmap::setPlottedClass(row, row, gPrefs.NAColor, idmap::MapClass::NotVoting);
    }
    w->picId_MouseDown(Qt::LeftButton, voter->at.x, voter->at.y);
    // The shared table now has no voter in it, so a correct name can only come from the window's
    // own plot.
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    const LegislatorRec &l = w->legislators()[static_cast<size_t>(voter->record - 1)];
    EXPECT_TRUE(w->lblInquire->toolTip().startsWith(QString::fromLatin1(trimmedText(l.name)) + ", "))
        << w->lblInquire->toolTip().toStdString();
}

TEST(IdeologicalMap, AnInquiryAnswerDoesNotOutliveItsRollCall) {
    Session s;
    s.queue(103, {5});
    // The second entry belongs to another Congress, so Next changes the list of legislators as
    // well as the roll call, and an old name would be plainly out of place.
    s.queue(1, {3});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuInquire_Click();
    const auto &rows = w->plot().plotted;
    // The iterator is used only up to the click. A redraw may refill the table it points into, so
    // nothing below goes back to it.
    auto voter = std::find_if(rows.begin(), rows.end(), [](const idmap::PlotRow &r) { return r.cls != idmap::MapClass::NotVoting; });
    ASSERT_NE(voter, rows.end());
    w->picId_MouseDown(Qt::LeftButton, voter->at.x, voter->at.y);
    ASSERT_FALSE(w->lblInquire->toolTip().isEmpty());
    // A redraw of the same roll call keeps the answer; the next roll call, of the 1st House, drops it.
    w->mnuRedraw_Click();
    EXPECT_FALSE(w->lblInquire->toolTip().isEmpty());
    w->mnuNext_Click();
    ASSERT_EQ(gCongress, 1);
    EXPECT_TRUE(w->lblInquire->toolTip().isEmpty());
    // Clearing the text is not enough: the label must not be left lying over the picture either.
    // Inquiry itself stays switched on.
    EXPECT_FALSE(w->picId->rect().contains(w->lblInquire->geometry()));
    EXPECT_TRUE(w->mnuInquire->isChecked());
}

TEST(IdeologicalMap, SaveAsWritesABitmapForBmpAndTheListingOtherwise) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;

    const QString bmp = out.path() + "/map.bmp";
    EXPECT_TRUE(w->SaveAs(bmp));
    const QByteArray bytes = testsupport::readFile(bmp);
    EXPECT_TRUE(bytes.startsWith("BM"));
    QImage img;
    ASSERT_TRUE(img.load(bmp, "BMP"));
    // The saved bitmap has the pixel size of the map on the screen.
    EXPECT_EQ(img.size(), w->picId->size());

    const QString txt = out.path() + "/map.txt";
    EXPECT_TRUE(w->SaveAs(txt));
    const QByteArray listing = testsupport::readFile(txt);
    EXPECT_TRUE(listing.contains(": Roll Call #5\r\n"));
    EXPECT_TRUE(listing.contains("XCOORD"));

    // This is written after map.bmp has been checked, because on a file system that ignores case
    // both names mean the same file.
    const QString upper = out.path() + "/map.BMP"; // not "bmp": the listing
    EXPECT_TRUE(w->SaveAs(upper));
    EXPECT_TRUE(testsupport::readFile(upper).contains("XCOORD"));
    EXPECT_EQ(s.sink.messages.size(), 2u); // the two listings' saved messages
    for (const auto &m : s.sink.messages)
        EXPECT_EQ(m.kind, QStringLiteral("message"));
}

TEST(IdeologicalMap, AFailedSaveReportsTheErrorNotSuccess) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;
    for (const QString &name : {out.path() + "/no/such/dir/map.bmp", out.path() + "/no/such/dir/map.txt"}) {
        // The sink gathers messages over the whole test, so it is emptied to count those of one
        // save.
        s.sink.messages.clear();
        EXPECT_FALSE(w->SaveAs(name)) << name.toStdString();
        // This has to stop the test, since the lines below index the first message.
        ASSERT_EQ(s.sink.messages.size(), 1u) << name.toStdString();
        EXPECT_EQ(s.sink.messages[0].kind, QStringLiteral("error"));
        // Only the beginning and the end are compared: the text between the brackets describes the
        // error and differs with its cause.
        EXPECT_TRUE(s.sink.messages[0].text.startsWith("An error ("));
        EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while saving."));
        EXPECT_FALSE(QFileInfo::exists(name));
    }
    // A bitmap that cannot replace an existing file leaves that file as it was.
    const QString dirAsFile = out.path() + "/taken.bmp";
    // A directory takes the target's name. Its parent exists, so this failure comes from replacing
    // the target and not from a missing path as above.
    QDir().mkpath(dirAsFile);
    s.sink.messages.clear();
    EXPECT_FALSE(w->SaveAs(dirAsFile));
    EXPECT_EQ(s.sink.messages.size(), 1u);
}

TEST(IdeologicalMap, SpreadsheetAndPrintedMap) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;
    EXPECT_TRUE(w->SpreadsheetTo(out.path() + "/votes.prn"));
    EXPECT_FALSE(testsupport::readFile(out.path() + "/votes.prn").isEmpty());
    QPdfWriter pdf(out.path() + "/map.pdf");
    EXPECT_TRUE(w->PrintMapOn(pdf));
    // isVisibleTo asks about the toolbar's own state relative to the window, so a toolbar left
    // hidden by printing is found whatever the state of the window.
    EXPECT_TRUE(w->IdToolbar->isVisibleTo(w)); // shown again after printing
    // The PDF writer still exists here, so the check relies on PrintMapOn having finished its
    // painting before it returns.
    EXPECT_TRUE(testsupport::readFile(out.path() + "/map.pdf").startsWith("%PDF"));
}

TEST(IdeologicalMap, ColourKeyNormalAndCrossTab) {
    Session s;
    s.queue(103, {5, 9});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->pnlKey->isVisibleTo(w));
    w->mnuKey_Click();
    EXPECT_TRUE(w->pnlKey->isVisibleTo(w));
    EXPECT_EQ(w->lblKey1->text(), QStringLiteral("Yea"));
    EXPECT_EQ(w->lblKey2->text(), QStringLiteral("Nay"));
    EXPECT_EQ(w->pnlKey2->toolTip(), QStringLiteral("Nay Vote"));
    // Beside the map, not over its edge, at the default size and a wider and a narrower one; its
    // labels are wide enough for their captions.
    for (const QSize size : {w->size(), QSize(1200, 780), QSize(860, 780)}) {
        w->resize(size);
        // The new size has to be worked through before any geometry is read, or the loop would
        // measure the previous layout.
        settle();
        const QRect key = w->pnlKey->geometry();
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        // Both rectangles are relative to their parent, so they can be compared only while the key
        // and the map share the central widget as parent.
        EXPECT_FALSE(key.intersects(w->picId->geometry()));
        EXPECT_TRUE(w->centralWidget()->rect().contains(key));
        for (QLabel *l : {w->lblKey1, w->lblKey2, w->lblKey3, w->lblKey4}) {
            // Measured with the cross-tab caption, although the labels show Yea and Nay at this
            // point, so the width must do for both modes.
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(QStringLiteral("Y-Y")));
            EXPECT_TRUE(w->pnlKey->rect().contains(l->geometry()));
        }
    }
    w->mnuKey_Click();
    EXPECT_FALSE(w->pnlKey->isVisibleTo(w));

    // Cross-tab key: the labels stay as they were.
    closeAll();
    // The mode is set before the window is loaded, because the captions and tips of the key follow
    // from it. The old window is closed first, and w must be taken again from start().
    gCrossTabMode = true;
    w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuKey_Click();
    EXPECT_EQ(w->lblKey1->text(), QStringLiteral("Y-Y"));
    EXPECT_EQ(w->pnlKey2->toolTip(), QStringLiteral("Yea/Nay Crosstab"));
    EXPECT_EQ(w->pnlKey4->toolTip(), QStringLiteral("Nay Vote"));
}

TEST(IdeologicalMap, CrossTabPairAndDone) {
    Session s;
    s.queue(103, {5, 9});
    gCrossTabMode = true;
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->mnuCrossStat->isEnabled());
    // The cross table has an entry for each legislator in the file, not just for those plotted.
    EXPECT_EQ(w->plot().crossTab.size(), static_cast<size_t>(gLegislatorCount));
    // The second roll call of the pair brings its own cutting line, which a single roll call
    // lacks.
    ASSERT_TRUE(w->plot().partnerLine.has_value());
    w->mnuInfo_Click();
    // PRE belongs to one roll call, so with a pair it is marked as not available and the last line
    // of the Info window says so.
    EXPECT_FALSE(gPREAvailable);
    EXPECT_TRUE(Form<frmInfo>()->lblInfo->text().endsWith("\nn/a"));

    w->mnuStatistics_Click();
    w->mnuFind_Click();
    // All of these must be open beforehand, or finding them closed after Done would show nothing.
    ASSERT_TRUE(FormLoaded<frmStatistics>() && FormLoaded<frmFind>() && FormLoaded<frmInfo>());
    w->mnuCrossStat_Click();
    ASSERT_TRUE(FormLoaded<frmCrossTab>());

    w->IdToolbar_ButtonClick("Done");
    // Closing may finish in later events, so these are run before the forms are looked up.
    settle();
    EXPECT_FALSE(gCrossTabMode);
    EXPECT_FALSE(FormLoaded<frmIdeological>());
    EXPECT_FALSE(FormLoaded<frmStatistics>() || FormLoaded<frmFind>() || FormLoaded<frmInfo>());
    EXPECT_TRUE(FormLoaded<frmCrossTab>()); // stays open
    EXPECT_FALSE(gErrorsOnly);
}

TEST(IdeologicalMap, StartUnloadsWithoutEndingCrossTabMode) {
    Session s;
    s.queue(103, {5, 9});
    gCrossTabMode = true;
    ASSERT_NE(s.start(), nullptr);
    // The list window's Start: unload, then show.
    IdeologicalMapWindow map;
    // Closing through this wrapper only unloads the window for the next show. It must leave
    // cross-tab mode on, unlike Done and the title bar, or Start would reopen a pair as a single
    // roll call.
    map.close();
    settle();
    EXPECT_TRUE(gCrossTabMode);
    EXPECT_FALSE(map.isLoaded());
    map.show();
    ASSERT_TRUE(map.isLoaded());
    EXPECT_TRUE(Form<frmIdeological>()->mnuCrossStat->isEnabled());
    // Closing by the title bar acts as Done.
    Form<frmIdeological>()->close();
    settle();
    EXPECT_FALSE(gCrossTabMode);
}

TEST(IdeologicalMap, UndefinedPartyEndsTheMapNotTheProgram) {
    Session s;
    s.queue(103, {5});
    // Give the first legislator with coordinates a party without a symbol.
    const QString path = dataset::congressFile(103, true, ".lcr");
    QByteArray lcr = testsupport::readFile(path);
    // The record length depends on the layout in use, so the offsets below are worked out from it.
    const int length = LegislatorRecordLength(gUseNewData);
    int record = 0;
    // k counts records from 1, and the condition admits whole records only: a short tail at the
    // end of the file is not decoded.
    for (int k = 1; k * length <= lcr.size(); ++k) {
        const LegislatorRec l = ConvertLegislatorRecord(records::decodeLegislatorNew(lcr.mid((k - 1) * length, length)));
        if (l.coord1 != 0.0f || l.coord2 != 0.0f) {
            record = k;
            break;
        }
    }
    // A record of 0 means that none was found, and the offsets below would then be negative.
    ASSERT_GT(record, 0);
    // The party is a 16-bit number at offset 16 of the record, low byte first. 309 is 1 * 256 +
    // 53, so 53 goes to offset 16 and 1 to offset 17.
    lcr[(record - 1) * length + 16] = char(309 & 0xFF);
    lcr[(record - 1) * length + 17] = char(309 >> 8);
    // The file is changed before start(), since the window reads it while loading.
    testsupport::writeFile(path, lcr);

    s.start();
    settle();
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.startsWith("An error has occurred while drawing the Ideological map. Legislator "));
    EXPECT_TRUE(s.sink.messages[0].text.endsWith("is set as being in party 309 which is currently not defined in Tallyscope."));
    EXPECT_FALSE(FormLoaded<frmIdeological>());
}

TEST(IdeologicalMap, AMissingFileIsReportedWhileDrawing) {
    Session s;
    s.queue(103, {5});
    QFile::remove(dataset::congressFile(103, true, ".vot"));
    frmIdeological *w = s.start();
    // A file that cannot be read leaves the window open with one message, whereas an undefined
    // party closes it.
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.startsWith("An error ("));
    EXPECT_TRUE(s.sink.messages[0].text.contains("103.vot"));
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while drawing the Ideological map."));
}

TEST(IdeologicalMap, OtherFormsWithoutGeographicMapAndUsMapCommand) {
    Session s;
    s.queue(103, {5, 9});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(frmStatistics::Open());
    w->mnuNext_Click(); // OtherForms closes the statistics; no geographic map to refresh
    EXPECT_FALSE(FormLoaded<frmStatistics>());
    EXPECT_TRUE(s.sink.messages.empty());
    w->mnuUSMap_Click();
    EXPECT_EQ(s.sink.texts().value(0),
              QStringLiteral("The geographic map is not available in this version of Tallyscope for Windows."));
}

TEST(IdeologicalMap, TwoMapsPlacedBesideEachOther) {
    Session s;
    // Declared after the session, so it is destroyed first and the pointer to the double is
    // withdrawn before the session ends.
    GeoRegistration geo;
    // The double starts out as loaded. Set to false, it makes the opening a plain show and move,
    // without the close that a refresh begins with.
    geo.map.loaded = false;
    frmViewCalls *list = Form<frmViewCalls>(); // a new list window starts with an empty queue
    s.queue(103, {5, 9});
    list->mnuDouble_Click();
    list->mnuIdeological_Click();
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(geo.map.events.size(), 2);
    EXPECT_EQ(geo.map.events[0], QStringLiteral("show"));
    // right() and bottom() name the last pixel inside the rectangle, so 1 is added before the
    // frame size of 400 by 300 is taken off. On a free area of 1920 by 1080 at the origin this
    // gives 1520 and 780.
    EXPECT_EQ(geo.map.events[1], QStringLiteral("move %1 %2").arg(screen.right() + 1 - 400).arg(screen.bottom() + 1 - 300));

    // After Next the geographic map is closed, shown with the new roll call and placed again.
    geo.map.events.clear();
    w->mnuNext_Click();
    ASSERT_EQ(geo.map.events.size(), 3);
    EXPECT_EQ(geo.map.events[0], QStringLiteral("close"));
    EXPECT_EQ(geo.map.events[1], QStringLiteral("show"));
    EXPECT_TRUE(geo.map.events[2].startsWith("move "));
    // Jump leaves it showing the previous roll call.
    geo.map.events.clear();
    w->JumpTo(1);
    EXPECT_TRUE(geo.map.events.isEmpty());
    // Done leaves it open.
    w->CloseIdMap();
    settle();
    EXPECT_TRUE(geo.map.loaded);

    // The geographic map as the main view: this window only asks it to show.
    list->mnuUS_Click();
    geo.map.events.clear();
    w = s.start();
    ASSERT_NE(w, nullptr);
    // The whole list is compared, so a move or a close here would fail: in this mode the window
    // does not place the geographic map.
    EXPECT_EQ(geo.map.events, QStringList{QStringLiteral("show")});
    UnloadForm<frmViewCalls>();
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

namespace {
// Where the window was each time it was shown.
class ShownAt : public QObject {
public:
    // The place is noted at the moment of showing. A window that came up centred and then jumped
    // to its corner would pass a check made after loading, but not this one.
    explicit ShownAt(QWidget *w) { w->installEventFilter(this); }
    QList<QPoint> places;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        // The filter is installed on a widget only, which is what makes the cast below valid.
        if (e->type() == QEvent::Show)
            places << static_cast<QWidget *>(o)->frameGeometry().topLeft();
        // Returning false lets the event go on to the window; true would swallow it and change
        // what is being watched.
        return false;
    }
};
} // namespace

// With two maps the ideological map takes the top left corner and keeps it: a resize (the window
// manager's among them), a redraw or a step to another roll call draws it again where it is,
// instead of centring it over the geographic map. Alone it is centred, as before.
TEST(WindowPlacement, TheIdeologicalMapKeepsItsCornerBesideTheGeographicMap) {
    Session s;
    GeoRegistration geo;
    geo.map.loaded = false;
    frmViewCalls *list = Form<frmViewCalls>();
    s.queue(103, {5, 9, 12});
    list->mnuDouble_Click();
    list->mnuIdeological_Click();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The test loads the form by hand and not through start(), so it sets the position itself.
    gCurSel = 1;
    // This creates the form without loading it, which leaves room to attach the watcher before the
    // window is first shown.
    frmIdeological *w = Form<frmIdeological>();
    ShownAt shown(w);
    w->Form_Load(); // as IdeologicalMapWindow::show loads a new window
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    ASSERT_FALSE(shown.places.isEmpty());
    EXPECT_EQ(shown.places.first(), area.topLeft()) << "first shown at its corner, not centred";

    struct Step {
        const char *name;
        std::function<void()> run;
    };
    // The steps build on one another and must keep their order: the second undoes the first, Next
    // goes to position 2 and Jump to position 3.
    const Step steps[] = {
        {"a smaller size", [w] { w->resize(w->width() - 120, w->height() - 90); }},
        {"the size again", [w] { w->resize(w->width() + 120, w->height() + 90); }},
        {"the set-up again", [w] { w->SetupIdMap(); }},
        {"Redraw", [w] { w->mnuRedraw_Click(); }},
        {"Next", [w] { w->mnuNext_Click(); }},
        {"Jump", [w] { w->JumpTo(3); }},
    };
    for (const Step &step : steps) {
        step.run();
        settle();
        EXPECT_EQ(w->frameGeometry().topLeft(), area.topLeft()) << "after " << step.name;
    }
    // Position 3 of the queue 5, 9, 12. It proves that the steps really changed the roll call
    // while the window stayed in place.
    EXPECT_EQ(w->header().rollCall, 12);
    w->CloseIdMap();
    settle();

    // One map: centred by its drawing, and centred again after the user has moved it.
    list->mnuSingle_Click();
    w = s.start();
    ASSERT_NE(w, nullptr);
    // Works with the size of the frame, title bar included, and whole-number halves: an area 1920
    // wide and a frame 900 wide give x = 510.
    const auto centred = [&area](const QWidget *win) {
        const QSize f = win->frameGeometry().size();
        return QPoint(area.x() + (area.width() - f.width()) / 2, area.y() + (area.height() - f.height()) / 2);
    };
    EXPECT_EQ(w->frameGeometry().topLeft(), centred(w));
    // The window is put off centre first, so that the redraw has something to correct.
    w->move(area.topLeft());
    w->mnuRedraw_Click();
    settle();
    EXPECT_EQ(w->frameGeometry().topLeft(), centred(w));
    UnloadForm<frmViewCalls>();
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
}

TEST(IdeologicalMap, ResizingRedrawsAtTheNewSize) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    const QSize before = w->picId->size();
    w->resize(w->width() - 200, w->height() - 200);
    settle();
    EXPECT_NE(w->picId->size(), before);
    // The picture must be drawn anew at the new size and not be the old one kept from before the
    // resize.
    EXPECT_EQ(w->picId->image().size(), w->picId->size());
    EXPECT_EQ(w->picId->width(), w->picId->height());
    EXPECT_TRUE(s.sink.messages.empty());
}

TEST(IdeologicalMap, TheNoLineNoteFitsASmallMap) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    // About the map of a 640 x 480 screen, narrower than the note on one line.
    w->resize(600, 420);
    settle();
    // The note is shown by hand, so the check does not depend on whether this roll call has a
    // line.
    w->lblNoLine->setVisible(true);
    const QRect box = w->lblNoLine->contentsRect();
    // The same alignment and wrapping flags are used to work out the space the wrapped text needs
    // inside the label.
    const QRect text = w->lblNoLine->fontMetrics().boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap,
                                                                 w->lblNoLine->text());
    // A condition of the test: on one line the note must be wider than the map, or wrapping would
    // not be put to use at all.
    ASSERT_LT(w->picId->width(), w->lblNoLine->fontMetrics().horizontalAdvance(w->lblNoLine->text()));
    EXPECT_TRUE(box.contains(text)) << "note " << text.width() << "x" << text.height() << " in "
                                    << box.width() << "x" << box.height();
    EXPECT_LE(w->lblNoLine->width(), w->picId->width());
}

namespace {
class FakeAttachments : public neighbours::Attachments {
public:
    void openTextAttachment(int congress, bool isHouse, int kind, int rollCall) override { record("text", congress, isHouse, kind, rollCall); }
    void openAudioAttachment(int congress, bool isHouse, int kind, int rollCall) override { record("audio", congress, isHouse, kind, rollCall); }
    void openPictureAttachment(int congress, bool isHouse, int kind, int rollCall) override { record("picture", congress, isHouse, kind, rollCall); }
    // Puts a call into one string that can be compared as a whole: text for House 103, kind 2,
    // roll call 5 becomes "text 103h 2 #5", with s in place of h for the Senate.
    void record(const char *what, int congress, bool isHouse, int kind, int rollCall) {
        calls << QStringLiteral("%1 %2%3 %4 #%5").arg(what).arg(congress).arg(isHouse ? "h" : "s").arg(kind).arg(rollCall);
    }
    QStringList calls;
};
} // namespace

TEST(IdeologicalMap, AttachmentsOfTheRollCall) {
    Session s;
    s.queue(103, {5});
    // The sound file must exist before the window loads, because the menu takes its state from the
    // files found then.
    testsupport::writeFile(dataset::rollCallFile(103, 5, true, ".wav"), "RIFF");
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->mnuText->isEnabled());
    EXPECT_FALSE(w->mnuText->isChecked());
    EXPECT_TRUE(w->mnuAudio->isEnabled() && w->mnuAudio->isChecked());
    // Text and picture both lack a file, but only the picture item is disabled: a text can still
    // be written by the user.
    EXPECT_FALSE(w->mnuPicture->isEnabled() || w->mnuPicture->isChecked());

    // Without the attachment viewer: its message.
    w->mnuText->trigger();
    EXPECT_EQ(s.sink.texts().value(0),
              QStringLiteral("The attachment viewer is not available in this version of Tallyscope for Windows."));
    EXPECT_FALSE(w->mnuText->isChecked());

    FakeAttachments viewer;
    // The viewer is registered by its address and lives in this test only, so it must be withdrawn
    // before the test returns.
    neighbours::setAttachments(&viewer);
    w->mnuText->trigger();
    EXPECT_FALSE(w->mnuText->isChecked()); // no file yet
    testsupport::writeFile(dataset::rollCallFile(103, 5, true, ".txt"), "notes"); // the user saved one
    w->mnuText->trigger();
    EXPECT_TRUE(w->mnuText->isChecked());
    // trigger() itself flips a checkable item, so the window has to set the mark again from the
    // file's presence.
    w->mnuText->trigger();
    EXPECT_TRUE(w->mnuText->isChecked()); // never unchecked here
    w->mnuAudio->trigger();
    EXPECT_TRUE(w->mnuAudio->isChecked());
    // The shared state moved on meanwhile (another map, the modeless queue): the attachments are
    // still those of the roll call the map shows.
    gCurSel = 0;
    gCongress = 1;
    gIsHouse = false;
    w->mnuAudio->trigger();
    // Five calls for six triggers: the first one came before the viewer was registered. The last
    // still says 103h and #5 although the shared values now point to the Senate and the 1st
    // Congress.
    EXPECT_EQ(viewer.calls, (QStringList{"text 103h 2 #5", "text 103h 2 #5", "text 103h 2 #5", "audio 103h 2 #5",
                                         "audio 103h 2 #5"}));
    // Put back by hand, as the tests share these globals.
    gIsHouse = true;
    neighbours::setAttachments(nullptr);
}

TEST(IdeologicalMap, MenuItemsToggleOnceThroughTheirShortcuts) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    // trigger() flips the check mark and then runs the handler. A handler that flipped it again
    // would leave the mark where it was, which calling the handler directly, as other tests do,
    // cannot show.
    w->mnuVoters->trigger();
    EXPECT_FALSE(w->mnuVoters->isChecked());
    int drawn = 0;
    for (const auto &row : w->plot().plotted)
        drawn += row.drawn;
    // Not Available is off as well, so with Voters off nothing remains to be drawn.
    EXPECT_EQ(drawn, 0);
    w->mnuInquire->trigger();
    EXPECT_TRUE(w->mnuInquire->isChecked());
    EXPECT_TRUE(w->toolbarButton("Inquire")->isChecked());
    // Switched on from the menu and off from the toolbar: both controls must follow one state,
    // whichever of them was used.
    w->toolbarButton("Inquire")->trigger();
    EXPECT_FALSE(w->mnuInquire->isChecked());
    EXPECT_FALSE(w->toolbarButton("Inquire")->isChecked());
    w->mnuErrors->trigger();
    EXPECT_TRUE(gErrorsOnly);
}
