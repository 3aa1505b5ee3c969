/*
 * Asks for a position in the selection queue with a dialog that is kept between uses. AskPosition
 * runs the exchange: it renews the input mask, shows the dialog modally, then reads and empties
 * the text. OK and Done both hide the dialog, so the text left in mtxJump is what tells an entry
 * from a cancel: empty means cancelled.
 */
#include "frmJump.h"

#include "browse/listtext.h"
#include "core/ui/dialogs.h"
#include "core/ui/help.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmJump::frmJump(QWidget *parent) : StayingDialog(parent) {
    setWindowTitle(QStringLiteral("Jump to Roll Call"));
    Frame1 = new QGroupBox(QStringLiteral("Jump to..."), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    mtxJump = new QLineEdit(Frame1);
    mtxJump->setObjectName(QStringLiteral("mtxJump"));
    mtxJump->setToolTip(QStringLiteral(
        "Enter the relative roll call number, then click on OK or press ENTER to quickly jump to a selected roll call."));
    (new QVBoxLayout(Frame1))->addWidget(mtxJump);
    btnOK = dialogs::MakeButton(this, "btnOK", QStringLiteral("Start"),
                                QStringLiteral("Click on this button or press ENTER to quickly jump to a selected roll call."),
                                true);
    btnCancel = dialogs::MakeButton(this, "btnCancel", QStringLiteral("Done"));
    btnHelp = dialogs::MakeButton(this, "btnHelp", QStringLiteral("Help"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    auto *all = new QHBoxLayout(this);
    all->addWidget(Frame1, 1);
    all->addLayout(buttons);
    setFixedSize(QSize(300, 120));

    connect(btnOK, &QPushButton::clicked, this, &frmJump::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmJump::btnCancel_Click);
    connect(btnHelp, &QPushButton::clicked, this, &frmJump::btnHelp_Click);
    mtxJump->installEventFilter(this);

    // Load: centred, with the mask of the queue's length.
    dialogs::CentreOnScreen(this);
    setMaskFromQueue();
}

void frmJump::setMaskFromQueue() {
    // The mask character 0 accepts a digit or nothing, so shorter numbers fit too: a queue of 120
    // gives three places, and 7 can be typed as well as 115. The mask limits the length alone, so
    // 999 still gets in and is turned down in AskPosition.
    const int digits = listtext::JumpMaskDigits(gSelCount);
    mtxJump->setInputMask(QString(digits, QLatin1Char('0')) + QStringLiteral(";_"));
    mtxJump->clear();
}

bool frmJump::eventFilter(QObject *watched, QEvent *event) {
    if (watched == mtxJump && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and the keypad's Enter have separate key codes. Returning true ends the event
        // here, so the default button does not get the same key press.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmJump::btnOK_Click() { hide(); }

void frmJump::btnCancel_Click() {
    mtxJump->clear();
    hide();
}

void frmJump::btnHelp_Click() { ShowHelp(this, 0); }

bool frmJump::AskPosition(int *position) {
    frmJump *dlg = Form<frmJump>();
    // The dialog stays loaded for the whole run while the queue changes with every search: a
    // mask kept from its first use would refuse the digits of a longer queue.
    dlg->setMaskFromQueue();
    // Returns once the dialog is hidden; the result is not used, since OK and Done both end in
    // hide().
    dlg->exec();
    const QString typed = dlg->mtxJump->text().trimmed();
    dlg->mtxJump->clear();
    if (typed.isEmpty())
        return false;
    // toInt gives 0 for text that is no number, which the range test refuses together with 0
    // itself; *position is written only for a number that passes.
    const int m = typed.toInt();
    if (m > 0 && m <= gSelCount) {
        *position = m;
        return true;
    }
    ShowError(QStringLiteral("You must select a roll call within the range of selected roll calls."));
    return false;
}
