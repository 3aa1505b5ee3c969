#pragma once
// A dialog that keeps its entries for the whole run: the registry never unloads it (it is not
// deleted on close, so its modal loop returns to a live dialog), and Esc and the window frame's
// close both act as its Done button, which only hides it.
//
//     class frmJump : public StayingDialog {
//         ...
//     public slots:
//         void btnCancel_Click() override; // Done
//     };
//     Form<frmJump>()->exec(); // afterwards Form<frmJump>() is the same dialog

#include <QDialog>

class StayingDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kStaysLoaded = true; // read by Form<W>()

    // The Done button: hides the dialog (and whatever else Done means to it).
    virtual void btnCancel_Click() = 0;

protected:
    using QDialog::QDialog;
    void reject() override;                       // Esc acts as Done
    void closeEvent(QCloseEvent *event) override; // refused; acts as Done
};
