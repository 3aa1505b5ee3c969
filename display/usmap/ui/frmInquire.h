#pragma once
// "Inquire Result": the geographic map's inquiry popup. The map writes the imported value of
// the district under the pointer into lblData; the window is laid out for the chamber when it
// loads and unloaded with the map. Nothing shows it: the map's tip is what the user sees.

#include <QDialog>

class QLabel;
class QPushButton;

class frmInquire : public QDialog {
    Q_OBJECT
public:
    explicit frmInquire(QWidget *parent = nullptr);

    QLabel *lblName;
    QLabel *lblState;
    QLabel *lblData;
    QPushButton *btnOK;

    // Width and the left edges of lblName, lblState and btnOK for the House or the Senate.
    void Form_Load(bool isHouse);

public slots:
    void btnOK_Click();
};
