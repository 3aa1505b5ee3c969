/*
 * Keeps the tracking runs in m_runs and shows them twice over: their vote lines in one growing
 * list, and the latest run's counts in a side panel. addRun feeds the list, the panel and m_runs
 * together; saving and printing build their report from m_runs, not from the lines on screen.
 * m_printing is set for the length of a printout, which blocks closing and a second printout.
 * m_numsPanel holds the panel's place in the current layout, and FitNums starts from it each time.
 */
#include "frmTrackRes.h"

#include "analyseshelp.h"
#include "ratingwindows.h"
#include "tabcolumns.h"
#include "reportpageprinter.h"
#include "resultlist.h"

#include "analyses/trackingreport.h"
#include "dataerror.h"
#include "globals.h"
#include "messages.h"
#include "wholefile.h"

#include "core/ui/printjob.h"
#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/help.h"
#include "core/ui/outputcommands.h"
#include "core/ui/windowregistry.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QPushButton>

using dialogs::Twips;
using ratingwindows::place;

frmTrackRes::frmTrackRes(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Legislator Track Results"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ratingwindows::paintBackground(this);
    setFixedSize(Twips(8625), Twips(4575));

    fraTrackRes = ratingwindows::frame(this, "fraTrackRes", QStringLiteral("Legislator Track Results"));
    place(fraTrackRes, 240, 120, 6975, 4215);
    lstTrackRes = new ResultList(fraTrackRes);
    lstTrackRes->setObjectName(QStringLiteral("lstTrackRes"));
    lstTrackRes->setToolTip(QStringLiteral("This lists the votes of the selected legislator(s) on the list of selected roll calls."));
    place(lstTrackRes, 120, 240, 6735, 3735);
    // The first field stands at the left edge, the second from character column 7 and the third
    // from 17. A view does not own its delegate, so the list is also passed as its parent and
    // deletes it.
    lstTrackRes->setItemDelegate(new TabColumnsDelegate({7, 17}, lstTrackRes));

    btnDone = dialogs::MakeButton(this, "btnDone", QStringLiteral("Done"),
                                  QStringLiteral("Click on this button when you have completed examining the legislator track "
                                                 "results."),
                                  true);
    place(btnDone, 7440, 360, 972, 492);
    btnSave = dialogs::MakeButton(this, "btnSave", QStringLiteral("&Save"),
                                  QStringLiteral("Click on this button to save the legislator track results to a file on a disk "
                                                 "drive for later perusal."));
    place(btnSave, 7440, 960, 972, 492);
    btnPrint = dialogs::MakeButton(this, "btnPrint", QStringLiteral("&Print"),
                                   QStringLiteral("Click on this button to print out the legislator track results."));
    place(btnPrint, 7440, 1560, 972, 492);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    place(btnHelp, 7440, 2160, 972, 492);

    pnlNums = new QFrame(this);
    pnlNums->setObjectName(QStringLiteral("pnlNums"));
    pnlNums->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlNums->setToolTip(QStringLiteral("This lists the number of yea, nay, and unavailable votes for the legislator(s) on the "
                                       "selected roll calls."));
    place(pnlNums, 7320, 3480, 1092, 852);
    // "Yea: Nay: n/a:" wrapped into its three lines, as its narrow place shows it.
    Label1 = ratingwindows::label(pnlNums, "Label1", QStringLiteral("Yea:\nNay:\nn/a:"));
    place(Label1, 60, 120, 480, 612);
    lblNums = ratingwindows::label(pnlNums, "lblNums", QString());
    QPalette blue = lblNums->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblNums->setPalette(blue);
    place(lblNums, 540, 120, 460, 612);
    // The small face of the results window's figures, so that counts of several digits fit.
    for (QLabel *l : {Label1, lblNums})
        l->setFont(QFont(QStringLiteral("Arial"), 8));
    // Taken after place(), so that FitNums can go back to this rectangle when a later run has
    // shorter counts.
    m_numsPanel = pnlNums->geometry();

    connect(btnDone, &QPushButton::clicked, this, &frmTrackRes::btnDone_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmTrackRes::btnSave_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmTrackRes::btnPrint_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmTrackRes::btnHelp_Click);
}

// Narrows the window from 8625 to 7700 twips and keeps its height. The frame then ends at 120 +
// 6300 = 6420, so the panel at 6480 and the buttons at 6550 stand clear of it, and the panel's
// right edge, 6480 + 1092 = 7572, stays inside the window.
void frmTrackRes::LayoutSmallScreen() {
    setFixedSize(Twips(7700), height());
    place(fraTrackRes, 120, 120, 6300, 4215);
    place(lstTrackRes, 120, 240, 5800, 3735);
    pnlNums->move(Twips(6480), pnlNums->y());
    // Without this the next FitNums would put the panel back at its place in the wide layout.
    m_numsPanel = pnlNums->geometry();
    // y() and height() are in pixels already, so only the new left edge and width go through
    // Twips.
    for (QPushButton *b : {btnDone, btnSave, btnPrint, btnHelp})
        b->setGeometry(Twips(6550), b->y(), Twips(850), b->height());
}

void frmTrackRes::Form_Load() {
    if (gSmallScreen)
        LayoutSmallScreen();
    // Comes after the small layout, so that the window is centred at its final size.
    dialogs::CentreOnScreen(this);
    show();
    repaint();
    lstTrackRes->setFocus();
}

void frmTrackRes::addRun(tracker::Run run) {
    // The list's present count goes along with the run, so that the lines can depend on whether
    // earlier ones stand above them.
    lstTrackRes->appendLines(tracker::linesToAppend(run, lstTrackRes->count()));
    lblNums->setText(ratingwindows::labelText(tracker::numsCaption(run)));
    // Must follow setText, because the width is measured from the label's new text.
    FitNums();
    // The run is moved from last; the lines and the caption above still read it.
    m_runs.push_back(std::move(run));
}

void frmTrackRes::FitNums() {
    // Counts wider than their place (every senator over a Congress's roll calls gives five
    // digits) widen the label and its panel, which grows to the right within the window and
    // then to the left up to the list's frame, instead of cutting the counts to their first
    // digits.
    const int label = qMax(Twips(460), lblNums->sizeHint().width());
    lblNums->resize(label, lblNums->height());
    // In twips, a label of 460 needs 540 + 460 + 60 = 1060, so the panel keeps its 1092. A label
    // of 900 needs 1500.
    const int panelWidth = qMax(m_numsPanel.width(), lblNums->x() + label + Twips(60));
    const int rightmost = width() - 2;
    int left = m_numsPanel.left();
    // With 1500 twips the panel would end at 7320 + 1500 = 8820, beyond the window's 8625. Moving
    // left would put it at about 7125, but the frame ends at 7215, so it stops just after the
    // frame and its width is cut to what remains.
    if (left + panelWidth > rightmost)
        left = qMax(fraTrackRes->geometry().right() + 2, rightmost - panelWidth);
    pnlNums->setGeometry(left, m_numsPanel.top(), qMin(panelWidth, rightmost - left), m_numsPanel.height());
}

void frmTrackRes::btnDone_Click() { close(); }

// Going through close() takes Esc to the same printing check in closeEvent as the Done button.
void frmTrackRes::reject() { btnDone_Click(); }

void frmTrackRes::closeEvent(QCloseEvent *event) {
    // Events handled during a printout can bring a close request here while PrintOn is still
    // running and has yet to reset m_printing.
    if (m_printing) {
        event->ignore();
        return;
    }
    event->accept(); // not through QDialog's reject(), which is Done here
}

void frmTrackRes::btnHelp_Click() { ShowHelp(this, analyseshelp::kTrackRes); }

void frmTrackRes::btnSave_Click() {
    const QString name = dialogs::AskFileName(
        this, dialogs::SaveRequest(QStringLiteral("Legislator Tracking Disk Output"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Output Files (*.txt)")},
                                   QStringLiteral("TXT")));
    if (!name.isEmpty())
        SaveTo(name);
}

bool frmTrackRes::SaveTo(const QString &fileName) {
    return ratingwindows::saveReport(fileName, tracker::reportBytes(m_runs));
}

void frmTrackRes::btnPrint_Click() {
    if (dialogs::AskPrint(this, ProgramPrinter()))
        PrintOn(ProgramPrinter());
}

bool frmTrackRes::PrintOn(QPagedPaintDevice &device) {
    // Refuses a second printout started from an event that is handled while the first one runs.
    if (m_printing)
        return false;
    m_printing = true;
    // A run added to m_runs meanwhile could reallocate the vector under the report that is reading
    // it.
    const std::vector<tracker::Run> copy = m_runs; // what is printed, whatever happens meanwhile
    const bool printed = ratingwindows::printReport(device, 900, [&copy](ReportPagePrinter &printer, Progress &progress) {
        tracker::PrintReport(copy, printer, progress);
    });
    m_printing = false;
    return printed;
}
