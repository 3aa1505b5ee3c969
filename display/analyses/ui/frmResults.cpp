/*
 * Collects rating runs, lists their legislators, shows the figures of the newest run, and saves or
 * prints all runs as one report. addRun feeds both the visible list and m_runs; the report is made
 * from m_runs alone, never from the list's text. Done and Esc end in close(), so closeEvent is the
 * one place where a running printout can hold the window open. m_printing is the flag behind this,
 * and other windows read it through isPrinting() before they start a new run.
 */
#include "frmResults.h"

#include "analyseshelp.h"
#include "ratingwindows.h"
#include "tabcolumns.h"
#include "reportpageprinter.h"
#include "resultlist.h"

#include "analyses/ratingreport.h"
#include "dataerror.h"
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

namespace {
// Changes only the text colour, on a copy of the label's own palette, so the other colours stay as
// the label had them.
QLabel *colouredLabel(QWidget *parent, const char *name, const QColor &colour) {
    QLabel *l = ratingwindows::label(parent, name, QString());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}
} // namespace

frmResults::frmResults(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Rating Results"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ratingwindows::paintBackground(this);
    setFixedSize(Twips(5265), Twips(5385));

    fraResults = ratingwindows::frame(this, "fraResults", QStringLiteral("Results"));
    place(fraResults, 120, 120, 3612, 3770);
    lstResults = new ResultList(fraResults);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    lstResults->setToolTip(QStringLiteral(
        "This lists the legislators in the selected Congresses and their rating on the selected roll calls and criteria."));
    place(lstResults, 120, 240, 3375, 3345);
    lstResults->setItemDelegate(new TabColumnsDelegate({18}, lstResults));

    fraInfo = ratingwindows::frame(this, "fraInfo", QStringLiteral("Info"));
    place(fraInfo, 120, 3960, 3612, 1212);
    pnlInfo = new QFrame(fraInfo);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    pnlInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(pnlInfo, 120, 240, 3375, 855);
    // "High: Low: Average:" wrapped into its three lines, as its narrow place shows it.
    Label1 = ratingwindows::label(pnlInfo, "Label1", QStringLiteral("High:\nLow:\nAverage:"));
    place(Label1, 120, 120, 852, 612);
    lblInfo = colouredLabel(pnlInfo, "lblInfo", Qt::blue);
    place(lblInfo, 980, 120, 1332, 612);
    lblNums1 = colouredLabel(pnlInfo, "lblNums1", Qt::red);
    place(lblNums1, 2400, 120, 320, 612);
    lblNums2 = colouredLabel(pnlInfo, "lblNums2", QColor(0, 128, 0));
    place(lblNums2, 2720, 120, 540, 612);
    for (QLabel *l : {Label1, lblInfo, lblNums1, lblNums2})
        l->setFont(QFont(QStringLiteral("Arial"), 8));
    // Taken after both have been placed. addRun measures every widening from these rectangles, so
    // they must hold the layout before any run has stretched it.
    m_infoFrame = fraInfo->geometry();
    m_infoPanel = pnlInfo->geometry();

    btnOK = dialogs::MakeButton(this, "btnOK", QStringLiteral("Done"),
                                QStringLiteral("Click on this button when you have completed examining the rating results."));
    place(btnOK, 3960, 360, 972, 492);
    btnSave = dialogs::MakeButton(this, "btnSave", QStringLiteral("&Save"),
                                  QStringLiteral("Click on this button to save the rating results to a file on a disk drive for "
                                                 "later perusal."));
    place(btnSave, 3960, 960, 972, 492);
    btnPrint = dialogs::MakeButton(this, "btnPrint", QStringLiteral("&Print"),
                                   QStringLiteral("Click on this button to print out the rating results."));
    place(btnPrint, 3960, 1560, 972, 492);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    place(btnHelp, 3960, 2160, 972, 492);

    connect(btnOK, &QPushButton::clicked, this, &frmResults::btnOK_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmResults::btnSave_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmResults::btnPrint_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmResults::btnHelp_Click);
}

void frmResults::Form_Load() {
    dialogs::CentreOnScreen(this);
    show();
    repaint();
    lstResults->setFocus();
}

// Takes the run by value, so a caller can move it in. List rows are appended, while the three
// labels are overwritten and describe this run only.
void frmResults::addRun(ratings::Run run) {
    std::vector<QByteArray> lines;
    lines.reserve(run.legislators.size());
    for (const ratings::Legislator &l : run.legislators)
        lines.push_back(ratings::resultLine(l));
    lstResults->appendLines(lines);
    lblInfo->setText(ratingwindows::labelText(ratings::infoCaption(run.figures)));
    lblNums1->setText(ratingwindows::labelText(ratings::nums1Caption(run.figures)));
    lblNums2->setText(ratingwindows::labelText(ratings::nums2Caption(run.figures)));
    // Names, counts and ratings wider than their places (long names, five-digit counts)
    // push the next label to the right instead of being cut.
    const int info = qMax(Twips(1332), lblInfo->sizeHint().width());
    lblInfo->resize(info, lblInfo->height());
    // The labels are settled from left to right, because each position depends on the final width
    // of the one before. For example, with lblInfo at x 65 and 110 pixels wide, lblNums1 may not
    // start before 65 + 110 + 4 = 179; if its laid-out place is 160, it moves to 179. A shorter
    // text in a later run lets it return to 160.
    lblNums1->move(qMax(Twips(2400), lblInfo->x() + info + 4), lblNums1->y());
    const int nums1 = qMax(Twips(320), lblNums1->sizeHint().width());
    lblNums1->resize(nums1, lblNums1->height());
    lblNums2->move(qMax(Twips(2720), lblNums1->x() + nums1 + 2), lblNums2->y());
    lblNums2->resize(qMax(Twips(540), lblNums2->sizeHint().width()), lblNums2->height());
    // A row wider than the panel (five-digit counts) widens the panel and its frame into the
    // free space below the buttons, so the ratings at its end are not cut.
    const int grow = qMax(0, lblNums2->geometry().right() + 1 + pnlInfo->frameWidth() + 2 - m_infoPanel.width());
    // The frame stops 120 twips short of the window's right edge. The panel then gains what the
    // frame really gained, not what was asked for: if 50 pixels are wanted and only 30 fit, both
    // widen by 30. Since grow is measured from the original panel, a run with narrow figures
    // brings both back to their first size.
    const int frameWidth = qMin(m_infoFrame.width() + grow, width() - m_infoFrame.left() - Twips(120));
    fraInfo->resize(frameWidth, m_infoFrame.height());
    pnlInfo->resize(m_infoPanel.width() + (frameWidth - m_infoFrame.width()), m_infoPanel.height());
    // Comes last because moving the run empties it, and the rows and captions above are read from
    // it.
    m_runs.push_back(std::move(run));
}

void frmResults::btnOK_Click() { close(); }

// Esc goes through close() instead of hiding the dialog directly, so it meets the same printing
// check as Done and the title bar.
void frmResults::reject() { btnOK_Click(); }

void frmResults::closeEvent(QCloseEvent *event) {
    if (m_printing) {
        event->ignore();
        return;
    }
    event->accept(); // not through QDialog's reject(), which is Done here
}

void frmResults::btnHelp_Click() { ShowHelp(this, analyseshelp::kResults); }

void frmResults::btnSave_Click() {
    const QString name = dialogs::AskFileName(
        this, dialogs::SaveRequest(QStringLiteral("Tallyscope Disk Output"),
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("Output Files (*.txt)")},
                                   QStringLiteral("TXT")));
    if (!name.isEmpty())
        SaveTo(name);
}

// Asks nothing and works without the file dialog. The report covers every run made so far, not
// just the one whose figures are on show.
bool frmResults::SaveTo(const QString &fileName) {
    return ratingwindows::saveReport(fileName, ratings::reportBytes(m_runs));
}

// The dialog and the printout are given the same ProgramPrinter(), so what the user sets there
// applies to the pages.
void frmResults::btnPrint_Click() {
    if (dialogs::AskPrint(this, ProgramPrinter()))
        PrintOn(ProgramPrinter());
}

// A second call while a printout is under way returns false at once and leaves the first one
// alone. The flag covers the whole of printReport, during which closeEvent refuses to close the
// window.
bool frmResults::PrintOn(QPagedPaintDevice &device) {
    if (m_printing)
        return false;
    m_printing = true;
    const std::vector<ratings::Run> copy = m_runs; // what is printed, whatever happens meanwhile
    // The callback holds the copy by reference, so it may run only while this function is still
    // active.
    const bool printed = ratingwindows::printReport(device, 1000, [&copy](ReportPagePrinter &printer, Progress &progress) {
        ratings::PrintReport(copy, printer, progress);
    });
    m_printing = false;
    return printed;
}
