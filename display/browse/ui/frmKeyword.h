#pragma once
// "Keyword Search": up to three keywords and the connectors between them. Shown modally by the
// search and the list window's filter; it only hides when it closes, so the next search finds
// the last entries. Done sets gCancelRequested.

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QComboBox;
class QPushButton;

class frmKeyword : public QDialog {
    Q_OBJECT
public:
    explicit frmKeyword(QWidget *parent = nullptr);

    QGroupBox *fraKeyword;
    QLineEdit *txtKeyword;
    QLineEdit *txtKeyword2;
    QLineEdit *txtKeyword3;
    QComboBox *cmbKey2;
    QComboBox *cmbKey3;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

    // Modal; the dialog survives its modal loop (it only hides, it is never unloaded).
    int exec() override;

public slots:
    void btnOK_Click();
    void btnCancel_Click();
    void btnHelp_Click();

protected:
    void closeEvent(QCloseEvent *event) override; // the window frame's close acts as Done
    void reject() override;                       // Esc acts as Done
};
