#pragma once
// "Roll Call Ratings": one line per queued roll call with its positive vote ("Yea" or "Nay");
// Start rates every legislator of the chosen Congresses into the results window. Each line
// keeps the roll call it was filled with, and the window keeps the chamber and Congresses of
// that queue, so the list window may change its queue while this window is open. Not modal;
// its lines are filled only when it loads.

#include "analyses/rating.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QListWidget;
class QPushButton;

class frmRating : public QDialog {
    Q_OBJECT
public:
    explicit frmRating(QWidget *parent = nullptr);

    QGroupBox *fraRating;
    QListWidget *lstRating;
    QPushButton *btnOK;      // "Start"
    QPushButton *btnCancel;  // "Done"
    QPushButton *btnHelp;
    QPushButton *btnToggle;
    QPushButton *btnReverse;
    QPushButton *btnSetAll;  // "&All Nay" / "&All Yea"

    // Compact layout on a small screen, centring, then the lines from the queue.
    void Form_Load();
    const std::vector<ratings::Line> &lines() const { return m_lines; }

public slots:
    void btnOK_Click();
    void btnCancel_Click();
    void btnHelp_Click();
    void btnToggle_Click();
    void btnReverse_Click();
    void btnSetAll_Click();
    void lstRating_DblClick();

protected:
    void closeEvent(QCloseEvent *event) override; // the title bar's close acts as Done
    void reject() override; // Esc presses no button here

private:
    void FillRatingList();
    void LayoutSmallScreen();
    void writeLine(int i);

    std::vector<ratings::Line> m_lines;
    bool m_isHouse = true;
    std::vector<int> m_congresses;
};
