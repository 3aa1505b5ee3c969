#pragma once
// "Quick Roll Call Information": the description entry of a listed roll call, opened by a right
// click in the list window's roll-call list; it sits at the screen's top right corner.

#include "browse/ui/rollcalldetails.h"

#include <QDialog>

class QPushButton;

class frmQuickInfo : public QDialog, public RollCallDetailsFrame {
    Q_OBJECT
public:
    explicit frmQuickInfo(QWidget *parent = nullptr);

    // fraDetails and its controls: RollCallDetailsFrame.
    QPushButton *btnHelp;
    QPushButton *btnOK;

    // Fills the window from the entry of table row `row` (its roll call and Congress, the chamber
    // of gIsHouse) and shows it; a failure is reported and the window is not shown.
    bool ShowRow(int row);

public slots:
    void btnOK_Click();
    void btnHelp_Click();
};
