/*
 * Shows how one party's members split over two roll calls, from the figures the last drawing left
 * in shared state. The constructor only builds the widgets; Form_Load() then fills the party list
 * and must run before a click can show anything. A click takes the party code from the list row,
 * has the legislators counted and writes the finished texts into the four panels. List row i and
 * m_listed[i] stand for the same party throughout, so the two are rebuilt together.
 */
#include "frmCrossTab.h"

#include "idmaphelp.h"

#include "codepage.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "messages.h"

#include "core/ui/dialogs.h"
#include "core/ui/help.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

using namespace idmap;

namespace {
QLabel *countPanel(QWidget *parent, const char *name) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumSize(110, 28);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The colour is a palette number, not an RGB value. The label's palette is copied, changed and set
// again, so its other colours stay as they were.
void setTextColour(QLabel *l, int colour) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(palette::rgb(colour)));
    l->setPalette(p);
}
} // namespace

frmCrossTab::frmCrossTab(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("View Cross Tab"));
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *top = new QHBoxLayout(central);

    Frame2 = new QGroupBox(QStringLiteral("Choose Party"), central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *f2 = new QVBoxLayout(Frame2);
    lstParty = new QListWidget(Frame2);
    lstParty->setObjectName(QStringLiteral("lstParty"));
    lstParty->setToolTip(QStringLiteral("Click on party names to view cross-tab statistics by party."));
    f2->addWidget(lstParty);
    connect(lstParty, &QListWidget::itemClicked, this, [this] { lstParty_Click(); });

    auto *right = new QVBoxLayout;
    Frame1 = new QGroupBox(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *f1 = new QVBoxLayout(Frame1);
    pnlCrossTab = new QFrame(Frame1);
    pnlCrossTab->setObjectName(QStringLiteral("pnlCrossTab"));
    pnlCrossTab->setFrameShape(QFrame::StyledPanel);
    pnlCrossTab->setToolTip(QStringLiteral("This displays the chi-square and Yule's Q for the selected party."));
    auto *pc = new QVBoxLayout(pnlCrossTab);
    lblStats = new QLabel(pnlCrossTab);
    lblStats->setObjectName(QStringLiteral("lblStats"));
    pc->addWidget(lblStats);
    Panel3D2 = new QFrame(pnlCrossTab);
    Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    auto *grid = new QGridLayout(Panel3D2);
    pnlYea1 = countPanel(Panel3D2, "pnlYea1");
    pnlNay1 = countPanel(Panel3D2, "pnlNay1");
    pnlYea2 = countPanel(Panel3D2, "pnlYea2");
    pnlNay2 = countPanel(Panel3D2, "pnlNay2");
    grid->addWidget(pnlYea1, 0, 0);
    grid->addWidget(pnlNay1, 0, 1);
    grid->addWidget(pnlYea2, 1, 0);
    grid->addWidget(pnlNay2, 1, 1);
    pc->addWidget(Panel3D2);
    f1->addWidget(pnlCrossTab);
    right->addWidget(Frame1);
    auto *buttons = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("Done"), central);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnHelp = new QPushButton(QStringLiteral("Help"), central);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnHelp);
    right->addLayout(buttons);
    right->addStretch();
    top->addWidget(Frame2);
    top->addLayout(right);
    connect(btnOK, &QPushButton::clicked, this, &frmCrossTab::btnOK_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmCrossTab::btnHelp_Click);
    resize(560, 280);
}

void frmCrossTab::Form_Load() {
    dialogs::CentreOnScreen(this);
    LoadParties();
}

void frmCrossTab::LoadParties() {
    lstParty->clear();
    m_listed.clear();
    // The Congress is remembered so that refresh() can tell whether the list is out of date. It is
    // set before the files are read, so after a failed read refresh() does not load again for the
    // same Congress.
    m_congress = gCongress;
    m_legislatorCount = gLegislatorCount;
    try {
        const auto parties = dataset::readParties(100);
        const auto legislators = dataset::readLegislators(gCongress, gIsHouse, gLegislatorCount, gUseNewData);
        // Assigned only when both reads have succeeded; on a DataError the list stays empty and
        // the window remains usable.
        m_listed = listParties(parties, legislators);
    } catch (const DataError &e) {
        ShowError(ErrorWhile(e.message(), QStringLiteral("loading the parties")));
    }
    for (const ListedParty &p : m_listed)
        lstParty->addItem(codepage::toUnicode(p.name));
    // Columns follow the current roll call and rows the partner: Yea/Yea and Nay/Yea above,
    // Yea/Nay and Nay/Nay below. A legislator voting '1' now and '6' on the partner is Yea/Nay and
    // counts in pnlYea2. lstParty_Click() must fill the panels in the same arrangement.
    setTextColour(pnlYea1, gPrefs.YeaColor);
    setTextColour(pnlNay1, gPrefs.NayYeaColor);
    setTextColour(pnlYea2, gPrefs.YeaNayColor);
    setTextColour(pnlNay2, gPrefs.NayColor);
}

void frmCrossTab::lstParty_Click() {
    // currentRow() is -1 while nothing is chosen. refresh() calls this method too, so it relies on
    // the current row and not on a clicked item.
    const int row = lstParty->currentRow();
    if (row < 0 || row >= static_cast<int>(m_listed.size()))
        return;
    const CrossTabFigures f =
        crossTabFigures(countCrossTab(m_listed[static_cast<size_t>(row)].code, m_legislatorCount, ColourScheme::fromPrefs(gPrefs)));
    lblStats->setText(QString::fromLatin1(f.statsLine));
    pnlYea1->setText(QString::fromLatin1(f.yeaYea));
    pnlNay1->setText(QString::fromLatin1(f.nayYea));
    pnlYea2->setText(QString::fromLatin1(f.yeaNay));
    pnlNay2->setText(QString::fromLatin1(f.nayNay));
}

void frmCrossTab::refresh() {
    const int row = lstParty->currentRow();
    // The party code is saved before LoadParties() clears the list. A row number would not do,
    // since the same party may stand in another row of the new list.
    const std::optional<int16_t> chosen =
        row >= 0 && row < static_cast<int>(m_listed.size()) ? std::optional<int16_t>(m_listed[size_t(row)].code) : std::nullopt;
    if (m_congress != gCongress)
        LoadParties();
    m_legislatorCount = gLegislatorCount; // of the drawing just made
    // Cleared before the search below, so that a party no longer listed leaves empty panels rather
    // than figures of the previous drawing.
    lblStats->clear();
    for (QLabel *l : {pnlYea1, pnlNay1, pnlYea2, pnlNay2})
        l->clear();
    if (!chosen)
        return;
    for (size_t i = 0; i < m_listed.size(); ++i) {
        if (m_listed[i].code == *chosen) {
            lstParty->setCurrentRow(static_cast<int>(i));
            // setCurrentRow() does not emit itemClicked, so the figures have to be recomputed by a
            // direct call.
            lstParty_Click();
            return;
        }
    }
}

void frmCrossTab::btnOK_Click() { close(); }

void frmCrossTab::btnHelp_Click() { ShowHelp(this, idmaphelp::kCrossTab); }
