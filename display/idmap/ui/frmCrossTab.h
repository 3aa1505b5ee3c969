#pragma once
// "View Cross Tab": the parties of the current Congress; choosing one shows the 2 x 2 table of
// its legislators' votes on the two cross-tabulated roll calls, Yule's Q and chi-square. The
// counts come from the last drawing of either map; refresh() rebuilds the window after the map
// has shown another roll call.

#include "crosstab.h"

#include <QMainWindow>

#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmCrossTab : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrossTab(QWidget *parent = nullptr);

    QGroupBox *Frame2;
    QListWidget *lstParty;
    QGroupBox *Frame1;
    QFrame *pnlCrossTab;
    QLabel *lblStats;
    QFrame *Panel3D2;
    QLabel *pnlYea1, *pnlNay1, *pnlYea2, *pnlNay2;
    QPushButton *btnOK;
    QPushButton *btnHelp;

    void Form_Load();
    // The party list of the Congress now current, the chosen party kept when it is still listed
    // and its figures recomputed.
    void refresh();
    const std::vector<idmap::ListedParty> &listed() const { return m_listed; }

public slots:
    void lstParty_Click();
    void btnOK_Click();
    void btnHelp_Click();

private:
    void LoadParties();
    std::vector<idmap::ListedParty> m_listed;
    int m_congress = 0;
    // Legislators of the drawing the window counts (rows of gCrossTabByLegislator): a search or
    // another window may have moved gLegislatorCount since, and rows past the drawing's count
    // still hold an earlier drawing's legislators.
    int m_legislatorCount = 0;
};
