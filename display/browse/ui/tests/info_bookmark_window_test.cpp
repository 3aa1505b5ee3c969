// The information windows, the bookmark editor, and bookmarks through the list and search windows.
#include "browse/bookmarks.h"
#include "browse/tests/fixture.h"
#include "browse/ui/frmBookmark.h"
#include "browse/ui/frmInfo.h"
#include "browse/ui/frmQuickInfo.h"
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmViewCalls.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// 500 characters between parentheses: the box with the scroll bar, the pair removed.
const QByteArray kInner = QByteArray("THE HOUSE AGREED TO THE CONFERENCE REPORT ON THE BILL. ").repeated(9).left(498);
// Built from kInner, which must stay defined above it: constants at namespace level in one file
// are initialised in the order they are written.
const QByteArray kLongText = "(" + kInner + ")";

// Roll call 5 of the 103rd House, dated 5 January 1993, with a long description.
class InfoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The windows read their data from shared globals, so the reset comes first and the values
        // below are set on a clean state. Moved further down it would wipe them.
        ResetSharedState();
        ds = std::make_unique<fixture::DataSet>();
        // Roll calls count from 1 and this vector from 0: calls[4] becomes roll call 5 and
        // calls[5] roll call 6, the two that the queue below refers to.
        std::vector<fixture::RollCall> calls(6);
        calls[4].description = "TO PASS H.R. 1";
        calls[4].fields[0] = "H.R. 1";
        calls[4].fields[4] = "GEPHARDT";
        calls[4].text = kLongText;
        calls[5].text = "(SHORT) TEXT";
        ds->addCongress(103, true, calls, true);
        // The state a search and two queued roll calls would leave behind. The tables are used
        // from index 1. For queue entry i, gSelRowIndex[i] is the row in gRollCallTable and
        // gSelRollCalls[i] the roll call's number, so entry 2 is row 2, roll call 6. The two
        // arrays and gSelCount must be changed together.
        gRollCallTable[1] = fixture::row(5, "TO PASS H.R. 1", 103, 218, 201);
        gRollCallTable[2] = fixture::row(6, "SIXTH", 103, 1, 2);
        gRollCallTableCount = 2;
        gSelRowIndex[1] = 1;
        gSelRollCalls[1] = 5;
        gSelRowIndex[2] = 2;
        gSelRollCalls[2] = 6;
        gSelCount = 2;
        // Picks the queue entry the information window describes. Setting it to 2 and calling
        // ShowRollCallInfo again moves on to roll call 6.
        gCurSel = 1;
        gIsHouse = true;
        gCongress = 103;
        // These counts, and not those in the row above, are set apart so that the saved report has
        // known numbers: 218, 201, 14, 3 and a PRE of .857.
        gYeaCount = 218;
        gNayCount = 201;
        gNACount = 14;
        gClassErrors = 3;
        gPRE = 0.857f;
        gPREAvailable = true;
        // Replaces the file dialog. The lambda reads the answer when it is called, so a test can
        // change the file name between two saves.
        dialogs::SetFileDialogHook([this](const dialogs::FileRequest &) { return answer; });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, which is destroyed after each test, so it has
        // to go before the next test can open a dialog.
        dialogs::SetFileDialogHook(nullptr);
        // The windows are closed while the data set still exists: the members are destroyed only
        // after TearDown has returned.
        windowtest::closeAllWindows();
    }
    // Gives NAME1 to NAMEn, padded with blanks to 12 characters. The windows keep the padding, so
    // the expected texts in the tests carry it too.
    std::vector<QByteArray> names(int n) {
        std::vector<QByteArray> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(("NAME" + QByteArray::number(i)).leftJustified(12, ' '));
        return out;
    }
    // Deletes the data set together with the fixture. A test may remove files from it, as each
    // test gets a set of its own.
    std::unique_ptr<fixture::DataSet> ds;
    testsupport::RecordingSink sink;
    QString answer;
};

// Shows two roll calls one after the other in the same window, to prove that nothing of the first
// is left when the second has less to show.
TEST_F(InfoFixture, FillsColumnsFieldsAndTheScrollingBox) {
    frmInfo *info = Form<frmInfo>();
    ASSERT_TRUE(info->ShowRollCallInfo(names(9), 103));
    EXPECT_TRUE(info->isVisible());
    // A column takes seven names: of nine, NAME1 to NAME7 stand in the first and NAME8 and NAME9
    // in the second. SkipEmptyParts drops the empty piece after the last line break, which would
    // otherwise count as an eighth.
    EXPECT_EQ(info->lblCol1->text().split('\n', Qt::SkipEmptyParts).size(), 7);
    EXPECT_EQ(info->lblCol2->text().split('\n', Qt::SkipEmptyParts),
              (QStringList{"NAME8       ", "NAME9       "}));
    EXPECT_EQ(info->lblGField->text(), QString("H.R. 1       ")); // as read, blanks kept
    EXPECT_EQ(info->lblLegislator->text(), QString("GEPHARDT           "));
    EXPECT_FALSE(info->txtDetails->isVisibleTo(info));
    EXPECT_TRUE(info->txtDetailsSB->isVisibleTo(info));
    EXPECT_EQ(info->txtDetailsSB->toPlainText(), QString::fromLatin1(kInner));

    // The next roll call: its own names only, and a short text back in the plain box.
    gCurSel = 2;
    // Two names fill only the first column, so the second must be emptied, and the long text must
    // leave the scrolling box as well as be hidden.
    ASSERT_TRUE(info->ShowRollCallInfo(names(2), 103));
    EXPECT_EQ(info->lblCol1->text().split('\n', Qt::SkipEmptyParts).size(), 2);
    EXPECT_TRUE(info->lblCol2->text().isEmpty());
    EXPECT_TRUE(info->txtDetails->isVisibleTo(info));
    EXPECT_FALSE(info->txtDetailsSB->isVisibleTo(info));
    EXPECT_TRUE(info->txtDetailsSB->toPlainText().isEmpty());
    EXPECT_EQ(info->txtDetails->toPlainText(), QString("(SHORT) TEXT")); // not an enclosing pair
}

// Eight names make one full column of seven and a second with a single name, so the report shows
// how both are written.
TEST_F(InfoFixture, SavedReportMatchesTheHandWrittenFile) {
    frmInfo *info = Form<frmInfo>();
    ASSERT_TRUE(info->ShowRollCallInfo(names(8), 103));
    answer = ds->path("info.txt");
    info->Toolbar_ButtonClick("Save");
    // Line ends are part of the expectation. Lines end in CR LF, but within a column each name is
    // followed by a CR alone, and the CR LF comes after the whole column; hence the "\r\r\n" after
    // NAME7 and NAME8.
    const QByteArray expected = QByteArray("Tallyscope for Windows Roll Call Information\r\n") +
                                "------------------------------------------\r\n"
                                "January 5, 1993: Roll Call #5\r\n"
                                "TO PASS H.R. 1\r\n"
                                "House #103, 1993-1994\r\n"
                                "\r\n"
                                "\r\n"
                                "Roll Call Information\r\n"
                                "---------------------\r\n"
                                "\r\n"
                                "Yea:      218 \r\n"
                                "Nay:      201 \r\n"
                                "N/A:      14 \r\n"
                                "Errors:   3 \r\n"
                                "PRE:     .857\r\n"
                                "\r\n"
                                "\r\n"
                                "Details\r\n"
                                "-------\r\n"
                                "\r\n"
                                "H.R. 1       \r\n"
                                "J 100      \r\n"
                                "PASSAGE\r\n"
                                "CR 1000 \r\n"
                                "GEPHARDT           \r\n" +
                                kInner + "\r\n"
                                "\r\n"
                                "\r\n"
                                "Legislators Not Shown\r\n"
                                "---------------------\r\n"
                                "\r\n"
                                "NAME1       \rNAME2       \rNAME3       \rNAME4       \rNAME5       \rNAME6       \rNAME7       \r\r\n"
                                "NAME8       \r\r\n";
    // Compares every byte, so the blanks after the counts, the padding of the fields and the
    // missing zero before .857 all matter. An editor that strips trailing blanks inside the
    // strings above would break the test.
    EXPECT_EQ(testsupport::readFile(answer), expected);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().title, QString("Tallyscope Output"));
    EXPECT_TRUE(sink.messages.back().text.endsWith("File saved as " + answer));

    // A file that cannot be written: the message, and no file.
    answer = ds->path("no/such/folder/info.txt");
    // The window still holds the report that was just saved, so only the folder differs. Saving
    // does not create missing folders here.
    info->Toolbar_ButtonClick("Save");
    EXPECT_TRUE(sink.texts().last().endsWith(") has occurred while saving roll call information."));
    EXPECT_FALSE(QFile::exists(answer));
}

TEST_F(InfoFixture, PrintoutOfTheLongTextStaysWithinEightyOneCharacters) {
    frmInfo *info = Form<frmInfo>();
    ASSERT_TRUE(info->ShowRollCallInfo(names(3), 103));
    QPrinter printer;
    // Printing to a PDF file needs no printer, and the text can be read back from it.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = ds->path("info.pdf");
    printer.setOutputFileName(pdf);
    info->printOn(printer);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    // Needs the pdftotext program on the machine; without it the wait below returns false and the
    // test fails. The -layout option keeps the printed lines as lines, and the final dash sends
    // the text to standard output.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QStringList lines = QString::fromLatin1(text.readAllStandardOutput()).split('\n');
    int pieces = 0;
    for (const QString &l : lines) {
        // Trimmed first, because the layout option renders the page margin as leading blanks.
        EXPECT_LE(l.trimmed().size(), 81) << l.toStdString();
        // The sentence repeats every 55 characters, so a piece of 80 holds the word CONFERENCE
        // whole wherever it is cut. The short last piece may hold neither phrase, which is why the
        // check below asks for at least 6 and not 7.
        if (l.contains("THE HOUSE AGREED") || l.contains("CONFERENCE"))
            ++pieces;
    }
    EXPECT_GE(pieces, 6); // 498 characters in pieces of 80: seven lines
    EXPECT_TRUE(lines.join('\n').contains("Tallyscope for Windows Roll Call Information"));
    EXPECT_TRUE(lines.join('\n').contains("NAME3"));
}

TEST_F(InfoFixture, AMissingDescriptionFileIsReportedAndTheWindowStaysHidden) {
    // SetUp has just written this file. Taking it away before the window asks for it makes the
    // read fail, with the rest of the state still valid.
    QFile::remove(gHouseDir + "103.din");
    frmInfo *info = Form<frmInfo>();
    // Form has already created the window; the false return means that it was not shown, so a
    // caller can rely on the result alone.
    EXPECT_FALSE(info->ShowRollCallInfo(names(1), 103));
    EXPECT_FALSE(info->isVisible());
    ASSERT_FALSE(sink.texts().isEmpty());
    EXPECT_TRUE(sink.texts().last().startsWith("An error ("));
    EXPECT_TRUE(sink.texts().last().contains("103.din"));
    EXPECT_TRUE(sink.texts().last().endsWith(") has occurred while loading roll call information."));
}

TEST(QuickInfo, RightClickShowsTheCurrentLineAtTheTopRight) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    // The second entry of the House list, the 103rd; ReadRollCallInfo below is asked for the same
    // Congress.
    s->lstHouse->item(1)->setSelected(true);
    s->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmViewCalls>());
    frmViewCalls *v = Form<frmViewCalls>();
    v->show();
    v->lstRollCalls->setCurrentRow(3);
    // Row 6 is clicked while row 3 is current, so the test can tell which of the two the window
    // describes. The rectangle is in viewport coordinates, so the click has to go to the viewport
    // and not to the list.
    const QRect other = v->lstRollCalls->visualItemRect(v->lstRollCalls->item(6));
    QTest::mouseClick(v->lstRollCalls->viewport(), Qt::RightButton, {}, other.center());
    EXPECT_EQ(v->lstRollCalls->currentRow(), 3); // a right click does not move the current line
    ASSERT_TRUE(FormLoaded<frmQuickInfo>());
    frmQuickInfo *q = Form<frmQuickInfo>();
    EXPECT_TRUE(q->isVisible());
    // List rows count from 0 and the table from 1: current row 3 is gRollCallTable[4].
    const RollCallInfoRec entry = ReadRollCallInfo(103, true, gRollCallTable[4].rollCall);
    EXPECT_EQ(q->lblGField->text(), QString::fromLatin1(entry.GField));
    // A text of 470 characters or more belongs in the box with the scroll bar. The choice is
    // worked out from the data, so the test holds for whatever length this roll call's text has.
    QPlainTextEdit *box = entry.Text.size() >= 470 ? q->txtDetailsSB : q->txtDetails;
    EXPECT_EQ(box->toPlainText(), QString::fromLatin1(entry.Text)); // shown as read
    const QRect area = q->screen()->availableGeometry();
    // Compares the frame, title bar and borders included, with the area left free by panels and
    // docks.
    EXPECT_EQ(q->frameGeometry().right(), area.right());
    EXPECT_EQ(q->frameGeometry().top(), area.top());
    // Help opens the help file like every other Help button; the test set has none, which it says.
    ASSERT_TRUE(session.sink.texts().isEmpty());
    // No message was there before, as just asserted, so the single one afterwards comes from this
    // button.
    q->btnHelp->click();
    ASSERT_EQ(session.sink.texts().size(), 1);
    EXPECT_TRUE(session.sink.texts()[0].startsWith("The help file \"tallyscope html help.chm\" was not found"))
        << session.sink.texts()[0].toStdString();
    q->btnOK_Click();
    QApplication::processEvents();
    EXPECT_FALSE(FormLoaded<frmQuickInfo>());
}

// ---- Bookmarks ----

std::vector<BookmarkRec> numbered(int n) {
    // Entry i is roll call i, so the number alone still identifies a bookmark after it has been
    // moved in the editor.
    std::vector<BookmarkRec> out;
    for (int i = 1; i <= n; ++i) {
        BookmarkRec b;
        b.chamber = "h";
        b.congress = 103;
        b.rollCall = static_cast<int16_t>(i);
        b.date = fixture::row(1, "", 103).date;
        b.description = ("ROLL CALL " + QByteArray::number(i)).leftJustified(60, ' ');
        out.push_back(b);
    }
    return out;
}

std::vector<int> order(const frmBookmark *e) {
    // Reads the editor's records and not its visible lines; the round trip test compares the two
    // separately.
    std::vector<int> out;
    for (const BookmarkRec &b : e->bookmarks())
        out.push_back(b.rollCall);
    return out;
}

// Follows one list through load, moves, removal, save and reload. The moves act near the top and
// the removal at row 100, so they do not disturb each other.
TEST(BookmarkEditor, RoundTripOfOneHundredFiftyBookmarks) {
    windowtest::Session session;
    const QString file = session.data->path("user/many.bmk");
    QString error;
    ASSERT_TRUE(bookmarks::writeList(file, numbered(150), &error)) << error.toStdString();

    frmBookmark *e = Form<frmBookmark>();
    EXPECT_EQ(e->fraBookmark->title(), QString("Current Bookmarks: (None)"));
    for (QPushButton *b : {e->btnSave, e->btnMoveUp, e->btnMoveDown, e->btnRemove, e->btnClear})
        EXPECT_FALSE(b->isEnabled());
    session.answer = file;
    e->btnLoad_Click();
    ASSERT_EQ(e->lstBookmark->count(), 150);
    EXPECT_EQ(e->lblBookmarkCount->text(), QString("150"));
    EXPECT_EQ(e->fraBookmark->title(), file);
    EXPECT_EQ(e->lstBookmark->item(44)->text(), QString("H# 103,\tRoll call 45"));
    EXPECT_EQ(session.requests.back().title, QString("Open Bookmark File"));
    EXPECT_EQ(session.requests.back().directory, gUserDir);

    // Clicking the first entry enables the editing buttons.
    e->lstBookmark->setCurrentRow(0);
    // Setting the current row from code is not a click, so the handler is called directly; it is
    // what enables the buttons.
    e->lstBookmark_Click();
    for (QPushButton *b : {e->btnSave, e->btnMoveUp, e->btnMoveDown, e->btnRemove, e->btnClear})
        EXPECT_TRUE(b->isEnabled());
    e->btnMoveUp_Click(); // the first entry: nothing
    EXPECT_EQ(order(e)[0], 1);
    e->lstBookmark->setCurrentRow(1);
    // Swaps rows 0 and 1, giving 2, 1, 3, 4. The current line goes along with the moved bookmark,
    // so repeated presses carry the same one further.
    e->btnMoveUp_Click(); // B, A, C ...
    EXPECT_EQ(e->lstBookmark->currentRow(), 0);
    e->lstBookmark->setCurrentRow(149);
    e->btnMoveDown_Click(); // the last entry: nothing
    e->lstBookmark->setCurrentRow(2);
    // Row 2 holds roll call 3 and changes places with 4, giving 2, 1, 4, 3, 5.
    e->btnMoveDown_Click();
    EXPECT_EQ(e->lstBookmark->currentRow(), 3);
    e->lstBookmark->setCurrentRow(100);
    // The swaps left everything from row 4 on in place, so row 100 still holds roll call 101, the
    // one skipped in the expected list.
    e->btnRemove_Click();
    EXPECT_EQ(e->lblBookmarkCount->text(), QString("149"));
    std::vector<int> expected = {2, 1, 4, 3};
    for (int i = 5; i <= 150; ++i)
        if (i != 101)
            expected.push_back(i);
    EXPECT_EQ(order(e), expected);
    // The visible lines and the records are held separately. Every edit has to change both alike,
    // or a button would act on another bookmark than the one the user sees.
    for (int i = 0; i < e->lstBookmark->count(); ++i)
        ASSERT_EQ(e->lstBookmark->item(i)->text(), frmBookmark::BookmarkLine(e->bookmarks()[static_cast<size_t>(i)]));

    e->btnSave_Click();
    EXPECT_EQ(session.requests.back().title, QString("Save Bookmark File"));
    EXPECT_TRUE(session.requests.back().confirmReplace); // the editor writes the file anew
    // The file keeps its 150 slots; the list ends at its new flagged 149th record.
    EXPECT_EQ(testsupport::readFile(file).size(), 150 * 87);
    e->btnClear_Click();
    EXPECT_EQ(e->lstBookmark->count(), 0);
    e->btnLoad_Click();
    EXPECT_EQ(order(e), expected);

    // Save after Clear: the message, and the file as it was.
    const QByteArray before = testsupport::readFile(file);
    e->btnClear_Click();
    EXPECT_EQ(e->lblBookmarkCount->text(), QString("0"));
    // The session would still answer with this file's name, so the unchanged bytes show that an
    // empty list never overwrites it.
    e->btnSave_Click();
    EXPECT_EQ(session.sink.texts().last(), QString("The bookmark list is empty: there is nothing to save."));
    EXPECT_EQ(testsupport::readFile(file), before);
}

TEST(BookmarkEditor, ALongFileNameKeepsTheEditorAndItsButtonsOnTheScreen) {
    windowtest::Session session;
    const QString folder = session.data->path("user/bookmarks of my research project on the votes of the Houses "
                                              "of 1993 to 1996, kept apart from those of the Senates");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/tax and trade votes of the 103rd and 104th Houses, second try.bmk";
    QString error;
    ASSERT_TRUE(bookmarks::writeList(file, numbered(3), &error)) << error.toStdString();

    frmBookmark *e = Form<frmBookmark>();
    e->show();
    const QRect screen = e->screen()->availableGeometry();
    // The name alone is wider than the screen.
    ASSERT_GT(e->fraBookmark->fontMetrics().horizontalAdvance(file), screen.width());
    session.answer = file;
    e->btnLoad_Click();
    // Lets the pending layout work run, so that the sizes read next already take the new caption
    // into account.
    QCoreApplication::processEvents();
    ASSERT_EQ(e->lstBookmark->count(), 3);
    // The window stays on the screen, and with it Load, Save and Done ...
    const auto expectOnScreen = [&] {
        EXPECT_TRUE(screen.contains(e->frameGeometry())) << e->frameGeometry().width();
        for (QPushButton *b : {e->btnLoad, e->btnSave, e->btnDone})
            EXPECT_TRUE(e->rect().contains(QRect(b->mapTo(e, QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
    };
    expectOnScreen();
    // ... and the caption shows the start and the end of the name, the whole of it in the tip.
    const QString caption = e->fraBookmark->title();
    // The caption is cut in the middle. The full path has to come from fileName() or the tip,
    // never from the title.
    EXPECT_LT(caption.size(), file.size());
    EXPECT_TRUE(caption.startsWith(file.left(8))) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith("second try.bmk")) << caption.toStdString();
    EXPECT_EQ(e->fraBookmark->toolTip(), file);
    EXPECT_EQ(e->fileName(), file);

    // Saving under that name names it the same way.
    e->btnSave_Click();
    QCoreApplication::processEvents();
    expectOnScreen();
    // The same name gives the same cut only if the window has kept its width, so this also shows
    // that saving did not resize it.
    EXPECT_EQ(e->fraBookmark->title(), caption);
    EXPECT_EQ(e->fileName(), file);
}

TEST(BookmarkEditor, EditBookmarksOfTheListWindowBringsTheOpenEditorToTheFront) {
    windowtest::Session session;
    frmViewCalls *v = Form<frmViewCalls>();
    v->show();
    v->mnuEditBookmarks_Click();
    frmBookmark *e = Form<frmBookmark>();
    // The window system grants activation some time after the request, so the test waits up to two
    // seconds instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == e; }, 2000));
    // The user goes back to the list; the editor, still open, is now behind it.
    v->raise();
    v->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == v; }, 2000));
    // Edit Bookmarks again: the same editor, in front and active, not left hidden behind the list.
    v->mnuEditBookmarks_Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == e; }, 2000));
    // Form hands back the open window, so an equal pointer means that no second editor was made.
    EXPECT_EQ(Form<frmBookmark>(), e);
}

TEST(BookmarkEditor, AnyLetterButLowerCaseHIsListedAsSenate) {
    BookmarkRec b;
    b.congress = 103;
    b.rollCall = 45;
    // The comparison is case-sensitive: a capital H is listed as S#, just like an unknown letter.
    for (const char *letter : {"s", "H", "x"}) {
        b.chamber = letter;
        EXPECT_EQ(frmBookmark::BookmarkLine(b), QString("S# 103,\tRoll call 45")) << letter;
    }
    b.chamber = "h";
    EXPECT_EQ(frmBookmark::BookmarkLine(b), QString("H# 103,\tRoll call 45"));
}

TEST(Bookmarks, QueueSavedFromTheListAndLoadedAsASearch) {
    windowtest::Session session;
    QDir(gUserDir).removeRecursively(); // the save creates the user folder
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->lstHouse->item(1)->setSelected(true);
    s->btnStart_Click();
    frmViewCalls *v = Form<frmViewCalls>();
    // Roll call numbers, one more than their list rows. They are out of order on purpose, so that
    // queue order can be told from sorted order after loading.
    const int rows[] = {9, 2, 30};
    for (int r : rows) {
        v->lstRollCalls->setCurrentRow(r - 1);
        v->lstRollCalls_DblClick();
    }
    const QString file = gUserDir + "three.bmk";
    session.answer = file;
    v->btnBookmark_Click();
    ASSERT_TRUE(QFile::exists(file)) << session.sink.texts().join("|").toStdString();
    // The queue is added to a file that exists: the dialog must not say the file will be replaced.
    EXPECT_EQ(session.requests.back().title, QString("Save Bookmarks"));
    EXPECT_FALSE(session.requests.back().confirmReplace);
    // Three records of 87 bytes, 261 in all: nothing stands before or after them in a new file.
    EXPECT_EQ(testsupport::readFile(file).size(), 3 * 87);

    // Loaded through the bookmark way: a new list of the three, in queue order.
    s->optBookmark->setChecked(true);
    s->optBookmark_Click();
    s->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmViewCalls>());
    // The search has replaced the list window, so the pointer from before must not be used again
    // and is fetched anew.
    v = Form<frmViewCalls>();
    ASSERT_EQ(v->lstRollCalls->count(), 3);
    // Sorted by number, roll call 2 would come first; 9 in front shows that the queue's order was
    // kept.
    EXPECT_EQ(gRollCallTable[1].rollCall, 9);
    EXPECT_EQ(gRollCallTable[3].rollCall, 30);
    EXPECT_EQ(gSelCongressCount, 0);
    EXPECT_FALSE(v->mnuText->isEnabled()); // a bookmark list has no single Congress

    // An empty queue is refused.
    v->btnBookmark_Click();
    EXPECT_EQ(session.sink.texts().last(), QString("There are no roll calls in your selection queue to save as bookmarks."));

    // A cancelled open dialog: nothing found, and the list stays.
    session.answer.clear();
    s->btnStart_Click();
    EXPECT_TRUE(session.sink.texts().last().startsWith("Failed search: No matches found for"));
    // The same pointer and the old count of 3 show that a search without a result leaves both the
    // window and the table alone.
    EXPECT_EQ(Form<frmViewCalls>(), v);
    EXPECT_EQ(gRollCallTableCount, 3);

    // A file that is no bookmark file: its error alone, and the list stays.
    const QString junk = gUserDir + "notes.bmk";
    {
        // The inner block closes the file, and so writes it out, before the search opens it.
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 165 bytes, enough for a whole first record of 87, so the file is not merely too short to
        // hold one.
        f.write(QByteArray("This is not a bookmark file: notes a user saved here.\r\n").repeated(3));
    }
    session.answer = junk;
    const int before = static_cast<int>(session.sink.messages.size());
    s->btnStart_Click();
    // Exactly one message more: the load error must not be followed by the "No matches found"
    // message that a cancelled dialog gives.
    ASSERT_EQ(static_cast<int>(session.sink.messages.size()), before + 1) << session.sink.texts().join("|").toStdString();
    EXPECT_TRUE(session.sink.texts().last().startsWith("An error (Record 1 of the bookmark file \"" + junk + "\" is damaged"));
    EXPECT_TRUE(session.sink.texts().last().endsWith(") has occurred while loading bookmarks."));
    EXPECT_EQ(Form<frmViewCalls>(), v);
    EXPECT_EQ(gRollCallTableCount, 3);
}

} // namespace
