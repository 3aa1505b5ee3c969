/*
 * Builds a small fixed-size popup with three labels and an OK button; Form_Load then adapts it to
 * the width for the House or the Senate.
 */
#include "frmInquire.h"

#include "core/ui/dialogs.h"

#include <QLabel>
#include <QPushButton>

using dialogs::Twips;

frmInquire::frmInquire(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Inquire Result"));
    lblName = new QLabel(QStringLiteral("Name"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblState = new QLabel(QStringLiteral("State"), this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblData = new QLabel(this);
    lblData->setObjectName(QStringLiteral("lblData"));
    btnOK = dialogs::MakeButton(this, "btnOK", QStringLiteral("OK"), QString(), true);
    connect(btnOK, &QPushButton::clicked, this, &frmInquire::btnOK_Click);
    lblName->setGeometry(Twips(1070), Twips(120), Twips(1800), Twips(255));
    lblState->setGeometry(Twips(1140), Twips(420), Twips(1800), Twips(255));
    lblData->setGeometry(Twips(120), Twips(720), Twips(2700), Twips(255));
    btnOK->setGeometry(Twips(900), Twips(1080), Twips(1215), Twips(375));
    setFixedSize(Twips(3000), Twips(1600));
}

void frmInquire::Form_Load(bool isHouse) {
    const int width = isHouse ? 3000 : 3500;
    // The Senate's window is 500 twips wider, so each of the three moves right by half of that,
    // 250 twips: lblName goes from 1070 to 1320. The y values are already pixels and pass through
    // unconverted.
    lblName->move(Twips(isHouse ? 1070 : 1320), lblName->y());
    lblState->move(Twips(isHouse ? 1140 : 1390), lblState->y());
    btnOK->move(Twips(isHouse ? 900 : 1150), btnOK->y());
    setFixedSize(Twips(width), height());
}

// Hides only; the window stays loaded with its text.
void frmInquire::btnOK_Click() { hide(); }
