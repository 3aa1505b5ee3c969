#pragma once
// "Keyword Search": up to three keywords and the connectors between them. Shown modally by the
// search and the list window's filter; it only hides when it closes, so the next search finds
// the last entries. Done (also Esc and the window frame's close) sets gCancelRequested.

#include "core/ui/stayingdialog.h"

class QGroupBox;
class QLineEdit;
class QComboBox;
class QPushButton;

class frmKeyword : public StayingDialog {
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

public slots:
    void btnOK_Click();
    void btnCancel_Click() override;
    void btnHelp_Click();
};
