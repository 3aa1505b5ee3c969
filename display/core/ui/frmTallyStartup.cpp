/*
 * Builds the main window and its menus in code, then loads the shared program state from within
 * the constructor, so the object has already succeeded or failed when its creator gets it back.
 * Afterwards it mostly hands over: menu slots bring up other windows, open an address or run a
 * development check. The search has several triggers (menu, double click on the window or the
 * flag, a typed character), which all end in mnuSearch_Click. Check routines report trouble by
 * throwing DataError, and the slots turn that into an error message, since an exception must not
 * travel back into Qt's event loop.
 */
#include "frmTallyStartup.h"

#include "appsettings.h"
#include "dialogs.h"
#include "browse/ui/frmBookmark.h"
#include "browse/ui/frmSelectSearch.h"
#include "dataerror.h"
#include "devchecks.h"
#include "frmNewAbout.h"
#include "frmPreferences.h"
#include "help.h"
#include "messagebox.h"
#include "messages.h"
#include "startup.h"
#include "windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// A small flag of the United States, drawn once in place of a bitmap resource.
QPixmap flagPicture() {
    // The stripes below cover the whole pixmap, so it needs no fill first although a new QPixmap
    // starts with undefined content.
    const int w = 152, h = 80;
    QPixmap pm(w, h);
    QPainter p(&pm);
    for (int i = 0; i < 13; ++i) {
        // Each stripe ends where the next begins, because both edges come from the same integer
        // division. Stripe 0 covers rows 0 to 5, stripe 1 starts at 6, and the last ends exactly
        // at 80. Adding up a fixed stripe height of 80 / 13 = 6 would leave two rows unpainted.
        const int y0 = i * h / 13, y1 = (i + 1) * h / 13;
        p.fillRect(0, y0, w, y1 - y0, i % 2 == 0 ? QColor(178, 34, 52) : Qt::white);
    }
    // The blue field is 152 * 2 / 5 = 60 wide and 7 * 80 / 13 = 43 high. That height is the same
    // expression as the top of stripe 7, so the field ends flush with a stripe edge; change the
    // two together.
    const int cw = w * 2 / 5, ch = 7 * h / 13;
    p.fillRect(0, 0, cw, ch, QColor(60, 59, 110));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Nine rows alternate between six and five dots: 5 * 6 + 4 * 5 = 50. The dots are 60 / 6 = 10
    // pixels apart, and odd rows start at x = 10 instead of 5, which places them between the dots
    // of the rows above and below.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < (row % 2 == 0 ? 6 : 5); ++col) {
            const double x = (col + (row % 2 == 0 ? 0.5 : 1.0)) * cw / 6.0;
            const double y = (row + 0.5) * ch / 9.0;
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
        }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The outline's pen adds its own width to the rectangle, so one pixel is taken off each side
    // length to keep the right and bottom edges inside the pixmap.
    p.drawRect(0, 0, w - 1, h - 1);
    return pm;
}

// Makes a raised caption panel. It fills its own background because PaintGradient colours the area
// behind it, and an unfilled label would let the blue show through the text.
QLabel *panelLabel(const QString &text, const QString &name, const QFont &font, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setLineWidth(2);
    label->setAutoFillBackground(true);
    label->setMargin(6);
    return label;
}

// The object name lets a separator be found with findChild, as it has no caption to tell it by.
QAction *separator(QMenu *menu, const char *name) {
    QAction *a = menu->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}

// Adds a named menu entry. Without a key the shortcut is left unset, so the entry is reached
// through the menu alone.
QAction *item(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = QKeySequence()) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}
} // namespace

// The order matters: Form_Load reads the check mark of mnuNewData, extends the text of
// pnlTallyTitle and hides mnuDevelopment, so both build steps must have created these before it
// runs.
frmTallyStartup::frmTallyStartup(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromLatin1(messages::kProgramTitle));
    buildWindow();
    buildMenus();
    Form_Load();
}

void frmTallyStartup::buildWindow() {
    // The central widget keeps its background unfilled, so what paintEvent draws on the main
    // window stays visible between the panels.
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    QFont times(QStringLiteral("Times New Roman"));
    times.setStyleHint(QFont::Serif);
    times.setPointSize(22);
    times.setBold(true);
    times.setItalic(true);
    pnlTallyTitle = panelLabel(QString::fromLatin1(messages::kProgramTitle), QStringLiteral("pnlTallyTitle"), times, central);

    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPointSize(12);
    arial.setBold(true);
    SSPanel1 = panelLabel(QStringLiteral("Roll Call Displays of the U.S. Congress, 1789-2000"), QStringLiteral("SSPanel1"),
                          arial, central);

    imgFlag = new QLabel(central);
    imgFlag->setObjectName(QStringLiteral("imgFlag"));
    imgFlag->setPixmap(flagPicture());
    imgFlag->setAlignment(Qt::AlignCenter);
    // A plain QLabel has no double-click signal, so the window watches the label's events itself;
    // see eventFilter.
    imgFlag->installEventFilter(this);

    SSPanel3 = new QFrame(central);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel3->setLineWidth(2);
    SSPanel3->setAutoFillBackground(true);
    SSPanel3->setFixedHeight(14);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    layout->addWidget(pnlTallyTitle);
    layout->addWidget(SSPanel1);
    // Equal stretches above and below the flag keep it midway between the captions and the bottom
    // bar when the window is resized.
    layout->addStretch(1);
    layout->addWidget(imgFlag, 0, Qt::AlignCenter);
    layout->addStretch(1);
    layout->addWidget(SSPanel3);
    resize(600, 400);
}

void frmTallyStartup::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSearch = item(mnuFile, "mnuSearch", QStringLiteral("Begin &Search"), QKeySequence(Qt::CTRL | Qt::Key_S));
    s1 = separator(mnuFile, "s1");
    mnuEditPrefs = item(mnuFile, "mnuEditPrefs", QStringLiteral("&Edit Preferences..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuEditBookmarks = item(mnuFile, "mnuEditBookmarks", QStringLiteral("Edit &Bookmarks..."), QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuFileSep = separator(mnuFile, "mnuFileSep");
    // The entries from here to s4, and mnuNewData after it, are hidden together with their
    // separators. The File menu therefore shows search, preferences, bookmarks, one separator and
    // exit.
    mnuFileSep->setVisible(false);
    mnuUpdate = item(mnuFile, "mnuUpdate", QStringLiteral("&Update Tallyscope"));
    mnuUpdate->setVisible(false);
    s4 = separator(mnuFile, "s4");
    s4->setVisible(false);
    mnuNewData = item(mnuFile, "mnuNewData", QStringLiteral("Use new Tallyscope data"));
    mnuNewData->setCheckable(true);
    // Although hidden, this check mark counts: Form_Load passes it to LoadSharedState, so its
    // initial value decides what start-up is told.
    mnuNewData->setChecked(true);
    mnuNewData->setVisible(false);
    s5 = separator(mnuFile, "s5");
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::Key_F3));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuTallyHelp = item(mnuHelp, "mnuTallyHelp", QStringLiteral("&Help"));
    s2 = separator(mnuHelp, "s2");
    mnuTallyscopeWeb = item(mnuHelp, "mnuTallyscopeWeb", QStringLiteral("&Fenmarsh Tallyscope Web Site"));
    mnuBrackenfordWeb = item(mnuHelp, "mnuBrackenfordWeb", QStringLiteral("&Brackenford Tallyscope Web Site"));
    mnuEmailTallyscopeList = item(mnuHelp, "mnuEmailTallyscopeList", QStringLiteral("&Email Tallyscope Mailing List"));
    // Disabled, so a click on this entry does not trigger its slot.
    mnuEmailTallyscopeList->setEnabled(false);
    s3 = separator(mnuHelp, "s3");
    mnuAbout = item(mnuHelp, "mnuAbout", QStringLiteral("&About..."));

    mnuDevelopment = menuBar()->addMenu(QStringLiteral("&Development"));
    mnuDevelopment->setObjectName(QStringLiteral("mnuDevelopment"));
    mnuListTokens = item(mnuDevelopment, "mnuListTokens", QStringLiteral("List Tokens"));
    mnuMatches = item(mnuDevelopment, "mnuMatches", QStringLiteral("Check Vote Matches"));
    mnuSenMatches = item(mnuDevelopment, "mnuSenMatches", QStringLiteral("Check Senate Matches"));
    mnuPartyTest = item(mnuDevelopment, "mnuPartyTest", QStringLiteral("Party Test"));
    mnuTokenTest = item(mnuDevelopment, "mnuTokenTest", QStringLiteral("Token Test"));
    mnuCode = item(mnuDevelopment, "mnuCode", QStringLiteral("Code Test"));

    connect(mnuSearch, &QAction::triggered, this, &frmTallyStartup::mnuSearch_Click);
    connect(mnuEditPrefs, &QAction::triggered, this, &frmTallyStartup::mnuEditPrefs_Click);
    connect(mnuEditBookmarks, &QAction::triggered, this, &frmTallyStartup::mnuEditBookmarks_Click);
    connect(mnuUpdate, &QAction::triggered, this, &frmTallyStartup::mnuUpdate_Click);
    connect(mnuNewData, &QAction::triggered, this, &frmTallyStartup::mnuNewData_Click);
    connect(mnuExit, &QAction::triggered, this, &frmTallyStartup::mnuExit_Click);
    connect(mnuTallyHelp, &QAction::triggered, this, &frmTallyStartup::mnuTallyHelp_Click);
    connect(mnuTallyscopeWeb, &QAction::triggered, this, &frmTallyStartup::mnuTallyscopeWeb_Click);
    connect(mnuBrackenfordWeb, &QAction::triggered, this, &frmTallyStartup::mnuBrackenfordWeb_Click);
    connect(mnuEmailTallyscopeList, &QAction::triggered, this, &frmTallyStartup::mnuEmailTallyscopeList_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmTallyStartup::mnuAbout_Click);
    connect(mnuListTokens, &QAction::triggered, this, &frmTallyStartup::mnuListTokens_Click);
    connect(mnuMatches, &QAction::triggered, this, &frmTallyStartup::mnuMatches_Click);
    connect(mnuSenMatches, &QAction::triggered, this, &frmTallyStartup::mnuSenMatches_Click);
    connect(mnuPartyTest, &QAction::triggered, this, &frmTallyStartup::mnuPartyTest_Click);
    connect(mnuTokenTest, &QAction::triggered, this, &frmTallyStartup::mnuTokenTest_Click);
    connect(mnuCode, &QAction::triggered, this, &frmTallyStartup::mnuCode_Click);
}

void frmTallyStartup::Form_Load() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen a 1024 by 768 area is assumed, and the width check then receives
    // 1024.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    startup::CheckScreenSize(area.width());
    dialogs::CentreOnScreen(this);
    // Shown before the loading starts, so the window is already up if LoadSharedState has
    // something to report.
    show();
    pnlTallyTitle->setText(pnlTallyTitle->text() + startup::VersionSuffix());

    const startup::Outcome outcome = startup::LoadSharedState(startup::dataRoot(), mnuNewData->isChecked());
    if (!outcome.canRun) {
        // This flag is the only trace a failed load leaves in the object. A constructor has no
        // return value, so the creator must ask startupSucceeded() before it enters the event
        // loop.
        m_startupOk = false;
        return;
    }
    // A QMenu in the menu bar is hidden through its menuAction; the menu object and its actions go
    // on existing.
    mnuDevelopment->menuAction()->setVisible(false);
}

void PaintGradient(QWidget *window) {
    // In a main window only the area of the central widget is painted, which leaves out the menu
    // bar. Any other window is filled completely.
    QRect area = window->rect();
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->centralWidget())
        area = main->centralWidget()->geometry();
    QPainter p(window);
    const int h = area.height();
    for (int i = 0; i < 256; ++i) {
        // Multiplying before dividing spreads the rounding over all bands: at a height of 400,
        // band 0 is one row, band 1 is two, and band 255 ends exactly at 400.
        const int y0 = area.top() + i * h / 256;
        const int y1 = area.top() + (i + 1) * h / 256;
        // Below 256 rows some bands would be empty, so each gets at least one row and later bands
        // paint over earlier ones. At a height of 100, bands 0 to 2 all start at row 0, which ends
        // up with blue 253.
        p.fillRect(QRect(area.left(), y0, area.width(), qMax(1, y1 - y0)), QColor(0, 0, 255 - i));
    }
}

void frmTallyStartup::paintEvent(QPaintEvent *) { PaintGradient(this); }

void frmTallyStartup::mouseDoubleClickEvent(QMouseEvent *) { mnuSearch_Click(); }

// Enter and Escape do carry text, but it is a control character and fails isPrint, so they go on
// to the base class. A space counts as printable and opens the search. The typed character itself
// is not passed on to the search window.
void frmTallyStartup::keyPressEvent(QKeyEvent *e) {
    // A typed character starts a search; keys without a character (Shift, arrows) do not.
    if (!e->text().isEmpty() && e->text().at(0).isPrint())
        mnuSearch_Click();
    else
        QMainWindow::keyPressEvent(e);
}

bool frmTallyStartup::eventFilter(QObject *watched, QEvent *event) {
    if (watched == imgFlag && event->type() == QEvent::MouseButtonDblClick) {
        imgFlag_DblClick();
        // True ends the event here. Otherwise the label would leave it unhandled, it would climb
        // to mouseDoubleClickEvent, and the search would be opened twice.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmTallyStartup::closeEvent(QCloseEvent *e) {
    // Closing the main window ends the program, other windows open or not, once confirmed.
    if (ConfirmQuit())
        e->accept();
    else
        e->ignore();
}

void frmTallyStartup::imgFlag_DblClick() { mnuSearch_Click(); }

void frmTallyStartup::mnuSearch_Click() { dialogs::ShowInFront(Form<frmSelectSearch>()); }

void frmTallyStartup::mnuEditPrefs_Click() { dialogs::ShowInFront(Form<frmPreferences>()); }

void frmTallyStartup::mnuEditBookmarks_Click() { dialogs::ShowInFront(Form<frmBookmark>()); }

void frmTallyStartup::mnuUpdate_Click() {
    // The updater lies beside the executable; it is started directly, never through a shell.
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(appsettings::kUpdaterName);
    // isFile also turns down a folder of that name, which isExecutable alone could accept.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) {
        ShowError(QStringLiteral("The updater \"%1\" is not present beside the program, so Tallyscope cannot be updated "
                                 "from here.")
                      .arg(path));
        return;
    }
    // The argument list is empty and the path is passed as one piece, so blanks in the
    // installation folder do no harm. A detached process goes on running after this program ends.
    if (!QProcess::startDetached(path, {}))
        ShowError(QStringLiteral("The updater \"%1\" could not be started.").arg(path));
}

void frmTallyStartup::mnuNewData_Click() {
    // The item only keeps its check mark (toggled by the menu); after start-up it has no effect.
}

void frmTallyStartup::mnuExit_Click() { ConfirmQuit(); }

void frmTallyStartup::mnuTallyHelp_Click() { ShowHelp(this, helpcontext::kMainWindow); }

// Serves web and mailto addresses alike. openUrl hands the address to the desktop and reports only
// whether that worked, not whether the page or mail was reached; the message repeats the address
// so the user can still use it elsewhere.
void frmTallyStartup::openAddress(const QString &address) {
    if (!QDesktopServices::openUrl(QUrl(address)))
        ShowError(QStringLiteral("The address \"%1\" could not be opened: no program for it is installed.").arg(address));
}

// The first web entry of the Help menu opens the address the settings call the second site, and
// the entry below it opens the main one.
void frmTallyStartup::mnuTallyscopeWeb_Click() { openAddress(appsettings::secondWebSite()); }
void frmTallyStartup::mnuBrackenfordWeb_Click() { openAddress(appsettings::mainWebSite()); }
void frmTallyStartup::mnuEmailTallyscopeList_Click() {
    openAddress(QStringLiteral("mailto:") + appsettings::mailingList());
}

// exec keeps this slot waiting until the box is closed, unlike the windows opened through
// ShowInFront.
void frmTallyStartup::mnuAbout_Click() { Form<frmNewAbout>()->exec(); }

void frmTallyStartup::mnuListTokens_Click() {
    try {
        devchecks::ListTokens();
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("listing tokens")));
    }
}

// Runs the vote check for one chamber, true for the House and false for the Senate, with a beep at
// the start and at the end whether or not it failed.
void frmTallyStartup::runTallyCheck(bool isHouse) {
    QApplication::beep();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The message is kept rather than shown in the handler, so that the wait cursor is gone before
    // the error appears. An empty string means the check went through.
    QString error;
    try {
        devchecks::RunTallyCheck(isHouse);
    } catch (const DataError &e) {
        error = e.message();
    }
    // Override cursors form a stack, so the one set above needs exactly this one restore, on the
    // error path too.
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        ShowError(ErrorWhile(error, QStringLiteral("checking vote matches")));
    QApplication::beep();
}

void frmTallyStartup::mnuMatches_Click() { runTallyCheck(true); }
void frmTallyStartup::mnuSenMatches_Click() { runTallyCheck(false); }
void frmTallyStartup::mnuPartyTest_Click() {}
void frmTallyStartup::mnuTokenTest_Click() {}
void frmTallyStartup::mnuCode_Click() {}
