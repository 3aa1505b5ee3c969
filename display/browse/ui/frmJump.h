#pragma once
// "Jump to Roll Call": asks for a position in the selection queue. The maps show it modally and
// read mtxJump; OK and Done only hide it, so it stays loaded (with the mask chosen at its first
// use) for the rest of the run; Esc and the window frame's close act as Done.
//
//     int m = 0;
//     if (frmJump::AskPosition(&m)) { gCurSel = m; redraw(); }

#include "core/ui/stayingdialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class frmJump : public StayingDialog {
    Q_OBJECT
public:
    explicit frmJump(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLineEdit *mtxJump;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

    // The caller's whole sequence: shows the dialog modally; an empty text (cancelled) gives false
    // silently; a number outside 1..queue length shows "You must select a roll call within the range
    // of selected roll calls." and gives false; otherwise *position = the number. The text is then
    // emptied in every case.
    static bool AskPosition(int *position);

public slots:
    void btnOK_Click();
    void btnCancel_Click() override;
    void btnHelp_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override; // Enter in mtxJump acts as OK

private:
    // As many digits as the queue's length needs, from the queue as it stands.
    void setMaskFromQueue();
};
