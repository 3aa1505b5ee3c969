/*
 * Lets the user choose chamber, filter and Congresses, runs the search and opens the list window
 * on its result. btnStart_Click drives it: chooseWay turns the option buttons into a request,
 * askCriteria adds keywords or subject codes from a further dialog, collectCongresses adds the
 * selected Congresses, and searchAndShow runs the request and commits the rows. For bookmarks,
 * InputSelectCalls loads a file instead and no Congress is needed. Rows, subjects and the cancel
 * flag pass through shared state, and m_searching holds back a second start or a close while the
 * work is under way.
 */
#include "frmSelectSearch.h"

#include "browse/bookmarks.h"
#include "browse/codefile.h"
#include "browse/listtext.h"
#include "browse/rollcallsearch.h"
#include "core/ui/dialogs.h"
#include "dataerror.h"
#include "generationcheck.h"
#include "browse/ui/frmKeyword.h"
#include "browse/ui/frmSubjectAccess.h"
#include "browse/ui/frmViewCalls.h"
#include "codepage.h"
#include "core/ui/frmWait.h"
#include "core/ui/help.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Radio buttons exclude each other within one parent, so the frame passed in decides the group:
// chamber and code type are chosen independently.
QRadioButton *option(QWidget *parent, const char *name, const QString &caption, const QString &tip) {
    auto *b = new QRadioButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}
QListWidget *congressList(QWidget *parent, const char *name) {
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setUniformItemSizes(true);
    return l;
}
} // namespace

frmSelectSearch::frmSelectSearch(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tallyscope Search Type"));
    setWindowModality(Qt::NonModal);

    fraCongressType = new QGroupBox(QStringLiteral("Choose &Congress Type"), this);
    fraCongressType->setObjectName(QStringLiteral("fraCongressType"));
    optHouse = option(fraCongressType, "optHouse", QStringLiteral("&House"), QStringLiteral("Search through available Houses."));
    optSenate = option(fraCongressType, "optSenate", QStringLiteral("&Senate"), QStringLiteral("Search through available Senates."));
    auto *chamberBox = new QVBoxLayout(fraCongressType);
    chamberBox->addWidget(optHouse);
    chamberBox->addWidget(optSenate);

    fraCodeType = new QGroupBox(QStringLiteral("Choose Code &Type"), this);
    fraCodeType->setObjectName(QStringLiteral("fraCodeType"));
    optNone = option(fraCodeType, "optNone", QStringLiteral("&None (Chronological)"),
                     QStringLiteral("Selects a chronological search (no filter). All roll calls are returned."));
    optIssue = option(fraCodeType, "optIssue", QStringLiteral("&Issue"),
                      QStringLiteral("Selects an 'issue' code filter to narrow your search."));
    optClausen = option(fraCodeType, "optClausen", QStringLiteral("C&lausen"),
                        QStringLiteral("Selects a 'Clausen' code filter to narrow your search."));
    optPeltzman = option(fraCodeType, "optPeltzman", QStringLiteral("&Peltzman"),
                         QStringLiteral("Selects a 'Peltzman' code filter to narrow your search."));
    optKeyword = option(fraCodeType, "optKeyword", QStringLiteral("&Keyword"),
                        QStringLiteral("Selects a Keyword filter to narrow your search."));
    optBookmark = option(fraCodeType, "optBookmark", QStringLiteral("&Bookmark"),
                         QStringLiteral("Selects a set of roll calls previously bookmarked"));
    auto *codeBox = new QVBoxLayout(fraCodeType);
    for (QRadioButton *b : {optNone, optIssue, optClausen, optPeltzman, optKeyword, optBookmark})
        codeBox->addWidget(b);

    fraHouse = new QGroupBox(QStringLiteral("Choose &House"), this);
    fraHouse->setObjectName(QStringLiteral("fraHouse"));
    lstHouse = congressList(fraHouse, "lstHouse");
    (new QVBoxLayout(fraHouse))->addWidget(lstHouse);
    fraSenate = new QGroupBox(QStringLiteral("Choose &Senate"), this);
    fraSenate->setObjectName(QStringLiteral("fraSenate"));
    lstSenate = congressList(fraSenate, "lstSenate");
    lstSenate->setToolTip(QStringLiteral(
        "To select a Congress to search, use the mouse or cursor keys to select it from the presented list. "
        "Type the first digit of the Congress to jump through the list quickly."));
    (new QVBoxLayout(fraSenate))->addWidget(lstSenate);

    lblCongress = new QLabel(QStringLiteral("Number of Houses:"), this);
    lblCongress->setObjectName(QStringLiteral("lblCongress"));
    lblNum = new QLabel(QStringLiteral("0"), this);
    lblNum->setObjectName(QStringLiteral("lblNum"));

    btnStart = dialogs::MakeButton(this, "btnStart", QStringLiteral("Start"),
                                   QStringLiteral("Click on this button or hit RETURN to commence searching."), true);
    btnCancel = dialogs::MakeButton(this, "btnCancel", QStringLiteral("Done"),
                                    QStringLiteral("Disregards anything selected and cancels the search."));
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));

    // Left: the two option frames; middle: the Congress list (both frames share one place);
    // right: the buttons.
    auto *left = new QVBoxLayout;
    left->addWidget(fraCongressType);
    left->addWidget(fraCodeType);
    left->addStretch();
    auto *middle = new QGridLayout;
    // Both frames lie in the same grid cell, so one has to be hidden whenever the other is shown;
    // FillHouseList and FillSenateList see to that.
    middle->addWidget(fraHouse, 0, 0, 1, 2);
    middle->addWidget(fraSenate, 0, 0, 1, 2);
    middle->addWidget(lblCongress, 1, 0);
    middle->addWidget(lblNum, 1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(btnStart);
    right->addWidget(btnCancel);
    right->addWidget(btnHelp);
    right->addStretch();
    auto *all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(middle, 1);
    all->addLayout(right);
    // Measured while neither frame is hidden yet, so the fixed size allows for both lists; 520 by
    // 330 is the least.
    setFixedSize(sizeHint().expandedTo(QSize(520, 330)));

    // The slots hang on clicked, which setChecked does not emit, so checking a button from code
    // runs no slot by itself.
    connect(optHouse, &QRadioButton::clicked, this, &frmSelectSearch::optHouse_Click);
    connect(optSenate, &QRadioButton::clicked, this, &frmSelectSearch::optSenate_Click);
    connect(optNone, &QRadioButton::clicked, this, &frmSelectSearch::optNone_Click);
    connect(optIssue, &QRadioButton::clicked, this, &frmSelectSearch::optIssue_Click);
    connect(optClausen, &QRadioButton::clicked, this, &frmSelectSearch::optClausen_Click);
    connect(optPeltzman, &QRadioButton::clicked, this, &frmSelectSearch::optPeltzman_Click);
    connect(optKeyword, &QRadioButton::clicked, this, &frmSelectSearch::optKeyword_Click);
    connect(optBookmark, &QRadioButton::clicked, this, &frmSelectSearch::optBookmark_Click);
    connect(lstHouse, &QListWidget::itemDoubleClicked, this, &frmSelectSearch::lstHouse_DblClick);
    connect(lstSenate, &QListWidget::itemDoubleClicked, this, &frmSelectSearch::lstSenate_DblClick);
    connect(btnStart, &QPushButton::clicked, this, &frmSelectSearch::btnStart_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelectSearch::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmSelectSearch::btnHelp_Click);

    // The state a new dialog starts from, then the default chamber of the preferences.
    optSenate->setChecked(true);
    optNone->setChecked(true);
    dialogs::CentreOnScreen(this);
    // -1 stands for the House and any other value for the Senate. The slot has to be called by
    // hand here: it sets m_isHouse and fills the first list.
    if (gPrefs.DefaultHouse == -1) {
        optHouse->setChecked(true);
        optHouse_Click();
    } else {
        optSenate->setChecked(true);
        optSenate_Click();
    }
}

QString frmSelectSearch::FigureAppend(int n, int lastDigit) { return listtext::FigureAppend(n, lastDigit); }

// With the bookmark way on, just the chamber is noted and the lists stay as they are;
// showChamberList catches up when a way that needs Congresses is chosen. Otherwise the list is
// filled anew, which drops the selection, even when the chamber already chosen is clicked again.
void frmSelectSearch::optHouse_Click() {
    m_isHouse = true;
    if (!optBookmark->isChecked())
        FillHouseList();
    if (lstHouse->isVisible())
        lstHouse->repaint();
}

void frmSelectSearch::optSenate_Click() {
    m_isHouse = false;
    if (!optBookmark->isChecked())
        FillSenateList();
    if (lstSenate->isVisible())
        lstSenate->repaint();
}

void frmSelectSearch::enableLists(bool house, bool senate) {
    lstHouse->setEnabled(house);
    lstSenate->setEnabled(senate);
}

// A chamber chosen while the bookmark way was on left the other chamber's list in view. Start
// takes the Congresses from the chosen chamber's list, so a way that needs Congresses shows that
// list: the user picks from the list the search reads.
void frmSelectSearch::showChamberList() {
    // isHidden reports an explicit hide(), whether or not the dialog itself is on screen. When the
    // right frame is already in place nothing is refilled, so changing the filter keeps the
    // selected Congresses.
    if (m_isHouse && fraHouse->isHidden())
        FillHouseList();
    else if (!m_isHouse && fraSenate->isHidden())
        FillSenateList();
}

void frmSelectSearch::useBothLists() {
    showChamberList();
    enableLists(true, true);
}

void frmSelectSearch::optNone_Click() { useBothLists(); }
void frmSelectSearch::optClausen_Click() { useBothLists(); }
void frmSelectSearch::optPeltzman_Click() { useBothLists(); }
void frmSelectSearch::optKeyword_Click() { useBothLists(); }
// A bookmark file brings its own roll calls, so no Congress is picked; Start skips
// collectCongresses for this way.
void frmSelectSearch::optBookmark_Click() { enableLists(false, false); }

void frmSelectSearch::optIssue_Click() {
    showChamberList();
    // Only the current chamber's list; the other keeps its state.
    if (m_isHouse)
        lstHouse->setEnabled(true);
    else
        lstSenate->setEnabled(true);
}

// Puts the House frame in place of the Senate frame and rebuilds its list. The numbers in
// gHouseNumbers are read from index 1 while list lines begin at 0, so line r shows gHouseNumbers[r
// + 1]; collectCongresses counts on that order. With no House available Start is disabled.
void frmSelectSearch::FillHouseList() {
    fraSenate->setEnabled(false);
    fraSenate->hide();
    fraHouse->setEnabled(true);
    fraHouse->show();
    btnStart->setEnabled(gHouseCount >= 1);
    lstHouse->setFocus();
    lstHouse->clear();
    for (int i = 1; i <= gHouseCount; ++i)
        lstHouse->addItem(listtext::CongressLine(gHouseNumbers[i]));
    lblCongress->setText(QStringLiteral("Number of Houses:"));
    lblNum->setText(QString::number(gHouseCount));
}

void frmSelectSearch::FillSenateList() {
    fraHouse->setEnabled(false);
    fraHouse->hide();
    fraSenate->setEnabled(true);
    fraSenate->show();
    btnStart->setEnabled(gSenateCount >= 1);
    lstSenate->setFocus();
    lstSenate->clear();
    for (int i = 1; i <= gSenateCount; ++i)
        lstSenate->addItem(listtext::CongressLine(gSenateNumbers[i]));
    lblCongress->setText(QStringLiteral("Number of Senates:"));
    lblNum->setText(QString::number(gSenateCount));
}

void frmSelectSearch::lstHouse_DblClick() { btnStart_Click(); }
void frmSelectSearch::lstSenate_DblClick() { btnStart_Click(); }

void frmSelectSearch::btnCancel_Click() { close(); }
// Esc reaches QDialog as reject(), which would just hide the dialog; going through close() brings
// it to closeEvent and its check for a running search.
void frmSelectSearch::reject() { btnCancel_Click(); }

void frmSelectSearch::btnHelp_Click() { ShowHelp(this, 210); }

void frmSelectSearch::closeEvent(QCloseEvent *event) {
    if (m_searching) {
        // The search is still using this window; it closes the window when it ends.
        m_closeAfterSearch = true;
        event->ignore();
        return;
    }
    event->accept(); // not through QDialog's reject(), which is Done here
}

namespace {
// Shows the wait window with the search's caption and the hourglass.
void showLoadingWait() {
    frmWait *w = Form<frmWait>();
    w->pnlInfo->setText(QStringLiteral("Loading, please wait..."));
    w->showAndRepaint();
    // Override cursors are stacked in Qt, and each one set needs its own restore, so none is added
    // when one is already there.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// The old list window is unloaded so that a new one is built for the rows just committed; call
// this after search::Commit.
void showNewList() {
    UnloadForm<frmViewCalls>();
    Form<frmViewCalls>()->show();
}

// What a failed search reports: a Congress of the older record generation says so; any other
// failure names its file.
QString searchFailure(const search::Request &req, const DataError &e) {
    // The requested Congresses are looked at in turn and the first one with such a message wins,
    // whatever the exception says; its text is used when none has one.
    for (int congress : req.congresses) {
        const QString older = generation::OlderGenerationMessage(congress, req.isHouse);
        if (!older.isEmpty())
            return older;
    }
    return ErrorWhile(e.message(), QStringLiteral("searching"));
}
} // namespace

// Returns true once the bookmarks are committed as the current list. False has two meanings, told
// apart by m_loadReported: set, the load failed and its error has been shown; not set, no existing
// file was chosen or it gave no rows, which searchAndShow treats as a search that found nothing.
bool frmSelectSearch::InputSelectCalls() {
    const QString name = dialogs::AskFileName(
        this, dialogs::OpenRequest(QStringLiteral("Open Bookmark File"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Bookmark Files (*.bmk)")},
                                   QStringLiteral("bmk"), gUserDir));
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return false;
    showLoadingWait();
    WaitProgress progress;
    bookmarks::LoadResult loaded;
    try {
        loaded = bookmarks::loadAsSearch(name, progress);
    } catch (const DataError &e) {
        HideWait();
        ShowError(ErrorWhile(e.message(), QStringLiteral("loading bookmarks")));
        m_loadReported = true;
        return false;
    }
    HideWait();
    if (!loaded.notes.isEmpty())
        ShowMessage(QString::fromLatin1(messages::kProgramTitle), bookmarks::notesMessage(name, loaded.notes));
    if (loaded.rows.empty())
        return false;
    // The whole result at once, as a search commits it: the rows and the chamber; no Congress was
    // chosen and none searched, so the current Congress stays.
    search::Request request;
    request.isHouse = loaded.isHouse;
    search::Result result;
    result.rows = std::move(loaded.rows);
    search::Commit(request, result);
    return true;
}

search::Request frmSelectSearch::chooseWay() {
    search::Request req;
    req.isHouse = m_isHouse;
    req.useNewData = gUseNewData;
    if (optNone->isChecked()) {
        req.way = search::Way::All; // no scheme: the subject flags stay as they were
        return req;
    }
    // Two flags cover the three code schemes: Issue gives true and false, Clausen false and true,
    // and Peltzman leaves both false, as do Keyword and Bookmark.
    gCodeIsIssue = optIssue->isChecked();
    gCodeIsClausen = optClausen->isChecked();
    if (optIssue->isChecked())
        req.way = search::Way::Issue;
    else if (optClausen->isChecked())
        req.way = search::Way::Clausen;
    else if (optPeltzman->isChecked())
        req.way = search::Way::Peltzman;
    else if (optKeyword->isChecked())
        req.way = search::Way::Keyword;
    else if (optBookmark->isChecked())
        req.way = search::Way::Bookmark;
    return req;
}

// Returns false just when the code file cannot be read. A cancelled keyword dialog still gives
// true; btnStart_Click finds the cancel in gCancelRequested.
bool frmSelectSearch::askCriteria(search::Request &req) {
    if (req.way == search::Way::Keyword) {
        frmKeyword *k = Form<frmKeyword>();
        k->exec();
        // The dialog has only been hidden, so its controls can still be read. The query is kept in
        // m_keywords too, because the message for an empty result needs it.
        m_keywords = KeywordQuery::fromDialog(k->txtKeyword->text(), k->txtKeyword2->text(), k->txtKeyword3->text(),
                                              k->cmbKey2->currentText(), k->cmbKey3->currentText());
        req.keywords = m_keywords;
        return true;
    }
    const char *file = nullptr;
    QString caption;
    switch (req.way) {
    case search::Way::Issue:
        file = codefile::kIssueFile;
        caption = QStringLiteral("Subject Access: Issue Codes");
        break;
    case search::Way::Clausen:
        file = codefile::kClausenFile;
        caption = QStringLiteral("Subject Access: Clausen Codes");
        break;
    case search::Way::Peltzman:
        file = codefile::kPeltzmanFile;
        caption = QStringLiteral("Subject Access: Peltzman Codes");
        break;
    default:
        return true; // all roll calls, or a bookmark file: no dialog
    }
    try {
        // Directory and file name are joined as they stand, with no separator added.
        LoadCodeList(gMainDir + QLatin1String(file));
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("searching")));
        return false;
    }
    frmSubjectAccess *dlg = Form<frmSubjectAccess>();
    dlg->setWindowTitle(caption);
    // The dialog must not be used after this call; the choice is read from gSubjectCodes, whose
    // entries run from 1 to gSubjectCount.
    dlg->exec(); // unloads itself when it closes
    repaint();
    // The subjects chosen in the dialog are the codes the search tests.
    for (int k = 1; k <= gSubjectCount; ++k)
        req.subjectCodes.push_back(gSubjectCodes[k]);
    return true;
}

bool frmSelectSearch::collectCongresses(search::Request &req, QString *summary) {
    QListWidget *list = m_isHouse ? lstHouse : lstSenate;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            req.congresses.push_back(m_isHouse ? gHouseNumbers[i + 1] : gSenateNumbers[i + 1]);
    if (req.congresses.empty()) {
        ShowError(m_isHouse ? QStringLiteral("You must enter or select a House number.")
                            : QStringLiteral("You must enter or select a Senate number."));
        return false;
    }
    *summary = search::SummaryText(m_isHouse, static_cast<int>(req.congresses.size()));
    return true;
}

void frmSelectSearch::searchAndShow(const search::Request &req, const QString &summary) {
    bool found = false;
    bool full = false;
    if (req.way == search::Way::Bookmark) {
        m_loadReported = false;
        found = InputSelectCalls();
        if (m_loadReported)
            return; // a file that cannot be read is no failed search: its error has been shown
    } else {
        showLoadingWait();
        WaitProgress progress;
        try {
            const search::Result result = search::Run(req, progress);
            HideWait();
            // An empty result is not committed, so a search without a match leaves the rows
            // committed earlier in place.
            if (!result.rows.empty()) {
                search::Commit(req, result);
                found = true;
                full = result.full;
            }
        } catch (const DataError &e) {
            HideWait();
            ShowError(searchFailure(req, e));
            return;
        }
    }
    if (found) {
        showNewList();
        if (full)
            ShowError(search::FullMessage());
        return;
    }
    // Subject names go into the message for the code schemes alone. Nothing here clears
    // gSubjectNames for the other ways, so names left from an earlier search could otherwise turn
    // up in it.
    std::vector<QByteArray> names;
    if (req.way == search::Way::Issue || req.way == search::Way::Clausen || req.way == search::Way::Peltzman)
        for (int k = 1; k <= gSubjectCount; ++k)
            names.push_back(gSubjectNames[k]);
    ShowError(search::FailureMessage(req.way == search::Way::Keyword, m_keywords, names, summary));
}

void frmSelectSearch::btnStart_Click() {
    // The disabled button alone would not do: a double-click in a Congress list calls this slot
    // directly.
    if (m_searching)
        return; // the running search ends first
    m_searching = true;
    const bool startWasEnabled = btnStart->isEnabled();
    btnStart->setEnabled(false);
    // The steps below open dialogs that run event loops of their own, in which this window may be
    // destroyed. The pointer then turns null and no member may be touched any more.
    QPointer<frmSelectSearch> self(this);

    search::Request req = chooseWay();
    bool ok = askCriteria(req);
    if (!self)
        return;
    // Tested before the Congresses are collected, so a cancelled dialog does not lead to a
    // complaint that none is selected. The flag is cleared here, or the next Start would end as
    // cancelled too.
    if (ok && gCancelRequested) {
        gCancelRequested = false; // the dialog was cancelled: the search ends silently
        ok = false;
    }
    QString summary;
    if (ok && req.way != search::Way::Bookmark)
        ok = collectCongresses(req, &summary);
    if (ok)
        searchAndShow(req, summary);

    if (!self)
        return;
    // Cleared before close(), since closeEvent would otherwise refuse again. A close asked for
    // during the search takes effect here.
    m_searching = false;
    btnStart->setEnabled(startWasEnabled);
    if (m_closeAfterSearch)
        close();
}
