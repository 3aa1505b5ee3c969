#pragma once
// "Find Legislator": picks a legislator of the roll call shown and locates him: circled on the
// ideological map, blinking on the self-drawn geographic map, flashed by the GIS map. The list
// follows the map that is being searched and is rebuilt whenever that map draws another roll
// call; a blink stops when its map goes away.

#include "blink.h"
#include "plot.h"

#include <QDialog>

#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QListWidget *lstFind;
    QFrame *pnlSelected;
    QLabel *Label2;
    QLabel *lblLegis;
    QPushButton *btnStart;
    QPushButton *btnDone;
    QPushButton *btnHelp;
    QLabel *lblFirst;
    QTimer *tmrFind;

    // true: the geographic map is drawn by the GIS map control.
    void PassVar(bool mode);
    bool mode() const { return m_mode; }
    void Form_Load();
    // Lists the legislators of the map's current drawing again.
    void rebuildList();
    const idmap::BlinkState &blink() const { return m_blink; }

public slots:
    void lstFind_Click();
    void lstFind_DblClick();
    void btnStart_Click();
    void btnDone_Click();
    void btnHelp_Click();
    void tmrFind_Timer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FindOnIdMap();
    void FindOnUSMap();
    void FlashShape(const idmap::BlinkState::Fill &fill);
    void DrawCityMarks(int colourNumber);
    void stopBlink(bool restore);

    bool m_mode = false;
    bool m_listIsGis = false;
    // The rows of the drawing the list names (not the GIS map's), in its own copy: the shared
    // table holds whatever map drew last, and the other map may draw another roll call (or
    // Congress) while this list is open.
    std::vector<idmap::PlotRow> m_rows;
    // The Congress and chamber of the drawing the list names: Start reads their legislator
    // file even after a search has moved gCongress and gIsHouse to another Congress.
    int m_congress = 0;
    bool m_isHouse = true;
    idmap::BlinkState m_blink;
};
