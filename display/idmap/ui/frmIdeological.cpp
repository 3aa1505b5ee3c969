/*
 * Shows one roll call as an ideological map and runs the window's menu and toolbar commands on it.
 * A drawing goes through three steps in a fixed order: showHeader stores the header in m_header,
 * SetupIdMap clears the canvas and draws the cutting line from it, and PlotLegislators fills
 * m_data and m_plot and adds the symbols. Form_Load and navigate run the three steps;
 * redrawOptions repeats the last two. Failures end in reporting, which turns exceptions into
 * messages. Commands that read the shared globals first create a ShownRollCall, so that those
 * globals describe this map and not another window's roll call.
 */
#include "frmIdeological.h"

#include "frmCrossTab.h"
#include "frmFind.h"
#include "frmStatistics.h"
#include "idmapcanvas.h"
#include "idmaphelp.h"

#include "bytecursor.h"
#include "wholefile.h"
#include "codelist.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "messages.h"
#include "navigation.h"
#include "pacedprogress.h"
#include "plotclasses.h"
#include "prefs.h"
#include "shownrollcall.h"

#include "browse/ui/frmInfo.h"
#include "browse/ui/frmJump.h"
#include "browse/ui/frmViewCalls.h"
#include "codepage.h"
#include "core/ui/combowidth.h"
#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/help.h"
#include "core/ui/messagebox.h"
#include "core/ui/outputcommands.h"
#include "core/ui/printjob.h"
#include "core/ui/windowregistry.h"

#include <QCloseEvent>
#include <cmath>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QBuffer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <optional>

using namespace idmap;

namespace {
QColor paletteColour(int index) { return QColor::fromRgb(palette::rgb(index)); }

// Without a primary screen Qt returns null; the fixed rectangle then keeps the placing arithmetic
// working.
QRect screenRect() {
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Null while the list window is not open, so callers must test the result. The check comes first
// so that asking for the list does not go through Form() for a window that is not loaded.
frmViewCalls *listWindow() { return FormLoaded<frmViewCalls>() ? Form<frmViewCalls>() : nullptr; }

// The geographic map at the screen's bottom right corner, or at the top left when it is the main
// view of two maps and this window has the bottom right.
void placeBottomRight(neighbours::GeographicMap *g) { g->placeAtBottomRight(screenRect()); }
void placeTopLeft(neighbours::GeographicMap *g) { g->placeAtTopLeft(screenRect()); }

// The object name is the item's stable identifier, apart from the caption with its ampersand. An
// empty key sequence, the default, leaves the item without a shortcut.
QAction *menuItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {}) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

void separator(QMenu *menu, const char *name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); }

// Texts of the header and of the legislator records are kept as bytes in the data's code page;
// they pass through here before they reach a label, a caption or a tooltip.
QString decode(const QByteArray &ansi) { return codepage::toUnicode(ansi); }

// While a command of the map runs, the shared current roll call is the one the map shows (see
// shown::Command), once the map has shown one.
class ShownRollCall {
public:
    // With shown false the optional stays empty and the globals are left alone, which is the case
    // before the first header has been stored. Callers must keep the object in a named local: a
    // temporary would end the command before the next statement reads the globals.
    ShownRollCall(const HeaderResult &h, bool shown) {
        if (shown)
            m_command.emplace(shown::RollCall{h.position, h.rollCall, h.date, h.description}, h.congress, h.isHouse,
                              h.legislatorCount, h.rollCallCount);
    }

private:
    // Optional because the command exists only once a roll call has been shown. It ends with this
    // object, at the end of the calling function, also on an early return or an exception.
    std::optional<shown::Command> m_command;
};
} // namespace

// Creates the controls first and the menus and toolbar after them. No roll call is read here:
// m_ready is set later by showHeader, and until then resizeEvent leaves the layout and the drawing
// alone.
frmIdeological::frmIdeological(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Ideological Map Display"));
    auto *central = new QWidget(this);
    setCentralWidget(central);

    lblTitle1 = new QLabel(central);
    lblTitle1->setObjectName(QStringLiteral("lblTitle1"));
    QFont bold = lblTitle1->font();
    bold.setBold(true);
    lblTitle1->setFont(bold);
    lblTitle2 = new QLabel(central);
    lblTitle2->setObjectName(QStringLiteral("lblTitle2"));
    lblCodes = new QLabel(central);
    lblCodes->setObjectName(QStringLiteral("lblCodes"));
    lblCodes->setWordWrap(true);
    lblCodes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmbCodes = new QComboBox(central);
    cmbCodes->setObjectName(QStringLiteral("cmbCodes"));

    // The canvas reports a click in map coordinates, not in pixels; picId_MouseDown compares them
    // directly with the legislators' positions.
    picId = new IdMapCanvas(central);
    connect(picId, &IdMapCanvas::mouseDown, this, &frmIdeological::picId_MouseDown);
    lblNoLine = new QLabel(QStringLiteral("Unanimous or near-unanimous roll call: no cutting line calculated"), central);
    lblNoLine->setObjectName(QStringLiteral("lblNoLine"));
    lblNoLine->setAlignment(Qt::AlignCenter);
    lblNoLine->setWordWrap(true); // a small map is narrower than the note
    lblNoLine->setStyleSheet(QStringLiteral("color: #800000; background: transparent;"));
    lblNoLine->hide();
    // The marker is a child of the canvas, so its position is relative to the map and it is
    // clipped at the map's edge. At (-20, -20) a label of 9 by 9 pixels lies wholly outside and
    // cannot be seen; showHeader parks it there again.
    lblInquire = new QLabel(picId);
    lblInquire->setObjectName(QStringLiteral("lblInquire"));
    lblInquire->setFixedSize(9, 9);
    lblInquire->move(-20, -20);

    pnlKey = new QFrame(central);
    pnlKey->setObjectName(QStringLiteral("pnlKey"));
    pnlKey->setFrameShape(QFrame::StyledPanel);
    // Addresses of the member pointers, so that the loop below can assign the members themselves
    // by index.
    QLabel **panels[4] = {&pnlKey1, &pnlKey2, &pnlKey3, &pnlKey4};
    QLabel **labels[4] = {&lblKey1, &lblKey2, &lblKey3, &lblKey4};
    const char *captions[4] = {"Y-Y", "Y-N", "N-Y", "N-N"};
    // Panels start 44 pixels apart, at x = 6, 50, 94 and 138, each 40 wide. These are starting
    // positions; placeKey sets them again from the room beside the map.
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new QLabel(QString::fromLatin1(captions[i]), pnlKey);
        (*labels[i])->setObjectName(QStringLiteral("lblKey%1").arg(i + 1));
        (*labels[i])->setAlignment(Qt::AlignCenter);
        (*labels[i])->setGeometry(6 + i * 44, 4, 40, 16);
        *panels[i] = new QLabel(pnlKey);
        (*panels[i])->setObjectName(QStringLiteral("pnlKey%1").arg(i + 1));
        (*panels[i])->setFrameShape(QFrame::Panel);
        (*panels[i])->setFrameShadow(QFrame::Sunken);
        (*panels[i])->setAutoFillBackground(true);
        (*panels[i])->setGeometry(6 + i * 44, 22, 40, 20);
    }
    pnlKey->resize(6 + 4 * 44 + 2, 48);
    pnlKey->hide();

    buildMenus();
    buildToolbar();
    // Has to follow buildMenus, which creates the action. Form_Load enables it when the window
    // opens in cross-tab mode.
    mnuCrossStat->setEnabled(false);
    resize(960, 780);
    dialogs::FitToScreen(this);
}

// Creates the actions and ties each to its handler through one table. An action added here does
// nothing until it also has a row in handlers.
void frmIdeological::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSave = menuItem(mnuFile, "mnuSave", QStringLiteral("&Save as..."));
    mnuSheet = menuItem(mnuFile, "mnuSheet", QStringLiteral("S&preadsheet output..."));
    separator(mnuFile, "x7");
    mnuPrint = menuItem(mnuFile, "mnuPrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPrintMap = menuItem(mnuFile, "mnuPrintMap", QStringLiteral("Print Ideological &Map"), QKeySequence(Qt::CTRL | Qt::Key_M));
    separator(mnuFile, "x6");
    mnuExit = menuItem(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuInfo = menuItem(mnuOptions, "mnuInfo", QStringLiteral("&Roll Call Information"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuStatistics = menuItem(mnuOptions, "mnuStatistics", QStringLiteral("&Statistics"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuCrossStat = menuItem(mnuOptions, "mnuCrossStat", QStringLiteral("&Cross Tab Statistics"));
    separator(mnuOptions, "Sep1");
    mnuInquire = menuItem(mnuOptions, "mnuInquire", QStringLiteral("&Inquire"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuInquire->setCheckable(true);
    mnuFind = menuItem(mnuOptions, "mnuFind", QStringLiteral("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    separator(mnuOptions, "s3");
    mnuText = menuItem(mnuOptions, "mnuText", QStringLiteral("&Text Attachment"), QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuAudio = menuItem(mnuOptions, "mnuAudio", QStringLiteral("&Audio Attachment"));
    mnuPicture = menuItem(mnuOptions, "mnuPicture", QStringLiteral("&Picture Attachment"));
    for (QAction *a : {mnuText, mnuAudio, mnuPicture})
        a->setCheckable(true);
    separator(mnuOptions, "x3");
    mnuRedraw = menuItem(mnuOptions, "mnuRedraw", QStringLiteral("Re&draw"));
    mnuUSMap = menuItem(mnuOptions, "mnuUSMap", QStringLiteral("&US Map Display"), QKeySequence(Qt::CTRL | Qt::Key_U));

    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuNext = menuItem(mnuView, "mnuNext", QStringLiteral("&Next"), QKeySequence(Qt::Key_F3));
    mnuPrevious = menuItem(mnuView, "mnuPrevious", QStringLiteral("&Previous"), QKeySequence(Qt::Key_F2));
    mnuFirst = menuItem(mnuView, "mnuFirst", QStringLiteral("&First"), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    mnuLast = menuItem(mnuView, "mnuLast", QStringLiteral("&Last"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    mnuJump = menuItem(mnuView, "mnuJump", QStringLiteral("&Jump to..."), QKeySequence(Qt::CTRL | Qt::Key_J));
    separator(mnuView, "s2");
    mnuVoters = menuItem(mnuView, "mnuVoters", QStringLiteral("&Voters"));
    mnuErrors = menuItem(mnuView, "mnuErrors", QStringLiteral("&Errors Only"));
    mnuNA = menuItem(mnuView, "mnuNA", QStringLiteral("Not &Available"));
    separator(mnuView, "s1");
    mnuKey = menuItem(mnuView, "mnuKey", QStringLiteral("Color &Key"), QKeySequence(Qt::CTRL | Qt::Key_K));
    for (QAction *a : {mnuVoters, mnuErrors, mnuNA, mnuKey})
        a->setCheckable(true);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuExplain = menuItem(mnuHelp, "mnuExplain", QStringLiteral("&Explain"), QKeySequence(Qt::Key_F1));

    // The check marks are set by the handlers, as the commands say, not by the click itself.
    const std::pair<QAction *, void (frmIdeological::*)()> handlers[] = {
        {mnuSave, &frmIdeological::mnuSave_Click},         {mnuSheet, &frmIdeological::mnuSheet_Click},
        {mnuPrint, &frmIdeological::mnuPrint_Click},       {mnuPrintMap, &frmIdeological::mnuPrintMap_Click},
        {mnuExit, &frmIdeological::mnuExit_Click},         {mnuInfo, &frmIdeological::mnuInfo_Click},
        {mnuStatistics, &frmIdeological::mnuStatistics_Click}, {mnuCrossStat, &frmIdeological::mnuCrossStat_Click},
        {mnuInquire, &frmIdeological::mnuInquire_Click},   {mnuFind, &frmIdeological::mnuFind_Click},
        {mnuText, &frmIdeological::mnuText_Click},         {mnuAudio, &frmIdeological::mnuAudio_Click},
        {mnuPicture, &frmIdeological::mnuPicture_Click},   {mnuRedraw, &frmIdeological::mnuRedraw_Click},
        {mnuUSMap, &frmIdeological::mnuUSMap_Click},       {mnuNext, &frmIdeological::mnuNext_Click},
        {mnuPrevious, &frmIdeological::mnuPrevious_Click}, {mnuFirst, &frmIdeological::mnuFirst_Click},
        {mnuLast, &frmIdeological::mnuLast_Click},         {mnuJump, &frmIdeological::mnuJump_Click},
        {mnuVoters, &frmIdeological::mnuVoters_Click},     {mnuErrors, &frmIdeological::mnuErrors_Click},
        {mnuNA, &frmIdeological::mnuNA_Click},             {mnuKey, &frmIdeological::mnuKey_Click},
        {mnuExplain, &frmIdeological::mnuExplain_Click},
    };
    // The table is a local array, so the lambda copies the action and the member pointer;
    // references into the table would dangle once this function returns.
    for (const auto &[action, handler] : handlers) {
        connect(action, &QAction::triggered, this, [this, action = action, handler = handler] {
            if (action->isCheckable())
                action->setChecked(!action->isChecked()); // undo Qt's toggle: the handler decides
            (this->*handler)();
        });
    }
}

// The key of a button serves as its text, its object name and the command word. It must read the
// same here, in IdToolbar_ButtonClick and in the calls of toolbarButton.
void frmIdeological::buildToolbar() {
    IdToolbar = addToolBar(QStringLiteral("IdToolbar"));
    IdToolbar->setObjectName(QStringLiteral("IdToolbar"));
    IdToolbar->setMovable(false);
    IdToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct {
        const char *key;
        const char *tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {"First", "First roll call", QStyle::SP_MediaSkipBackward},
        {"Previous", "Previous roll call", QStyle::SP_MediaSeekBackward},
        {"Next", "Next roll call", QStyle::SP_MediaSeekForward},
        {"Last", "Last roll call", QStyle::SP_MediaSkipForward},
        {"Info", "Roll Call Information", QStyle::SP_MessageBoxInformation},
        {"Statistics", "Statistics", QStyle::SP_FileDialogDetailedView},
        {"Inquire", "Inquire", QStyle::SP_MessageBoxQuestion},
        {"Find", "Find", QStyle::SP_FileDialogContentsView},
        {"USMap", "US Map Display", QStyle::SP_DriveNetIcon},
        {"Save", "Save", QStyle::SP_DialogSaveButton},
        {"Print", "Print ideological map", QStyle::SP_ComputerIcon},
        {"Help", "Help", QStyle::SP_DialogHelpButton},
        {"Done", "Done", QStyle::SP_DialogCloseButton},
    };
    for (const auto &b : buttons) {
        QAction *a = IdToolbar->addAction(style()->standardIcon(b.icon), QString::fromLatin1(b.key));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(QString::fromLatin1(b.tip));
        const QString key = QString::fromLatin1(b.key);
        // Inquire is the one button with a pressed state; mnuInquire_Click keeps it equal to the
        // menu item's check mark.
        if (key == QLatin1String("Inquire"))
            a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, key] {
            if (a->isCheckable())
                a->setChecked(!a->isChecked()); // the Inquire command sets the pressed state
            IdToolbar_ButtonClick(key);
        });
    }
}

// Finds a button by the object name given in buildToolbar, and returns null for an unknown key.
// The callers here use the result without a test, so a key they pass must stay in the buttons
// table.
QAction *frmIdeological::toolbarButton(const QString &key) const {
    for (QAction *a : IdToolbar->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

// Two buttons differ from the menu item one might expect: Print prints the picture of the map, not
// the roll call listing of mnuPrint, and Done closes this window, while the menu's Exit asks to
// quit the program. An unknown key does nothing.
void frmIdeological::IdToolbar_ButtonClick(const QString &key) {
    // A button runs its command directly, so it works while the menu item is disabled.
    if (key == QLatin1String("First")) mnuFirst_Click();
    else if (key == QLatin1String("Previous")) mnuPrevious_Click();
    else if (key == QLatin1String("Next")) mnuNext_Click();
    else if (key == QLatin1String("Last")) mnuLast_Click();
    else if (key == QLatin1String("Info")) mnuInfo_Click();
    else if (key == QLatin1String("Statistics")) mnuStatistics_Click();
    else if (key == QLatin1String("Inquire")) mnuInquire_Click();
    else if (key == QLatin1String("Find")) mnuFind_Click();
    else if (key == QLatin1String("USMap")) mnuUSMap_Click();
    else if (key == QLatin1String("Save")) mnuSave_Click();
    else if (key == QLatin1String("Print")) mnuPrintMap_Click();
    else if (key == QLatin1String("Help")) mnuExplain_Click();
    else if (key == QLatin1String("Done")) CloseIdMap();
}

// ---- Layout ----

void frmIdeological::layoutControls() {
    // Measures the central widget, which excludes the menu bar and toolbar. In an area of 960 by
    // 700 the side is 0.89 * 700 = 623, the left edge (960 - 623) / 2 = 168, the codes column 152
    // wide, and the key gets the room from 799 to 952.
    QWidget *c = centralWidget();
    const int w = c->width(), h = c->height();
    lblTitle1->setGeometry(8, 4, qMax(10, w - 16), 20);
    lblTitle2->setGeometry(8, 24, qMax(10, w - 16), 20);
    const int top = 48;
    // The map is a square of 0.89 times the height, centred across the window.
    int side = static_cast<int>(0.89 * h);
    // The limits apply in this order: the height left under the titles, then the width less a
    // margin of 8 on both sides. The minimum of 40 comes last and wins over both, so that a tiny
    // window never gives a zero or negative size.
    side = qMin(side, h - top - 4);
    side = qMin(side, w - 16);
    side = qMax(side, 40);
    const int left = (w - side) / 2;
    picId->setGeometry(left, top, side, side);
    lblNoLine->setGeometry(left, top + 4, side, qMax(20, lblNoLine->heightForWidth(side)));
    // The note and the canvas are siblings that overlap, so the note must be raised or the map
    // would cover it.
    lblNoLine->raise();
    const int colWidth = qMax(60, left - 16);
    // The column's height depends on the wrapped text, so lblCodes must hold its new text before
    // this runs; showHeader keeps to that order. The combo box is placed directly below the
    // result.
    const int codesHeight = qMax(48, lblCodes->heightForWidth(colWidth));
    lblCodes->setGeometry(8, top, colWidth, codesHeight);
    cmbCodes->setGeometry(8, top + codesHeight + 6, colWidth, cmbCodes->sizeHint().height());
    placeKey(left + side + 8, w - 8, top);
}

void frmIdeological::placeKey(int from, int to, int top) {
    // The key stands in the room right of the map, so that it never covers the map's edge: its
    // four panels in a row as wide as that room allows (40 pixels at most), or, in a room too
    // narrow for a row, in two rows of two.
    constexpr int kGap = 4, kMost = 40, kLeast = 26, kRowHeight = 44;
    const int room = to - from;
    int perRow = 4;
    // The 8 is the left margin of 6 plus the 2 at the right end. A room of 153 gives (153 - 8) / 4
    // - 4 = 32, wide enough for one row. A room of 100 gives 19, below kLeast, so two rows are
    // used with (100 - 8) / 2 - 4 = 42, cut to 40.
    int panel = (room - 8) / 4 - kGap;
    if (panel < kLeast) {
        perRow = 2;
        panel = (room - 8) / 2 - kGap;
    }
    panel = qBound(kLeast, panel, kMost);
    QLabel *panels[4] = {pnlKey1, pnlKey2, pnlKey3, pnlKey4};
    QLabel *labels[4] = {lblKey1, lblKey2, lblKey3, lblKey4};
    for (int i = 0; i < 4; ++i) {
        // With two in a row, panels 0 and 1 stand above 2 and 3, so the order Y-Y, Y-N, N-Y, N-N
        // reads across and then down.
        const int x = 6 + (i % perRow) * (panel + kGap), y = (i / perRow) * kRowHeight;
        labels[i]->setGeometry(x, y + 4, panel, 16);
        panels[i]->setGeometry(x, y + 22, panel, 20);
    }
    // The integer division 4 / perRow is the number of rows: a height of 48 for one row and 92 for
    // two.
    pnlKey->resize(6 + perRow * (panel + kGap) + 2, 4 / perRow * kRowHeight + 4);
    // A window too narrow even for the narrowest key keeps it at its right edge.
    pnlKey->move(qMin(from, qMax(8, to - pnlKey->width())), top);
}

void frmIdeological::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // SetupIdMap shows and lays out the window itself, which can bring a resize event in the
    // middle of a drawing; mDrawing keeps that event from starting a second drawing inside the
    // first. Before m_ready there is no header to draw from.
    if (isMinimized() || mDrawing || !m_ready)
        return;
    MoveControls();
    layoutControls();
    redrawOptions();
}

// ---- Load and the three steps of a redraw ----

void frmIdeological::Form_Load() {
    // Reads the mode flags, settles which corner the window belongs in, and then makes the first
    // drawing. The drawing steps show the window, so the caller need not.
    gCancelRequested = false;
    gIdMapLoaded = true;
    if (gCrossTabMode) {
        mnuCrossStat->setEnabled(true);
        setWindowTitle(QStringLiteral("Ideological Map Display - Cross Tabulation View"));
    } else {
        mnuCrossStat->setEnabled(false);
        setWindowTitle(QStringLiteral("Ideological Map Display"));
    }
    // Must be checked before the first drawing, because PlotLegislators takes its filter from the
    // check marks.
    mnuVoters->setChecked(true);

    // With two maps this window keeps its corner for as long as it is open: the top left, or the
    // bottom right when the geographic map is the main view and places it there. It goes there
    // before it is first shown and no drawing centres it (a redraw on a resize from the window
    // manager would otherwise put it back over the geographic map).
    frmViewCalls *list = listWindow();
    // Both flags are read from the list window's menu once and kept in members, so a later change
    // of that menu does not move a map already open. Without the list window the map counts as a
    // single one.
    const bool twoMaps = list && list->mnuDouble->isChecked();
    const bool geographicFirst = twoMaps && list->mnuUS->isChecked();
    mBesideGeographicMap = twoMaps;
    mGeographicMapFirst = geographicFirst;
    if (geographicFirst)
        dialogs::PlaceAtBottomRight(this); // by its frame, once the window manager has added it
    else if (twoMaps)
        dialogs::PlaceAtTopLeft(this);

    // On failure the message has already been shown, so the companion windows are not refreshed
    // and the second map is not opened.
    if (!reporting([this] {
            LoadRollCallHeader();
            SetupIdMap();
            PlotLegislators();
        }))
        return;
    afterDrawing();

    if (twoMaps) {
        neighbours::GeographicMap *geo = neighbours::geographicMap();
        if (geographicFirst) {
            // The geographic map is the main view and has opened this window.
            if (geo)
                geo->show();
            return;
        }
        if (!geo) {
            neighbours::NotAvailable(QStringLiteral("geographic map"));
            return;
        }
        geo->show();
        placeBottomRight(geo);
    }
}

template <class F>
bool frmIdeological::reporting(F step) {
    // Runs one step and returns whether it completed. A queue error leaves the window open, while
    // the other failures handled here close it. The handler for std::exception comes last, to take
    // what the named types before it did not.
    try {
        step();
        return true;
    } catch (const UndefinedPartyError &e) {
        HideWait();
        ShowError(e.message());
        // The drawing cannot go on, but only this display ends: the rest of the program, and
        // whatever the user has not saved there, stays.
        QTimer::singleShot(0, this, [this] { CloseIdMap(); });
    } catch (const QueueError &e) {
        HideWait();
        ShowError(e.message());
    } catch (const DataError &e) {
        failedDrawing(e.message());
    } catch (const std::exception &e) {
        failedDrawing(QString::fromLocal8Bit(e.what()));
    }
    // A step that threw inside SetupIdMap leaves mDrawing set; without this reset later resizes
    // and redraws would be ignored.
    mDrawing = false;
    return false;
}

void frmIdeological::failedDrawing(const QString &why) {
    // A drawing that stopped part-way shows part of a roll call (its header and line, some of
    // its legislators or none): the map goes, as Done would close it, and no figure of it stays
    // on the screen behind the message.
    HideWait();
    // Hidden before the message opens, so the unfinished map is gone while the user reads it.
    hide();
    ShowError(ErrorWhile(why, QStringLiteral("drawing the Ideological map")));
    // Closing is put off until the callers of the failed step have returned, as in reporting.
    QTimer::singleShot(0, this, [this] { CloseIdMap(); });
}

// Loads the roll call at the current place in the queue. navigate does the same in two parts, so
// that it can read the header before it changes gCurSel.
void frmIdeological::LoadRollCallHeader() { showHeader(loadRollCallHeader(gCurSel)); }

void frmIdeological::showHeader(HeaderResult h) {
    // Applied to the shared state before the move below, which leaves h without usable contents.
    // From here on the code reads m_header.
    applyHeader(h);
    m_header = std::move(h);
    m_ready = true;
    // An inquiry's answer names a legislator of the roll call it was asked on; on another roll
    // call (perhaps of another Congress) that point may be somebody else's or nobody's.
    lblInquire->move(-20, -20);
    lblInquire->setToolTip(QString());
    CheckAttachments();
    lblTitle1->setText(decode(m_header.description));
    SetIdMapCaption();
    lblTitle2->setText(m_header.title2);
    lblCodes->setText(decode(m_header.codesLabel));
    // Comes after the codes text has been set, because the height of that label, and with it the
    // combo box's place, follows from the text.
    layoutControls();
    cmbCodes->clear();
    for (const QByteArray &item : m_header.comboItems)
        cmbCodes->addItem(decode(item));
    // An empty list has no item to select and no width to fit, so both steps are skipped.
    if (cmbCodes->count() > 0) {
        FitComboDropWidth(cmbCodes);
        cmbCodes->setCurrentIndex(0);
    }
    // First goes with Previous and Last with Next: at the start of the queue neither First nor
    // Previous has anywhere to go. The menu items First and Last are left enabled.
    mnuPrevious->setEnabled(m_header.previousEnabled);
    toolbarButton(QStringLiteral("First"))->setEnabled(m_header.previousEnabled);
    toolbarButton(QStringLiteral("Previous"))->setEnabled(m_header.previousEnabled);
    mnuNext->setEnabled(m_header.nextEnabled);
    toolbarButton(QStringLiteral("Next"))->setEnabled(m_header.nextEnabled);
    toolbarButton(QStringLiteral("Last"))->setEnabled(m_header.nextEnabled);
}

void frmIdeological::CheckAttachments() {
    // The text item gets a check mark but is not disabled when there is no file, unlike audio and
    // picture. mnuText_Click looks for the file again after the attachment window has been called.
    mnuText->setChecked(m_header.textExists);
    mnuAudio->setEnabled(m_header.audioExists);
    mnuAudio->setChecked(m_header.audioExists);
    mnuPicture->setEnabled(m_header.pictureExists);
    mnuPicture->setChecked(m_header.pictureExists);
}

void frmIdeological::SetIdMapCaption() {
    // While imported data are shown on the geographic map the caption is to be kept; that flag
    // belongs to the geographic map and is not in the shared state, so the caption follows the
    // roll call.
    setWindowTitle(decode(idMapCaption(m_header.description)));
}

void frmIdeological::SetupIdMap() {
    using prefs::Colour;
    // The colours are checked before mDrawing is set and the canvas cleared, so a setting refused
    // here does not touch the drawing on the screen. The three extra colours matter only in a
    // cross tabulation.
    prefs::requirePaletteColours(gPrefs, {Colour::Yea, Colour::Nay, Colour::NotAvailable});
    if (gCrossTabMode)
        prefs::requirePaletteColours(gPrefs, {Colour::YeaNay, Colour::NayYea, Colour::NoMatch});
    mDrawing = true;
    if (!isVisible())
        show(); // the layout needs the window's real size
    layoutControls();
    // A window that shares the screen with the geographic map keeps its corner, and a maximized
    // one its place. Otherwise the frame is centred: 964 wide on a screen of 1024 puts it 30
    // pixels from the left.
    if (!isMaximized() && !mBesideGeographicMap) {
        const QRect s = screenRect();
        move(s.left() + (s.width() - frameGeometry().width()) / 2, s.top() + (s.height() - frameGeometry().height()) / 2);
    }
    show();
    // The canvas is cleared before the line, and the symbols follow in PlotLegislators; clearing
    // any later would erase part of the new drawing.
    picId->clearMap();
    CalcCoordinates(m_header.params.spread1, m_header.params.spread2, m_header.params.mid1, m_header.params.mid2);
    drawSegment(m_segment, 0);
    mDrawing = false;
    if (gCrossTabMode) {
        const CutParams &p = m_header.partnerParams;
        // CalcCoordinates overwrites m_segment, so the first roll call's line has to be on the
        // canvas already. The partner's line is drawn in the no-match colour to tell the two
        // apart.
        CalcCoordinates(p.spread1, p.spread2, p.mid1, p.mid2);
        drawSegment(m_segment, gPrefs.NoMatchColor);
    }
}

void frmIdeological::CalcCoordinates(float spread1, float spread2, float mid1, float mid2) {
    // The weight depends on the chamber in the shared state, so gIsHouse must be the shown roll
    // call's; redrawOptions ensures that with a ShownRollCall. picId_MouseDown uses the stored
    // weight to find the same points again.
    mDim2Weight = idmap::dim2Weight(gIsHouse);
    const Segment s = cuttingSegment({spread1, spread2, mid1, mid2}, mDim2Weight);
    m_segment = s;
    mLineX1 = s.x1;
    mLineY1 = s.y1;
    mLineX2 = s.x2;
    mLineY2 = s.y2;
    // The note and the line exclude each other: drawSegment draws nothing when hasLine is false,
    // and then the note explains the empty map.
    lblNoLine->setVisible(!s.hasLine);
}

void frmIdeological::drawSegment(const Segment &s, int colour) {
    if (s.hasLine)
        picId->drawLine(s.x1, s.y1, s.x2, s.y2, paletteColour(colour));
}

// Reads the votes, computes the rows with colour and place, publishes them to the shared state and
// puts the symbols on the canvas. It depends on m_header and on the check marks of the View menu.
void frmIdeological::PlotLegislators() {
    update();
    ShowWait();
    WaitProgress waitWindow;
    PacedProgress wait(waitWindow, 100);
    try {
        PlotRequest rq;
        // The roll call of the header: a redraw without a new header draws the same roll call,
        // whatever Congress the list window has moved to since.
        rq.congress = m_header.congress;
        rq.isHouse = m_header.isHouse;
        rq.legislatorCount = m_header.legislatorCount;
        rq.rollCallCount = m_header.rollCallCount;
        rq.rollCall = m_header.rollCall;
        rq.useNewData = gUseNewData;
        // Both conditions are needed: the mode may be on while this header carries no partner roll
        // call. The settings below take the same value, so reading and computing agree.
        rq.crossTab = gCrossTabMode && m_header.crossTab;
        rq.partnerRollCall = m_header.partnerRollCall;
        rq.partnerOtherCongress = m_header.partnerOtherCongress;
        rq.partnerCongress = m_header.partnerCongress;
        rq.partnerLegislatorCount = m_header.partnerLegislatorCount;
        rq.partnerRollCallCount = m_header.partnerRollCallCount;
        m_data = readPlotData(rq);

        PlotSettings st;
        st.congress = m_header.congress;
        st.isHouse = m_header.isHouse;
        st.params = m_header.params;
        st.yeaCount = m_header.yeaCount;
        st.nayCount = m_header.nayCount;
        st.colours = ColourScheme::fromPrefs(gPrefs);
        // The filter combines two check marks with gErrorsOnly, which mnuErrors_Click sets along
        // with its own mark.
        st.filter = {mnuVoters->isChecked(), mnuNA->isChecked(), gErrorsOnly};
        st.tokenCase = gPrefs.TokenCase;
        st.crossTab = rq.crossTab;
        m_plot = computePlot(m_data, st, m_header.partnerParams, wait);
        // Makes this drawing the shared one. m_plot stays as this map's own copy, because another
        // map may publish its rows later.
        publishPlot(m_plot, m_data.legislatorPath);
        std::vector<IdMapCanvas::Symbol> symbols;
        symbols.reserve(m_plot.plotted.size());
        // Rows that are filtered out stay in m_plot.plotted with drawn false and just get no
        // symbol. picId_MouseDown counts on that, since it finds a legislator's row by position.
        for (const PlotRow &row : m_plot.plotted)
            if (row.drawn)
                symbols.push_back({decode(row.letter), row.at.x, row.at.y, paletteColour(row.colour)});
        picId->drawSymbols(symbols);
    } catch (...) {
        // The wait window must go on failure too; the exception then travels on to reporting,
        // which shows the message.
        HideWait();
        throw;
    }
    HideWait();
}

void frmIdeological::redrawOptions() {
    if (mDrawing)
        return;
    // Made before the steps run: CalcCoordinates reads gIsHouse, which another window may have
    // changed since this map was drawn.
    const ShownRollCall shown(m_header, m_ready);
    if (reporting([this] {
            SetupIdMap();
            PlotLegislators();
        }))
        afterDrawing();
}

void frmIdeological::afterDrawing() {
    // The companion windows never show figures of another drawing.
    if (gFindOnIdMap && FormLoaded<frmFind>())
        Form<frmFind>()->rebuildList();
    if (FormLoaded<frmCrossTab>())
        Form<frmCrossTab>()->refresh();
    // A window that is not open is left closed; only loaded ones are refreshed. The Find list is
    // rebuilt only while it searches this map, as otherwise it names the other map's legislators.
    if (FormLoaded<frmStatistics>())
        Form<frmStatistics>()->refresh();
}

// ---- Navigation ----

void frmIdeological::navigate(int position, bool closeStatistics, bool otherForms) {
    // The roll call moved to is read before anything changes: a refused move leaves the map, the
    // roll call it shows and gCurSel as they were.
    HeaderResult h;
    if (!reporting([&h, position] { h = loadRollCallHeader(position); }))
        return;
    // Set only after the header was read. The callers here pass a position from stepTarget or one
    // that JumpTo has tested, and the next step counts from this value.
    gCurSel = static_cast<int16_t>(position);
    if (!reporting([this, &h] {
            showHeader(std::move(h));
            SetupIdMap();
            PlotLegislators();
        }))
        return;
    // OtherForms also unloads the statistics, so this flag makes a difference only for a move with
    // otherForms false, as in JumpTo.
    if (closeStatistics)
        UnloadForm<frmStatistics>();
    if (otherForms)
        OtherForms();
    // Comes last, so that the windows closed above are not refreshed first and those still open
    // show the new roll call.
    afterDrawing();
}

namespace {
// The target of a step in the queue as it is now; nullopt after the message of an empty queue.
std::optional<int> target(Step step) {
    // The queue can have been emptied since the buttons were last enabled, so the target is worked
    // out at the moment of the click. The message has been shown by the time nullopt is returned,
    // and the caller just stops.
    try {
        return stepTarget(step, gCurSel, gSelCount);
    } catch (const QueueError &e) {
        ShowError(e.message());
        return std::nullopt;
    }
}
} // namespace

void frmIdeological::mnuFirst_Click() {
    if (const auto p = target(Step::First))
        navigate(*p, false, true);
}

void frmIdeological::mnuPrevious_Click() {
    if (const auto p = target(Step::Previous))
        navigate(*p, false, true);
}

void frmIdeological::mnuNext_Click() {
    if (const auto p = target(Step::Next))
        navigate(*p, false, true);
}

void frmIdeological::mnuLast_Click() {
    if (const auto p = target(Step::Last))
        navigate(*p, true, true);
}

void frmIdeological::mnuJump_Click() {
    int m = 0;
    // False means that no position was given, and the map stays as it is.
    if (!frmJump::AskPosition(&m))
        return;
    JumpTo(m);
}

void frmIdeological::JumpTo(int position) {
    // Positions count from 1. With 12 roll calls selected, 0 and 13 are refused; with an empty
    // queue gSelCount is 0 and every position is refused.
    if (position < 1 || position > gSelCount) {
        ShowError(QString::fromLatin1(queue_messages::kOutOfRange));
        return;
    }
    // A geographic map beside this window keeps showing the previous roll call.
    navigate(position, true, false);
}

void frmIdeological::mnuRedraw_Click() { redrawOptions(); }

void frmIdeological::OtherForms() {
    if (IsFormLoaded(QStringLiteral("frmStatistics")))
        UnloadForm<frmStatistics>();
    neighbours::GeographicMap *geo = neighbours::geographicMap();
    // A geographic map that is not open stays closed. An open one is closed and shown again to
    // load the roll call moved to, and since that loses its place it is then put back in its
    // corner.
    if (geo && geo->isLoaded()) {
        geo->close();
        geo->show();
        // Beside this window it goes back to its own corner of the two maps, not onto this one.
        if (mGeographicMapFirst)
            placeTopLeft(geo);
        else
            placeBottomRight(geo);
    }
}

void frmIdeological::CloseIdMap() {
    // Leaving the map this way also ends the cross tabulation, and the list window's mark is
    // cleared with it so that menu and mode agree.
    if (gCrossTabMode) {
        if (frmViewCalls *list = listWindow())
            list->mnuCrossTab->setChecked(false);
        gCrossTabMode = false;
    }
    // These windows describe the map's roll call, so they go before the map does.
    UnloadForm<frmStatistics>();
    UnloadForm<frmInfo>();
    UnloadForm<frmFind>();
    // Must be set before close(): closeEvent tests it and would otherwise call back into this
    // function.
    m_closing = true;
    close();
}

void frmIdeological::closeEvent(QCloseEvent *event) {
    // Closing by the title bar is Done; the list window's Start unloads the window without it
    // (IdeologicalMapWindow::close), so that a cross-tab Start keeps its mode.
    if (!m_closing && !property("unloading").toBool()) {
        CloseIdMap();
        event->accept();
        return;
    }
    // PlotLegislators reads this global and Form_Load does not reset it. Left on, it would make
    // the next map draw errors only while its menu item is unchecked.
    gErrorsOnly = false;
    event->accept();
}

// ---- Commands ----

void frmIdeological::mnuInfo_Click() {
    const ShownRollCall shown(m_header, m_ready);
    frmInfo *info = Form<frmInfo>();
    // No PRE is given for a cross tabulation, which compares two roll calls. The value is set to
    // zero and marked unavailable, and the label shows n/a instead of a figure.
    if (gCrossTabMode) {
        gPRE = 0.0f;
        gPREAvailable = false;
    } else {
        gPRE = proportionalReduction(gMinority, gClassErrors);
        gPREAvailable = true;
    }
    info->lblYea->setText(QString::number(gYeaCount));
    info->lblNay->setText(QString::number(gNayCount));
    info->lblInfo->setText(QString::number(gNACount) + gNewLine + QString::number(gClassErrors) + gNewLine +
                           (gPREAvailable ? QString::fromLatin1(formatPRE(gPRE)) : QStringLiteral("n/a")));
    // The names come from this map's own m_plot, so they belong to the shown roll call even if the
    // other map has drawn since.
    std::vector<QByteArray> names;
    names.reserve(m_plot.notShown.size());
    for (const NotShownRow &row : m_plot.notShown)
        names.push_back(row.name);
    info->ShowRollCallInfo(names, gCongress); // the shown roll call's Congress
}

void frmIdeological::mnuStatistics_Click() {
    const ShownRollCall shown(m_header, m_ready);
    // A loaded statistics window is dropped first, so that Open starts with the roll call now
    // shown.
    UnloadForm<frmStatistics>();
    frmStatistics::Open();
}

void frmIdeological::mnuCrossStat_Click() {
    const ShownRollCall shown(m_header, m_ready);
    // Asked before Form(), which hands out the window whether or not it was loaded; afterwards the
    // two cases could not be told apart. Form_Load must run just once for a new window.
    const bool fresh = !FormLoaded<frmCrossTab>();
    frmCrossTab *w = Form<frmCrossTab>();
    if (fresh)
        w->Form_Load();
    w->show();
    w->raise();
}

void frmIdeological::mnuUSMap_Click() {
    if (neighbours::GeographicMap *geo = neighbours::availableGeographicMap())
        geo->show();
}

void frmIdeological::mnuFind_Click() {
    const ShownRollCall shown(m_header, m_ready);
    // Set before the list is built, because it decides which map is searched and whose legislators
    // are listed. afterDrawing tests it as well.
    gFindOnIdMap = true;
    const bool fresh = !FormLoaded<frmFind>();
    frmFind *f = Form<frmFind>();
    if (fresh)
        f->Form_Load();
    else
        f->rebuildList(); // it may have been listing the other map
    f->show();
    f->raise();
}

void frmIdeological::mnuInquire_Click() {
    // Flips the menu's mark and copies it to the button, so both agree whichever was used. The
    // menu item is the one that picId_MouseDown consults.
    mnuInquire->setChecked(!mnuInquire->isChecked());
    toolbarButton(QStringLiteral("Inquire"))->setChecked(mnuInquire->isChecked());
}

void frmIdeological::picId_MouseDown(Qt::MouseButton, double x, double y) {
    if (!mnuInquire->isChecked())
        return;
    // Also the search radius: the comparison below is strict, so a legislator at a distance of 1.0
    // or more in map units is not found, and among equal distances the first in the file wins.
    double best = 1.0;
    const LegislatorRec *found = nullptr;
    int n = 0;
    const float s = mDim2Weight;
    // The rows of this map's own drawing: the shared table holds whatever map drew last, and the
    // geographic map may have drawn another roll call since.
    const std::vector<PlotRow> &rows = m_plot.plotted;
    for (const LegislatorRec &l : m_data.legislators) {
        // Both coordinates zero means no place on the map, and such a legislator has no row in the
        // drawing. He must be skipped before n is raised: if the first of three is skipped, the
        // second belongs to rows[0] and the third to rows[1].
        if (l.coord1 == 0.0f && l.coord2 == 0.0f)
            continue;
        ++n; // his row of the drawing
        // Keeps the index within the drawing if it has fewer rows than there are legislators with
        // a place.
        if (n > static_cast<int>(rows.size()))
            break;
        const double dx = double(l.coord1) - x;
        // The second coordinate is stretched by twice the weight, to match the scale of y on the
        // map: with a weight of 0.4, a coordinate of 0.5 lies at 2 * 0.4 * 0.5 = 0.4. Comparing
        // the raw coordinate would pick the wrong neighbour.
        const double dy = 2.0 * double(s) * double(l.coord2) - y;
        const double d = std::sqrt(dx * dx + dy * dy);
        // A legislator who did not vote can be found only while Not Available is checked;
        // otherwise a click could name somebody who is not on the map.
        if (d < best && (rows[size_t(n - 1)].cls != MapClass::NotVoting || mnuNA->isChecked())) {
            best = d;
            found = &l;
        }
    }
    if (!found) {
        ShowError(QStringLiteral("Legislator not found."));
        return;
    }
    QString state;
    try {
        const dataset::StateTable states;
        // The distance from the start of the array, plus one: records are counted from 1, so the
        // first legislator is record 1. The path and number go along with the lookup of his state.
        const int record = static_cast<int>(found - m_data.legislators.data()) + 1;
        state = decode(trimmedText(states.stateOf(*found, m_data.legislatorPath, record).name));
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("finding the legislator")));
        return;
    }
    // The marker is centred on the point clicked, not on the legislator's symbol. Half of 9 is 4
    // in integers, so a click at pixel 100 puts the label's left edge at 96.
    const QPointF at = picId->toPixels(x, y);
    lblInquire->move(static_cast<int>(at.x()) - lblInquire->width() / 2, static_cast<int>(at.y()) - lblInquire->height() / 2);
    lblInquire->setToolTip(decode(trimmedText(found->name)) + QStringLiteral(", ") + state);
    lblInquire->raise();
    // The tooltip needs a window on the screen; the marker keeps the text either way, so it
    // appears again when the mouse rests on it.
    if (isVisible())
        QToolTip::showText(picId->mapToGlobal(at.toPoint()), lblInquire->toolTip(), lblInquire);
}

void frmIdeological::mnuErrors_Click() {
    // The menu handler has undone Qt's toggle, so the state read here is still the old one and is
    // reversed once.
    const bool on = !mnuErrors->isChecked();
    mnuErrors->setChecked(on);
    gErrorsOnly = on;
    // While errors only are shown, the items for finding and filtering are disabled and the two
    // filter marks keep their state, ready for when the mode is switched off.
    mnuFind->setEnabled(!on);
    mnuVoters->setEnabled(!on);
    mnuNA->setEnabled(!on);
    redrawOptions();
}

void frmIdeological::mnuVoters_Click() {
    mnuVoters->setChecked(!mnuVoters->isChecked());
    redrawOptions();
}

void frmIdeological::mnuNA_Click() {
    mnuNA->setChecked(!mnuNA->isChecked());
    redrawOptions();
}

void frmIdeological::mnuKey_Click() {
    mnuKey->setChecked(!mnuKey->isChecked());
    // The colour goes into the palette's Window role, which shows because the constructor turned
    // on autoFillBackground for the panels.
    auto paint = [](QLabel *panel, int colour, const char *tip) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, paletteColour(colour));
        panel->setPalette(p);
        panel->setToolTip(QString::fromLatin1(tip));
    };
    // Colours are read from the preferences when the key is switched on, so a key already showing
    // keeps its old ones until it is switched off and on again.
    if (mnuKey->isChecked()) {
        paint(pnlKey1, gPrefs.YeaColor, "Yea Vote");
        if (!gCrossTabMode) {
            paint(pnlKey2, gPrefs.NayColor, "Nay Vote");
            lblKey1->setText(QStringLiteral("Yea"));
            lblKey2->setText(QStringLiteral("Nay"));
            lblKey3->setText(QString());
            lblKey4->setText(QString());
        } else {
            paint(pnlKey2, gPrefs.YeaNayColor, "Yea/Nay Crosstab");
            paint(pnlKey3, gPrefs.NayYeaColor, "Nay/Yea Crosstab");
            paint(pnlKey4, gPrefs.NayColor, "Nay Vote");
        }
    }
    pnlKey->setVisible(mnuKey->isChecked());
    pnlKey->raise();
}

namespace {
neighbours::Attachments *attachments() { return neighbours::availableAttachments(); }
} // namespace

void frmIdeological::mnuText_Click() {
    if (neighbours::Attachments *a = attachments()) {
        // The arguments come from m_header and not from the globals, so the attachment belongs to
        // the roll call on this map without a ShownRollCall.
        a->openTextAttachment(m_header.congress, m_header.isHouse, 2, m_header.rollCall);
        // Looked up after the call, so that a text file that exists by then gets its check mark at
        // once.
        if (QFileInfo(dataset::rollCallFile(m_header.congress, m_header.rollCall, m_header.isHouse, QStringLiteral(".txt"))).isFile())
            mnuText->setChecked(true);
    }
}

void frmIdeological::mnuAudio_Click() {
    if (neighbours::Attachments *a = attachments())
        a->openAudioAttachment(m_header.congress, m_header.isHouse, 2, m_header.rollCall);
}

void frmIdeological::mnuPicture_Click() {
    if (neighbours::Attachments *a = attachments())
        a->openPictureAttachment(m_header.congress, m_header.isHouse, 2, m_header.rollCall);
}

void frmIdeological::mnuSave_Click() {
    const QString name = dialogs::AskFileName(
        this, dialogs::SaveRequest(QStringLiteral("Tallyscope Disk Output"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Output Files (*.txt)"),
                                    QStringLiteral("Bitmap Files (*.bmp)")},
                                   QStringLiteral("TXT")));
    // An empty name means that no file was chosen, and nothing is written.
    if (!name.isEmpty())
        SaveAs(name);
}

bool frmIdeological::SaveAs(const QString &fileName) {
    const ShownRollCall shown(m_header, m_ready);
    // The test looks at the last three letters, without a dot: "vote.bmp" saves the picture,
    // "vote.txt" the listing of the roll call. The globals passed on are the shown roll call's,
    // thanks to the line above.
    if (!fileName.endsWith(QLatin1String("bmp"))) // case-sensitive: "BMP" gives the listing
        return SaveDisplayCommand(fileName, gCongress, gLegislatorCount, false);
    // The picture as on screen, written whole or not at all.
    QByteArray bytes;
    // The picture is encoded in memory first, so a failure to encode it does not touch a file that
    // already has this name.
    QBuffer buffer(&bytes);
    QString error;
    if (!buffer.open(QIODevice::WriteOnly) || !picId->image().save(&buffer, "BMP"))
        error = QStringLiteral("the picture could not be made");
    else
        WriteWholeFile(fileName, bytes, &error);
    // Both ways of failing report through the same string; while it is empty the save counts as
    // done.
    if (!error.isEmpty()) {
        ShowError(ErrorWhile(error, QStringLiteral("saving")));
        return false;
    }
    return true;
}

void frmIdeological::mnuSheet_Click() {
    const QString name = dialogs::AskFileName(
        this, dialogs::SaveRequest(QStringLiteral("Tallyscope Spreadsheet Output"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Spreadsheet Files (*.prn)")},
                                   QStringLiteral("PRN")));
    if (!name.isEmpty())
        SpreadsheetTo(name);
}

bool frmIdeological::SpreadsheetTo(const QString &fileName) {
    // Must stand before the next line, which reads gCongress and gLegislatorCount: without it they
    // could belong to the roll call of another window.
    const ShownRollCall shown(m_header, m_ready);
    return ExportRollCallCommand(fileName, gCongress, gLegislatorCount, false);
}

void frmIdeological::mnuPrint_Click() {
    const ShownRollCall shown(m_header, m_ready);
    PrintRollCallCommand(gCongress, gLegislatorCount, 1, this);
}

void frmIdeological::mnuPrintMap_Click() {
    // The same printer object is offered in the dialog and then printed on, so the choices made
    // there apply. Nothing is printed when the dialog is not accepted.
    if (dialogs::AskPrint(this, ProgramPrinter()))
        PrintMapOn(ProgramPrinter());
}

bool frmIdeological::PrintMapOn(QPagedPaintDevice &device) {
    // The picture is taken from the whole window, so the toolbar is hidden for the moment of the
    // grab to keep its buttons off the paper.
    IdToolbar->hide();
    const QPixmap shot = grab();
    IdToolbar->show(); // also when printing fails
    return PrintPictureOn(device, shot, QStringLiteral("printing the Ideological map"));
}

void frmIdeological::mnuExit_Click() { ConfirmQuit(); }

void frmIdeological::mnuExplain_Click() { ShowHelp(this, idmaphelp::kIdeological); }

// ---- The neighbour interface ----

void IdeologicalMapWindow::show() {
    // A new window is drawn and shown by Form_Load, while a loaded one is only brought to the
    // front and keeps its drawing. To load another roll call through this interface, the window
    // has to be closed first.
    const bool fresh = !FormLoaded<frmIdeological>();
    frmIdeological *w = Form<frmIdeological>();
    if (fresh) {
        w->Form_Load();
    } else {
        w->show();
        w->raise();
    }
}

void IdeologicalMapWindow::close() {
    if (!FormLoaded<frmIdeological>())
        return;
    frmIdeological *w = Form<frmIdeological>();
    // Set before close(), because closeEvent reads it to tell this call from the user's. It then
    // skips CloseIdMap, so the companion windows and gCrossTabMode are left as they are.
    w->setProperty("unloading", true);
    w->close();
}

bool IdeologicalMapWindow::isLoaded() const { return FormLoaded<frmIdeological>(); }
