/*
 * Collects up to three keywords and two connectors for a keyword search. The constructor builds
 * the rows and buttons; btnOK_Click and btnCancel_Click both hide the dialog, which ends the
 * caller's exec() and leaves the entries in the controls. The caller reads those controls itself
 * and tells a cancel by gCancelRequested, which it must set back to false.
 */
#include "frmKeyword.h"

#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "globals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The list is not editable, so the current text is one of the four below. The search dialog passes
// that text, not the index, on to KeywordQuery::fromDialog, so renaming an entry changes what the
// query is given.
QComboBox *connectorBox(QWidget *parent, const char *name, const QString &tip) {
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    c->setToolTip(tip);
    c->addItems({QStringLiteral("(none)"), QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT")});
    c->setCurrentIndex(0);
    return c;
}
QLineEdit *keywordBox(QWidget *parent, const char *name, const QString &tip) {
    auto *t = new QLineEdit(parent);
    t->setObjectName(QLatin1String(name));
    t->setToolTip(tip);
    return t;
}
} // namespace

frmKeyword::frmKeyword(QWidget *parent) : StayingDialog(parent) {
    setWindowTitle(QStringLiteral("Keyword Search"));
    fraKeyword = new QGroupBox(QStringLiteral("Enter &Keyword:"), this);
    fraKeyword->setObjectName(QStringLiteral("fraKeyword"));
    txtKeyword = keywordBox(fraKeyword, "txtKeyword",
                            QStringLiteral("This is the primary keyword entry area. Enter a keyword to search for, then hit "
                                           "ENTER or click on the OK button to execute the search."));
    txtKeyword2 = keywordBox(fraKeyword, "txtKeyword2",
                             QStringLiteral("This is the secondary keyword entry area. You must change the logical operator "
                                            "to its left from (none) to a valid operator for this to function. It is "
                                            "logically evaluated in conjunction with the primary keyword entry area."));
    txtKeyword3 = keywordBox(fraKeyword, "txtKeyword3",
                             QStringLiteral("This is the tertiary keyword entry area. You must change the logical operator "
                                            "to its left from (none) to a valid operator for this to function. It is "
                                            "logically evaluated in conjunction with the primary keyword entry area."));
    cmbKey2 = connectorBox(fraKeyword, "cmbKey2",
                           QStringLiteral("Click on the down arrow and then click on the desired logical operator that is "
                                          "to be used with the primary and secondary keyword entry areas."));
    cmbKey3 = connectorBox(fraKeyword, "cmbKey3",
                           QStringLiteral("Click on the down arrow and then click on the logical operator that is to be used "
                                          "with the primary and tertiary keyword entry areas."));
    // The first keyword has no connector and spans both columns; rows 1 and 2 pair a connector
    // with its keyword, and the keyword column takes the spare width.
    auto *rows = new QGridLayout(fraKeyword);
    rows->addWidget(txtKeyword, 0, 0, 1, 2);
    rows->addWidget(cmbKey2, 1, 0);
    rows->addWidget(txtKeyword2, 1, 1);
    rows->addWidget(cmbKey3, 2, 0);
    rows->addWidget(txtKeyword3, 2, 1);
    rows->setColumnStretch(1, 1);

    btnOK = dialogs::MakeButton(this, "btnOK", QStringLiteral("Start"),
                                QStringLiteral("Click on this button to execute your keyword search request."), true);
    btnCancel = dialogs::MakeButton(this, "btnCancel", QStringLiteral("Done"));
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    auto *all = new QHBoxLayout(this);
    all->addWidget(fraKeyword, 1);
    all->addLayout(buttons);
    setFixedSize(QSize(460, 170));

    // Tab follows the rows: each connector comes before the keyword it joins.
    setTabOrder(txtKeyword, cmbKey2);
    // Each call links one pair, so the chain has to be built from front to back. Without it Tab
    // would follow the order of creation, the three keywords first and then both connectors.
    setTabOrder(cmbKey2, txtKeyword2);
    setTabOrder(txtKeyword2, cmbKey3);
    setTabOrder(cmbKey3, txtKeyword3);
    setTabOrder(txtKeyword3, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    connect(btnOK, &QPushButton::clicked, this, &frmKeyword::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmKeyword::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmKeyword::btnHelp_Click);
    dialogs::CentreOnScreen(this);
}

// The entries are not checked here; an empty keyword goes to the caller as it is.
void frmKeyword::btnOK_Click() { hide(); }

void frmKeyword::btnCancel_Click() {
    // Hiding looks the same to exec() for both buttons, so the flag carries the cancel. The
    // entries are kept even then and reappear at the next search.
    gCancelRequested = true;
    hide();
}

void frmKeyword::btnHelp_Click() { ShowHelp(this, 370); }
