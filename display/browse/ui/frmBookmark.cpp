/*
 * Lets the user load, reorder, remove, clear and save a list of bookmarks in a window that stays
 * open beside the others. m_table holds the records, and the list widget shows one line for each
 * in the same order, so a row number is also an index into m_table; every edit has to keep the two
 * in step. Loading and saving go through the bookmarks functions, and the file name in the frame's
 * caption changes only after one of them has succeeded.
 */
#include "frmBookmark.h"

#include "core/ui/dialogs.h"
#include "dataerror.h"
#include "core/ui/help.h"
#include "globals.h"
#include "messages.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QPushButton *button(QWidget *parent, const char *name, const QString &caption, bool enabled, const QString &tip = QString()) {
    QPushButton *b = dialogs::MakeButton(parent, name, caption, tip);
    b->setEnabled(enabled);
    return b;
}
// Opening and saving share the filters, the suffix and the starting folder, so a list saved in the
// offered folder is at hand for the next load.
dialogs::FileRequest bookmarkRequest(bool save, const QString &title) {
    const QStringList filters{QStringLiteral("All Files (*.*)"), QStringLiteral("Bookmark Files (*.bmk)")};
    return save ? dialogs::SaveRequest(title, filters, QStringLiteral("bmk"), gUserDir)
                : dialogs::OpenRequest(title, filters, QStringLiteral("bmk"), gUserDir);
}
} // namespace

frmBookmark::frmBookmark(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Edit Bookmarks"));
    setWindowModality(Qt::NonModal);
    fraBookmark = new QGroupBox(QStringLiteral("Current Bookmarks: (None)"), this);
    fraBookmark->setObjectName(QStringLiteral("fraBookmark"));
    lstBookmark = new QListWidget(fraBookmark);
    lstBookmark->setObjectName(QStringLiteral("lstBookmark"));
    lstBookmark->setSelectionMode(QAbstractItemView::SingleSelection);
    Label1 = new QLabel(QStringLiteral("Total Bookmarks:"), fraBookmark);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblBookmarkCount = new QLabel(QStringLiteral("0"), fraBookmark);
    lblBookmarkCount->setObjectName(QStringLiteral("lblBookmarkCount"));
    auto *count = new QHBoxLayout;
    count->addWidget(Label1);
    count->addWidget(lblBookmarkCount, 1);
    auto *inFrame = new QVBoxLayout(fraBookmark);
    inFrame->addWidget(lstBookmark, 1);
    inFrame->addLayout(count);

    btnLoad = button(this, "btnLoad", QStringLiteral("&Load"), true);
    // There is nothing to edit or save yet. The five buttons that start disabled are enabled by
    // lstBookmark_Click.
    btnSave = button(this, "btnSave", QStringLiteral("Sa&ve"), false);
    btnMoveUp = button(this, "btnMoveUp", QStringLiteral("Move &Up"), false);
    btnMoveDown = button(this, "btnMoveDown", QStringLiteral("Move &Down"), false);
    btnRemove = button(this, "btnRemove", QStringLiteral("&Remove"), false,
                       QStringLiteral("Click here to remove the currently selected roll call from your viewing queue."));
    btnClear = button(this, "btnClear", QStringLiteral("&Clear"), false,
                      QStringLiteral("Click here to clear the selected roll call viewing queue."));
    btnHelp = button(this, "btnHelp", QStringLiteral("Help"), true);
    btnDone = button(this, "btnDone", QStringLiteral("&Done"), true);
    auto *buttons = new QVBoxLayout;
    // The order in this list is the order of the buttons from top to bottom.
    for (QPushButton *b : {btnLoad, btnSave, btnMoveUp, btnMoveDown, btnRemove, btnClear, btnHelp, btnDone})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *all = new QHBoxLayout(this);
    all->addWidget(fraBookmark, 1);
    all->addLayout(buttons);
    resize(440, 340);

    connect(btnLoad, &QPushButton::clicked, this, &frmBookmark::btnLoad_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmBookmark::btnSave_Click);
    connect(btnMoveUp, &QPushButton::clicked, this, &frmBookmark::btnMoveUp_Click);
    connect(btnMoveDown, &QPushButton::clicked, this, &frmBookmark::btnMoveDown_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmBookmark::btnRemove_Click);
    connect(btnClear, &QPushButton::clicked, this, &frmBookmark::btnClear_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmBookmark::btnHelp_Click);
    connect(btnDone, &QPushButton::clicked, this, &frmBookmark::btnDone_Click);
    // A mouse click can raise both this signal and the next one. The handler only enables buttons,
    // so running twice does no harm.
    connect(lstBookmark, &QListWidget::itemClicked, this, &frmBookmark::lstBookmark_Click);
    // Choosing an entry with the keys counts as a click.
    connect(lstBookmark, &QListWidget::itemSelectionChanged, this, &frmBookmark::lstBookmark_Click);
}

// Bookmark 5 of House 103 reads "H# 103,", a tab and "Roll call 5". Any chamber other than "h" is
// shown as the Senate.
QString frmBookmark::BookmarkLine(const BookmarkRec &b) {
    return (b.chamber == "h" ? QStringLiteral("H# ") : QStringLiteral("S# ")) + QString::number(b.congress) +
           QLatin1Char(',') + QChar(9) + QStringLiteral("Roll call ") + QString::number(b.rollCall);
}

// Rebuilds the widget from m_table. Clearing it loses the selection, so the caller passes the row
// to select afterwards; -1, or a row outside the list, selects none.
void frmBookmark::refillList(int select) {
    QStringList lines;
    for (const BookmarkRec &b : m_table)
        lines << BookmarkLine(b);
    lstBookmark->clear();
    lstBookmark->addItems(lines);
    if (select >= 0 && select < lstBookmark->count())
        lstBookmark->setCurrentRow(select);
    lblBookmarkCount->setText(QString::number(m_table.size()));
}

void frmBookmark::btnLoad_Click() {
    const QString name = dialogs::AskFileName(this, bookmarkRequest(false, QStringLiteral("Open Bookmark File")));
    // A cancelled dialog and a name that is no existing file both end here without a message.
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return;
    // Read into a local list first: if reading throws, m_table and the caption still show the
    // earlier bookmarks.
    bookmarks::List list;
    try {
        list = bookmarks::readList(name);
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("loading bookmarks")));
        return;
    }
    if (list.records.empty()) {
        // Not a bookmark file (every one ends with a flagged bookmark): the list stays as it was.
        ShowError(ErrorWhile(QStringLiteral("The bookmark file \"%1\" holds no bookmark").arg(name),
                             QStringLiteral("loading bookmarks")));
        return;
    }
    m_table = list.records;
    refillList(-1);
    setFileName(name);
    // The records are usable without the mark, so they stay loaded and the user is only told how
    // many were read.
    if (!list.endMarked)
        ShowMessage(QString::fromLatin1(messages::kProgramTitle),
                    QStringLiteral("The bookmark file \"%1\" has no last-bookmark mark: %2.")
                        .arg(name, bookmarks::RecordsReadText(static_cast<int>(list.records.size()))));
}

void frmBookmark::lstBookmark_Click() {
    // Clearing or rebuilding the list can change the selection and bring control here with no
    // current row.
    if (lstBookmark->currentRow() < 0)
        return;
    // Nothing disables these buttons again when the list becomes empty, so their own handlers have
    // to cope with no selection or no bookmarks.
    for (QPushButton *b : {btnRemove, btnMoveUp, btnMoveDown, btnSave, btnClear})
        b->setEnabled(true);
}

void frmBookmark::btnMoveUp_Click() {
    // In Qt a row can be current without being selected, so both are checked, and -1 stands for no
    // selection.
    const int l = lstBookmark->currentItem() && lstBookmark->currentItem()->isSelected() ? lstBookmark->currentRow() : -1;
    // Catches no selection (-1) and the top row (0), which has nothing above it to change places
    // with.
    if (l < 1)
        return;
    std::swap(m_table[static_cast<size_t>(l - 1)], m_table[static_cast<size_t>(l)]);
    // The selection follows the bookmark: row 3 moved up is selected again as row 2, so repeated
    // clicks keep moving the same one.
    refillList(l - 1);
}

void frmBookmark::btnMoveDown_Click() {
    const int l = lstBookmark->currentItem() && lstBookmark->currentItem()->isSelected() ? lstBookmark->currentRow() : -1;
    // The last row cannot go down: with 4 entries, row 3 gives 3 + 1 >= 4.
    if (l < 0 || l + 1 >= lstBookmark->count())
        return;
    std::swap(m_table[static_cast<size_t>(l)], m_table[static_cast<size_t>(l + 1)]);
    refillList(l + 1);
}

void frmBookmark::btnRemove_Click() {
    const int l = lstBookmark->currentItem() && lstBookmark->currentItem()->isSelected() ? lstBookmark->currentRow() : -1;
    if (l < 0)
        return;
    // The row was stored in l beforehand because taking the item out can change the current row.
    // The same index is then removed from table and widget.
    m_table.erase(m_table.begin() + l);
    // takeItem gives the item up to the caller, so it has to be deleted here.
    delete lstBookmark->takeItem(l);
    lblBookmarkCount->setText(QString::number(m_table.size()));
}

// Empties only the list in memory. The file on disk is not touched and its name stays in the
// caption.
void frmBookmark::btnClear_Click() {
    m_table.clear();
    lstBookmark->clear();
    lblBookmarkCount->setText(QStringLiteral("0"));
}

void frmBookmark::btnSave_Click() {
    if (m_table.empty()) {
        // A bookmark file must keep a flagged last record: an empty list is not written.
        ShowError(QStringLiteral("The bookmark list is empty: there is nothing to save."));
        return;
    }
    const QString name = dialogs::AskFileName(this, bookmarkRequest(true, QStringLiteral("Save Bookmark File")));
    if (name.isEmpty())
        return;
    QString error;
    // writeList reports failure through its return value and the error text, while readList
    // throws; the two need different handling.
    if (!bookmarks::writeList(name, m_table, &error)) {
        ShowError(ErrorWhile(error, QStringLiteral("saving bookmarks")));
        return;
    }
    // Reached only after a successful write, so a failed save leaves the earlier file name in
    // place.
    setFileName(name);
}

void frmBookmark::setFileName(const QString &name) {
    m_fileName = name;
    // The caption may be shortened, so the tooltip carries the full name.
    fraBookmark->setToolTip(name);
    showFileName();
}

// The caption is always made from the full m_fileName, never from the text now shown, so a name
// cut short earlier can regain letters when there is more room.
void frmBookmark::showFileName() {
    if (m_fileName.isEmpty())
        return;
    // A frame's caption sets its least width, and the window widens to show it whole. A name too
    // long for the screen would take the window's right edge and its buttons off it: such a name
    // is shortened in its middle to the widest the window can grow where it stands, its margins
    // and the caption's left aside.
    layout()->activate();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const bool shown = isVisible();
    // Before the window is shown its frame cannot be measured, so 16 pixels are assumed, and its
    // left edge is taken to be that of the screen.
    const int frameExtra = shown ? frameGeometry().width() - width() : 16;
    const int left = shown ? frameGeometry().left() : area.left();
    // On a screen 1920 wide starting at 0, a window at 100 with 16 pixels of frame can grow to
    // 1920 - 100 - 16 = 1804.
    const int widest = area.x() + area.width() - left - frameExtra;
    // Takes away what lies beside the group box, and 32 more. With a window of 440 and a box of
    // 320, 1804 leaves 1804 - 120 - 32 = 1652. The lower bound of 40 keeps the width positive near
    // the screen's right edge.
    const int room = std::max(40, widest - (width() - fraBookmark->width()) - 32);
    fraBookmark->setTitle(fraBookmark->fontMetrics().elidedText(m_fileName, Qt::ElideMiddle, room));
}

// The room for the caption depends on the window's geometry, so it is worked out again on each
// resize. Before a file is loaded or saved, showFileName returns at once.
void frmBookmark::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    showFileName();
}

void frmBookmark::btnHelp_Click() { ShowHelp(this, 2120); }
void frmBookmark::btnDone_Click() { close(); }
