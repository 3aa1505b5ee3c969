#include "stayingdialog.h"

#include <QCloseEvent>

void StayingDialog::reject() { btnCancel_Click(); }

void StayingDialog::closeEvent(QCloseEvent *event) {
    event->ignore(); // stays loaded for the rest of the run
    btnCancel_Click();
}
