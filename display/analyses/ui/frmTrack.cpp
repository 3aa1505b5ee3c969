/*
 * Lists legislators to choose from and, on Start or a double-click, tracks the votes of the
 * selected ones and passes the run to the tracking results window. fill() supplies the data and
 * Form_Load only places and shows the window, so the list stays empty until fill() is called. Row
 * i of the list stands for legislator i of m_sheet, and that match is what lets TrackLegislators
 * hand over plain row numbers.
 */
#include "frmTrack.h"

#include "analyseshelp.h"
#include "frmTrackRes.h"
#include "ratingwindows.h"
#include "tabcolumns.h"

#include "codepage.h"
#include "dataerror.h"
#include "globals.h"
#include "messages.h"

#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "core/ui/windowregistry.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using dialogs::Twips;
using ratingwindows::place;

frmTrack::frmTrack(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Legislator Tracking"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ratingwindows::paintBackground(this);
    setFixedSize(Twips(6240), Twips(4245));

    Frame1 = ratingwindows::frame(this, "Frame1", QStringLiteral("Choose legislator(s) to track:"));
    place(Frame1, 240, 120, 4575, 3975);
    lstTrack = new QListWidget(Frame1);
    lstTrack->setObjectName(QStringLiteral("lstTrack"));
    lstTrack->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstTrack->setUniformItemSizes(true);
    lstTrack->setToolTip(QStringLiteral("This lists all legislators in the selected Congress(es). Select the ones you want to "
                                        "track, then click OK."));
    place(lstTrack, 120, 240, 4335, 3540);
    // Parented to the list, which deletes it; setItemDelegate alone would not take ownership.
    lstTrack->setItemDelegate(new TabColumnsDelegate({16, 21}, lstTrack));

    btnStart = dialogs::MakeButton(this, "btnStart", QStringLiteral("Start"),
                                   QStringLiteral("Click on this button to track the votes of the selected legislator(s) on the "
                                                  "selected roll calls."),
                                   true);
    place(btnStart, 5040, 360, 972, 492);
    btnCancel = dialogs::MakeButton(this, "btnCancel", QStringLiteral("Done"));
    place(btnCancel, 5040, 960, 972, 492);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    place(btnHelp, 5040, 1560, 972, 492);

    connect(btnStart, &QPushButton::clicked, this, &frmTrack::btnStart_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmTrack::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmTrack::btnHelp_Click);
    connect(lstTrack, &QListWidget::itemDoubleClicked, this, [this] { lstTrack_DblClick(); });
}

void frmTrack::Form_Load() {
    dialogs::CentreOnScreen(this);
    show();
    repaint();
    lstTrack->setFocus();
}

// Replaces the sheet and the rows together, so that indexes from chosen() always refer to the
// sheet now held. Any earlier selection is lost with the old rows.
void frmTrack::fill(tracker::Sheet sheet) {
    m_sheet = std::move(sheet);
    lstTrack->clear();
    QStringList texts;
    texts.reserve(static_cast<int>(m_sheet.legislators.size()));
    for (const tracker::Legislator &l : m_sheet.legislators)
        texts << codepage::toUnicode(l.line);
    lstTrack->addItems(texts);
}

// Walks the rows from the top, so the order of clicking does not matter: selecting row 4 and then
// row 1 gives 1, 4. With nothing selected the result is empty.
std::vector<int> frmTrack::chosen() const {
    std::vector<int> out;
    for (int i = 0; i < lstTrack->count(); ++i)
        if (lstTrack->item(i)->isSelected())
            out.push_back(i);
    return out;
}

// Start runs whichever line is current (the first line included).
void frmTrack::btnStart_Click() { TrackLegislators(); }

// Tracks every selected row, not just the one under the mouse.
void frmTrack::lstTrack_DblClick() { TrackLegislators(); }

void frmTrack::btnCancel_Click() { close(); }

// QDialog's version would call reject(), which here leads back into close().
void frmTrack::closeEvent(QCloseEvent *event) { event->accept(); } // not through QDialog's reject()

void frmTrack::reject() { btnCancel_Click(); }

void frmTrack::btnHelp_Click() { ShowHelp(this, analyseshelp::kTrack); }

void frmTrack::TrackLegislators() {
    if (ratingwindows::refuseWhilePrinting(FormLoaded<frmTrackRes>() && Form<frmTrackRes>()->isPrinting()))
        return;
    tracker::Run run;
    try {
        // The sheet is the one from the last fill(), while the queue and gIsHouse are read anew at
        // each click.
        run = tracker::Track(m_sheet, chosen(), tracker::queueFromTable(), gIsHouse);
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("tracking legislator votes")));
        return;
    } catch (const std::exception &e) {
        ShowError(ErrorWhile(QString::fromLocal8Bit(e.what()), QStringLiteral("tracking legislator votes")));
        return;
    }
    // Read before Form<frmTrackRes>() loads the window, since afterwards it would always count as
    // loaded and Form_Load would be skipped. Errors have returned above, so a failed run neither
    // opens the results window nor adds to it.
    const bool fresh = !FormLoaded<frmTrackRes>();
    frmTrackRes *results = Form<frmTrackRes>();
    if (fresh)
        results->Form_Load();
    else
        dialogs::ShowInFront(results, false); // the run's counts in sight, this window keeps the focus
    results->addRun(std::move(run));
}
