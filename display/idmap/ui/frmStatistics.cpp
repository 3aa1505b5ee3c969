/*
 * Displays how the roll call at gCurSel was voted, by vote code and by party, and sends the same
 * figures to a text file or a printer. CalcStatistics reads the roll call's header and votes into
 * members and fills the panels from them. Saving and printing work from those members, not from
 * the current selection, so they match what was last calculated even if gCurSel has since moved.
 * They therefore need a successful Open or refresh first; when a calculation throws a DataError,
 * both report it and close the window.
 */
#include "frmStatistics.h"

#include "core/ui/keytoolbar.h"
#include "idmaphelp.h"

#include "codepage.h"
#include "dataerror.h"
#include "globals.h"
#include "messages.h"
#include "shownrollcall.h"
#include "textformat.h"
#include "wholefile.h"

#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/help.h"
#include "core/ui/outputcommands.h"
#include "core/ui/printjob.h"
#include "core/ui/windowregistry.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace idmap;

namespace {
// One font and top alignment for these panels keep line n of each at the same height, so separate
// labels read as the rows of one table. Changing either for a single panel would shift its rows
// against its neighbours.
QLabel *panel(QWidget *parent, const char *name, const char *tip = nullptr) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(QFont(QStringLiteral("Arial"), 9));
    if (tip)
        l->setToolTip(QString::fromLatin1(tip));
    return l;
}

// Panel captions separate their lines with a carriage return.
QString lines(const QByteArray &caption) {
    // The replacement works in place, hence the copy. It is one for one: "A\rB" becomes two lines,
    // while a "\r\n" pair would leave an empty line between them.
    QByteArray b = caption;
    b.replace('\r', '\n');
    return codepage::toUnicode(b);
}

QLabel *heading(QWidget *parent, const char *name, const char *text) {
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}
} // namespace

frmStatistics::frmStatistics(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Roll Call Statistics"));
    // The keys given here are the strings Toolbar_ButtonClick compares; a button whose key has no
    // branch there does nothing.
    Toolbar = AddKeyToolbar(this,
                            {{"Save", QStyle::SP_DialogSaveButton},
                             {"Print", QStyle::SP_ComputerIcon},
                             {"Help", QStyle::SP_DialogHelpButton},
                             {"Done", QStyle::SP_DialogCloseButton}},
                            [this](const QString &key) { Toolbar_ButtonClick(key); });

    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *columns = new QHBoxLayout(central);

    Frame2 = new QGroupBox(QStringLiteral("Roll Call Votes"), central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *f2 = new QVBoxLayout(Frame2);
    pnlStats = new QFrame(Frame2);
    pnlStats->setObjectName(QStringLiteral("pnlStats"));
    pnlStats->setFrameShape(QFrame::StyledPanel);
    pnlStats->setToolTip(QStringLiteral(
        "This area displays not mem., yes votes, pair yes's, ann. yes's, ann. no's, pair no's, no's, [blank], number "
        "of legislators present, and the number of those not voting."));
    auto *stats = new QHBoxLayout(pnlStats);
    lblRollCallCaptions = new QLabel(pnlStats);
    lblRollCallCaptions->setObjectName(QStringLiteral("lblRollCallCaptions"));
    lblRollCallCaptions->setFont(QFont(QStringLiteral("Arial"), 9));
    QStringList labels;
    // One label per vote code, 0 to 9, each on its own line. The breakdown panel beside it is a
    // separate label, so its lines must keep this order, and both must keep the same 9 point
    // Arial.
    for (int c = 0; c < 10; ++c)
        labels << QString::fromLatin1(screenCodeLabel(c));
    lblRollCallCaptions->setText(labels.join(QLatin1Char('\n')));
    lblRollCallCaptions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pnlBreakdown = panel(pnlStats, "pnlBreakdown");
    // The frame set by panel() is taken off again because its width would push the figures below
    // the unframed captions. Right alignment lines up the units of numbers of different length.
    pnlBreakdown->setFrameShape(QFrame::NoFrame);
    pnlBreakdown->setAlignment(Qt::AlignRight | Qt::AlignTop);
    stats->addWidget(lblRollCallCaptions);
    stats->addWidget(pnlBreakdown);
    f2->addWidget(pnlStats);
    f2->addStretch();

    Frame1 = new QGroupBox(QStringLiteral("Party Breakdown"), central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *f1 = new QVBoxLayout(Frame1);
    Panel3D1 = new QFrame(Frame1);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(Panel3D1);
    lblNum = heading(Panel3D1, "lblNum", "Num");
    lblParty = heading(Panel3D1, "lblParty", "Party");
    lblYea = heading(Panel3D1, "lblYea", "Yea");
    lblNay = heading(Panel3D1, "lblNay", "Nay");
    pnlNum = panel(Panel3D1, "pnlNum", "This area displays the total number of legislators in the party displayed to its immediate right.");
    pnlParty = panel(Panel3D1, "pnlParty", "This area displays the parties present in this Congress.");
    pnlYea = panel(Panel3D1, "pnlYea", "This area displays the number of legislators in the party to the left voting 'Yea'.");
    pnlNay = panel(Panel3D1, "pnlNay", "This area displays the number of legislators in the party to the left voting 'Nay'.");
    // Row 0 holds the headings and row 1 the panels, so a heading and its panel share a column:
    // cells[1][2], the yea counts, lands under cells[0][2], "Yea".
    QWidget *cells[2][4] = {{lblNum, lblParty, lblYea, lblNay}, {pnlNum, pnlParty, pnlYea, pnlNay}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            grid->addWidget(cells[r][c], r, c);
    grid->setColumnStretch(1, 1);
    f1->addWidget(Panel3D1);
    f1->addStretch();

    columns->addWidget(Frame2);
    columns->addWidget(Frame1, 1);
    resize(640, 380);
}

// Returns false when the statistics could not be calculated; by then the error has been reported
// and the window closed.
bool frmStatistics::Open() { return Form<frmStatistics>()->Form_Load(); }

bool frmStatistics::Form_Load() {
    // At 15 twips to the pixel, 7700 / 15 gives 513. The width is set before centring so that the
    // window is centred at its final size.
    if (gSmallScreen)
        resize(513, height()); // 7700 twips
    dialogs::CentreOnScreen(this);
    try {
        CalcStatistics();
    } catch (const DataError &e) {
        // The exception skipped the HideWait at the end of CalcStatistics, so the wait window is
        // taken down here before the message appears.
        HideWait();
        ShowError(ErrorWhile(e.message(), QStringLiteral("calculating the statistics")));
        close();
        return false;
    }
    return true;
}

void frmStatistics::refresh() {
    // Nothing is reread while the figures held already belong to the selected roll call. The
    // standsAt test must come first, since it guards the rollCallAt lookup. If it fails,
    // CalcStatistics throws and the window closes instead of keeping figures for another
    // selection.
    if (shown::standsAt(gCurSel) && m_isHouse == gIsHouse && describes(gCongress, shown::rollCallAt(gCurSel)))
        return;
    try {
        CalcStatistics();
    } catch (const DataError &e) {
        HideWait();
        ShowError(ErrorWhile(e.message(), QStringLiteral("calculating the statistics")));
        close();
    }
}

void frmStatistics::CalcStatistics() {
    ShowWait();
    WaitProgress wait;
    // Checked before any member is assigned, so this failure leaves the previous results
    // untouched.
    if (!shown::standsAt(gCurSel))
        throw DataError(QStringLiteral("no roll call of the selection queue is being shown"));
    m_rollCall = shown::rollCallAt(gCurSel);
    m_header = text::rollCallHeaderForPosition(gCurSel, gCongress, gIsHouse);
    m_congress = gCongress;
    m_isHouse = gIsHouse;
    m_stats = readStatistics(gCongress, gIsHouse, gLegislatorCount, gRollCallCount, m_rollCall, gUseNewData, wait);
    const StatisticsPanels p = statisticsPanels(m_stats);
    pnlNum->setText(lines(p.members));
    pnlParty->setText(lines(p.party));
    pnlYea->setText(lines(p.yea));
    pnlNay->setText(lines(p.nay));
    pnlBreakdown->setText(lines(p.breakdown));
    HideWait();
    // Shown last, so a failed read never brings up a window with empty panels.
    show();
}

QByteArray frmStatistics::reportBytes() const {
    return statisticsReport(m_stats, m_header.dateLine, m_header.description, m_header.congress);
}

void frmStatistics::SaveStatistics() {
    const QString name = dialogs::AskFileName(
        this, dialogs::SaveRequest(QStringLiteral("Statistics Disk Output"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Output Files (*.txt)")},
                                   QStringLiteral("TXT")));
    if (!name.isEmpty())
        SaveTo(name);
}

// Both kinds of failure end up in error: WriteWholeFile fills it in, and an exception supplies its
// text. The report is built completely before the file is touched, so a failure while building it
// leaves an existing file as it was.
bool frmStatistics::SaveTo(const QString &fileName) {
    QString error;
    try {
        const QByteArray bytes = reportBytes();
        WriteWholeFile(fileName, bytes, &error);
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
    }
    if (!error.isEmpty()) {
        ShowError(ErrorWhile(error, QStringLiteral("saving statistics")));
        return false;
    }
    ShowSavedMessage(fileName);
    return true;
}

void frmStatistics::PrintStatistics() {
    if (dialogs::AskPrint(this, ProgramPrinter()))
        PrintOn(ProgramPrinter());
}

bool frmStatistics::PrintOn(QPagedPaintDevice &device) {
    WaitProgress wait;
    frmWait *w = Form<frmWait>();
    w->pnlInfo->setText(QStringLiteral("Printing, please wait..."));
    // Printing runs without returning to the event loop, so the message has to be painted at once.
    w->showAndRepaint();
    // Must be ready before the painter begins on the device, and is committed only after the
    // painter has ended.
    PdfPrintGuard pdf(device);
    QString why;
    if (!pdf.ready(&why)) {
        HideWait();
        ShowError(ErrorWhile(why, QStringLiteral("printing")));
        return false;
    }
    QPainter p;
    if (!p.begin(&device)) {
        HideWait();
        ShowError(ErrorWhile(QStringLiteral("the printer could not be started"), QStringLiteral("printing")));
        return false;
    }
    const text::HeaderLines &h = m_header;
    const QRect page = p.viewport();
    double y = 0;
    for (const PrintLine &line : statisticsPrintout(m_stats, h.dateLine, h.description, h.congress)) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(line.pointSize);
        f.setBold(line.bold);
        f.setUnderline(line.underline);
        p.setFont(f);
        // Measured against the device, so heights and widths are in the printer's resolution, not
        // the screen's.
        const QFontMetricsF fm(f, &device);
        if (y + fm.height() > page.height() && y > 0) {
            device.newPage();
            y = 0;
        }
        // Columns are character cells of the font's average width.
        const double cell = fm.averageCharWidth();
        // Columns count from 1, so column 1 starts at x = 0 and, with cells 50 wide, column 21 at
        // 1000. The ascent is added because drawText places the baseline, not the top, at the
        // given point.
        for (const PrintPiece &piece : line.pieces)
            p.drawText(QPointF((piece.column - 1) * cell, y + fm.ascent()), codepage::toUnicode(piece.text));
        y += fm.lineSpacing();
    }
    // Ending the painter finishes the output, so its result is passed to commit, and success is
    // returned only if that accepts it.
    const bool ended = p.end();
    HideWait();
    if (!pdf.commit(ended, &why)) {
        ShowError(ErrorWhile(why, QStringLiteral("printing")));
        return false;
    }
    return true;
}

void frmStatistics::Toolbar_ButtonClick(const QString &key) {
    if (key == QLatin1String("Save"))
        SaveStatistics();
    else if (key == QLatin1String("Print"))
        PrintStatistics();
    else if (key == QLatin1String("Help"))
        ShowHelp(this, idmaphelp::kStatistics);
    else if (key == QLatin1String("Done"))
        close();
}
