/*
 * A modal list from which the map takes the states or regions to draw. The caller sets the mode
 * with PassVar, asks needsList whether the list held fits it, and calls loadList if not, before
 * running the dialog. FillStateList keeps m_shown and the list widget alike row for row, and
 * chosenRows relies on that to turn selected items back into rows. Start and Done both only hide
 * the window; m_done tells the caller which it was.
 */
#include "frmState.h"

#include "frmUSMap.h"
#include "usmaphelp.h"

#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "core/ui/windowregistry.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using dialogs::Twips;

namespace {
void place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}
} // namespace

frmState::frmState(QWidget *parent) : StayingDialog(parent) {
    setWindowTitle(QStringLiteral("View State Only"));
    setModal(true);

    fraState = new QGroupBox(QStringLiteral("Choose state to view:"), this);
    fraState->setObjectName(QStringLiteral("fraState"));
    place(fraState, 120, 60, 3240, 3900);
    lstState = new QListWidget(fraState);
    lstState->setObjectName(QStringLiteral("lstState"));
    lstState->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstState->setToolTip(QStringLiteral("This area shows the available US states, sorted by the option selected below. "
                                        "Double-click on a state to view that state only."));
    place(lstState, 120, 300, 3000, 3480);

    Frame1 = new QGroupBox(QStringLiteral("Sort Type"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 3480, 60, 2400, 1020);
    optAlpha = new QRadioButton(QStringLiteral("&Alphabetical"), Frame1);
    optAlpha->setObjectName(QStringLiteral("optAlpha"));
    optAlpha->setToolTip(QStringLiteral("This option sorts US states alphabetically."));
    place(optAlpha, 120, 300, 2220, 300);
    optUnion = new QRadioButton(QStringLiteral("&Date of Accession"), Frame1);
    optUnion->setObjectName(QStringLiteral("optUnion"));
    optUnion->setToolTip(QStringLiteral("This option sorts US states by date of accession to the Union."));
    place(optUnion, 120, 630, 2220, 300);
    optAlpha->setChecked(true);

    btnOK = dialogs::MakeButton(this, "btnOK", QStringLiteral("Start"),
                                QStringLiteral("Click on this button to view the selected state(s) only on the US map."), true);
    place(btnOK, 3900, 1320, 1560, 420);
    btnCancel = dialogs::MakeButton(this, "btnCancel", QStringLiteral("Done"));
    place(btnCancel, 3900, 1860, 1560, 420);
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    place(btnHelp, 3900, 2400, 1560, 420);
    setFixedSize(Twips(6000), Twips(4080));

    connect(btnOK, &QPushButton::clicked, this, &frmState::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmState::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmState::btnHelp_Click);
    connect(lstState, &QListWidget::itemDoubleClicked, this, [this] { lstState_DblClick(); });
    // Clicking either option sorts the list again.
    connect(optAlpha, &QRadioButton::clicked, this, &frmState::FillStateList);
    // clicked comes only from the button the user pressed, while toggled would come from both and
    // fill the list twice.
    connect(optUnion, &QRadioButton::clicked, this, &frmState::FillStateList);
}

void frmState::PassVar(bool statesMode) { mStatesMode = statesMode; }

bool frmState::needsList() const {
    // A chooser built with states and then opened by the self-drawn map has mode States where
    // Regions is wanted, and needs a new list; m_built covers the first opening, before any list
    // was loaded.
    const usmap::ChooserMode wanted = mStatesMode ? usmap::ChooserMode::States : usmap::ChooserMode::Regions;
    return !m_built || m_list.mode() != wanted;
}

void frmState::loadList(const usmap::StateChooserList &list) {
    dialogs::CentreOnScreen(this);
    // Copied, so the caller may pass a temporary.
    m_list = list;
    m_built = true;
    FillStateList();
}

void frmState::FillStateList() {
    // Clearing drops the selection too, so sorting again starts with nothing chosen.
    lstState->clear();
    m_shown = m_list.rows(optAlpha->isChecked() ? usmap::ChooserSort::Alphabetical : usmap::ChooserSort::Accession);
    for (const usmap::ChooserRow &row : m_shown)
        lstState->addItem(row.text());
}

std::vector<usmap::ChooserRow> frmState::chosenRows() const {
    std::vector<usmap::ChooserRow> out;
    // Row i of the widget is entry i of m_shown; the second bound keeps the index valid if the two
    // ever differ in length.
    for (int i = 0; i < lstState->count() && i < static_cast<int>(m_shown.size()); ++i)
        if (lstState->item(i)->isSelected())
            out.push_back(m_shown[static_cast<size_t>(i)]);
    return out;
}

void frmState::btnOK_Click() {
    m_done = false;
    setResult(QDialog::Accepted);
    hide(); // ends the modal loop; list and choices kept
}

void frmState::btnCancel_Click() {
    // Without a map there is nothing to uncheck, and Form<frmUSMap>() would create one.
    if (FormLoaded<frmUSMap>())
        Form<frmUSMap>()->mnuState->setChecked(false);
    m_done = true;
    setResult(QDialog::Rejected);
    hide();
}

void frmState::btnHelp_Click() { ShowHelp(this, usmaphelp::kState); }

void frmState::lstState_DblClick() { btnOK_Click(); }

// Call it only after exec() has returned; pointers to the chooser are invalid afterwards.
void frmState::Unload() {
    if (FormLoaded<frmState>())
        delete Form<frmState>();
}
