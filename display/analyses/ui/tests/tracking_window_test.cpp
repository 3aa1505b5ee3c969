// The tracking window and its results window on the sample data set, filled by the list
// window's Track.
#include "ratingwindowfixture.h"

#include "analyses/trackingreport.h"
#include "codepage.h"
#include "core/ui/frmWait.h"
#include "dataset.h"
#include "votematrix.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using ratingwindowtest::listTexts;

namespace {

// Searches the given House Congresses, queues the given rows and presses Track, so the window is
// filled the way the user fills it. It returns null when Track loaded no window, which the tests
// assert on first. FormLoaded must be asked before Form, because Form also hands out a window
// nobody has opened, as LargeCountsAreShownWhole relies on. Pass list to go on using the list
// window afterwards.
frmTrack *openTrack(ratingwindowtest::Session &s, std::initializer_list<int> congressLines, std::initializer_list<int> rows,
                    frmViewCalls **list = nullptr) {
    frmViewCalls *v = s.search(congressLines);
    ratingwindowtest::Session::queue(v, rows);
    v->btnTrack_Click();
    if (list)
        *list = v;
    return FormLoaded<frmTrack>() ? Form<frmTrack>() : nullptr;
}

// The vote text of a sample legislator on a roll call, read from the matrix.
QString voteOf(int congress, int record, int rollCall) {
    // The expected vote comes straight from the Congress's .vot file, not from the window under
    // test. Records count from 1 while list rows count from 0, so row 59 of the 103rd is record
    // 60.
    const dataset::CongressSize size = dataset::readCongressSize(congress, true);
    const VoteMatrix m(dataset::congressFile(congress, true, ".vot"), size.legislators, size.rollCalls);
    // Whatever is neither a Yea nor a Nay counts as not available, matching the three counts a run
    // keeps.
    switch (votes::classify(m.vote(record, rollCall))) {
    case votes::VoteClass::Yea:
        return "Yea";
    case votes::VoteClass::Nay:
        return "Nay";
    default:
        return "n/a";
    }
}

TEST(TrackingWindow, TrackFillsTheWindowAndStartOnTheFirstLineRuns) {
    ratingwindowtest::Session s;
    frmTrack *w = openTrack(s, {1}, {0, 1});
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Legislator Tracking"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Choose legislator(s) to track:"));
    // A pixel is 15 twips here: 6240 / 15 = 416 and 4245 / 15 = 283.
    EXPECT_EQ(w->size(), QSize(416, 283)); // 6240 x 4245 twips
    EXPECT_TRUE(w->btnStart->isDefault());
    EXPECT_EQ(w->lstTrack->count(), 60);
    EXPECT_EQ(w->lstTrack->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The first line current and chosen: Start runs.
    w->lstTrack->setCurrentRow(0);
    // In extended selection setCurrentRow also selects the row, so the run below has one
    // legislator without a call to setSelected.
    ASSERT_EQ(w->lstTrack->currentRow(), 0);
    w->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmTrackRes>());
    frmTrackRes *r = Form<frmTrackRes>();
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Legislator Track Results"));
    // The queue arrays are filled from index 1, so entries 1 and 2 are the two rows queued by
    // openTrack. gSelRowIndex leads from a queue entry to its row in gRollCallTable.
    const int rc1 = gSelRollCalls[1], rc2 = gSelRollCalls[2];
    const RollCallRow &row1 = gRollCallTable[gSelRowIndex[1]];
    ASSERT_EQ(r->lstTrackRes->count(), 2); // no separator after the last legislator
    // A result line is the vote, the yea-nay totals of the roll call and its description, parted
    // by tabs. The description is stored as code page bytes and has to be converted before it is
    // compared.
    EXPECT_EQ(r->lstTrackRes->text(0), voteOf(103, 1, rc1) + '\t' + QString::number(row1.yea) + '-' +
                                           QString::number(row1.nay) + '\t' + codepage::toUnicode(row1.description));
    EXPECT_TRUE(r->lstTrackRes->text(1).startsWith(voteOf(103, 1, rc2) + '\t'));
    EXPECT_EQ(r->lblNums->text().split('\n').size(), 3);

    // A double-click runs again; its block follows a separator; the counts are the latest run's.
    w->lstTrack->clearSelection();
    // The later row is selected first on purpose: the blocks must come in list order, record 59
    // before record 60, whatever the order of selection.
    w->lstTrack->item(59)->setSelected(true);
    w->lstTrack->item(58)->setSelected(true);
    w->lstTrack_DblClick();
    ASSERT_EQ(r->lstTrackRes->count(), 2 + 1 + 2 + 1 + 2);
    EXPECT_EQ(r->lstTrackRes->line(2), QByteArray(" "));
    EXPECT_EQ(r->lstTrackRes->line(5), QByteArray(" "));
    EXPECT_TRUE(r->lstTrackRes->text(3).startsWith(voteOf(103, 59, rc1)));
    EXPECT_TRUE(r->lstTrackRes->text(6).startsWith(voteOf(103, 60, rc1)));
    const tracker::Run &second = r->runs().back();
    // Two legislators on two roll calls give 4 votes. A sum of 6 would mean that the first run's
    // counts had been carried over.
    EXPECT_EQ(second.yea + second.nay + second.notAvailable, 4);
    // The caption parts its three counts with carriage returns, the label with line feeds.
    EXPECT_EQ(r->lblNums->text(), codepage::toUnicode(tracker::numsCaption(second)).replace('\r', '\n'));

    // An empty run adds nothing and keeps the last line; its counts read 0, 0 and 0.
    w->lstTrack->clearSelection();
    w->btnStart_Click();
    EXPECT_EQ(r->lstTrackRes->count(), 8);
    // The last line is still record 60 on the second roll call, so the empty run left no trailing
    // separator either.
    EXPECT_TRUE(r->lstTrackRes->text(7).startsWith(voteOf(103, 60, rc2)));
    EXPECT_EQ(r->lblNums->text(), QStringLiteral("0\n0\n0"));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join('|').toStdString();
}

// The user minimized a window: the list window's Track, or a later run, brings it back in sight.
TEST(TrackingWindow, MinimizedWindowsComeBackWhenAskedForAgain) {
    ratingwindowtest::Session s;
    frmViewCalls *v = nullptr;
    frmTrack *w = openTrack(s, {1}, {0}, &v);
    ASSERT_NE(w, nullptr);
    w->showMinimized();
    uitest::settle();
    ASSERT_TRUE(w->isMinimized());
    v->btnTrack_Click();
    uitest::settle();
    // The same window object is expected back: Track restores the open window and doesn't put a
    // second one beside it.
    EXPECT_EQ(Form<frmTrack>(), w);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isVisible());

    w->lstTrack->item(3)->setSelected(true);
    w->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmTrackRes>());
    frmTrackRes *r = Form<frmTrackRes>();
    r->showMinimized();
    uitest::settle();
    ASSERT_TRUE(r->isMinimized());
    w->btnStart_Click();
    uitest::settle();
    // Both runs are kept, so the second Start reached the minimized window as a new run and did
    // more than restore it.
    EXPECT_EQ(r->runs().size(), 2u);
    EXPECT_FALSE(r->isMinimized());
    EXPECT_TRUE(r->isVisible());
}

TEST(TrackingWindow, RecordNumbersAndChamberStayWithTheLinesAfterANewSearch) {
    ratingwindowtest::Session s;
    frmViewCalls *v = nullptr;
    // No row is queued, and Track is still expected to open the window.
    frmTrack *w = openTrack(s, {0, 1}, {}, &v); // Congresses 1 and 103
    ASSERT_NE(w, nullptr);
    // The list holds the 1st Congress's legislators followed by the 60 of the 103rd, so the fifth
    // of the 103rd is at firstCount + 4.
    const int firstCount = dataset::readCongressSize(1, true).legislators;
    ASSERT_EQ(w->lstTrack->count(), firstCount + 60);
    // A search of the 103rd alone, with two of its roll calls queued.
    v = s.search({1});
    ratingwindowtest::Session::queue(v, {0, 1});
    // The 103rd was the second Congress chosen when the window was filled and is now the only one.
    // A line therefore can't find its Congress through its place in the current search; it has to
    // keep its own Congress and record number.
    ASSERT_EQ(gSelCongressCount, 1);
    w->lstTrack->clearSelection();
    w->lstTrack->item(firstCount + 4)->setSelected(true); // the 103rd's fifth legislator
    w->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmTrackRes>());
    frmTrackRes *r = Form<frmTrackRes>();
    ASSERT_EQ(r->lstTrackRes->count(), 2);
    EXPECT_TRUE(r->lstTrackRes->text(0).startsWith(voteOf(103, 5, gSelRollCalls[1])));
    EXPECT_TRUE(r->lstTrackRes->text(1).startsWith(voteOf(103, 5, gSelRollCalls[2])));
    // The run reports the Congresses the window was filled with, not the single one of the latest
    // search.
    EXPECT_EQ(r->runs().back().congresses, (std::vector<int>{1, 103}));

    // A Senate search: the House legislators have no roll call in that queue.
    frmSelectSearch *search = Form<frmSelectSearch>();
    search->optSenate->setChecked(true);
    search->optSenate_Click();
    search->optNone->setChecked(true);
    search->optNone_Click();
    search->lstSenate->clearSelection();
    search->lstSenate->item(1)->setSelected(true);
    search->btnStart_Click();
    // Precondition for the rest: the search really switched the chamber, while the tracking window
    // still lists House members.
    ASSERT_FALSE(gIsHouse);
    ratingwindowtest::Session::queue(Form<frmViewCalls>(), {0, 1});
    w->btnStart_Click();
    EXPECT_EQ(r->lstTrackRes->count(), 2); // nothing added
    EXPECT_EQ(r->lblNums->text(), QStringLiteral("0\n0\n0"));
}

TEST(TrackingWindow, AFailingRunAddsNothingAndKeepsTheCounts) {
    ratingwindowtest::Session s;
    frmTrack *w = openTrack(s, {1}, {0});
    ASSERT_NE(w, nullptr);
    w->lstTrack->item(1)->setSelected(true);
    w->btnStart_Click();
    frmTrackRes *r = Form<frmTrackRes>();
    const QString counts = r->lblNums->text();
    // The first run worked, so the results window has a line and counts to lose. Removing the vote
    // file makes the next run fail on reading it.
    QFile::remove(gHouseDir + "103.vot");
    w->btnStart_Click();
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.contains("103.vot"));
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while tracking legislator votes."));
    // One legislator on one roll call gave one line, and it is still the only one: neither a
    // separator nor part of a block was added before the failure.
    EXPECT_EQ(r->lstTrackRes->count(), 1);
    EXPECT_EQ(r->lblNums->text(), counts);
    EXPECT_EQ(r->runs().size(), 1u);
}

TEST(TrackingResults, SaveReportAndAFailedSave) {
    ratingwindowtest::Session s;
    frmTrack *w = openTrack(s, {1}, {0, 2});
    ASSERT_NE(w, nullptr);
    w->lstTrack->item(3)->setSelected(true);
    w->btnStart_Click();
    frmTrackRes *r = Form<frmTrackRes>();
    // The report names the lines chosen for the run, not those chosen since.
    w->lstTrack->clearSelection();
    w->lstTrack->item(7)->setSelected(true);
    QTemporaryDir out;
    const QString file = out.path() + "/track.txt";
    // The session gives this path as the answer to the file dialog and records what the dialog was
    // asked for in requests.
    s.answer = file;
    r->btnSave_Click();
    ASSERT_EQ(s.requests.size(), 1u);
    EXPECT_EQ(s.requests[0].title, QStringLiteral("Legislator Tracking Disk Output"));
    EXPECT_EQ(s.requests[0].filters, (QStringList{"All Files (*.*)", "Output Files (*.txt)"}));
    EXPECT_EQ(s.requests[0].defaultSuffix, QStringLiteral("TXT"));
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.endsWith("File saved as " + file));
    const QByteArray saved = testsupport::readFile(file);
    EXPECT_EQ(saved, tracker::reportBytes(r->runs()));
    // The expected text runs from the Congress heading through the chosen line to the next
    // heading, so exactly one legislator may be listed between the two.
    EXPECT_TRUE(saved.contains("House #103, 1993-1994\r\n\r\n\r\nSelected Legislators\r\n--------------------\r\n\r\n" +
                               r->runs()[0].chosenLines[0] + "\r\n\r\nTracked Roll Calls"));
    EXPECT_EQ(r->runs()[0].chosenLines[0], w->sheet().legislators[3].line);

    s.sink.messages.clear();
    {
        // The report is longer than 50 bytes, its Congress and legislator headings alone exceed
        // that, so the write fails part of the way. The block ends the limit before the checks.
        const testsupport::FileSizeLimit limit(50);
        EXPECT_FALSE(r->SaveTo(file));
    }
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_EQ(s.sink.messages[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while saving."));
    // A failed save must leave the earlier file byte for byte as it was, not cut to 50 bytes.
    EXPECT_EQ(testsupport::readFile(file), saved);
}

TEST(TrackingResults, APdfPrintoutWithAStaleCancelFlagPrintsEveryLine) {
    ratingwindowtest::Session s;
    frmTrack *w = openTrack(s, {1}, {0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_NE(w, nullptr);
    for (int i : {0, 1, 2})
        w->lstTrack->item(i)->setSelected(true);
    w->btnStart_Click();
    frmTrackRes *r = Form<frmTrackRes>();
    // Three legislators with 8 votes each and 2 separators between them make 26 lines.
    ASSERT_EQ(r->lstTrackRes->count(), 3 * 8 + 2); // more than 15: the loop yields
    // The height of the wait window is noted here because the printout must give it back
    // unchanged.
    const int height = Form<frmWait>()->height();
    // A cancel request left from earlier work must not stop this printout, and the flag must be
    // down again when it ends.
    gCancelRequested = true;
    // While the printout lets queued events run, the results window neither closes nor takes
    // another run.
    bool closedWhilePrinting = true;
    // Both start values are the wrong answers, true and 0, so the checks below also fail if the
    // timer's function never runs during the printout.
    size_t runsWhilePrinting = 0;
    // A timer of 0 ms fires as soon as events are processed, which first happens inside PrintOn.
    QTimer::singleShot(0, [&] {
        closedWhilePrinting = r->close();
        w->btnStart_Click();
        runsWhilePrinting = r->runs().size();
    });
    QTemporaryDir out;
    const QString pdf = out.path() + "/track.pdf";
    {
        // The printer lives only in this block, so it has let go of the PDF file before pdftotext
        // reads it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(r->PrintOn(printer));
    }
    EXPECT_FALSE(closedWhilePrinting);
    EXPECT_EQ(runsWhilePrinting, 1u);
    ASSERT_TRUE(FormLoaded<frmTrackRes>());
    EXPECT_EQ(r->lstTrackRes->count(), 3 * 8 + 2);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join('|').toStdString();
    EXPECT_FALSE(gCancelRequested);
    EXPECT_EQ(Form<frmWait>()->height(), height);
    const QStringList printed = ratingwindowtest::pdfLines(pdf);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.first(), QStringLiteral("Tallyscope for Windows Legislator Tracking"));
    // pdfLines collapses blanks, so the tabs of the list line have to be collapsed as well before
    // the two can match.
    EXPECT_EQ(printed.last(), r->lstTrackRes->text(r->lstTrackRes->count() - 1).simplified());
    // title, Congress, two headings with dashes, three legislators, 24 votes (separators are blank)
    EXPECT_EQ(printed.size(), 1 + 1 + 4 + 3 + 24);

    // A full disk: the print error names the file, and the PDF printed before keeps its bytes.
    const QByteArray before = testsupport::readFile(pdf);
    s.sink.messages.clear();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The target is the PDF just printed, and 2048 bytes are too few for the new one. This
        // shows that an existing printout survives the failure.
        const testsupport::FileSizeLimit full(2048);
        EXPECT_FALSE(r->PrintOn(printer));
    }
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.contains(pdf)) << s.sink.messages[0].text.toStdString();
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while printing."));
    EXPECT_EQ(testsupport::readFile(pdf), before);
}

TEST(TrackingResults, EnterAndEscPressDoneAndTheCompactLayout) {
    ratingwindowtest::Session s;
    // The flag has to be set before the windows are opened, since the sizes checked below are
    // those of the compact layout.
    gSmallScreen = true;
    frmTrack *w = openTrack(s, {1}, {0});
    ASSERT_NE(w, nullptr);
    // This test selects no line itself; Start is expected to load the results window all the same.
    w->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmTrackRes>());
    frmTrackRes *r = Form<frmTrackRes>();
    // 7700 / 15 is 513.3, cut to 513 whole pixels.
    EXPECT_EQ(r->width(), 513); // 7700 twips
    EXPECT_EQ(r->lstTrackRes->width(), 387);
    EXPECT_EQ(r->pnlNums->x(), 432);
    EXPECT_TRUE(r->btnDone->isDefault());
    // The flag is global and outlives the session, so it is put back for the tests that follow.
    gSmallScreen = false;
    // Esc closes one window at a time: the results window goes first, and the tracking window
    // stays until it gets its own Esc.
    QTest::keyClick(r, Qt::Key_Escape);
    uitest::settle();
    EXPECT_FALSE(FormLoaded<frmTrackRes>());
    EXPECT_TRUE(FormLoaded<frmTrack>());
    QTest::keyClick(w, Qt::Key_Escape);
    uitest::settle();
    EXPECT_FALSE(FormLoaded<frmTrack>());
}

} // namespace

// Counts of five and more digits (every senator over a whole Congress's roll calls) are shown
// whole in both layouts, never cut to their first digits.
TEST(TrackingResults, LargeCountsAreShownWhole) {
    ratingwindowtest::Session s;
    for (bool small : {false, true}) {
        gSmallScreen = small;
        frmTrackRes *r = Form<frmTrackRes>();
        r->Form_Load();
        // The counts go from wide to wider to a single digit, all in the same window, so the
        // layout has to hold after growing as well as after shrinking again.
        struct Case {
            long long yea, nay, notAvailable;
        } cases[] = {{31620, 25343, 3037}, {2000000, 1999999, 88888}, {1, 0, 0}};
        for (const Case &c : cases) {
            tracker::Run run;
            run.yea = c.yea;
            run.nay = c.nay;
            run.notAvailable = c.notAvailable;
            // The run carries counts only, without legislators or lines, because nothing but the
            // counts panel is tested here.
            r->addRun(run);
            uitest::settle();
            const QStringList lines = r->lblNums->text().split('\n');
            ASSERT_EQ(lines, (QStringList{QString::number(c.yea), QString::number(c.nay), QString::number(c.notAvailable)}));
            // The width is measured in the label's own font, so a smaller font chosen to make a
            // count fit is taken into account.
            const QFontMetrics fm(r->lblNums->font());
            for (const QString &line : lines)
                EXPECT_LE(fm.horizontalAdvance(line), r->lblNums->contentsRect().width())
                    << line.toStdString() << (small ? " (compact)" : "");
            // The label must lie inside the panel, the panel inside the window, and the panel must
            // not slide over the list. A panel widened for long counts could break any of these.
            EXPECT_TRUE(r->pnlNums->contentsRect().contains(r->lblNums->geometry())) << c.yea;
            EXPECT_TRUE(r->rect().contains(r->pnlNums->geometry())) << c.yea;
            EXPECT_GE(r->pnlNums->x(), r->fraTrackRes->geometry().right()) << "over the list's frame";
        }
        // Unloading here gives the other layout a new window instead of one already arranged for
        // the first.
        UnloadForm<frmTrackRes>();
        uitest::settle();
    }
    gSmallScreen = false;
}

// A printout of many pages to a PDF file on a full disk fails between pages: the message names
// the file and the likely cause, and the old file keeps its bytes.
TEST(TrackingResults, AManyPagePrintoutOnAFullDiskNamesTheFile) {
    ratingwindowtest::Session s;
    frmTrack *w = openTrack(s, {1}, {0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_NE(w, nullptr);
    w->lstTrack->selectAll();
    w->btnStart_Click();
    frmTrackRes *r = Form<frmTrackRes>();
    // 60 legislators with 8 votes each are 480 lines, and 59 separators bring them to 539.
    ASSERT_EQ(r->lstTrackRes->count(), 60 * 9 - 1); // about ten pages
    ratingwindowtest::expectFullDiskPrintoutNamesTheFile(s, "track.pdf",
                                                         [r](QPrinter &printer) { return r->PrintOn(printer); });
}
