/*
 * Lets the user pick subjects from the loaded code list and hands the choice to the caller through
 * globals. The constructor copies gCodeList into the list, so the code scheme must be loaded
 * before the dialog is built. Start writes the chosen codes and texts and closes; Done, Esc and
 * the window frame set gCancelRequested instead, which is how the caller tells the two endings
 * apart. Both endings pass through closeEvent, where m_done keeps a finished Start from being
 * taken for a cancel.
 */
#include "frmSubjectAccess.h"

#include "browse/codefile.h"
#include "core/ui/dialogs.h"
#include "codepage.h"
#include "core/ui/help.h"
#include "globals.h"
#include "messages.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSubjectAccess::frmSubjectAccess(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Subject Access"));
    fraSubject = new QGroupBox(QStringLiteral("Choose Subject:"), this);
    fraSubject->setObjectName(QStringLiteral("fraSubject"));
    lstSubject = new QListWidget(fraSubject);
    lstSubject->setObjectName(QStringLiteral("lstSubject"));
    lstSubject->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstSubject->setToolTip(QStringLiteral(
        "Click on the subject you wish to search for, then click on the OK button to execute your search, or "
        "double-click to both select and execute your search."));
    (new QVBoxLayout(fraSubject))->addWidget(lstSubject);

    pnlInfo = new QFrame(this);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    pnlInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlInfo->setToolTip(QStringLiteral("This shows the subject that is currently selected."));
    Label2 = new QLabel(QStringLiteral("Selected:"), pnlInfo);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblSubject = new QLabel(QStringLiteral("(none)"), pnlInfo);
    lblSubject->setObjectName(QStringLiteral("lblSubject"));
    auto *info = new QHBoxLayout(pnlInfo);
    info->addWidget(Label2);
    info->addWidget(lblSubject, 1);

    btnOK = dialogs::MakeButton(
        this, "btnOK", QStringLiteral("Start"),
        QStringLiteral("Click on this button to search the selected Congress(es) for the selected subject."), true);
    btnCancel = dialogs::MakeButton(this, "btnCancel", QStringLiteral("Done"));
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    auto *all = new QVBoxLayout(this);
    all->addWidget(fraSubject, 1);
    all->addWidget(pnlInfo);
    all->addLayout(buttons);
    setFixedSize(QSize(480, 380));

    connect(lstSubject, &QListWidget::itemClicked, this, &frmSubjectAccess::lstSubject_Click);
    // Choosing a subject with the keys counts as a click.
    connect(lstSubject, &QListWidget::itemSelectionChanged, this, &frmSubjectAccess::lstSubject_Click);
    connect(lstSubject, &QListWidget::itemDoubleClicked, this, &frmSubjectAccess::lstSubject_DblClick);
    connect(btnOK, &QPushButton::clicked, this, &frmSubjectAccess::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSubjectAccess::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmSubjectAccess::btnHelp_Click);

    // Load: the compact font, centring, one line per row of the code list.
    if (gSmallScreen)
        lstSubject->setFont(QFont(QStringLiteral("Arial"), 9));
    dialogs::CentreOnScreen(this);
    // gCodeList is used from index 1 and the widget counts from 0, so table row i becomes list row
    // i - 1. btnOK_Click relies on this, so the list must not be sorted or thinned out.
    for (int i = 1; i <= gCodeCount; ++i)
        lstSubject->addItem(codepage::toUnicode(gCodeList[i].text));
}

void frmSubjectAccess::lstSubject_Click() {
    // Several subjects can be selected at once, but the label shows just the current one; without
    // a current line it keeps its text.
    if (QListWidgetItem *item = lstSubject->currentItem())
        lblSubject->setText(item->text());
}

void frmSubjectAccess::btnOK_Click() {
    lstSubject_Click();
    std::vector<int> chosen;
    for (int i = 0; i < lstSubject->count(); ++i)
        if (lstSubject->item(i)->isSelected())
            chosen.push_back(i);
    // Checked before the globals are written, so that after the message the dialog stays open and
    // an earlier choice is still intact.
    if (static_cast<int>(chosen.size()) > limits::kSubjects) {
        ShowError(QStringLiteral("You can choose at most %1 subjects; %2 are selected.")
                      .arg(limits::kSubjects)
                      .arg(chosen.size()));
        return;
    }
    // Slots are filled from 1 in list order: with list rows 2 and 5 selected, gCodeList[3] goes to
    // slot 1 and gCodeList[6] to slot 2. With nothing selected the count is 0 and the dialog still
    // closes as Start.
    gSubjectCount = 0;
    for (int i : chosen) {
        ++gSubjectCount;
        gSubjectCodes[gSubjectCount] = static_cast<int16_t>(codefile::codeValue(gCodeList[i + 1].code));
        gSubjectNames[gSubjectCount] = gCodeList[i + 1].text;
    }
    // Must be set before close(), which runs closeEvent at once; otherwise Start would be read
    // there as a cancel.
    m_done = true;
    close();
}

void frmSubjectAccess::lstSubject_DblClick() { btnOK_Click(); }

void frmSubjectAccess::btnCancel_Click() {
    gCancelRequested = true;
    m_done = true;
    close();
}

// Esc reaches a QDialog through reject(), so it counts as Done.
void frmSubjectAccess::reject() { btnCancel_Click(); }

void frmSubjectAccess::closeEvent(QCloseEvent *event) {
    if (!m_done) // closed through the window frame: as Done
        gCancelRequested = true;
    m_done = true;
    event->accept(); // hidden and so out of its modal loop; not through reject()
}

void frmSubjectAccess::btnHelp_Click() { ShowHelp(this, 230); }
