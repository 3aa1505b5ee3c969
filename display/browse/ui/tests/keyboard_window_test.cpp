// The search windows as a user drives them with the keyboard: Tab order, Enter and Esc, and
// choosing list lines with the arrow keys; and the bookmark editor's refusal of a file with no
// bookmark.
#include "browse/ui/frmBookmark.h"
#include "browse/ui/frmKeyword.h"
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmSubjectAccess.h"
#include "browse/ui/frmViewCalls.h"
#include "core/ui/neighbours.h"
#include "windowfixture.h"

#include "browse/bookmarks.h"
#include "browse/listtext.h"
#include "codepage.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using windowtest::whenShown;

namespace {

struct CountingMap : neighbours::IdeologicalMap {
    void show() override {
        ++shows;
        loaded = true;
    }
    void close() override { loaded = false; }
    bool isLoaded() const override { return loaded; }
    int shows = 0;
    bool loaded = false;
};

// Shows the window and makes it the active one, so that key presses reach its focus widget.
void activate(QWidget *w) {
    w->show();
    QApplication::setActiveWindow(w);
    uitest::settle();
}

// The names of the widgets Tab visits from `from` on, `count` presses.
QStringList tabChain(QWidget *from, int count) {
    from->setFocus();
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

frmViewCalls *listOf103() {
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->lstHouse->clearSelection();
    s->lstHouse->item(1)->setSelected(true);
    s->btnStart_Click();
    return FormLoaded<frmViewCalls>() ? Form<frmViewCalls>() : nullptr;
}

TEST(Keyboard, KeywordDialogTabsThroughTheRowsConnectorFirst) {
    windowtest::Session session;
    frmKeyword *k = Form<frmKeyword>();
    activate(k);
    EXPECT_EQ(tabChain(k->txtKeyword, 7), (QStringList{"cmbKey2", "txtKeyword2", "cmbKey3", "txtKeyword3", "btnOK",
                                                       "btnCancel", "btnHelp"}));
    k->hide();
}

TEST(Keyboard, ListWindowEnterPressesStartOrTheFocusedButtonAndEscPressesDone) {
    windowtest::Session session;
    CountingMap map;
    neighbours::setIdeologicalMap(&map);
    frmViewCalls *v = listOf103();
    ASSERT_NE(v, nullptr);
    activate(v);

    // The list has the focus after the load; Enter with an empty queue is Start's refusal.
    v->lstRollCalls->setFocus();
    QTest::keyClick(v->lstRollCalls, Qt::Key_Return);
    ASSERT_FALSE(session.sink.texts().isEmpty());
    EXPECT_EQ(session.sink.texts().last(), QString("You must select at least one roll call to view."));
    EXPECT_EQ(map.shows, 0);

    v->lstRollCalls->setCurrentRow(2);
    QTest::keyClick(v->lstRollCalls, Qt::Key_Space); // queued
    ASSERT_EQ(v->lstSelected->count(), 1);
    QTest::keyClick(v->lstRollCalls, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(map.shows, 1);

    // A focused button is the one Enter presses.
    v->btnClear->setFocus();
    QTest::keyClick(v->btnClear, Qt::Key_Return);
    EXPECT_EQ(v->lstSelected->count(), 0);
    EXPECT_EQ(map.shows, 1);

    QTest::keyClick(v->lstRollCalls, Qt::Key_Escape);
    uitest::settle();
    EXPECT_FALSE(FormLoaded<frmViewCalls>());
    neighbours::setIdeologicalMap(nullptr);
}

TEST(Keyboard, ListWindowShowsNoLineUntilTheUserChoosesOne) {
    windowtest::Session session;
    frmViewCalls *v = listOf103();
    ASSERT_NE(v, nullptr);
    activate(v);
    v->lstRollCalls->setFocus(); // the list takes a current line with the focus
    EXPECT_EQ(v->lblRollCall->text(), QString("(none)"));
    EXPECT_TRUE(v->lblDate->text().isEmpty());

    QTest::keyClick(v->lstRollCalls, Qt::Key_Down);
    const int row = v->lstRollCalls->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(v->lblDate->text(), listtext::RollCallDateLine(gRollCallTable[row + 1], true));

    // Select All clears the labels; a click on the line still selected shows it again.
    v->btnAll_Click();
    EXPECT_EQ(v->lblRollCall->text(), QString("(none)"));
    const QRect rect = v->lstRollCalls->visualItemRect(v->lstRollCalls->item(row));
    QTest::mouseClick(v->lstRollCalls->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(v->lblDate->text(), listtext::RollCallDateLine(gRollCallTable[row + 1], true));
}

TEST(Keyboard, SubjectAndBookmarkListsAnswerTheArrowKeysAsAClick) {
    windowtest::Session session;
    // The subject dialog: the arrow keys move the "Selected:" label with the line.
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->optIssue->setChecked(true);
    s->optIssue_Click();
    s->lstHouse->item(1)->setSelected(true);
    QString shown;
    whenShown<frmSubjectAccess>([&shown](frmSubjectAccess *d) {
        QApplication::setActiveWindow(d);
        d->lstSubject->setFocus();
        d->lstSubject->setCurrentRow(0);
        QTest::keyClick(d->lstSubject, Qt::Key_Down);
        shown = d->lblSubject->text();
        d->btnCancel_Click();
    });
    s->btnStart_Click();
    EXPECT_EQ(shown, codepage::toUnicode(gCodeList[2].text));

    // The bookmark editor: an entry chosen with the keys enables the editing buttons.
    const QString file = session.data->path("three.bmk");
    std::vector<BookmarkRec> recs(3);
    for (int i = 0; i < 3; ++i) {
        recs[i].chamber = "h";
        recs[i].congress = 103;
        recs[i].rollCall = static_cast<int16_t>(i + 1);
        recs[i].date = Cell::date(34000 + i);
        recs[i].description = QByteArray(60, ' ');
    }
    QString error;
    ASSERT_TRUE(bookmarks::writeList(file, recs, &error)) << error.toStdString();
    frmBookmark *b = Form<frmBookmark>();
    activate(b);
    session.answer = file;
    b->btnLoad_Click();
    ASSERT_EQ(b->lstBookmark->count(), 3);
    EXPECT_FALSE(b->btnMoveDown->isEnabled());
    b->lstBookmark->setFocus();
    QTest::keyClick(b->lstBookmark, Qt::Key_Down);
    for (QPushButton *button : {b->btnRemove, b->btnMoveUp, b->btnMoveDown, b->btnSave, b->btnClear})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

TEST(Keyboard, BookmarkEditorRefusesAFileWithoutBookmarksAndKeepsItsList) {
    windowtest::Session session;
    const QString good = session.data->path("one.bmk");
    BookmarkRec rec;
    rec.chamber = "s";
    rec.congress = 104;
    rec.rollCall = 9;
    rec.date = Cell::date(34800);
    rec.description = QByteArray(60, ' ');
    QString error;
    ASSERT_TRUE(bookmarks::writeList(good, {rec}, &error)) << error.toStdString();
    const QString empty = session.data->path("empty.bmk");
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    frmBookmark *b = Form<frmBookmark>();
    session.answer = good;
    b->btnLoad_Click();
    ASSERT_EQ(b->lstBookmark->count(), 1);
    session.answer = empty;
    b->btnLoad_Click();
    ASSERT_FALSE(session.sink.texts().isEmpty());
    EXPECT_EQ(session.sink.texts().last(),
              QString("An error (The bookmark file \"%1\" holds no bookmark) has occurred while loading bookmarks.").arg(empty));
    EXPECT_EQ(b->lstBookmark->count(), 1);
    EXPECT_EQ(b->lstBookmark->item(0)->text(), QString("S# 104,\tRoll call 9"));
    EXPECT_EQ(b->lblBookmarkCount->text(), QString("1"));
    EXPECT_EQ(b->fraBookmark->title(), good);
}

} // namespace
