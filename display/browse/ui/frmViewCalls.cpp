/*
 * Shows the roll calls found by a search and lets the user gather some of them in a queue, from
 * which the maps, the spreadsheet output and the bookmarks work. The upper list mirrors
 * gRollCallTable, list row i standing for table row i + 1; the lower list mirrors m_queue line for
 * line, and the queue's own rules decide which commands are enabled. Keys and right clicks pass
 * through an event filter to small handlers. The search must have filled the globals before the
 * window is built, and m_filtering holds off closing while a keyword filter replaces the table.
 */
#include "frmViewCalls.h"

#include "browse/bookmarks.h"
#include "browse/keywordfilter.h"
#include "browse/listtext.h"
#include "browse/tracking.h"
#include "core/ui/dialogs.h"
#include "dataerror.h"
#include "browse/ui/frmBookmark.h"
#include "browse/ui/frmKeyword.h"
#include "browse/ui/frmQuickInfo.h"
#include "browse/ui/wholelinedelegate.h"
#include "codepage.h"
#include "core/ui/frmWait.h"
#include "core/ui/help.h"
#include "core/ui/messagebox.h"
#include "core/ui/neighbours.h"
#include "core/ui/outputcommands.h"
#include "core/ui/windowregistry.h"
#include "dataset.h"
#include "globals.h"
#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

using dialogs::Twips;

namespace {
// Positions and sizes are given in twips relative to the parent. Without a width the widget is
// just moved and keeps its size; a height given alone would be ignored.
void place(QWidget *w, int left, int top, int width = -1, int height = -1) {
    if (width < 0) {
        w->move(Twips(left), Twips(top));
    } else {
        w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    }
}
// Adds to the present position, so calling it twice shifts the widget twice.
void moveBy(QWidget *w, int dxTwips, int dyTwips) { w->move(w->x() + Twips(dxTwips), w->y() + Twips(dyTwips)); }

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top, const QString &tip = QString()) {
    QPushButton *b = dialogs::MakeButton(parent, name, caption, tip);
    // The buttons share one size. With columns starting at 7080 and 8280, a width of 1000 leaves a
    // gap of 200 twips between them.
    place(b, left, top, 1000, 372);
    return b;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption) {
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QFrame *panel(QWidget *parent, const char *name) {
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return f;
}

QListWidget *list(QWidget *parent, const char *name, const QString &tip) {
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setToolTip(tip);
    // The view measures one line and takes that height for the rest, so lines of differing height
    // would be drawn wrongly.
    l->setUniformItemSizes(true); // 20000 lines
    WholeLineDelegate::install(l);
    return l;
}
} // namespace

// Builds the widgets, then the menus, then the connections, and loads the state last, because the
// loading steps set captions, check marks and enabled states on widgets that must exist by then.
frmViewCalls::frmViewCalls(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("View Matching Roll Calls"));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The controls sit on a central widget rather than on the window itself, so their coordinates
    // start below the menu bar.
    setCentralWidget(client);

    fraRollCalls = new QGroupBox(QStringLiteral("Choose &roll call to view:"), client);
    fraRollCalls->setObjectName(QStringLiteral("fraRollCalls"));
    place(fraRollCalls, 240, 120, 6615, 2740);
    lstRollCalls = list(fraRollCalls, "lstRollCalls",
                        QStringLiteral("Double click to add it to your viewing queue. Right click to get quick info."));
    // Several lines may be selected here because btnAdd_Click takes them all; the queue below
    // allows one, because btnRemove_Click takes out a single line.
    lstRollCalls->setSelectionMode(QAbstractItemView::ExtendedSelection);
    place(lstRollCalls, 120, 240, 6348, 2370);

    pnlSelected = panel(client, "pnlSelected");
    pnlSelected->setToolTip(QStringLiteral("This gives you the house number, roll call number, short description, and date "
                                           "of the currently selected roll call."));
    place(pnlSelected, 240, 3050, 6615, 570);
    lblRollCall = label(pnlSelected, "lblRollCall", QStringLiteral("(none)"));
    place(lblRollCall, 240, 60, 6300, 230);
    lblDate = label(pnlSelected, "lblDate", QString());
    place(lblDate, 240, 288, 6300, 230);

    fraListSelected = new QGroupBox(QStringLiteral("Selected roll calls"), client);
    fraListSelected->setObjectName(QStringLiteral("fraListSelected"));
    place(fraListSelected, 240, 3780, 6615, 2175);
    lstSelected = list(fraListSelected, "lstSelected",
                       QStringLiteral("This is your selection queue which shows every roll call you've selected to view. It "
                                      "can include roll calls from multiple houses."));
    lstSelected->setSelectionMode(QAbstractItemView::SingleSelection);
    place(lstSelected, 120, 240, 6348, 1785);

    pnlNums = panel(client, "pnlNums");
    pnlNums->setToolTip(QStringLiteral(
        "This gives you the number of roll calls in the selected House(s) that match your latest search request and the "
        "number of roll calls you have selected so far from the list."));
    place(pnlNums, 240, 6120, 6615, 390); // as wide as the frames: room for both counters' texts
    // The two counters share the panel; each label is as wide as its text.
    pnlMatches = panel(pnlNums, "pnlMatches");
    lblCapMatches = label(pnlMatches, "lblCapMatches", QStringLiteral("Matches to your search request:"));
    lblMatches = label(pnlMatches, "lblMatches", QStringLiteral("0"));
    pnlTotalSelected = panel(pnlNums, "pnlTotalSelected");
    lblTotal = label(pnlTotalSelected, "lblTotal", QStringLiteral("Total roll calls selected:"));
    lblTotalSel = label(pnlTotalSelected, "lblTotalSel", QStringLiteral("0"));
    for (QFrame *f : {pnlMatches, pnlTotalSelected}) {
        auto *row = new QHBoxLayout(f);
        row->setContentsMargins(4, 1, 4, 1);
        row->setSpacing(4);
    }
    // layout() returns the base class, whose addWidget takes no stretch factor; the cast is valid
    // because the loop above gave both panels a QHBoxLayout.
    static_cast<QHBoxLayout *>(pnlMatches->layout())->addWidget(lblCapMatches);
    static_cast<QHBoxLayout *>(pnlMatches->layout())->addWidget(lblMatches, 1);
    static_cast<QHBoxLayout *>(pnlTotalSelected->layout())->addWidget(lblTotal);
    static_cast<QHBoxLayout *>(pnlTotalSelected->layout())->addWidget(lblTotalSel, 1);
    auto *nums = new QHBoxLayout(pnlNums);
    nums->setContentsMargins(2, 2, 2, 2);
    // Stretch 3 to 2 gives the longer text of the matches counter more of the shared width.
    nums->addWidget(pnlMatches, 3);
    nums->addWidget(pnlTotalSelected, 2);

    btnStart = button(client, "btnStart", QStringLiteral("&Start"), 7080, 240,
                      QStringLiteral("Click here to view the roll calls that you've selected."));
    // In a main window this does not make Enter press the button; keyPressEvent does that.
    btnStart->setDefault(true);
    btnCancel = button(client, "btnCancel", QStringLiteral("Done"), 8280, 240,
                       QStringLiteral("Cancels all viewing operations and returns you to the Search dialog."));
    btnMap = button(client, "btnMap", QString(), 7080, 840,
                    QStringLiteral("Click here to view the selected roll calls in either an ideological or a US map."));
    btnAmount = button(client, "btnAmount", QString(), 8280, 840,
                       QStringLiteral("Click here to select how many maps display when Start is clicked"));
    btnKeyword = button(client, "btnKeyword", QStringLiteral("&Keyword"), 7080, 1440,
                        QStringLiteral("Click here to search through the list of roll calls based on some keyword search "
                                       "criteria."));
    btnImport = button(client, "btnImport", QStringLiteral("Import"), 8280, 1440,
                       QStringLiteral("Click here to import your own data files and chart it on the US map display."));
    btnHelp = button(client, "btnHelp", QStringLiteral("Help"), 7080, 2040);
    mtxQuick = new QLineEdit(client);
    mtxQuick->setObjectName(QStringLiteral("mtxQuick"));
    mtxQuick->setMaxLength(4);
    // Up to four digits or nothing. A space is not accepted as text, which leaves the Space key
    // free to act as the "go" key in eventFilter.
    mtxQuick->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), mtxQuick));
    place(mtxQuick, 7080, 3120, 615, 300);
    btnAdd = button(client, "btnAdd", QStringLiteral("&Add"), 7080, 3960,
                    QStringLiteral("Click here to add all currently selected (first list) roll calls to your viewing queue."));
    btnRemove = button(client, "btnRemove", QStringLiteral("&Remove"), 8280, 3960,
                       QStringLiteral("Click here to remove the currently selected roll call from your viewing queue."));
    btnAll = button(client, "btnAll", QStringLiteral("Se&lect All"), 7080, 4440,
                    QStringLiteral("Click here to add all roll calls that matched your search criteria to your viewing "
                                   "queue."));
    btnClear = button(client, "btnClear", QStringLiteral("&Clear"), 8280, 4440,
                      QStringLiteral("Click here to clear the selected roll call viewing queue."));
    btnRating = button(client, "btnRating", QStringLiteral("Rating"), 7080, 4920,
                       QStringLiteral("Click here to create a rating for the legislators based on the selected roll calls "
                                      "in the selected Congress(es)."));
    btnTrack = button(client, "btnTrack", QStringLiteral("Track"), 8280, 4920,
                      QStringLiteral("Click here to track the votes of legislators in the selected Congress(es) on the "
                                     "selected roll calls."));
    btnCrossTab = button(client, "btnCrossTab", QStringLiteral("Cross &Tab"), 7080, 5400);
    btnSpreadsheet = button(client, "btnSpreadsheet", QStringLiteral("Sp'sheet"), 8280, 5400,
                            QStringLiteral("Saves the current roll call into a spreadsheet file."));
    btnBookmark = button(client, "btnBookmark", QStringLiteral("&Bookmark"), 7080, 6000);

    // Menus.
    const auto action = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys,
                               bool checkable, void (frmViewCalls::*handler)()) {
        auto *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!keys.isEmpty())
            a->setShortcut(keys);
        a->setCheckable(checkable);
        // Qt flips the mark of a checkable action before it sends triggered, so the mark is
        // flipped back before the handler runs. Choosing "Single" while it is checked would
        // otherwise clear it; this way it is checked again, and setMapCount(true) leaves it so.
        connect(a, &QAction::triggered, this, [this, a, checkable, handler] {
            if (checkable)
                a->setChecked(!a->isChecked()); // the handler decides the check mark
            (this->*handler)();
        });
        return a;
    };
    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuRating = action(mnuOptions, "mnuRating", QStringLiteral("&Rating"), QKeySequence(QStringLiteral("Ctrl+R")), false,
                       &frmViewCalls::btnRating_Click);
    mnuTrack = action(mnuOptions, "mnuTrack", QStringLiteral("T&rack"), QKeySequence(QStringLiteral("Ctrl+T")), false,
                      &frmViewCalls::btnTrack_Click);
    mnuOptions->addSeparator();
    mnuSpreadsheet = action(mnuOptions, "mnuSpreadsheet", QStringLiteral("&Spreadsheet output..."), QKeySequence(), false,
                            &frmViewCalls::mnuSpreadsheet_Click);
    mnuOptions->addSeparator();
    mnuCrossTab = action(mnuOptions, "mnuCrossTab", QStringLiteral("&Cross Tab"), QKeySequence(QStringLiteral("Ctrl+C")),
                         true, &frmViewCalls::mnuCrossTab_Click);
    mnuOptions->addSeparator();
    mnuText = action(mnuOptions, "mnuText", QStringLiteral("&Text Attachment"), QKeySequence(), true,
                     &frmViewCalls::mnuText_Click);
    mnuPicture = action(mnuOptions, "mnuPicture", QStringLiteral("&Picture Attachment"), QKeySequence(), true,
                        &frmViewCalls::mnuPicture_Click);
    mnuAudio = action(mnuOptions, "mnuAudio", QStringLiteral("&Audio Attachment"), QKeySequence(), true,
                      &frmViewCalls::mnuAudio_Click);
    mnuOptions->addSeparator();
    mnuImport = action(mnuOptions, "mnuImport", QStringLiteral("Import &Data"), QKeySequence(QStringLiteral("Ctrl+D")),
                       false, &frmViewCalls::btnImport_Click);
    mnuOptions->addSeparator();
    mnuEditBookmarks = action(mnuOptions, "mnuEditBookmarks", QStringLiteral("Edit &Bookmarks"), QKeySequence(), false,
                              &frmViewCalls::mnuEditBookmarks_Click);
    mnuOptions->addSeparator();
    mnuExit = action(mnuOptions, "mnuExit", QStringLiteral("E&xit"), QKeySequence(), false, &frmViewCalls::mnuExit_Click);
    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuIdeological = action(mnuView, "mnuIdeological", QStringLiteral("&Ideological Map"),
                            QKeySequence(QStringLiteral("Ctrl+I")), true, &frmViewCalls::mnuIdeological_Click);
    mnuUS = action(mnuView, "mnuUS", QStringLiteral("&U.S. Map"), QKeySequence(QStringLiteral("Ctrl+U")), true,
                   &frmViewCalls::mnuUS_Click);
    mnuView->addSeparator();
    mnuSingle = action(mnuView, "mnuSingle", QStringLiteral("&Single"), QKeySequence(), true, &frmViewCalls::mnuSingle_Click);
    mnuDouble = action(mnuView, "mnuDouble", QStringLiteral("&Double"), QKeySequence(), true, &frmViewCalls::mnuDouble_Click);
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuExplain = action(mnuHelp, "mnuExplain", QStringLiteral("&Explain..."), QKeySequence(Qt::Key_F1), false,
                        &frmViewCalls::btnHelp_Click);

    connect(btnStart, &QPushButton::clicked, this, &frmViewCalls::btnStart_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmViewCalls::btnCancel_Click);
    connect(btnMap, &QPushButton::clicked, this, &frmViewCalls::btnMap_Click);
    connect(btnAmount, &QPushButton::clicked, this, &frmViewCalls::btnAmount_Click);
    connect(btnKeyword, &QPushButton::clicked, this, &frmViewCalls::btnKeyword_Click);
    connect(btnImport, &QPushButton::clicked, this, &frmViewCalls::btnImport_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmViewCalls::btnHelp_Click);
    connect(btnAdd, &QPushButton::clicked, this, &frmViewCalls::btnAdd_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmViewCalls::btnRemove_Click);
    connect(btnAll, &QPushButton::clicked, this, &frmViewCalls::btnAll_Click);
    connect(btnClear, &QPushButton::clicked, this, &frmViewCalls::btnClear_Click);
    connect(btnRating, &QPushButton::clicked, this, &frmViewCalls::btnRating_Click);
    connect(btnTrack, &QPushButton::clicked, this, &frmViewCalls::btnTrack_Click);
    connect(btnCrossTab, &QPushButton::clicked, this, &frmViewCalls::btnCrossTab_Click);
    // The button and the menu entry share one handler, so applyQueueControls has to enable and
    // disable both together.
    connect(btnSpreadsheet, &QPushButton::clicked, this, &frmViewCalls::mnuSpreadsheet_Click);
    connect(btnBookmark, &QPushButton::clicked, this, &frmViewCalls::btnBookmark_Click);
    connect(lstRollCalls, &QListWidget::itemDoubleClicked, this, &frmViewCalls::lstRollCalls_DblClick);
    // A click, or a move of the selection with the keys, shows the line; the current line the
    // list takes when it gets the focus is no choice of the user's and is not shown.
    connect(lstRollCalls, &QListWidget::itemClicked, this, &frmViewCalls::lstRollCalls_Click);
    // The row test keeps ShowCurrentRollCall from beeping when the selection changes while there
    // is no current line.
    connect(lstRollCalls, &QListWidget::itemSelectionChanged, this, [this] {
        if (lstRollCalls->currentRow() >= 0)
            lstRollCalls_Click();
    });
    lstRollCalls->installEventFilter(this);
    // A list view gets its keys itself but its mouse events through the viewport, so the filter
    // has to be installed on both.
    lstRollCalls->viewport()->installEventFilter(this);
    lstSelected->installEventFilter(this);
    mtxQuick->installEventFilter(this);

    // The menu bar's height is added because the layout's 6825 twips count from below it.
    setFixedSize(Twips(9600), Twips(6825) + menuBar()->sizeHint().height());

    // Load.
    LayoutSmallScreen();
    // Comes after the small-screen layout, which changes the window size that the centring depends
    // on.
    dialogs::CentreOnScreen(this);
    // The preference 'i' starts with the ideological map; any other value starts with the U.S.
    // map.
    setViewChoice(gPrefs.DefaultView == 'i');
    applyQueueControls();
    setMapCount(true);
    gCrossTabMode = false;
    gIdMapLoaded = false;
    gUSMapLoaded = false;
    lblMatches->setText(QString::number(gRollCallTableCount));
    FillRollCallList();
    lstRollCalls->setFocus();
    // The U.S. map needs both files. This test follows setViewChoice because DisableUSMap moves
    // the choice to the ideological map if the U.S. map was the default.
    if (!QFileInfo::exists(dataset::mainFile(QStringLiteral("map.dat"))) ||
        !QFileInfo::exists(dataset::mainFile(QStringLiteral("mapindex.dat"))))
        DisableUSMap();
    testAttachments();
}

void frmViewCalls::testAttachments() {
    // Congress and chamber are remembered here for the attachment commands, since the search
    // dialog stays open and the globals can change while this window is still in use.
    m_congress = gCongress;
    m_isHouse = gIsHouse;
    // Attachments belong to one Congress, so a search over several, or none, switches the three
    // entries off and skips the district test below.
    if (gSelCongressCount != 1) {
        mnuText->setEnabled(false);
        mnuAudio->setEnabled(false);
        mnuPicture->setEnabled(false);
        return;
    }
    // For example, House 102 without its .cds file loses the U.S. map, while House 103 and every
    // Senate are not tested here.
    if (gIsHouse && gCongress < 103 && !QFileInfo::exists(dataset::congressFile(gCongress, true, QStringLiteral(".cds"))))
        DisableUSMap(); // no district outlines for the self-drawn House map
    const auto exists = [](const char *ext) { return QFileInfo::exists(dataset::congressFile(gCongress, gIsHouse, QLatin1String(ext))); };
    // The mark tells whether a text file exists, but the entry stays enabled without one. Audio
    // and picture, by contrast, can be chosen only when their file is there.
    mnuText->setChecked(exists(".txt"));
    mnuText->setEnabled(true);
    const bool audio = exists(".wav");
    mnuAudio->setEnabled(audio);
    mnuAudio->setChecked(audio);
    const bool picture = exists(".bmp");
    mnuPicture->setEnabled(picture);
    mnuPicture->setChecked(picture);
}

void frmViewCalls::FillRollCallList() {
    // The lines are built in table order before the widget is touched, which keeps the rule that
    // list row i is gRollCallTable[i + 1]. Code that turns a current row into a table row depends
    // on it.
    QStringList lines;
    lines.reserve(gRollCallTableCount);
    for (int i = 1; i <= gRollCallTableCount; ++i)
        lines << codepage::toUnicode(listtext::RollCallLine(gRollCallTable[i], gSmallScreen));
    // Clearing a list with a selection would otherwise call the selection handler in the middle of
    // the refill. Callers that replace the table must therefore reset the description labels
    // themselves.
    const QSignalBlocker block(lstRollCalls);
    // Painting is held back so that a long list is drawn once at the end.
    lstRollCalls->setUpdatesEnabled(false);
    lstRollCalls->clear();
    lstRollCalls->addItems(lines);
    lstRollCalls->setUpdatesEnabled(true);
}

// Rearranges the wide layout for a narrow screen. It must run once only, because the buttons are
// shifted relative to where they stand.
void frmViewCalls::LayoutSmallScreen() {
    if (!gSmallScreen)
        return;
    const QFont small(QStringLiteral("Arial"), 7);
    fraRollCalls->resize(Twips(4450), Twips(1750));
    fraListSelected->setGeometry(fraListSelected->x(), Twips(2700), Twips(4450), Twips(1600));
    for (QListWidget *l : {lstRollCalls, lstSelected}) {
        // 1500 high, as far as the frame holds it: the queue's frame is only 1600 high.
        const int frame = static_cast<QWidget *>(l->parent())->height();
        l->resize(Twips(4200), qMin(Twips(1500), frame - l->y() - Twips(90)));
        l->setFont(small);
    }
    pnlSelected->setGeometry(pnlSelected->x(), Twips(2000), Twips(4450), pnlSelected->height());
    for (QLabel *l : {lblRollCall, lblDate}) // inside the narrower panel
        l->resize(Twips(4450 - 240 - 75), l->height());
    // The counters' panel across the window: no button stands beside it in this layout, and its
    // texts need the room.
    pnlNums->setGeometry(pnlNums->x(), Twips(4400), Twips(7400 - 2 * 240), pnlNums->height());
    lblRollCall->setFont(small);
    lblRollCall->move(lblRollCall->x(), Twips(85));
    // Brings the button columns from 7080 and 8280 to 4880 and 6080; the right one then ends at
    // 7080, inside the window width of 7400.
    for (QPushButton *b : {btnStart, btnCancel, btnHelp, btnAdd, btnRemove, btnClear, btnKeyword, btnAll, btnRating,
                           btnTrack, btnMap, btnCrossTab, btnImport, btnAmount})
        moveBy(b, -2200, 0);
    // Follows the lower list, which also moved up: Add and Remove go from 3960 to 2810, and Rating
    // and Track from 4920 to 3770.
    for (QPushButton *b : {btnAdd, btnAll, btnClear, btnCrossTab, btnRating, btnRemove, btnTrack})
        moveBy(b, 0, -1150);
    moveBy(btnHelp, 0, -100);
    // In the narrower window the places of the wide layout lie outside it (Sp'sheet, Bookmark)
    // or on the counters' panel (Cross Tab): the three take one row below that panel, Cross Tab
    // and Sp'sheet in the button columns, Bookmark left of them.
    place(btnBookmark, 3680, 4900);
    // Sets an absolute place, so it must come after the relative moves above, which also shift
    // this button. The counters' panel ends at 4400 + 390 = 4790, just above this row at 4900.
    place(btnCrossTab, 4880, 4900);
    place(btnSpreadsheet, 6080, 4900);
    // The box was not moved with the buttons: at 7080 and 615 wide it would run past the right
    // edge at 7400. The jump by number is therefore not offered in this layout.
    mtxQuick->hide();
    setFixedSize(Twips(7400), Twips(6000));
}

// ---- View choice and map count ----

void frmViewCalls::setViewChoice(bool ideological) {
    // The two marks are kept opposite by hand, as they are not in an exclusive group. Start and
    // Cross Tab read the mark of mnuIdeological to choose their map.
    mnuIdeological->setChecked(ideological);
    mnuUS->setChecked(!ideological);
    // The caption is also state: btnMap_Click compares it to find the other choice, so changing
    // the wording here means changing it there too.
    btnMap->setText(ideological ? QStringLiteral("Ideology") : QStringLiteral("US"));
}

// Works like setViewChoice: two opposite marks and a caption, which btnAmount_Click reads back to
// switch over.
void frmViewCalls::setMapCount(bool single) {
    mnuSingle->setChecked(single);
    mnuDouble->setChecked(!single);
    btnAmount->setText(single ? QStringLiteral("Single") : QStringLiteral("Double"));
}

// Switches to the other map: the caption "Ideology" makes the comparison false and so selects the
// U.S. map.
void frmViewCalls::btnMap_Click() { setViewChoice(btnMap->text() != QLatin1String("Ideology")); }
void frmViewCalls::mnuIdeological_Click() { setViewChoice(true); }
void frmViewCalls::mnuUS_Click() { setViewChoice(false); }
void frmViewCalls::btnAmount_Click() { setMapCount(btnAmount->text() != QLatin1String("Single")); }
void frmViewCalls::mnuSingle_Click() { setMapCount(true); }
void frmViewCalls::mnuDouble_Click() { setMapCount(false); }

void frmViewCalls::DisableUSMap() {
    // The choice is moved away first, so that Start does not go on to open a map whose menu entry
    // has just been disabled.
    if (mnuUS->isChecked()) {
        mnuUS->setChecked(false);
        mnuIdeological->setChecked(true);
    }
    mnuUS->setEnabled(false);
    btnMap->setEnabled(false);
}

// ---- The queue ----

void frmViewCalls::applyQueueControls() {
    // The rules live in the queue and are just shown here, so this must be called after each
    // change of m_queue, or the buttons and the total go stale.
    const QueueControls &c = m_queue.controls();
    btnTrack->setEnabled(c.trackRating);
    btnRating->setEnabled(c.trackRating);
    btnRemove->setEnabled(c.removeClear);
    btnClear->setEnabled(c.removeClear);
    btnSpreadsheet->setEnabled(c.spreadsheet);
    mnuSpreadsheet->setEnabled(c.spreadsheet);
    btnCrossTab->setEnabled(c.crossTabButton);
    mnuCrossTab->setEnabled(c.crossTabMenu);
    lblTotalSel->setText(QString::number(m_queue.count()));
}

void frmViewCalls::EnableButtons() {
    // Lets the queue update its control states after an add, before they are copied to the
    // widgets.
    m_queue.afterAdd();
    applyQueueControls();
}

void frmViewCalls::ShowCurrentRollCall() {
    const int current = lstRollCalls->currentRow();
    if (current < 0) {
        QApplication::beep();
        return;
    }
    // The list counts from 0 and the table from 1: the fifth line has row 4 and reads
    // gRollCallTable[5].
    const RollCallRow &row = gRollCallTable[current + 1];
    lblRollCall->setText(listtext::CaptionDisplay(codepage::toUnicode(listtext::ShownDescription(row.description))));
    lblDate->setText(listtext::RollCallDateLine(row, gIsHouse));
}

void frmViewCalls::lstRollCalls_Click() { ShowCurrentRollCall(); }

void frmViewCalls::btnAdd_Click() {
    QList<int> rows;
    for (const QModelIndex &i : lstRollCalls->selectionModel()->selectedIndexes())
        rows << i.row();
    // A selection model gives its indexes in no promised order. Sorting queues the lines as they
    // stand in the list: rows 7, 2 and 5 are added as 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    for (int i : rows) {
        // The queue is asked first and the visible list follows only on success, so the two stay
        // equal. When it is full, the lines already added stay and the loop ends, giving one
        // message instead of one for each line left.
        if (!m_queue.add(lstRollCalls->item(i)->text(), i + 1)) {
            ShowError(SelectionQueue::fullMessage());
            break;
        }
        lstSelected->addItem(lstRollCalls->item(i)->text());
    }
    // With nothing selected there is no line to show and no beep, but the controls are still
    // brought up to date.
    if (!rows.isEmpty())
        ShowCurrentRollCall();
    EnableButtons();
}

// Queues the current line alone, even if more are selected; double-click and Space both come here.
void frmViewCalls::addCurrentLine() {
    const int current = lstRollCalls->currentRow();
    if (current < 0) {
        QApplication::beep();
        return;
    }
    const QString line = lstRollCalls->item(current)->text();
    // The second argument is the table row, counted from 1, which ties the queued text to its roll
    // call.
    if (!m_queue.add(line, current + 1)) {
        ShowError(SelectionQueue::fullMessage());
        return;
    }
    lstSelected->addItem(line);
    ShowCurrentRollCall();
    EnableButtons();
}

void frmViewCalls::lstRollCalls_DblClick() { addCurrentLine(); }

void frmViewCalls::lstRollCalls_KeyPress(int key) {
    if (key == 32)
        addCurrentLine();
}

void frmViewCalls::syncSelectedList() {
    // Rebuilds the visible queue from m_queue. It is needed after a bulk change, where single
    // lines were not added to the widget one by one.
    QStringList lines;
    lines.reserve(m_queue.count());
    for (const QString &l : m_queue.lines())
        lines << l;
    lstSelected->setUpdatesEnabled(false);
    lstSelected->clear();
    lstSelected->addItems(lines);
    lstSelected->setUpdatesEnabled(true);
}

void frmViewCalls::btnAll_Click() {
    // The text comes from the table through SelectAllLine, not from the upper list, so the wording
    // of a queued line may differ from that of one added by hand.
    m_queue.selectAll(gRollCallTableCount, [](int row) {
        return codepage::toUnicode(listtext::SelectAllLine(gRollCallTable[row]));
    });
    syncSelectedList();
    applyQueueControls();
    lblRollCall->setText(QStringLiteral("(none)"));
    lblDate->setText(QString());
    btnStart->setFocus();
}

void frmViewCalls::btnRemove_Click() {
    // Positions in the queue count from 1, and 0 stands for no selection. The same position is
    // used for both lists, which is why they must match line for line.
    int position = 0;
    const QList<QListWidgetItem *> selected = lstSelected->selectedItems();
    if (!selected.isEmpty())
        position = lstSelected->row(selected.first()) + 1;
    m_queue.remove(position);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    if (position > 0)
        delete lstSelected->takeItem(position - 1);
    applyQueueControls();
}

void frmViewCalls::lstSelected_KeyDown(int key) {
    // 8 is Backspace and 46 is Delete, the codes eventFilter passes on.
    if (key == 8 || key == 46)
        btnRemove_Click();
}

void frmViewCalls::btnClear_Click() {
    m_queue.clear();
    lstSelected->clear();
    applyQueueControls();
}

void frmViewCalls::mtxQuick_KeyPress(int key) {
    if (key != 32 || mtxQuick->text().isEmpty())
        return;
    // The number is a position in the list, not a roll call number: 17 makes row 16 current, and
    // the selection change then shows its description. A number out of range does nothing and
    // stays in the box. A valid one is written back plainly, so "0042" becomes "42".
    const int m = mtxQuick->text().toInt();
    if (m >= 1 && m <= gRollCallCount && m <= lstRollCalls->count()) {
        lstRollCalls->setCurrentRow(m - 1);
        mtxQuick->setText(QString::number(m));
    }
}

// Turns Qt events into calls of the key and mouse handlers. Returning true stops the widget from
// seeing the event; otherwise Space would also reach the list's own selection handling.
bool frmViewCalls::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == lstRollCalls && key == Qt::Key_Space) {
            lstRollCalls_KeyPress(32);
            return true;
        }
        if (watched == lstSelected && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
            lstSelected_KeyDown(key == Qt::Key_Backspace ? 8 : 46);
            return true;
        }
        if (watched == mtxQuick && key == Qt::Key_Space) {
            mtxQuick_KeyPress(32);
            return true;
        }
    }
    if (watched == lstRollCalls->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        lstRollCalls_MouseDown(Qt::RightButton);
        return true; // a right click does not move the current line
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmViewCalls::keyPressEvent(QKeyEvent *event) {
    // A main window has no default or cancel button of its own: the keys the lists and the
    // quick box leave unused arrive here.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        QPushButton *target = nullptr;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // A focused button takes Enter before Start does, so with the focus on Remove the key
            // removes a line.
            target = qobject_cast<QPushButton *>(focusWidget());
            if (!target)
                target = btnStart;
        } else if (event->key() == Qt::Key_Escape) {
            target = btnCancel;
        }
        if (target) {
            // A disabled or hidden button is not pressed, but the key still counts as used and
            // goes no further.
            if (target->isEnabled() && target->isVisible())
                target->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void frmViewCalls::lstRollCalls_MouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton)
        return;
    // The row shown is the current one, not the one under the mouse pointer.
    const int current = lstRollCalls->currentRow();
    if (current < 0) {
        QApplication::beep();
        return;
    }
    Form<frmQuickInfo>()->ShowRow(current + 1);
}

// ---- Commands ----

namespace {
// Opens the map afresh; false when it is not available (the message has been shown).
template <class Map>
bool reopen(Map *m) {
    if (!m)
        return false;
    // An open map is closed first, so that it starts over with the present queue instead of just
    // coming to the front.
    if (m->isLoaded())
        m->close();
    m->show();
    return true;
}

// Shows the map Start opens; false (after the message) when that display is not available.
bool showMap(bool ideological) {
    // The two maps are different types, so reopen is instantiated for each and both branches end
    // as a bool.
    return ideological ? reopen(neighbours::availableIdeologicalMap()) : reopen(neighbours::availableGeographicMap());
}
} // namespace

void frmViewCalls::btnStart_Click() {
    if (lstSelected->count() == 0) {
        ShowError(QStringLiteral("You must select at least one roll call to view."));
        return;
    }
    // Viewing begins at the first line of the queue, whichever line is selected in it.
    gCurSel = 1;
    // Start replaces the map it opens when that map is open; unloading it ends its cross
    // tabulation, as closing it does (the Cross Tab commands open their map themselves).
    const bool ideological = mnuIdeological->isChecked();
    // These lookups may give null and serve just to test whether a map is open; showMap makes its
    // own request afterwards.
    neighbours::IdeologicalMap *id = neighbours::ideologicalMap();
    neighbours::GeographicMap *geo = neighbours::geographicMap();
    // Looks at the map about to be opened. If only the other kind is open, the cross tabulation
    // mode is left as it is.
    if (ideological ? (id && id->isLoaded()) : (geo && geo->isLoaded())) {
        gCrossTabMode = false;
        mnuCrossTab->setChecked(false);
    }
    showMap(ideological);
}

void frmViewCalls::btnCrossTab_Click() {
    mnuCrossTab->setChecked(true);
    // Set before the map is shown, so that the mode is already on while the map opens. If the
    // queue is empty or no map is available, the lines at the end take it back.
    gCrossTabMode = true;
    if (lstSelected->count() == 0) {
        ShowError(QStringLiteral("You must select at least one roll call to view."));
    } else {
        gCurSel = 1;
        if (showMap(mnuIdeological->isChecked()))
            return;
    }
    // No map opened, so none will end the mode when it closes.
    mnuCrossTab->setChecked(false);
    gCrossTabMode = false;
}

void frmViewCalls::mnuCrossTab_Click() {
    // The menu entry asks for exactly two roll calls, so one or three give the message. The mark
    // does not change then, because the menu action has already undone Qt's flip.
    if (lstSelected->count() == 2)
        btnCrossTab_Click();
    else
        ShowError(QStringLiteral("You must have two roll calls in your selection queue to cross tab."));
}

void frmViewCalls::btnTrack_Click() {
    std::vector<int> congresses;
    for (int i = 1; i <= gSelCongressCount; ++i)
        congresses.push_back(gSelCongresses[i]);
    tracking::Result result;
    try {
        // Build reads the data and Commit stores the result. A data error leaves before Commit, so
        // it is never called with a half-built list.
        result = tracking::Build(congresses, gIsHouse, gUseNewData);
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("tracking legislators")));
        return;
    }
    tracking::Commit(result);
    // A full table is not a failure: the message is shown first, then the window opens with the
    // lines in the result.
    if (result.full)
        ShowError(tracking::FullMessage());
    neighbours::Analyses *a = neighbours::availableAnalyses(QStringLiteral("tracking window"));
    if (!a)
        return;
    std::vector<neighbours::Analyses::TrackedLine> lines;
    // lines and rows run in parallel, entry i of one belonging to entry i of the other; congress
    // and record let the window find the legislator behind a text.
    for (size_t i = 0; i < result.lines.size(); ++i)
        lines.push_back({result.lines[i], result.rows[i].congress, result.rows[i].record});
    a->showTrack(gIsHouse, congresses, lines); // the list starts anew, in step with the table
}

void frmViewCalls::btnRating_Click() {
    if (neighbours::Analyses *a = neighbours::availableAnalyses(QStringLiteral("rating window")))
        a->showRating();
}

void frmViewCalls::btnImport_Click() {
    if (neighbours::GeographicMap *m = neighbours::availableGeographicMap())
        m->showImport();
}

// The file name is asked for before gCurSel is changed, so cancelling the dialog leaves an open
// map's position alone.
void frmViewCalls::mnuSpreadsheet_Click() {
    if (lstSelected->count() == 0) {
        QApplication::beep();
        return;
    }
    const QString name = dialogs::AskFileName(
        this, dialogs::SaveRequest(QStringLiteral("Tallyscope Spreadsheet Output"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Spreadsheet Files (*.prn)")},
                                   QStringLiteral("prn")));
    if (name.isEmpty())
        return;
    // A map still open goes on from the selected queue line; without one gCurSel stays.
    const QList<QListWidgetItem *> selected = lstSelected->selectedItems();
    if (!selected.isEmpty())
        gCurSel = static_cast<int16_t>(lstSelected->row(selected.first()) + 1);
    // The queue's own Congress and sizes: the last Congress searched or shown may be another.
    ExportQueueCommand(name);
}

void frmViewCalls::mnuText_Click() {
    neighbours::Attachments *a = neighbours::availableAttachments();
    if (!a)
        return;
    a->openTextAttachment(m_congress, m_isHouse, 1, 0);
    // Tested again because the file may exist by now. The mark is set when it does and otherwise
    // stays as it was.
    if (QFileInfo::exists(dataset::congressFile(m_congress, m_isHouse, QStringLiteral(".txt"))))
        mnuText->setChecked(true);
}

void frmViewCalls::mnuAudio_Click() {
    if (neighbours::Attachments *a = neighbours::availableAttachments())
        a->openAudioAttachment(m_congress, m_isHouse, 1, 0);
}

void frmViewCalls::mnuPicture_Click() {
    if (neighbours::Attachments *a = neighbours::availableAttachments())
        a->openPictureAttachment(m_congress, m_isHouse, 1, 0);
}

void frmViewCalls::mnuEditBookmarks_Click() { dialogs::ShowInFront(Form<frmBookmark>()); }

void frmViewCalls::btnBookmark_Click() {
    if (gSelCount == 0) {
        ShowError(QStringLiteral("There are no roll calls in your selection queue to save as bookmarks."));
        return;
    }
    // The user folder has to exist before the file dialog, which opens in it; mkpath also creates
    // missing parent folders. If that fails, no name is asked for.
    if (!QDir(gUserDir).exists() && !QDir().mkpath(gUserDir)) {
        ShowError(ErrorWhile(QStringLiteral("the folder \"%1\" cannot be created").arg(gUserDir), QStringLiteral("saving")));
        return;
    }
    dialogs::FileRequest request =
        dialogs::SaveRequest(QStringLiteral("Save Bookmarks"),
                             {QStringLiteral("All Files (*.*)"), QStringLiteral("Bookmark Files (*.bmk)")},
                             QStringLiteral("bmk"), gUserDir);
    request.confirmReplace = false; // the queue is added after the bookmarks of a file that exists
    const QString name = dialogs::AskFileName(this, request);
    if (name.isEmpty())
        return;
    QString error;
    if (!bookmarks::appendToFile(name, bookmarks::fromQueue(gIsHouse), &error))
        ShowError(ErrorWhile(error, QStringLiteral("saving")));
}

void frmViewCalls::btnKeyword_Click() {
    // Refuses a second filter while one is running; the same flag makes closeEvent refuse to
    // close.
    if (m_filtering)
        return;
    frmKeyword *k = Form<frmKeyword>();
    k->exec();
    if (gCancelRequested) {
        // The flag is shared between dialogs, so it is cleared once it has been seen; left set, it
        // would make the next keyword filter look cancelled.
        gCancelRequested = false;
        return;
    }
    const KeywordQuery query = KeywordQuery::fromDialog(k->txtKeyword->text(), k->txtKeyword2->text(),
                                                        k->txtKeyword3->text(), k->cmbKey2->currentText(),
                                                        k->cmbKey3->currentText());
    // Lets the closed dialog vanish from the screen before the long work starts. User input is
    // held back, because m_filtering is not set yet and a click could start another command.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Without a first keyword nothing is filtered, and the list stays as it was even if another
    // keyword was given.
    if (query.keyword1.isEmpty())
        return;
    m_filtering = true;
    ShowWait();
    WaitProgress progress;
    filter::Outcome outcome;
    try {
        // Run works on the rows now listed, so repeated filters narrow the list step by step. Its
        // outcome is kept apart until Commit, so on a data error the list on screen is not
        // refilled.
        outcome = filter::Run(filter::ListedRows(), gIsHouse, gUseNewData, query, progress);
    } catch (const DataError &e) {
        // The wait window goes away before the message is shown, and the flag is cleared so that
        // the window can be closed again.
        HideWait();
        m_filtering = false;
        ShowError(ErrorWhile(e.message(), QStringLiteral("filtering the list")));
        return;
    }
    // Must come before the count and the list are refreshed, as both read the table it replaces.
    filter::Commit(outcome);
    lblMatches->setText(QString::number(gRollCallTableCount));
    // The refill sends no selection signal, so the description of the former line is removed by
    // hand.
    lblRollCall->setText(QStringLiteral("(none)"));
    lblDate->setText(QString());
    FillRollCallList();
    HideWait();
    m_filtering = false;
    btnStart->setFocus();
}

void frmViewCalls::btnHelp_Click() { ShowHelp(this, 300); }
void frmViewCalls::mnuExit_Click() { ConfirmQuit(); }
// Done and Esc both close the window this way, and so meet the same test in closeEvent.
void frmViewCalls::btnCancel_Click() { close(); }

void frmViewCalls::closeEvent(QCloseEvent *event) {
    // Closing is refused during a filter, since btnKeyword_Click still has to update this window's
    // widgets when the run returns.
    if (m_filtering) {
        event->ignore();
        return;
    }
    // The shared count of queued roll calls ends with the window. It is reset after the test
    // above, so a refused close keeps the queue.
    gSelCount = 0;
    QMainWindow::closeEvent(event);
}
