/*
 * Shows the queued roll calls as text rows, lets the user change the positive vote of each, and on
 * Start computes the ratings and passes the run to the results window. m_lines holds the data and
 * the list box only mirrors it: row i is always m_lines[i], so a change goes to the vector first
 * and is then written to the row. Form_Load takes the queue, chamber and Congresses from the
 * globals once, and btnOK_Click computes from those copies. Form_Load has to run before Start,
 * since the constructor leaves the list empty.
 */
#include "frmRating.h"

#include "analyseshelp.h"
#include "frmResults.h"
#include "ratingwindows.h"
#include "tabcolumns.h"

#include "codepage.h"
#include "dataerror.h"
#include "globals.h"
#include "messages.h"

#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/help.h"
#include "core/ui/windowregistry.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using dialogs::Twips;
using ratingwindows::place;

frmRating::frmRating(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Roll Call Ratings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ratingwindows::paintBackground(this);
    setFixedSize(Twips(8655), Twips(4425));

    fraRating = ratingwindows::frame(this, "fraRating", QStringLiteral("Select votes to compile rating:"));
    place(fraRating, 240, 120, 7020, 3972);
    lstRating = new QListWidget(fraRating);
    lstRating->setObjectName(QStringLiteral("lstRating"));
    lstRating->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstRating->setUniformItemSizes(true);
    lstRating->setToolTip(QStringLiteral(
        "This lists the selected roll calls, with the current 'positive' vote setting to the left of each roll call. "
        "Double-click to toggle (reverse) the setting on each roll call."));
    place(lstRating, 120, 240, 6735, 3540);
    // The list view does not take ownership of a delegate, so the list is also passed as its
    // parent, which deletes it along with the list.
    lstRating->setItemDelegate(new TabColumnsDelegate({7, 17}, lstRating));

    btnOK = dialogs::MakeButton(this, "btnOK", QStringLiteral("Start"),
                                QStringLiteral("Click on this button to calculate legislator ratings based on your desired settings."),
                                true);
    place(btnOK, 7440, 360, 972, 492);
    btnCancel = dialogs::MakeButton(this, "btnCancel", QStringLiteral("Done"));
    place(btnCancel, 7440, 960, 972, 492);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    place(btnHelp, 7440, 1560, 972, 492);
    btnToggle = dialogs::MakeButton(this, "btnToggle", QStringLiteral("&Toggle"),
                                    QStringLiteral("This button toggles (reverses) the positive vote for the currently selected roll "
                                                   "call. Double-clicking on a roll call accomplishes the same thing."));
    place(btnToggle, 7440, 2640, 972, 372);
    btnReverse = dialogs::MakeButton(this, "btnReverse", QStringLiteral("&Reverse"),
                                     QStringLiteral("This button reverses the positive vote settings for all roll calls."));
    place(btnReverse, 7440, 3120, 972, 372);
    btnSetAll = dialogs::MakeButton(this, "btnSetAll", QStringLiteral("&All Nay"),
                                    QStringLiteral("This button changes the positive vote setting for all roll calls, irrespective "
                                                   "of the previous setting."));
    place(btnSetAll, 7440, 3600, 972, 372);

    connect(btnOK, &QPushButton::clicked, this, &frmRating::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmRating::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmRating::btnHelp_Click);
    connect(btnToggle, &QPushButton::clicked, this, &frmRating::btnToggle_Click);
    connect(btnReverse, &QPushButton::clicked, this, &frmRating::btnReverse_Click);
    connect(btnSetAll, &QPushButton::clicked, this, &frmRating::btnSetAll_Click);
    connect(lstRating, &QListWidget::itemDoubleClicked, this, [this] { lstRating_DblClick(); });
}

// Only the left edge and width of the buttons change. Their y() and height() are already pixels
// from the constructor's layout and must not go through Twips() again.
void frmRating::LayoutSmallScreen() {
    setFixedSize(Twips(7650), height());
    place(fraRating, 120, 120, 6300, 3972);
    place(lstRating, 120, 240, 5800, 3540);
    for (QPushButton *b : {btnOK, btnCancel, btnHelp, btnToggle, btnReverse, btnSetAll})
        b->setGeometry(Twips(6550), b->y(), Twips(850), b->height());
}

// The compact layout changes the window's width, so it comes before the centring, which then works
// with the final size.
void frmRating::Form_Load() {
    if (gSmallScreen)
        LayoutSmallScreen();
    dialogs::CentreOnScreen(this);
    FillRatingList();
}

// The window is shown and painted before the lines are built, so it is on screen while the queue
// is read.
void frmRating::FillRatingList() {
    show();
    repaint();
    lstRating->setFocus();
    lstRating->clear();
    m_lines = ratings::linesFromQueue();
    m_isHouse = gIsHouse;
    m_congresses.clear();
    // gSelCongresses is read from index 1: with a count of 2, elements 1 and 2 are copied and
    // element 0 is left out.
    for (int c = 1; c <= gSelCongressCount; ++c)
        m_congresses.push_back(gSelCongresses[c]);
    QStringList texts;
    texts.reserve(static_cast<int>(m_lines.size()));
    for (const ratings::Line &l : m_lines)
        texts << codepage::toUnicode(ratings::lineText(l));
    lstRating->addItems(texts);
}

// Rewrites one row from its line. The index must be valid in both the list and m_lines, because
// item() gives null for a row that does not exist.
void frmRating::writeLine(int i) {
    lstRating->item(i)->setText(codepage::toUnicode(ratings::lineText(m_lines[static_cast<size_t>(i)])));
}

void frmRating::btnReverse_Click() {
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        ratings::flip(m_lines[static_cast<size_t>(i)]);
        writeLine(i);
    }
}

void frmRating::btnSetAll_Click() {
    // The caption is the only record of what the next click does. While it reads "&All Nay", a
    // click sets positiveYea to false on every line and turns the caption to "&All Yea"; the
    // following click does the opposite. The text compared here must therefore match the
    // constructor's caption exactly, ampersand included.
    const bool toNay = btnSetAll->text() == QLatin1String("&All Nay");
    btnSetAll->setText(toNay ? QStringLiteral("&All Yea") : QStringLiteral("&All Nay"));
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        m_lines[static_cast<size_t>(i)].positiveYea = !toNay;
        writeLine(i);
    }
}

void frmRating::btnToggle_Click() {
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        // Several rows can be selected at once and each is flipped on its own, so a selected Yea
        // and a selected Nay swap rather than end up alike.
        if (!lstRating->item(i)->isSelected())
            continue;
        ratings::flip(m_lines[static_cast<size_t>(i)]);
        writeLine(i);
    }
}

void frmRating::lstRating_DblClick() { btnToggle_Click(); }

void frmRating::btnCancel_Click() { close(); }

void frmRating::btnHelp_Click() { ShowHelp(this, analyseshelp::kRating); }

// QDialog's own closeEvent calls reject() and ignores the event if the window is still visible
// afterwards. As reject() is empty here, going through it would keep Done and the title bar from
// closing the window.
void frmRating::closeEvent(QCloseEvent *event) { event->accept(); } // not through QDialog's reject()

void frmRating::reject() {}

void frmRating::btnOK_Click() {
    // FormLoaded is tested first so that asking about a printout does not itself bring the results
    // window into being.
    if (ratingwindows::refuseWhilePrinting(FormLoaded<frmResults>() && Form<frmResults>()->isPrinting()))
        return;
    ratings::Setup setup;
    setup.isHouse = m_isHouse;
    setup.congresses = m_congresses;
    setup.lines = m_lines;
    setup.useNewData = gUseNewData;
    ratings::Run run;
    ShowWait();
    try {
        // The progress object lives only inside the try block, so it is gone before HideWait() on
        // success and on failure alike.
        WaitProgress wait;
        run = ratings::Compute(setup, wait);
    } catch (const DataError &e) {
        HideWait();
        ShowError(ErrorWhile(e.message(), QStringLiteral("calculating legislator ratings")));
        return;
    } catch (const std::exception &e) {
        HideWait();
        ShowError(ErrorWhile(QString::fromLocal8Bit(e.what()), QStringLiteral("calculating legislator ratings")));
        return;
    }
    HideWait();
    // Has to be read before Form<frmResults>(), which loads the window if need be. Only a newly
    // loaded window gets Form_Load; one already open keeps its earlier runs. A failed computation
    // has returned by now, so it adds nothing.
    const bool fresh = !FormLoaded<frmResults>();
    frmResults *results = Form<frmResults>();
    if (fresh)
        results->Form_Load();
    else
        dialogs::ShowInFront(results, false); // the run's figures in sight, this window keeps the focus
    results->addRun(std::move(run));
}
