/*
 * Shows one roll call of the queue, the one at gCurSel, on a map that is either drawn here into
 * m_raster or left to the GIS control; mGISMode says which. For the self-drawn map the steps run
 * in the order LoadRollCallVotes, SetupMapScale, DrawMap, SetMapCaption, each building on the ones
 * before. They run inside reporting(), which turns exceptions into messages and marks the drawing
 * as under way. Navigation sets gCurSel and repeats the steps, or loads the window again when the
 * roll call needs the other mode. Menu and toolbar share the same handlers.
 */
#include "frmUSMap.h"

#include "shownrollcall.h"

#include "usmaphelp.h"

#include "usmap/inquiry.h"
#include "core/ui/printjob.h"
#include "usmap/mapredraw.h"
#include "usmap/mapstate.h"
#include "usmap/mapview.h"

#include "browse/ui/frmInfo.h"
#include "browse/ui/frmJump.h"
#include "browse/ui/frmViewCalls.h"
#include "codepage.h"
#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/help.h"
#include "core/ui/messagebox.h"
#include "core/ui/outputcommands.h"
#include "core/ui/windowregistry.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "idmap/header.h"
#include "idmap/pacedprogress.h"
#include "idmap/ui/frmCrossTab.h"
#include "idmap/ui/frmFind.h"
#include "idmap/ui/frmIdeological.h"
#include "idmap/ui/frmStatistics.h"
#include "listing.h"
#include "messages.h"
#include "wholefile.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

using dialogs::Twips;

namespace {
QString decode(const QByteArray &ansi) { return codepage::toUnicode(ansi); }

// The area without task bars and docks; 1024 x 768 stands in when Qt reports no screen.
QRect screenRect() {
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Null when the list window is not open; asking Form<frmViewCalls>() alone would load it.
frmViewCalls *listWindow() { return FormLoaded<frmViewCalls>() ? Form<frmViewCalls>() : nullptr; }

QAction *menuItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {},
                  bool checkable = false) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    a->setCheckable(checkable);
    return a;
}

// Small pictures of our own for the buttons the style has none for.
QIcon drawnIcon(const char *kind) {
    // A kind without a branch below gives an empty, transparent icon.
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(40, 40, 40), 2);
    p.setPen(pen);
    const QByteArray k(kind);
    if (k == "ZoomIn" || k == "ZoomOut") {
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        if (k == "ZoomIn")
            p.drawLine(QPointF(10, 7), QPointF(10, 13));
    } else if (k == "FullExtent") {
        p.setBrush(QColor(167, 151, 107));
        p.drawRect(QRectF(4, 6, 16, 12));
        p.setBrush(Qt::NoBrush);
        for (const QPointF &c : {QPointF(3, 3), QPointF(21, 3), QPointF(3, 21), QPointF(21, 21)}) {
            // Each corner gets two strokes of 4 pixels towards the middle: from (21, 3) one goes
            // down to (21, 7) and one left to (17, 3).
            p.drawLine(c, QPointF(c.x(), c.y() < 12 ? c.y() + 4 : c.y() - 4));
            p.drawLine(c, QPointF(c.x() < 12 ? c.x() + 4 : c.x() - 4, c.y()));
        }
    } else if (k == "Pan") {
        p.drawLine(QPointF(12, 2), QPointF(12, 22));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
        QPainterPath heads;
        // Each arrow head is an open path from a over the tip to b, so only its two edges are
        // drawn.
        for (const auto &[tip, a, b] : {std::tuple{QPointF(12, 2), QPointF(9, 6), QPointF(15, 6)},
                                        std::tuple{QPointF(12, 22), QPointF(9, 18), QPointF(15, 18)},
                                        std::tuple{QPointF(2, 12), QPointF(6, 9), QPointF(6, 15)},
                                        std::tuple{QPointF(22, 12), QPointF(18, 9), QPointF(18, 15)}}) {
            heads.moveTo(a);
            heads.lineTo(tip);
            heads.lineTo(b);
        }
        p.drawPath(heads);
    } else if (k == "IdMap") {
        p.drawRect(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(192, 0, 0));
        p.drawEllipse(QPointF(8, 9), 2, 2);
        p.setBrush(QColor(0, 0, 192));
        p.drawEllipse(QPointF(16, 15), 2, 2);
    }
    return QIcon(pm);
}

} // namespace

// ---- The self-drawn surface as the find window uses it ----

// Map points in, colours out as QRgb (0xRRGGBB): the raster keeps packed colours (red in the
// low byte), and every point goes through the signed conversion of the raster's view, so a point
// off the surface reads -1 and fills nothing.
class frmUSMap::Surface : public neighbours::MapSurface {
public:
    explicit Surface(frmUSMap &w) : m_w(w) {}
    double scaleLeft() const override { return m_w.view().left; }
    double scaleTop() const override { return m_w.view().top; }
    double scaleWidth() const override { return m_w.view().scaleWidth(); }
    double scaleHeight() const override { return m_w.view().scaleHeight(); }
    long colourAt(double x, double y) const override {
        const long packed = m_w.raster().pixelAt(x, y);
        // The mask drops the alpha byte. With it, opaque white would be 0xFFFFFFFF, which reads as
        // -1 where long has 32 bits and would pass for a point off the surface.
        return packed < 0 ? -1 : static_cast<long>(usmap::qRgbOf(static_cast<usmap::PackedColour>(packed)) & 0xFFFFFF);
    }
    QRgb foreColour() const override { return usmap::qRgbOf(usmap::kOutline); }
    void floodFill(double x, double y, QRgb, QRgb fill) override {
        // The raster's fill stops at its outline colour, which is the border the find window passes.
        m_w.raster().fillAt(x, y, usmap::packedOf(fill));
        m_w.picUSMap->update();
    }
    void drawBox(double x1, double y1, double x2, double y2, QRgb colour) override {
        m_w.raster().drawBox(x1, y1, x2, y2, usmap::packedOf(colour));
        m_w.picUSMap->update();
    }
    // repaint() paints before it returns, whereas the update() calls above are gathered into a
    // later paint event.
    void refresh() override { m_w.picUSMap->repaint(); }

private:
    // The window owns this object through m_surface, so the reference stays valid as long as the
    // object is in use.
    frmUSMap &m_w;
};

// ---- Construction ----

frmUSMap::frmUSMap(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("US Map Display"));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);

    // The widget shows m_raster itself, so drawing into the raster followed by update() is enough
    // to change the screen.
    picUSMap = new SelfDrawnMapWidget(m_raster, central);
    connect(picUSMap, &SelfDrawnMapWidget::mouseDown, this, &frmUSMap::Form_MouseDown);
    connect(picUSMap, &SelfDrawnMapWidget::mouseMove, this, &frmUSMap::Form_MouseMove);
    mapUS = new MapControlWidget(central);
    mapUS->hide();
    connect(mapUS, &MapControlWidget::mouseDown, this, &frmUSMap::mapUS_MouseDown);
    connect(mapUS, &MapControlWidget::mouseMove, this, &frmUSMap::mapUS_MouseMove);

    lblInfo = new QLabel(central);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    QFont bold = lblInfo->font();
    bold.setBold(true);
    lblInfo->setFont(bold);
    cmbInfo = new QComboBox(central);
    cmbInfo->setObjectName(QStringLiteral("cmbInfo"));

    lblInquire = new QLabel(picUSMap);
    lblInquire->setObjectName(QStringLiteral("lblInquire"));
    lblInquire->setFixedSize(9, 9);
    // Outside the surface until showInquiryTip puts it under the pointer.
    lblInquire->move(-20, -20);

    tmrToolTip = new QTimer(this);
    tmrToolTip->setObjectName(QStringLiteral("tmrToolTip"));
    connect(tmrToolTip, &QTimer::timeout, this, &frmUSMap::tmrToolTip_Timer);
    picToolTip = new QFrame(central);
    picToolTip->setObjectName(QStringLiteral("picToolTip"));
    picToolTip->setFrameShape(QFrame::Box);
    picToolTip->setAutoFillBackground(true);
    QPalette tipColours = picToolTip->palette();
    tipColours.setColor(QPalette::Window, QColor(255, 255, 225));
    tipColours.setColor(QPalette::WindowText, Qt::black);
    picToolTip->setPalette(tipColours);
    lblToolTip = new QLabel(picToolTip);
    lblToolTip->setObjectName(QStringLiteral("lblToolTip"));
    lblToolTip->setTextFormat(Qt::PlainText);
    picToolTip->resize(Twips(1500), lblToolTip->sizeHint().height() + 2);
    // Kept on the map at its edges, the tip may lie under the pointer: the moves still go to the map.
    picToolTip->setAttribute(Qt::WA_TransparentForMouseEvents);
    picToolTip->hide();

    // The three build steps come before any layout: layoutControls places the toolbar and the
    // legends, and the height below is taken from the menu bar and the toolbar.
    buildMenus();
    buildToolbar();
    buildLegends();
    m_surface = std::make_unique<Surface>(*this);

    // A surface of the map's own shape (621 x 480) as large as the screen allows.
    const QRect s = screenRect();
    const int chrome = menuBar()->sizeHint().height() + USToolbar->sizeHint().height() + lblInfo->sizeHint().height() + 8;
    // On a screen 600 pixels high with 80 for chrome the surface is 600 - 80 - 60 = 460 high and
    // 460 * 621 / 480 = 595 wide. A tall screen stops at 620, which gives 802, and the toolbar's
    // own width may widen the window further.
    const int surfaceHeight = qBound(200, s.height() - chrome - 60, 620);
    const int width = qMin(qMax(qRound(surfaceHeight * 621.0 / 480.0), USToolbar->sizeHint().width()), s.width() - 8);
    resize(width, surfaceHeight + chrome);
    layoutControls();
}

// Defined here and not in the class, because m_surface can delete a Surface only where that type
// is complete.
frmUSMap::~frmUSMap() = default;

void frmUSMap::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSave = menuItem(mnuFile, "mnuSave", QStringLiteral("&Save As..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSheet = menuItem(mnuFile, "mnuSheet", QStringLiteral("Sp&readsheet Output..."));
    mnuFile->addSeparator();
    mnuPrint = menuItem(mnuFile, "mnuPrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPrintMap = menuItem(mnuFile, "mnuPrintMap", QStringLiteral("Print US &Map"), QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuFile->addSeparator();
    mnuExit = menuItem(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuInfo = menuItem(mnuOptions, "mnuInfo", QStringLiteral("&Roll Call Information"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuCities = menuItem(mnuOptions, "mnuCities", QStringLiteral("&Cities"));
    mnuStatistics = menuItem(mnuOptions, "mnuStatistics", QStringLiteral("&Statistics"));
    mnuCrossStat = menuItem(mnuOptions, "mnuCrossStat", QStringLiteral("Cr&oss Tab Statistics"));
    mnuOptions->addSeparator();
    mnuInquire = menuItem(mnuOptions, "mnuInquire", QStringLiteral("In&quire"), QKeySequence(Qt::CTRL | Qt::Key_I), true);
    mnuFind = menuItem(mnuOptions, "mnuFind", QStringLiteral("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuBreakdown = menuItem(mnuOptions, "mnuBreakdown", QStringLiteral("&Vote Breakdown"), QKeySequence(Qt::CTRL | Qt::Key_B), true);
    mnuOptions->addSeparator();
    mnuText = menuItem(mnuOptions, "mnuText", QStringLiteral("&Text Attachment"), QKeySequence(Qt::CTRL | Qt::Key_T), true);
    mnuAudio = menuItem(mnuOptions, "mnuAudio", QStringLiteral("&Audio Attachment"), {}, true);
    mnuPicture = menuItem(mnuOptions, "mnuPicture", QStringLiteral("&Picture Attachment"), {}, true);
    mnuOptions->addSeparator();
    mnuRedraw = menuItem(mnuOptions, "mnuRedraw", QStringLiteral("Re&draw"));
    mnuIdeological = menuItem(mnuOptions, "mnuIdeological", QStringLiteral("&Ideological Map"), QKeySequence(Qt::CTRL | Qt::Key_D));

    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuNext = menuItem(mnuView, "mnuNext", QStringLiteral("&Next"), QKeySequence(Qt::Key_F3));
    mnuPrevious = menuItem(mnuView, "mnuPrevious", QStringLiteral("&Previous"), QKeySequence(Qt::Key_F2));
    mnuFirst = menuItem(mnuView, "mnuFirst", QStringLiteral("&First"), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    mnuLast = menuItem(mnuView, "mnuLast", QStringLiteral("&Last"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    mnuJump = menuItem(mnuView, "mnuJump", QStringLiteral("Jump..."), QKeySequence(Qt::CTRL | Qt::Key_J));
    mnuView->addSeparator();
    mnuFullMap = menuItem(mnuView, "mnuFullMap", QStringLiteral("&Full Map"), QKeySequence(Qt::Key_F5));
    mnuPan = menuItem(mnuView, "mnuPan", QStringLiteral("&Pan"), {}, true);
    mnuZoom = mnuView->addMenu(QStringLiteral("&Zoom"));
    mnuZoom->setObjectName(QStringLiteral("mnuZoom"));
    mnuLargeZoomIn = menuItem(mnuZoom, "mnuLargeZoomIn", QStringLiteral("&Large Zoom In"), {}, true);
    mnuSmallZoomIn = menuItem(mnuZoom, "mnuSmallZoomIn", QStringLiteral("Small Zoom &In"), {}, true);
    mnuLargeZoomOut = menuItem(mnuZoom, "mnuLargeZoomOut", QStringLiteral("Large Zoom &Out"), {}, true);
    mnuSmallZoomOut = menuItem(mnuZoom, "mnuSmallZoomOut", QStringLiteral("&Small Zoom Out"), {}, true);
    mnuCenter = menuItem(mnuView, "mnuCenter", QStringLiteral("&Center"), {}, true);
    mnuView->addSeparator();
    mnuLabels = menuItem(mnuView, "mnuLabels", QStringLiteral("&Labels"), {}, true);
    mnuState = menuItem(mnuView, "mnuState", QStringLiteral("&State Only"), {}, true);
    mnuKey = menuItem(mnuView, "mnuKey", QStringLiteral("Color &Key"), QKeySequence(Qt::CTRL | Qt::Key_K), true);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuExplain = menuItem(mnuHelp, "mnuExplain", QStringLiteral("&Explain..."), QKeySequence(Qt::Key_F1));

    // The check marks are set by the handlers, as the commands say, not by the click itself.
    const std::pair<QAction *, void (frmUSMap::*)()> handlers[] = {
        {mnuSave, &frmUSMap::mnuSave_Click},
        {mnuSheet, &frmUSMap::mnuSheet_Click},
        {mnuPrint, &frmUSMap::mnuPrint_Click},
        {mnuPrintMap, &frmUSMap::mnuPrintMap_Click},
        {mnuExit, &frmUSMap::mnuExit_Click},
        {mnuInfo, &frmUSMap::mnuInfo_Click},
        {mnuCities, &frmUSMap::mnuCities_Click},
        {mnuStatistics, &frmUSMap::mnuStatistics_Click},
        {mnuCrossStat, &frmUSMap::mnuCrossStat_Click},
        {mnuInquire, &frmUSMap::mnuInquire_Click},
        {mnuFind, &frmUSMap::mnuFind_Click},
        {mnuBreakdown, &frmUSMap::mnuBreakdown_Click},
        {mnuText, &frmUSMap::mnuText_Click},
        {mnuAudio, &frmUSMap::mnuAudio_Click},
        {mnuPicture, &frmUSMap::mnuPicture_Click},
        {mnuRedraw, &frmUSMap::mnuRedraw_Click},
        {mnuIdeological, &frmUSMap::mnuIdeological_Click},
        {mnuNext, &frmUSMap::mnuNext_Click},
        {mnuPrevious, &frmUSMap::mnuPrevious_Click},
        {mnuFirst, &frmUSMap::mnuFirst_Click},
        {mnuLast, &frmUSMap::mnuLast_Click},
        {mnuJump, &frmUSMap::mnuJump_Click},
        {mnuFullMap, &frmUSMap::mnuFullMap_Click},
        {mnuPan, &frmUSMap::mnuPan_Click},
        {mnuLargeZoomIn, &frmUSMap::mnuLargeZoomIn_Click},
        {mnuSmallZoomIn, &frmUSMap::mnuSmallZoomIn_Click},
        {mnuLargeZoomOut, &frmUSMap::mnuLargeZoomOut_Click},
        {mnuSmallZoomOut, &frmUSMap::mnuSmallZoomOut_Click},
        {mnuCenter, &frmUSMap::mnuCenter_Click},
        {mnuLabels, &frmUSMap::mnuLabels_Click},
        {mnuState, &frmUSMap::mnuState_Click},
        {mnuKey, &frmUSMap::mnuKey_Click},
        {mnuExplain, &frmUSMap::mnuExplain_Click},
    };
    for (const auto &[action, handler] : handlers) {
        // With Inquire off, Qt turns it on with the click, the lambda turns it off again and
        // mnuInquire_Click then turns it on. setChecked does not emit triggered, so this cannot
        // loop. The captures name the bindings anew because C++17 does not let a lambda capture
        // structured bindings directly.
        connect(action, &QAction::triggered, this, [this, action = action, handler = handler] {
            if (action->isCheckable())
                action->setChecked(!action->isChecked()); // undo Qt's toggle: the handler decides
            (this->*handler)();
        });
    }
}

void frmUSMap::buildToolbar() {
    USToolbar = new QToolBar(QStringLiteral("USToolbar"), centralWidget());
    USToolbar->setObjectName(QStringLiteral("USToolbar"));
    USToolbar->setMovable(false);
    USToolbar->setFloatable(false);
    USToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    USToolbar->setIconSize(QSize(20, 20));
    // The rows stand in toolbar order. The key serves as the object name toolbarButton searches
    // for, as the argument of USToolbar_ButtonClick and, for SP_CustomBase, as the picture
    // drawnIcon draws.
    const struct {
        const char *key;
        const char *tip;
        QStyle::StandardPixmap icon; // SP_CustomBase: drawn by drawnIcon()
        bool separatorBefore;
    } buttons[] = {
        {"First", "First roll call", QStyle::SP_MediaSkipBackward, false},
        {"Previous", "Previous roll call", QStyle::SP_MediaSeekBackward, false},
        {"Next", "Next roll call", QStyle::SP_MediaSeekForward, false},
        {"Last", "Last roll call", QStyle::SP_MediaSkipForward, false},
        {"Info", "Roll Call Information", QStyle::SP_MessageBoxInformation, true},
        {"Statistics", "Statistics", QStyle::SP_FileDialogDetailedView, false},
        {"Inquire", "Inquire", QStyle::SP_MessageBoxQuestion, false},
        {"Find", "Find", QStyle::SP_FileDialogContentsView, false},
        {"FullExtent", "Full Extent", QStyle::SP_CustomBase, true},
        {"Pan", "Pan", QStyle::SP_CustomBase, false},
        {"ZoomIn", "Zoom In", QStyle::SP_CustomBase, false},
        {"ZoomOut", "Zoom Out", QStyle::SP_CustomBase, false},
        {"IdMap", "Ideological Map Display", QStyle::SP_CustomBase, true},
        {"Save", "Save", QStyle::SP_DialogSaveButton, false},
        {"Print", "Print US Map", QStyle::SP_ComputerIcon, false},
        {"Help", "Help", QStyle::SP_DialogHelpButton, true},
        {"Done", "Done", QStyle::SP_DialogCloseButton, false},
    };
    for (const auto &b : buttons) {
        if (b.separatorBefore)
            USToolbar->addSeparator();
        const QIcon icon = b.icon == QStyle::SP_CustomBase ? drawnIcon(b.key) : style()->standardIcon(b.icon);
        QAction *a = USToolbar->addAction(icon, QString::fromLatin1(b.key));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(QString::fromLatin1(b.tip));
        const QString key = QString::fromLatin1(b.key);
        // Check buttons: the commands set their pressed state.
        if (key == QLatin1String("Inquire") || key == QLatin1String("Pan") || key == QLatin1String("ZoomIn") ||
            key == QLatin1String("ZoomOut"))
            a->setCheckable(true);
        // As with the menu items, the click's own toggle is undone and the command sets the
        // pressed state.
        connect(a, &QAction::triggered, this, [this, a, key] {
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            USToolbar_ButtonClick(key);
        });
    }
}

// Returns null for an unknown key, and the callers use the result at once, so a key renamed in
// buildToolbar must be renamed in SetupButtons, syncZoomControls and the other callers as well.
QAction *frmUSMap::toolbarButton(const QString &key) const {
    for (QAction *a : USToolbar->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

// The Pan button depends on the mode: it runs Pan on the GIS map and Center on the self-drawn one.
// A key that matches no branch does nothing.
void frmUSMap::USToolbar_ButtonClick(const QString &key) {
    // A button runs its command directly, so it works while the menu item is disabled.
    if (key == QLatin1String("First")) mnuFirst_Click();
    else if (key == QLatin1String("Previous")) mnuPrevious_Click();
    else if (key == QLatin1String("Next")) mnuNext_Click();
    else if (key == QLatin1String("Last")) mnuLast_Click();
    else if (key == QLatin1String("Info")) mnuInfo_Click();
    else if (key == QLatin1String("Statistics")) mnuStatistics_Click();
    else if (key == QLatin1String("Inquire")) mnuInquire_Click();
    else if (key == QLatin1String("Find")) mnuFind_Click();
    else if (key == QLatin1String("FullExtent")) mnuFullMap_Click();
    else if (key == QLatin1String("Pan")) mGISMode ? mnuPan_Click() : mnuCenter_Click();
    else if (key == QLatin1String("ZoomIn")) mnuLargeZoomIn_Click();
    else if (key == QLatin1String("ZoomOut")) mnuLargeZoomOut_Click();
    else if (key == QLatin1String("IdMap")) mnuIdeological_Click();
    else if (key == QLatin1String("Save")) mnuSave_Click();
    else if (key == QLatin1String("Print")) mnuPrintMap_Click();
    else if (key == QLatin1String("Help")) mnuExplain_Click();
    else if (key == QLatin1String("Done")) Form_Unload();
}

// ---- Layout ----

void frmUSMap::layoutControls() {
    QWidget *c = centralWidget();
    const int w = c->width(), h = c->height();
    const QSize bar = USToolbar->sizeHint();
    int barWidth = qMin(w, bar.width());
    // The GIS map's roll-call line keeps its whole text beside the toolbar: a toolbar too wide
    // for the window gives way, its extension button holding the buttons cut off.
    const int comboWidth = qMin(qMax(0, w - 6), cmbInfo->fontMetrics().horizontalAdvance(cmbInfo->currentText()) + 48);
    // With w = 800, a toolbar of 700 and a combo of 300, 700 + 8 + 300 + 6 is too wide, so the
    // toolbar shrinks to 800 - 300 - 14 = 486; the combo then runs from 494 to 794.
    if (mGISMode && barWidth + 8 + comboWidth + 6 > w)
        barWidth = qMax(0, w - comboWidth - 14);
    USToolbar->setGeometry(0, 0, barWidth, bar.height());
    const int right = USToolbar->width() + 8;
    int top = USToolbar->height();
    if (mGISMode) {
        const int comboHeight = cmbInfo->sizeHint().height();
        cmbInfo->setGeometry(right, qMax(0, (bar.height() - comboHeight) / 2), qMax(comboWidth, w - right - 6), comboHeight);
    } else {
        // The line stands beside the toolbar when its whole text fits there; otherwise it gets a
        // row of its own and the map begins below that row, which changes the height SetupMapScale
        // reads later.
        const QSize line(lblInfo->fontMetrics().horizontalAdvance(lblInfo->text()) + 8, lblInfo->sizeHint().height());
        if (right + line.width() <= w) {
            lblInfo->setGeometry(right, (bar.height() - line.height()) / 2, w - right, line.height());
        } else {
            lblInfo->setGeometry(6, top, qMax(10, w - 6), line.height());
            top += line.height() + 2;
        }
        picUSMap->setGeometry(0, top, w, qMax(0, h - top));
    }
    placeLegends();
}

void frmUSMap::placeMapUS() {
    // Twips of the window's size, as the map control has always been placed.
    mapUS->setGeometry(Twips(25), USToolbar->geometry().bottom() + 1 + Twips(25),
                       qMax(0, frameGeometry().width() - Twips(175)), qMax(0, frameGeometry().height() - Twips(1175)));
}

// Layout comes first: Form_Resize redraws at the size picUSMap has by then.
void frmUSMap::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
    Form_Resize();
}

void frmUSMap::Form_Resize() {
    // While mLoading is set, Form_Load does the drawing itself, and a minimised window has no size
    // worth drawing for.
    if (isMinimized() || mLoading)
        return;
    if (mGISMode) {
        placeMapUS();
        return;
    }
    if (mDrawing) {
        mResizePending = true; // drawn again once the drawing under way ends
        return;
    }
    // No votes are loaded yet, so there is nothing to scale or colour.
    if (m_votes.congress == 0)
        return;
    // Lets waiting paint events through before the redraw; user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    reporting([this] { RedrawKeepingVotes(); });
}

// ---- Load, unload, the two sequences ----

void frmUSMap::Form_Load() {
    mStateSelection = usmap::StateSelection();
    gUSMapLoaded = true;
    // While this is set Form_Resize ignores size changes, so show() and the layout below start no
    // extra drawing.
    mLoading = true;
    mGISMode = false;
    const QRect s = screenRect();
    move(s.left() + (s.width() - frameGeometry().width()) / 2, s.top() + (s.height() - frameGeometry().height()) / 2);

    // The mode of the roll call to be shown, whatever Congress another window left behind.
    if (gSelCount >= 1 && gCurSel > gSelCount)
        gCurSel = gSelCount;
    // A queue of 3 with gCurSel 7 gives 3, and 0 gives 1. With an empty queue only this lower
    // limit applies, and queueEntry decides what to report.
    if (gCurSel < 1)
        gCurSel = 1;
    try {
        m_shown = usmap::queueEntry(gCurSel);
    } catch (const idmap::QueueError &e) {
        ShowError(e.message());
        // Queued, so that the window closes only after Form_Load and its caller have returned.
        QMetaObject::invokeMethod(this, [this] { Form_Unload(); }, Qt::QueuedConnection);
        return;
    }
    mGISMode = usmap::usesGisMap(m_shown.congress, gIsHouse);
    mapUS->setVisible(mGISMode);
    picUSMap->setVisible(!mGISMode);
    // The mode decides which controls share the top row, so the layout is done again now, before
    // SetupMapScale reads the size of picUSMap.
    layoutControls();

    if (!mGISMode) {
        SetupUSMap();
        if (!reporting([this] {
                LoadRollCallVotes();
                SetupMapScale();
                DrawMap();
            }))
            return;
    } else {
        lblInfo->hide();
        cmbInfo->show();
        show();
        bool valid = false;
        // There are two ways to stop: reporting() is false after an exception, and valid stays
        // false when SetUpGISMap gives up without one. RenderGISVote runs only when neither
        // happened.
        if (!reporting([this, &valid] {
                valid = SetUpGISMap();
                if (!valid)
                    return; // the window closes
                RenderGISVote();
                EnableAttachmentMenus();
            }) ||
            !valid)
            return;
    }
    // Reached only after a complete drawing; on the self-drawn map this also hides the wait
    // window.
    SetMapCaption();
    afterDrawing();

    frmViewCalls *list = listWindow();
    if (list && list->mnuDouble->isChecked()) {
        if (list->mnuIdeological->isChecked()) {
            // The ideological map was opened first and places both windows itself.
            IdeologicalMapWindow().show();
        } else {
            dialogs::PlaceAtTopLeft(this); // by its frame, once the window manager has added it
            IdeologicalMapWindow().show();
            // Checked again, because the ideological map may have failed to load.
            if (FormLoaded<frmIdeological>())
                dialogs::PlaceAtBottomRight(Form<frmIdeological>());
        }
    }
}

void frmUSMap::SetupUSMap() {
    mnuLabels->setEnabled(false);
    cmbInfo->hide();
    lblInfo->show();
}

// Runs a step of drawing and returns whether it finished. Exceptions of the types below end here:
// the wait window is taken away first and then the message is shown. mDrawing is set meanwhile,
// and Form_Resize, mnuRedraw_Click and Form_MouseDown look at it so that no second drawing starts
// inside the first.
template <class F>
bool frmUSMap::reporting(F step) {
    // Restored at the end rather than cleared, so a reporting() inside another leaves mDrawing set
    // until the outer one ends.
    const bool wasDrawing = mDrawing;
    mDrawing = true;
    bool ok = false;
    try {
        step();
        ok = true;
    } catch (const idmap::QueueError &e) {
        HideWait();
        ShowError(e.message());
    } catch (const DataError &e) {
        HideWait();
        ShowError(ErrorWhile(e.message(), QStringLiteral("drawing the US map")));
    } catch (const std::exception &e) {
        HideWait();
        ShowError(ErrorWhile(QString::fromLocal8Bit(e.what()), QStringLiteral("drawing the US map")));
    }
    mDrawing = wasDrawing;
    // Only the outermost call handles a resize that came in meanwhile. It is queued rather than
    // run here, so the caller finishes first; after a failed step it is dropped.
    if (!mDrawing && mResizePending) {
        mResizePending = false;
        if (ok && !mGISMode && m_votes.congress != 0)
            QMetaObject::invokeMethod(this, [this] { Form_Resize(); }, Qt::QueuedConnection);
    }
    return ok;
}

// For callers outside this source file, where the body of the template cannot be seen.
bool frmUSMap::reportingStep(const std::function<void()> &step) { return reporting(step); }

void frmUSMap::LoadRollCallVotes() {
    const usmap::QueueEntry e = usmap::queueEntry(gCurSel);
    // While an import is shown the roll-call line and these menu items are left as they are.
    if (!gImportActive) {
        lblInfo->setText(decode(usmap::rollCallLine(e, gSelCount)));
        layoutControls();
        mnuCities->setEnabled(true);
        mnuCrossStat->setEnabled(gCrossTabMode);
        EnableAttachmentMenus();
    }
    // Has to come before SetupMapScale: on the first load, showing the window gives the surface
    // its real size.
    show();

    const usmap::MapVoteRequest rq = usmap::mapVoteRequest(gCurSel);
    WaitProgress wait;
    if (rq.partnerOtherCongress())
        ShowWait();
    usmap::MapVotes v = usmap::computeMapVotes(usmap::readMapVoteData(rq), idmap::ColourScheme::fromPrefs(gPrefs), wait);
    // The map files are read once a window and once a Congress; a short point file is said once.
    if (m_regions.empty())
        m_regions = usmap::readRegions();
    // Stepping within one Congress keeps m_files; they are read again only when the number
    // changes. If readCongressMap throws, m_files still holds the previous Congress.
    if (m_files.congress != v.congress) {
        usmap::CongressMap files = usmap::readCongressMap(v.congress, v.house);
        // Copied first, since files is moved from in the next line.
        const QStringList warnings = files.warnings;
        m_files = std::move(files);
        for (const QString &w : warnings)
            ShowMessage(QString::fromLatin1(messages::kProgramTitle), w);
        // Tells afterDrawing that a box was shown, so the map is brought to the front once it is
        // drawn.
        if (!warnings.isEmpty())
            mBoxShown = true;
    }
    const dataset::StateTable states;
    // State code n ends up at index n - 1; Form_MouseMove reads the table that way.
    m_states.clear();
    for (int code = 1; code <= states.count(); ++code)
        m_states.push_back(states.state(code));
    usmap::publishMapVotes(v);
    // Moved only after publishMapVotes has read v. After the next line m_votes and m_shown
    // describe the same roll call; an exception earlier in the function leaves both as they were.
    m_votes = std::move(v);
    m_shown = e;
    m_shownIsHouse = gIsHouse;
    if (!gImportActive)
        mLoading = false;
}

void frmUSMap::comeBackOnTop() {
    // A message box belongs to the window that was active when it opened (the ideological map or
    // the list, while the map loads), and closing it gives that window the focus back: the map
    // the user asked for would stay hidden behind it. Called once the drawing and its wait window
    // are done, so nothing takes the focus after it.
    mBoxShown = false;
    if (isVisible())
        dialogs::ShowInFront(this);
}

// Sets the view from the Congress loaded and the surface's present pixel size, so votes and layout
// must be in place, and a zoom set before is lost. The wait window shown here is hidden by
// SetMapCaption, or by reporting() after a failure.
void frmUSMap::SetupMapScale() {
    ShowWait();
    m_raster.setView(usmap::SetupMapScale(m_votes.congress, picUSMap->width(), picUSMap->height()));
    SetupButtons();
}

void frmUSMap::DrawMap() {
    WaitProgress waitWindow;
    idmap::PacedProgress wait(waitWindow, 100);
    usmap::StateSelection selection = mStateSelection;
    // The menu item decides at each drawing whether the chosen states limit the map;
    // mStateSelection only keeps the choice.
    selection.on = mnuState->isChecked();
    // The import branch colours by the data set and needs its marks first; the other branch
    // colours by vote and leaves its tallies in m_fill, which the breakdown tip reads.
    if (gImportActive) {
        const usmap::ImportMarks marks =
            usmap::readImportMarks(importCrossTabChecked(), highlightedQueueEntry(), m_votes);
        const usmap::ImportFillResult r = usmap::RedrawImportMap(m_raster, m_regions, m_files, m_votes, marks, selection,
                                                                 idmap::ColourScheme::fromPrefs(gPrefs), wait);
        mCrossTabDescription = marks.description;
        usmap::publishImportRows(r);
        // Shown after the drawing, so the map is complete even when the marks came with something
        // to report.
        if (!marks.message.isEmpty()) {
            ShowError(marks.message);
            mBoxShown = true;
        }
    } else {
        m_fill = usmap::RedrawMap(m_raster, m_regions, m_files, m_votes, selection, wait);
        usmap::publishFillPoints(m_fill.fillPoints);
    }
    picUSMap->update();
}

// Ends each drawing. The description comes from m_shown, so the title names the roll call drawn
// even if the queue has since changed at that position.
void frmUSMap::SetMapCaption() {
    if (!mGISMode)
        HideWait();
    usmap::CaptionSource c;
    c.importActive = gImportActive;
    c.importCrossTab = importCrossTabChecked();
    c.importTitle = gImportTitle;
    c.crossTabDescription = mCrossTabDescription;
    c.description = m_shown.description;
    setWindowTitle(usmap::mapCaption(c));
}

// First follows Previous and Last follows Next. In the menu only Previous and Next are switched;
// its First and Last items keep their state.
void frmUSMap::SetupButtons() {
    const usmap::NavigationState n = usmap::navigationState(gCurSel, gSelCount);
    mnuPrevious->setEnabled(n.previous);
    toolbarButton(QStringLiteral("First"))->setEnabled(n.previous);
    toolbarButton(QStringLiteral("Previous"))->setEnabled(n.previous);
    mnuNext->setEnabled(n.next);
    toolbarButton(QStringLiteral("Next"))->setEnabled(n.next);
    toolbarButton(QStringLiteral("Last"))->setEnabled(n.next);
}

// The text item is ticked when a file exists but is not disabled here, while audio and picture can
// be chosen only with a file.
void frmUSMap::EnableAttachmentMenus() {
    const usmap::QueueEntry e = usmap::queueEntry(gCurSel);
    const usmap::AttachmentFiles f = usmap::attachmentFiles(e.congress, gIsHouse, e.rollCall);
    mnuText->setChecked(f.text);
    mnuAudio->setEnabled(f.audio);
    mnuAudio->setChecked(f.audio);
    mnuPicture->setEnabled(f.picture);
    mnuPicture->setChecked(f.picture);
}

// The last three steps without reading the votes again. It goes back to the usual scale, since
// SetupMapScale replaces a zoomed view.
void frmUSMap::RedrawKeepingVotes() {
    SetupMapScale();
    DrawMap();
    SetMapCaption();
}

// Throws like its steps, so callers run it inside reporting(). refreshOthers has no effect on the
// GIS map.
void frmUSMap::DoMap(bool refreshOthers) {
    if (!mGISMode) {
        LoadRollCallVotes();
        SetupMapScale();
        DrawMap();
        if (refreshOthers)
            OtherForms();
    } else {
        RenderGISVote();
        EnableAttachmentMenus();
    }
    SetMapCaption();
}

// Closes and reopens the ideological map, if it is loaded, so that it starts over with the new
// gCurSel.
void frmUSMap::OtherForms() {
    if (!IsFormLoaded(QStringLiteral("frmIdeological")))
        return;
    IdeologicalMapWindow id;
    id.close();
    id.show();
}

// To be called once reporting() has returned true: the find list is rebuilt from the new drawing,
// and coming to the front is left to the end.
void frmUSMap::afterDrawing() {
    // The find window lists the drawing of the map it searches.
    if (!gFindOnIdMap && FormLoaded<frmFind>())
        Form<frmFind>()->rebuildList();
    if (mBoxShown)
        comeBackOnTop();
}

// A reload of the window keeps cross tabulation: mReloading, set by unloadForReload, skips the
// reset. The import ends in either case, so a window loaded again shows votes.
void frmUSMap::closeEvent(QCloseEvent *event) {
    if (!mReloading && gCrossTabMode) {
        if (frmViewCalls *list = listWindow())
            list->mnuCrossTab->setChecked(false);
        gCrossTabMode = false;
    }
    if (gImportActive)
        gImportActive = false;
    UnloadForm<frmStatistics>();
    UnloadForm<frmInquire>();
    unloadExtras();
    event->accept();
}

void frmUSMap::Form_Unload() { close(); }

// Counts from 0, unlike gCurSel, which counts from 1; -1 means no list window or no current row.
int frmUSMap::highlightedQueueEntry() const {
    const frmViewCalls *list = listWindow();
    return list ? list->lstSelected->currentRow() : -1;
}

// Closes the window as a step towards opening it again; closeEvent then leaves gCrossTabMode on.
void frmUSMap::unloadForReload() {
    mReloading = true;
    close();
}

// ---- Navigation ----

void frmUSMap::navigate(idmap::Step step, bool refreshOthers) {
    int position = 0;
    try {
        // stepTarget refuses by throwing, before gCurSel has been touched, so the map stays on its
        // roll call.
        position = idmap::stepTarget(step, gCurSel, gSelCount);
    } catch (const idmap::QueueError &e) {
        ShowError(e.message());
        return;
    }
    moveTo(position, refreshOthers);
}

// The entry is looked up before gCurSel changes, so a position the queue refuses alters nothing.
// If the drawing fails later, gCurSel already holds the new position while m_shown may still have
// the old roll call; congressAtCurrent compares the two.
void frmUSMap::moveTo(int position, bool refreshOthers) {
    try {
        const usmap::QueueEntry e = usmap::queueEntry(position);
        if (usmap::usesGisMap(e.congress, gIsHouse) != mGISMode) {
            reopenAt(position, refreshOthers);
            return;
        }
    } catch (const idmap::QueueError &e) {
        ShowError(e.message());
        return;
    }
    gCurSel = static_cast<int16_t>(position);
    if (reporting([this, refreshOthers] { DoMap(refreshOthers); }))
        afterDrawing();
}

void frmUSMap::reopenAt(int position, bool refreshOthers) {
    // The roll call belongs to the other mode: the window loads again in it, as Start opens it.
    gCurSel = static_cast<int16_t>(position);
    // Nothing after this line uses a member: this window has been closed, and the lines below ask
    // the registry for the new one.
    unloadForReload();
    GeographicMapWindow().show();
    if (refreshOthers && FormLoaded<frmUSMap>() && !Form<frmUSMap>()->gisMode())
        Form<frmUSMap>()->OtherForms();
}

// Previous and Next also reopen the ideological map; First, Last and a jump leave it as it is.
void frmUSMap::mnuFirst_Click() { navigate(idmap::Step::First, false); }
void frmUSMap::mnuPrevious_Click() { navigate(idmap::Step::Previous, true); }
void frmUSMap::mnuNext_Click() { navigate(idmap::Step::Next, true); }
void frmUSMap::mnuLast_Click() { navigate(idmap::Step::Last, false); }

void frmUSMap::mnuJump_Click() {
    int m = 0;
    if (!frmJump::AskPosition(&m))
        return;
    JumpTo(m);
}

void frmUSMap::JumpTo(int position) {
    // Positions count from 1. With an empty queue gSelCount is 0 and no position passes.
    if (position < 1 || position > gSelCount) {
        ShowError(QString::fromLatin1(idmap::queue_messages::kOutOfRange));
        return;
    }
    moveTo(position, false);
}

// ---- Commands ----

namespace {
// While a command of the map runs, the shared current roll call is the one the map shows.
class ShownCommand : public shown::Command {
public:
    // Lasts as long as the object, so a command must keep it in a named local until its work is
    // done. The counts come from c, so they agree with the roll call and its Congress.
    ShownCommand(const usmap::CongressOfEntry &c, bool isHouse)
        : shown::Command(shown::RollCall{c.entry.position, c.entry.rollCall, c.entry.date, c.entry.description},
                         c.congress, isHouse, c.legislators, c.rollCalls) {}
};
} // namespace

// Gives the commands the roll call to work on, or nothing after showing the message itself, so
// they just return.
std::optional<usmap::CongressOfEntry> frmUSMap::congressAtCurrent() {
    try {
        // The roll call drawn at this position, even when the modeless list window has since
        // queued another one there (an emptied or shorter queue still gets its message).
        if (m_shown.rollCall > 0 && m_shown.position == gCurSel && gCurSel >= 1 && gCurSel <= gSelCount)
            return usmap::congressOf(m_shown, m_shownIsHouse);
        // Reached when the drawn roll call is not the one at gCurSel, for example after stepping
        // from 3 to 4 with a reading that failed: m_shown.position is still 3.
        return usmap::congressAt(gCurSel, gIsHouse);
    } catch (const idmap::QueueError &e) {
        ShowError(e.message());
    } catch (const DataError &e) {
        ShowError(e.message());
    }
    return std::nullopt;
}

void frmUSMap::mnuInfo_Click() {
    const auto c = congressAtCurrent();
    if (!c)
        return;
    const ShownCommand shown(*c, m_shownIsHouse);
    RollCallRec rec;
    std::vector<QByteArray> notShown;
    // Everything is read before frmInfo is asked for, so a failure leaves an open information
    // window untouched.
    try {
        rec = dataset::readRollCall(c->congress, gIsHouse, c->entry.rollCall, gUseNewData);
        // The members not shown are taken from the votes drawn when these are of the same
        // Congress, and worked out afresh otherwise.
        if (!mGISMode && m_votes.congress == c->congress) {
            for (const idmap::NotShownRow &row : m_votes.notShown)
                notShown.push_back(row.name);
        } else if (mGISMode && mGisVotes.congress == c->congress) {
            for (const idmap::NotShownRow &row : mGisVotes.notShown)
                notShown.push_back(row.name);
        } else {
            notShown = usmap::membersWithoutCoordinates(c->congress, gIsHouse, c->legislators, gUseNewData);
        }
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("loading roll call information")));
        return;
    }
    frmInfo *info = Form<frmInfo>();
    info->lblYea->setText(QString::number(rec.yeaTally));
    info->lblNay->setText(QString::number(rec.nayTally));
    info->lblInfo->setText(QString::number(rec.naCount));
    info->ShowRollCallInfo(notShown, c->congress);
}

void frmUSMap::mnuStatistics_Click() {
    const auto c = congressAtCurrent();
    if (!c)
        return;
    const ShownCommand shown(*c, m_shownIsHouse);
    usmap::publishCongress(*c);
    // An open statistics window is discarded, so Open() starts with the tables just published.
    UnloadForm<frmStatistics>();
    frmStatistics::Open();
}

void frmUSMap::mnuCrossStat_Click() {
    const auto c = congressAtCurrent();
    if (!c)
        return;
    const ShownCommand shown(*c, m_shownIsHouse);
    usmap::publishCongress(*c);
    // Asked before Form<frmCrossTab>(), which creates the window; Form_Load is run only for a new
    // one.
    const bool fresh = !FormLoaded<frmCrossTab>();
    frmCrossTab *w = Form<frmCrossTab>();
    if (fresh)
        w->Form_Load();
    w->show();
    w->raise();
}

void frmUSMap::mnuIdeological_Click() { IdeologicalMapWindow().show(); }

void frmUSMap::mnuFind_Click() {
    // Makes afterDrawing rebuild the find list with each new drawing of this map.
    gFindOnIdMap = false;
    if (!mGISMode && m_votes.congress != 0) {
        // The find window reads the shared tables: they hold what this map drew.
        try {
            // Another window may have put its own Congress into these globals since the map was
            // drawn.
            gCongress = static_cast<int16_t>(m_votes.congress);
            gLegislatorCount = m_votes.house.legislators;
            gRollCallCount = m_votes.house.rollCalls;
            // The rows of an import were published when it was drawn and must not be replaced by
            // vote rows.
            if (!gImportActive)
                usmap::publishPlottedRows(m_votes.plotted, m_votes.legislatorPath);
        } catch (const DataError &e) {
            ShowError(e.message());
            return;
        }
    }
    if (mGISMode && mGisVotes.congress != 0)
        usmap::publishGisVotes(mGisVotes); // the rows of the roll call coloured last
    const bool fresh = !FormLoaded<frmFind>();
    frmFind *f = Form<frmFind>();
    // The mode is passed before the list is built by Form_Load or rebuildList.
    f->PassVar(mGISMode);
    if (fresh)
        f->Form_Load();
    else
        f->rebuildList();
    f->show();
    f->raise();
}

// Does nothing on the GIS map, during a drawing or before votes are loaded.
void frmUSMap::mnuRedraw_Click() {
    if (mGISMode || mDrawing || m_votes.congress == 0)
        return;
    reporting([this] { RedrawKeepingVotes(); });
}

void frmUSMap::mnuExplain_Click() { ShowHelp(this, usmaphelp::kUSMap); }

void frmUSMap::mnuExit_Click() { ConfirmQuit(); }

void frmUSMap::mnuText_Click() {
    const auto c = congressAtCurrent();
    if (!c)
        return;
    const ShownCommand shown(*c, m_shownIsHouse);
    if (neighbours::Attachments *a = neighbours::availableAttachments()) {
        a->openTextAttachment(c->congress, gIsHouse, 2, c->entry.rollCall);
        // Only ticks the item; EnableAttachmentMenus clears it at the next roll call without a
        // text.
        if (usmap::attachmentFiles(c->congress, gIsHouse, c->entry.rollCall).text)
            mnuText->setChecked(true);
    }
}

void frmUSMap::mnuAudio_Click() {
    const auto c = congressAtCurrent();
    if (!c)
        return;
    const ShownCommand shown(*c, m_shownIsHouse);
    if (neighbours::Attachments *a = neighbours::availableAttachments())
        a->openAudioAttachment(c->congress, gIsHouse, 2, c->entry.rollCall);
}

void frmUSMap::mnuPicture_Click() {
    const auto c = congressAtCurrent();
    if (!c)
        return;
    const ShownCommand shown(*c, m_shownIsHouse);
    if (neighbours::Attachments *a = neighbours::availableAttachments())
        a->openPictureAttachment(c->congress, gIsHouse, 2, c->entry.rollCall);
}

// ---- Zoom, centre and the inquiry tip ----

void frmUSMap::syncZoomControls() {
    // m_zoom holds the state and these controls only mirror it; the handlers change m_zoom and
    // then call this, so menu and toolbar agree.
    mnuLargeZoomIn->setChecked(m_zoom.largeZoomIn);
    mnuSmallZoomIn->setChecked(m_zoom.smallZoomIn);
    mnuLargeZoomOut->setChecked(m_zoom.largeZoomOut);
    mnuSmallZoomOut->setChecked(m_zoom.smallZoomOut);
    mnuCenter->setChecked(m_zoom.center);
    mnuPan->setChecked(m_zoom.pan);
    toolbarButton(QStringLiteral("ZoomIn"))->setChecked(m_zoom.zoomInPressed);
    toolbarButton(QStringLiteral("ZoomOut"))->setChecked(m_zoom.zoomOutPressed);
    toolbarButton(QStringLiteral("Pan"))->setChecked(m_zoom.panPressed);
}

// This and the other zoom commands only choose what a click will do; on the self-drawn map
// Form_MouseDown then carries it out.
void frmUSMap::mnuLargeZoomIn_Click() {
    usmap::applyZoomCommand(m_zoom, usmap::ZoomCommand::LargeZoomIn);
    syncZoomControls();
}

void frmUSMap::mnuSmallZoomIn_Click() {
    usmap::applyZoomCommand(m_zoom, usmap::ZoomCommand::SmallZoomIn);
    syncZoomControls();
}

void frmUSMap::mnuLargeZoomOut_Click() {
    usmap::applyZoomCommand(m_zoom, usmap::ZoomCommand::LargeZoomOut);
    syncZoomControls();
}

void frmUSMap::mnuSmallZoomOut_Click() {
    usmap::applyZoomCommand(m_zoom, usmap::ZoomCommand::SmallZoomOut);
    syncZoomControls();
}

void frmUSMap::mnuCenter_Click() {
    usmap::applyZoomCommand(m_zoom, usmap::ZoomCommand::Center);
    syncZoomControls();
}

void frmUSMap::mnuPan_Click() {
    usmap::applyZoomCommand(m_zoom, usmap::ZoomCommand::Pan);
    syncZoomControls();
}

// On the GIS map the extent is reset and the zoom and pan choices are released. On the self-drawn
// map State Only is switched off first, because DrawMap reads that item, and the redraw restores
// the usual scale.
void frmUSMap::mnuFullMap_Click() {
    if (mGISMode) {
        mapUS->setExtent(mapUS->control().fullExtent());
        if (gIsHouse) {
            usmap::gis::Rectangle r = mapUS->control().fullExtent();
            r.top -= 245.0;
            mapUS->setExtent(r);
        } else {
            toolbarButton(QStringLiteral("Pan"))->setEnabled(false);
        }
        usmap::releaseForFullMap(m_zoom);
        syncZoomControls();
        return;
    }
    mnuState->setChecked(false);
    mnuRedraw_Click();
}

// Prepares one zoom step and draws nothing: the view is centred on the map point and the raster
// emptied, and DrawMap has to follow.
void frmUSMap::ZoomMapAt(double x, double y, float exponent) {
    const usmap::MapView &v = view();
    m_raster.setView(usmap::viewAround(static_cast<float>(x), static_cast<float>(y), exponent, v.pixelWidth, v.pixelHeight));
    m_raster.clear();
    ShowWait();
}

// x and y are map coordinates, so the same point stays the centre while the scale changes from
// step to step. The steps are worked out once from the exponent before the click, and each is
// drawn in full.
void frmUSMap::Form_MouseDown(int, int, double x, double y) {
    if (mGISMode || mDrawing || m_votes.congress == 0 || !view().hasPixels())
        return;
    for (const usmap::ZoomStep &step : usmap::zoomSteps(m_zoom, view().exponent)) {
        const bool drawn = reporting([&] {
            if (step.centreOnly) {
                const usmap::MapView &v = view();
                m_raster.setView(usmap::viewAround(static_cast<float>(x), static_cast<float>(y), step.exponent,
                                                   v.pixelWidth, v.pixelHeight));
                ShowWait();
            } else {
                ZoomMapAt(x, y, step.exponent);
            }
            DrawMap();
            SetMapCaption();
        });
        // Stops at the first failed step, whose message has already been shown.
        if (!drawn)
            return;
    }
}

void frmUSMap::showInquiryTip(double x, double y, const QString &text) {
    const QPointF at = picUSMap->toPixel(x, y);
    // Centres the 9 x 9 marker on the pixel: for (100, 50) its corner goes to (96, 46).
    lblInquire->move(qRound(at.x()) - lblInquire->width() / 2, qRound(at.y()) - lblInquire->height() / 2);
    lblInquire->setToolTip(text);
    if (isVisible())
        QToolTip::showText(picUSMap->mapToGlobal(at.toPoint()), text, lblInquire);
}

void frmUSMap::Form_MouseMove(int, int, double x, double y) {
    if (mGISMode || m_votes.members.empty())
        return;
    const auto stateOf = [this](int code) -> const StateRec * {
        // Codes count from 1 and the table from 0; a code outside the table gives null, and the
        // uses below then fall back on empty values.
        return code >= 1 && code <= static_cast<int>(m_states.size()) ? &m_states[static_cast<size_t>(code - 1)] : nullptr;
    };
    if (mnuInquire->isChecked()) {
        // A negative index means that no member was found, and the tip stays as it was.
        const int k = usmap::nearestMember(m_votes.members, x, y);
        if (k >= 0) {
            const usmap::MapMember &m = m_votes.members[static_cast<size_t>(k)];
            const StateRec *s = stateOf(m.stateCode);
            showInquiryTip(x, y, decode(usmap::inquireText(m, s ? *s : StateRec())));
            // Present only when there is an imported value for this state and district. frmInquire
            // is loaded for it without being shown.
            if (const auto value = usmap::importValueText(m.stateCode, m.district)) {
                const bool fresh = !FormLoaded<frmInquire>();
                frmInquire *inquire = Form<frmInquire>();
                if (fresh)
                    inquire->Form_Load(gIsHouse);
                inquire->lblData->setText(decode(*value));
            }
        }
    }
    // Not checked together with Inquire, since each handler unchecks the other, so the two tips do
    // not compete.
    if (mnuBreakdown->isChecked()) {
        const int k = usmap::nearestMember(m_votes.members, x, y);
        if (k >= 0) {
            const usmap::MapMember &m = m_votes.members[static_cast<size_t>(k)];
            const StateRec *s = stateOf(m.stateCode);
            showInquiryTip(x, y, decode(usmap::breakdownText(m_fill.tallies, m.stateCode, s ? s->abbrev : QByteArray(),
                                                             m.seeds.areaCount)));
        }
    }
}

// The menu's dispatcher has undone Qt's toggle, so this turns the item over once; the toolbar
// button follows the menu item.
void frmUSMap::mnuInquire_Click() {
    mnuInquire->setChecked(!mnuInquire->isChecked());
    toolbarButton(QStringLiteral("Inquire"))->setChecked(mnuInquire->isChecked());
    if (mnuInquire->isChecked())
        mnuBreakdown->setChecked(false);
}

void frmUSMap::mnuBreakdown_Click() {
    mnuBreakdown->setChecked(!mnuBreakdown->isChecked());
    if (mnuBreakdown->isChecked()) {
        mnuInquire->setChecked(false);
        toolbarButton(QStringLiteral("Inquire"))->setChecked(false);
    }
}

// ---- Output ----

void frmUSMap::mnuSave_Click() {
    QStringList filters{QStringLiteral("All Files (*.*)"), QStringLiteral("Output Files (*.txt)"),
                        QStringLiteral("Bitmap Files (*.bmp)")};
    // The self-drawn map has no map control to export a metafile, so the filter is offered for the
    // GIS map alone.
    if (mGISMode)
        filters << QStringLiteral("Windows Metafiles (*.wmf)");
    const QString name =
        dialogs::AskFileName(this, dialogs::SaveRequest(QStringLiteral("Tallyscope Disk Output"), filters, QString()));
    if (!name.isEmpty())
        SaveAs(name);
}

bool frmUSMap::SaveAs(const QString &fileName) {
    const auto c = congressAtCurrent();
    if (!c)
        return false;
    const ShownCommand shown(*c, m_shownIsHouse);
    if (!mGISMode && listing::pictureKind(fileName) == 1) {
        // The map as drawn, written whole or not at all, without a message.
        QByteArray bytes;
        // Encoded in memory first, so a picture that cannot be made never touches the file.
        QBuffer buffer(&bytes);
        QString error;
        if (!buffer.open(QIODevice::WriteOnly) || !m_raster.image().save(&buffer, "BMP"))
            error = QStringLiteral("the picture could not be made");
        else
            WriteWholeFile(fileName, bytes, &error);
        if (!error.isEmpty()) {
            ShowError(ErrorWhile(error, QStringLiteral("saving")));
            return false;
        }
        return true;
    }
    // Other kinds, and everything on the GIS map, go through the shared save command.
    return SaveDisplayCommand(fileName, c->congress, c->legislators, mGISMode);
}

void frmUSMap::mnuSheet_Click() {
    const QString name = dialogs::AskFileName(
        this, dialogs::SaveRequest(QStringLiteral("Tallyscope Spreadsheet Output"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Spreadsheet Files (*.prn)")},
                                   QStringLiteral("PRN")));
    if (!name.isEmpty())
        SpreadsheetTo(name);
}

bool frmUSMap::SpreadsheetTo(const QString &fileName) {
    const auto c = congressAtCurrent();
    if (!c)
        return false;
    const ShownCommand shown(*c, m_shownIsHouse);
    return ExportRollCallCommand(fileName, c->congress, c->legislators, false);
}

void frmUSMap::mnuPrint_Click() {
    if (const auto c = congressAtCurrent()) {
        const ShownCommand shown(*c, m_shownIsHouse);
        PrintRollCallCommand(c->congress, c->legislators, 2, this);
    }
}

void frmUSMap::mnuPrintMap_Click() {
    if (!dialogs::AskPrint(this, ProgramPrinter()))
        return;
    if (mGISMode) {
        // The control prints itself; a DataError from it is shown here.
        try {
            mapUS->printMap(QStringLiteral("Tallyscope Print Output"), QString(), false);
        } catch (const DataError &e) {
            ShowError(ErrorWhile(e.message(), QStringLiteral("printing")));
        }
        return;
    }
    PrintMapOn(ProgramPrinter());
}

// Takes a picture of the client area, so the roll-call line and the other visible children of the
// central widget are printed with the map; a zoomed view prints as it stands.
bool frmUSMap::PrintMapOn(QPagedPaintDevice &device) {
    // The window's client area as it is on screen, without the toolbar.
    USToolbar->hide();
    const QPixmap shot = centralWidget()->grab();
    USToolbar->show(); // also when printing fails
    return PrintPictureOn(device, shot, QStringLiteral("printing"));
}

// Null on the GIS map, which does not draw into the raster. Otherwise the object belongs to this
// window and ends with it.
neighbours::MapSurface *frmUSMap::surface() { return mGISMode ? nullptr : m_surface.get(); }

// ---- The neighbour interface ----

void GeographicMapWindow::show() {
    // Form_Load runs only for a new window; an open one is brought forward without being redrawn.
    const bool fresh = !FormLoaded<frmUSMap>();
    frmUSMap *w = Form<frmUSMap>();
    if (fresh) {
        w->Form_Load();
    } else {
        w->show();
        w->raise();
    }
}

// Closes as for a reload, so cross tabulation stays on for the next window.
void GeographicMapWindow::close() {
    if (FormLoaded<frmUSMap>())
        Form<frmUSMap>()->unloadForReload();
}

bool GeographicMapWindow::isLoaded() const { return FormLoaded<frmUSMap>(); }

QSize GeographicMapWindow::frameSize() const {
    return FormLoaded<frmUSMap>() ? Form<frmUSMap>()->frameGeometry().size() : QSize();
}

void GeographicMapWindow::move(const QPoint &topLeft) {
    if (FormLoaded<frmUSMap>())
        Form<frmUSMap>()->move(topLeft);
}

void GeographicMapWindow::placeAtBottomRight(const QRect &) {
    if (FormLoaded<frmUSMap>())
        dialogs::PlaceAtBottomRight(Form<frmUSMap>()); // by its frame, once the window manager has added it
}

void GeographicMapWindow::placeAtTopLeft(const QRect &) {
    if (FormLoaded<frmUSMap>())
        dialogs::PlaceAtTopLeft(Form<frmUSMap>());
}

// Reports by throwing DataError, without a message box, so the caller has to catch it. Both checks
// come before the export because only the GIS map has a control that can write the picture.
void GeographicMapWindow::exportPicture(int kind, const QString &fileName, double scale) {
    if (!FormLoaded<frmUSMap>())
        throw DataError(QStringLiteral("the geographic map is not open"));
    frmUSMap *w = Form<frmUSMap>();
    if (!w->gisMode())
        throw DataError(QStringLiteral("the self-drawn map has no map control to export"));
    w->mapUS->exportMap(kind, fileName, scale);
}

bool GeographicMapWindow::showPrintDialog() {
    // Works without a map: the dialog then has no parent window.
    return dialogs::AskPrint(FormLoaded<frmUSMap>() ? Form<frmUSMap>() : nullptr, ProgramPrinter());
}

bool GeographicMapWindow::isGisMode() const { return FormLoaded<frmUSMap>() && Form<frmUSMap>()->gisMode(); }

// Null both when no map is loaded and when it is the GIS map; do not keep the pointer once the
// window may close.
neighbours::MapSurface *GeographicMapWindow::surface() {
    return FormLoaded<frmUSMap>() ? Form<frmUSMap>()->surface() : nullptr;
}
