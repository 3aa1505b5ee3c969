// The rating window and its results window on the sample data set, opened from the list window.
#include "ratingwindowfixture.h"

#include "analyses/ratingreport.h"
#include "codepage.h"
#include "core/ui/frmWait.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using ratingwindowtest::listTexts;

namespace {

// Goes the way a user does: searches, queues the given result rows, then clicks the list window's
// rating button. Returns null when that click loaded no rating window, so each test asserts on the
// pointer first. Pass `list` when the test must change the queue or click the button again later.
frmRating *openRating(ratingwindowtest::Session &s, std::initializer_list<int> rows, frmViewCalls **list = nullptr) {
    frmViewCalls *v = s.search({1});
    ratingwindowtest::Session::queue(v, rows);
    v->btnRating_Click();
    if (list)
        *list = v;
    return FormLoaded<frmRating>() ? Form<frmRating>() : nullptr;
}

// `position` is a place in the queue and counts from 1, unlike the list's own lines, which count
// from 0. gSelRowIndex turns it into a row of gRollCallTable. Both are the live shared tables, so
// call this before a new search replaces them.
QString expectedLine(const char *vote, int position) {
    const RollCallRow &row = gRollCallTable[gSelRowIndex[position]];
    // A row with 250 yeas and 180 nays queued as "Yea" gives "Yea", a tab, "250-180", a tab and
    // the description. The description is held in code page bytes and must be converted before it
    // can be compared with the list's text.
    return QString::fromLatin1(vote) + '\t' + QString::number(row.yea) + '-' + QString::number(row.nay) + '\t' +
           codepage::toUnicode(row.description);
}

// Clears the old selection first, so exactly the given lines end up chosen. Lines count from 0 and
// must exist, because item() returns null past the end.
void selectLines(QListWidget *list, std::initializer_list<int> lines) {
    list->clearSelection();
    for (int i : lines)
        list->item(i)->setSelected(true);
}

TEST(RatingWindow, ANewWindowListsEveryQueuedRollCallWithYea) {
    ratingwindowtest::Session s;
    frmRating *w = openRating(s, {0, 3, 7});
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Roll Call Ratings"));
    EXPECT_EQ(w->fraRating->title(), QStringLiteral("Select votes to compile rating:"));
    // At 15 twips to the pixel, 8655 / 15 = 577 and 4425 / 15 = 295.
    EXPECT_EQ(w->size(), QSize(577, 295)); // 8655 x 4425 twips
    EXPECT_TRUE(w->btnOK->isDefault());
    EXPECT_EQ(w->btnOK->text(), QStringLiteral("Start"));
    EXPECT_EQ(w->btnSetAll->text(), QStringLiteral("&All Nay"));
    EXPECT_EQ(w->lstRating->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(w->lstRating->toolTip().startsWith("This lists the selected roll calls"));
    // Comparing the whole list checks the number of lines and their order as well: rows 0, 3 and 7
    // must appear in the order they were queued.
    EXPECT_EQ(listTexts(w->lstRating), (QStringList{expectedLine("Yea", 1), expectedLine("Yea", 2), expectedLine("Yea", 3)}));
}

TEST(RatingWindow, AllNayAllYeaReverseToggleAndDoubleClick) {
    ratingwindowtest::Session s;
    frmViewCalls *v = nullptr;
    frmRating *w = openRating(s, {0, 1, 2}, &v);
    ASSERT_NE(w, nullptr);
    // Reads the list afresh at each call and keeps the first three characters of each line, which
    // is enough because both "Yea" and "Nay" are three letters long.
    auto votes = [w] {
        QStringList out;
        for (const QString &t : listTexts(w->lstRating))
            out << t.left(3);
        return out;
    };
    w->btnSetAll_Click();
    EXPECT_EQ(votes(), (QStringList{"Nay", "Nay", "Nay"}));
    // The caption names what the next click will do, so it changes to "All Yea" once every line is
    // Nay.
    EXPECT_EQ(w->btnSetAll->text(), QStringLiteral("&All Yea"));
    w->btnSetAll_Click();
    EXPECT_EQ(votes(), (QStringList{"Yea", "Yea", "Yea"}));
    EXPECT_EQ(w->btnSetAll->text(), QStringLiteral("&All Nay"));

    selectLines(w->lstRating, {1});
    w->btnToggle_Click();
    EXPECT_EQ(votes(), (QStringList{"Yea", "Nay", "Yea"}));
    w->btnReverse_Click();
    EXPECT_EQ(votes(), (QStringList{"Nay", "Yea", "Nay"}));
    EXPECT_EQ(w->btnSetAll->text(), QStringLiteral("&All Nay")); // Reverse and Toggle leave the caption
    selectLines(w->lstRating, {0, 2});
    w->btnToggle_Click();
    EXPECT_EQ(votes(), (QStringList{"Yea", "Yea", "Yea"}));
    w->lstRating_DblClick(); // every chosen line, not only one
    EXPECT_EQ(votes(), (QStringList{"Nay", "Yea", "Nay"}));
    // The stored lines must agree with the text shown, since a run works from them and not from
    // the list's strings.
    EXPECT_EQ(w->lines()[0].positiveYea, false);
    EXPECT_EQ(w->lines()[1].positiveYea, true);

    // The queue shrinks in the list window: All Nay still rewrites every line of the window.
    v->lstSelected->setCurrentRow(0);
    // Takes the first roll call out of the shared queue, which leaves gSelCount at 2 while the
    // rating window still holds three lines.
    v->btnRemove_Click();
    ASSERT_EQ(gSelCount, 2);
    // The caption still reads "All Nay", so this click sets Nay. A loop bounded by gSelCount would
    // stop after two lines and leave the third unwritten.
    w->btnSetAll_Click();
    EXPECT_EQ(votes(), (QStringList{"Nay", "Nay", "Nay"}));
}

TEST(RatingWindow, StartFillsTheResultsAndASecondRunAppends) {
    ratingwindowtest::Session s;
    frmRating *w = openRating(s, {0, 1, 2, 3, 4});
    ASSERT_NE(w, nullptr);
    // Marker values, set after the window is open and unlike those of the run itself (Congress
    // 103, 60 legislators), so a run that wrote to the shared variables would show up below.
    gCongress = 1;
    gLegislatorCount = 2;
    gRollCallCount = 3;
    w->btnOK_Click();
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join('|').toStdString();
    ASSERT_TRUE(FormLoaded<frmResults>());
    frmResults *r = Form<frmResults>();
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Rating Results"));
    EXPECT_FALSE(FormLoaded<frmWait>() && Form<frmWait>()->isVisible());
    // The sample data yields 60 rated legislators, one line for each.
    ASSERT_EQ(r->lstResults->count(), 60);
    EXPECT_EQ(gCongress, 1); // the run leaves the shared values alone
    EXPECT_EQ(gLegislatorCount, 2);
    EXPECT_EQ(gRollCallCount, 3);

    // The window's lines, labels and report come from the same run.
    const ratings::Run &run = r->runs().front();
    for (int k = 0; k < 60; ++k)
        ASSERT_EQ(r->lstResults->line(k), ratings::resultLine(run.legislators[size_t(k)])) << k;
    // The captions are built in code page bytes with carriage returns between lines, while a
    // QLabel breaks at newlines. The expected text is converted in the same way.
    EXPECT_EQ(r->lblInfo->text(), codepage::toUnicode(ratings::infoCaption(run.figures)).replace('\r', '\n'));
    EXPECT_EQ(r->lblNums2->text().count('\n'), 1);
    EXPECT_EQ(r->lblNums1->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(r->lblNums2->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(r->lblInfo->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // Turns every line to Nay between the runs, so the second run can be told from the first by
    // its recorded setup.
    w->btnSetAll_Click();
    w->btnOK_Click();
    // 60 lines of the first run plus 60 of the second: the results window adds to its list and
    // does not start over.
    EXPECT_EQ(r->lstResults->count(), 120);
    ASSERT_EQ(r->runs().size(), 2u);
    // The list keeps both runs, but the labels describe the latest one.
    EXPECT_EQ(r->lblNums2->text(), codepage::toUnicode(ratings::nums2Caption(r->runs()[1].figures)).replace('\r', '\n'));
    EXPECT_FALSE(r->runs()[1].setup.lines[0].positiveYea);
}

TEST(RatingWindow, OpeningAgainBringsItForwardUnchanged) {
    ratingwindowtest::Session s;
    frmViewCalls *v = nullptr;
    frmRating *w = openRating(s, {0, 1}, &v);
    ASSERT_NE(w, nullptr);
    // All Nay marks the window: a refill would bring back Yea lines and a different count.
    w->btnSetAll_Click();
    ratingwindowtest::Session::queue(v, {5});
    v->btnRating_Click();
    EXPECT_EQ(Form<frmRating>(), w);
    EXPECT_EQ(w->lstRating->count(), 2);
    EXPECT_TRUE(w->lstRating->item(0)->text().startsWith("Nay"));
}

TEST(RatingWindow, LinesKeepTheirRollCallsAfterTheListChanges) {
    ratingwindowtest::Session s;
    frmViewCalls *v = nullptr;
    frmRating *w = openRating(s, {2, 4}, &v);
    ASSERT_NE(w, nullptr);
    // A copy, taken before the search, so the comparison below does not depend on anything the
    // search or the run changes.
    const std::vector<ratings::Line> before = w->lines();
    // A new search of another Congress replaces the table and the queue.
    v = s.search({0});
    ratingwindowtest::Session::queue(v, {0});
    // The run must use the lines the window stored when it opened, not the row numbers now in the
    // queue, which point into a different table.
    w->btnOK_Click();
    ASSERT_TRUE(FormLoaded<frmResults>());
    const ratings::Run &run = Form<frmResults>()->runs().front();
    ASSERT_EQ(run.setup.lines.size(), 2u);
    EXPECT_EQ(run.setup.lines[0].rollCall, before[0].rollCall);
    EXPECT_EQ(run.setup.lines[1].description, before[1].description);
    // Both lines come from the same Congress, which is listed once and not once per line.
    EXPECT_EQ(run.setup.congresses, std::vector<int>{103});
    EXPECT_EQ(run.lastCongress, 103);
    EXPECT_EQ(run.legislators.size(), 60u);
}

TEST(RatingWindow, AFailingRunAddsNothing) {
    ratingwindowtest::Session s;
    frmRating *w = openRating(s, {0});
    ASSERT_NE(w, nullptr);
    // Removed only after the window has opened, so the failure falls in the run itself and the
    // message can be checked for the file's name.
    QFile::remove(gHouseDir + "103.vot");
    w->btnOK_Click();
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.startsWith("An error ("));
    EXPECT_TRUE(s.sink.messages[0].text.contains("103.vot"));
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while calculating legislator ratings."));
    // A failed run must not leave an empty results window behind, and the wait window has to be
    // hidden on the error path too.
    EXPECT_FALSE(FormLoaded<frmResults>());
    EXPECT_FALSE(Form<frmWait>()->isVisible());
}

TEST(RatingResults, SaveWritesTheReportAndAFailedSaveKeepsTheOldFile) {
    ratingwindowtest::Session s;
    frmRating *w = openRating(s, {0, 1});
    ASSERT_NE(w, nullptr);
    w->btnOK_Click();
    frmResults *r = Form<frmResults>();
    QTemporaryDir out;
    const QString file = out.path() + "/ratings.txt";
    // The fixture answers the file dialog with this path and records what the dialog was asked for
    // in `requests`.
    s.answer = file;
    r->btnSave_Click();
    ASSERT_EQ(s.requests.size(), 1u);
    EXPECT_EQ(s.requests[0].title, QStringLiteral("Tallyscope Disk Output"));
    EXPECT_EQ(s.requests[0].filters, (QStringList{"All Files (*.*)", "Output Files (*.txt)"}));
    EXPECT_EQ(s.requests[0].selectedFilter, 1);
    EXPECT_EQ(s.requests[0].defaultSuffix, QStringLiteral("TXT"));
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_EQ(s.sink.messages[0].title, QStringLiteral("Tallyscope Output"));
    EXPECT_TRUE(s.sink.messages[0].text.endsWith("File saved as " + file));
    const QByteArray saved = testsupport::readFile(file);
    EXPECT_EQ(saved, ratings::reportBytes(r->runs()));
    EXPECT_TRUE(saved.startsWith("Tallyscope for Windows Legislator Ratings\r\n-----"));

    // A second run, then a save that cannot be written: the old file stays, an error, no success.
    w->btnOK_Click();
    s.sink.messages.clear();
    {
        // The report is longer than 100 bytes, so writing stops part-way. The block ends the limit
        // before the file is read back.
        const testsupport::FileSizeLimit limit(100);
        EXPECT_FALSE(r->SaveTo(file));
    }
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_EQ(s.sink.messages[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while saving."));
    EXPECT_EQ(testsupport::readFile(file), saved);

    // Cancelling the dialog writes nothing and says nothing.
    s.sink.messages.clear();
    // An empty answer stands for a cancelled dialog.
    s.answer.clear();
    r->btnSave_Click();
    EXPECT_TRUE(s.sink.messages.empty());
}

TEST(RatingResults, APdfPrintoutWithAStaleCancelFlagPrintsEveryLine) {
    ratingwindowtest::Session s;
    frmRating *w = openRating(s, {0, 1, 2});
    ASSERT_NE(w, nullptr);
    w->btnOK_Click();
    frmResults *r = Form<frmResults>();
    frmWait *wait = Form<frmWait>();
    // Noted before printing, to check below that the wait window gets its height back.
    const int height = wait->height();
    // PrintOn has to clear this flag before it starts; otherwise the printout would count as
    // cancelled before its first line.
    gCancelRequested = true; // left by a search dialog's Cancel
    QTemporaryDir out;
    const QString pdf = out.path() + "/ratings.pdf";
    {
        // The printer lives in its own block, so it is destroyed and the PDF is finished before
        // the file is read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(r->PrintOn(printer));
    }
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join('|').toStdString();
    EXPECT_FALSE(gCancelRequested);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(Form<frmWait>()->height(), height);
    EXPECT_FALSE(r->isPrinting());

    const QStringList printed = ratingwindowtest::pdfLines(pdf);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.first(), QStringLiteral("Tallyscope for Windows Legislator Ratings"));
    EXPECT_EQ(printed[1], QStringLiteral("House #103, 1993-1994"));
    const ratings::Run &run = r->runs().front();
    const ratings::Legislator &last = run.legislators.back();
    // Runs of spaces are collapsed, since the padding between name and rating is layout and not
    // part of what is checked.
    EXPECT_EQ(printed.last(), codepage::toUnicode(last.name + " " + ratings::ratingText(last)).simplified());
    // The sum is 69 lines. Together with the checks of the first and last line, it shows that
    // nothing was dropped or printed twice.
    EXPECT_EQ(printed.size(), 1 + 1 + 2 + 3 + 2 + 60); // title, Congress, headings and dashes, lines

    // A full disk: the print error names the file, and the PDF printed before keeps its bytes.
    const QByteArray before = testsupport::readFile(pdf);
    s.sink.messages.clear();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Declared after the printer, so it is destroyed first and the limit is lifted before the
        // printer's own destructor runs.
        const testsupport::FileSizeLimit full(2048);
        EXPECT_FALSE(r->PrintOn(printer));
    }
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.contains(pdf)) << s.sink.messages[0].text.toStdString();
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while printing."));
    EXPECT_EQ(testsupport::readFile(pdf), before);
}

TEST(RatingResults, DoneAndEscCloseTheResultsOnly) {
    ratingwindowtest::Session s;
    frmRating *w = openRating(s, {0});
    ASSERT_NE(w, nullptr);
    w->btnOK_Click();
    ASSERT_TRUE(FormLoaded<frmResults>());
    // Enter must not close the results by way of a default button; Esc is the key tested here.
    EXPECT_FALSE(Form<frmResults>()->btnOK->isDefault());
    QTest::keyClick(Form<frmResults>(), Qt::Key_Escape);
    // Pending events are handled before asking whether the window is still loaded.
    uitest::settle();
    EXPECT_FALSE(FormLoaded<frmResults>());
    EXPECT_TRUE(FormLoaded<frmRating>());
    Form<frmRating>()->btnCancel_Click();
    uitest::settle();
    EXPECT_FALSE(FormLoaded<frmRating>());
}

// The user minimized a window: asking for it again, or a later run into it, brings it back in
// sight; a later run leaves the focus with the rating window.
TEST(RatingWindow, MinimizedWindowsComeBackWhenAskedForAgain) {
    ratingwindowtest::Session s;
    frmViewCalls *v = nullptr;
    frmRating *w = openRating(s, {0, 1}, &v);
    ASSERT_NE(w, nullptr);
    // Makes the lines differ from those of a new window, so the check for "Nay" below proves the
    // window was restored and not refilled.
    w->btnSetAll_Click();
    w->showMinimized();
    uitest::settle();
    ASSERT_TRUE(w->isMinimized());
    v->btnRating_Click();
    uitest::settle();
    EXPECT_EQ(Form<frmRating>(), w);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->lstRating->item(0)->text().startsWith("Nay")); // not refilled

    w->btnOK_Click();
    ASSERT_TRUE(FormLoaded<frmResults>());
    frmResults *r = Form<frmResults>();
    r->showMinimized();
    uitest::settle();
    ASSERT_TRUE(r->isMinimized());
    w->btnOK_Click();
    uitest::settle();
    // The second run has to be added to the minimized window as well as bring it back.
    EXPECT_EQ(r->runs().size(), 2u);
    EXPECT_FALSE(r->isMinimized());
    EXPECT_TRUE(r->isVisible());
}

TEST(RatingWindow, CompactLayoutOnASmallScreen) {
    ratingwindowtest::Session s;
    // Set before the window is opened, because the compact layout is expected from the start.
    gSmallScreen = true;
    frmRating *w = openRating(s, {0});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width(), 510); // 7650 twips
    // The frame ends at 8 + 420 = 428, the buttons start at 437 and end at 437 + 57 = 494, inside
    // the window's 510 pixels.
    EXPECT_EQ(w->fraRating->geometry(), QRect(8, 8, 420, 265));
    EXPECT_EQ(w->lstRating->width(), 387);
    EXPECT_EQ(w->btnSetAll->geometry().left(), 437);
    EXPECT_EQ(w->btnSetAll->width(), 57);
    EXPECT_LE(w->frameGeometry().right(), w->screen()->availableGeometry().right());
    gSmallScreen = false;
}

} // namespace

namespace {

// Long names, five-digit counts and three-digit ratings are shown whole inside the info panel,
// each label beside the next, none over another.
TEST(RatingResults, WideFiguresAreShownWhole) {
    ratingwindowtest::Session s;
    frmResults *r = Form<frmResults>();
    // Called directly because no rating run opens the window here; made-up figures go straight
    // into addRun.
    r->Form_Load();
    struct Case {
        const char *highestName, *lowestName;
        int atHighest, atLowest;
        float highest, lowest, sum;
        int rated;
    } cases[] = {
        {"DE LA GARZA,", "MONTGOMERY,G", 6131, 7068, 100.0f, 0.0f, 613100.0f, 13199},
        {"DE LA GARZA,", "MONTGOMERY,G", 21999, 21998, 100.0f, 0.0f, 1100000.0f, 43997},
        {"A", "B", 1, 1, 55.5f, 44.5f, 100.0f, 2},
    };
    // The counts add up in each case: 6131 + 7068 = 13199 rated, and 6131 ratings of 100 with 7068
    // of 0 give the sum of 613100. Runs pile up in the same window, and the labels show the one
    // just added.
    for (const Case &c : cases) {
        ratings::Run run;
        run.figures.highestName = c.highestName;
        run.figures.lowestName = c.lowestName;
        run.figures.atHighest = c.atHighest;
        run.figures.atLowest = c.atLowest;
        run.figures.highest = c.highest;
        run.figures.lowest = c.lowest;
        run.figures.sum = c.sum;
        run.figures.rated = c.rated;
        r->addRun(run);
        uitest::settle();
        // Listed from left to right, since the overlap check compares each label with the one
        // before it.
        const QList<QLabel *> labels{r->Label1, r->lblInfo, r->lblNums1, r->lblNums2};
        for (int i = 0; i < labels.size(); ++i) {
            QLabel *l = labels[i];
            const QFontMetrics fm(l->font());
            for (const QString &line : l->text().split('\n')) {
                // Measured in the label's own font and without padding spaces, which may run past
                // the edge unseen.
                const int text = fm.horizontalAdvance(line.trimmed());
                EXPECT_LE(text, l->contentsRect().width()) << c.atHighest << ": " << line.toStdString();
                // Inside the panel's border, where the panel does not cut it.
                EXPECT_LE(l->x() + l->contentsRect().left() + text - 1, r->pnlInfo->contentsRect().right())
                    << c.atHighest << ": " << line.toStdString();
            }
            // The first label has no neighbour on its left to compare with.
            if (i > 0)
                EXPECT_GE(l->x(), labels[i - 1]->geometry().right()) << c.atHighest << ": " << l->objectName().toStdString();
        }
        EXPECT_TRUE(r->fraInfo->rect().contains(r->pnlInfo->geometry())) << c.atHighest;
        EXPECT_LE(r->fraInfo->geometry().right(), r->width() - 8) << c.atHighest;
        EXPECT_GT(r->fraInfo->y(), r->btnHelp->geometry().bottom()) << "beside the buttons";
    }
}

} // namespace

// Several runs make a printout of several pages; on a full disk it fails between pages, and the
// message names the file and the likely cause.
TEST(RatingResults, AManyPagePrintoutOnAFullDiskNamesTheFile) {
    ratingwindowtest::Session s;
    frmRating *w = openRating(s, {0, 1, 2, 3});
    ASSERT_NE(w, nullptr);
    for (int run = 0; run < 6; ++run)
        w->btnOK_Click();
    frmResults *r = Form<frmResults>();
    // Stops here if one of the six runs failed, since a shorter printout might not reach the page
    // changes this test is about.
    ASSERT_EQ(r->lstResults->count(), 6 * 60);
    // The helper receives the printing as a function, so it can set up the printer and the full
    // disk around the call.
    ratingwindowtest::expectFullDiskPrintoutNamesTheFile(s, "ratings.pdf",
                                                         [r](QPrinter &printer) { return r->PrintOn(printer); });
}
