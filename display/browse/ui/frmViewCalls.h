#pragma once
// "View Matching Roll Calls": the found roll calls (lstRollCalls, line k = row k+1 of
// gRollCallTable), the selection queue (lstSelected, kept in step with gSelRollCalls, gSelRowIndex
// and gSelCount), the current-roll-call labels and the commands on the queue. The maps read
// lstSelected and the checked state of mnuUS, mnuIdeological and mnuDouble when they load, and
// uncheck mnuCrossTab when they close. Each search builds this window afresh.

#include "browse/selectionqueue.h"

#include <QMainWindow>

class QAction;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

class frmViewCalls : public QMainWindow {
    Q_OBJECT
public:
    explicit frmViewCalls(QWidget *parent = nullptr);

    QGroupBox *fraRollCalls;
    QListWidget *lstRollCalls;
    QFrame *pnlSelected;
    QLabel *lblRollCall;
    QLabel *lblDate;
    QGroupBox *fraListSelected;
    QListWidget *lstSelected;
    QFrame *pnlNums;
    QFrame *pnlMatches;
    QFrame *pnlTotalSelected;
    QLabel *lblCapMatches;
    QLabel *lblMatches;
    QLabel *lblTotal;
    QLabel *lblTotalSel;
    QPushButton *btnStart;
    QPushButton *btnCancel;
    QPushButton *btnMap;
    QPushButton *btnAmount;
    QPushButton *btnKeyword;
    QPushButton *btnImport;
    QPushButton *btnHelp;
    QLineEdit *mtxQuick;
    QPushButton *btnAdd;
    QPushButton *btnRemove;
    QPushButton *btnAll;
    QPushButton *btnClear;
    QPushButton *btnRating;
    QPushButton *btnTrack;
    QPushButton *btnCrossTab;
    QPushButton *btnSpreadsheet;
    QPushButton *btnBookmark;

    QMenu *mnuOptions;
    QAction *mnuRating;
    QAction *mnuTrack;
    QAction *mnuSpreadsheet;
    QAction *mnuCrossTab;
    QAction *mnuText;
    QAction *mnuPicture;
    QAction *mnuAudio;
    QAction *mnuImport;
    QAction *mnuEditBookmarks;
    QAction *mnuExit;
    QMenu *mnuView;
    QAction *mnuIdeological;
    QAction *mnuUS;
    QAction *mnuSingle;
    QAction *mnuDouble;
    QMenu *mnuHelp;
    QAction *mnuExplain;

    // The queue behind lstSelected.
    const SelectionQueue &queue() const { return m_queue; }

    void DisableUSMap();
    void EnableButtons();

public slots:
    void btnStart_Click();
    void btnCancel_Click();
    void btnCrossTab_Click();
    void mnuCrossTab_Click();
    void btnMap_Click();
    void mnuIdeological_Click();
    void mnuUS_Click();
    void btnAmount_Click();
    void mnuSingle_Click();
    void mnuDouble_Click();
    void btnTrack_Click();
    void btnRating_Click();
    void btnImport_Click();
    void mnuSpreadsheet_Click();
    void mnuText_Click();
    void mnuAudio_Click();
    void mnuPicture_Click();
    void mnuEditBookmarks_Click();
    void btnBookmark_Click();
    void btnKeyword_Click();
    void btnHelp_Click();
    void mnuExit_Click();
    // The queue (the list and its keys).
    void btnAdd_Click();
    void btnAll_Click();
    void btnRemove_Click();
    void btnClear_Click();
    void lstRollCalls_Click();
    void lstRollCalls_DblClick();
    void lstRollCalls_KeyPress(int key);
    void lstSelected_KeyDown(int key);
    void mtxQuick_KeyPress(int key);
    // A right click on the list opens the quick information of the current line.
    void lstRollCalls_MouseDown(Qt::MouseButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Enter presses the focused button, else Start (the default button); Esc presses Done.
    void keyPressEvent(QKeyEvent *event) override;
    // Waits while the keyword filter runs; once closed, no queue stands.
    void closeEvent(QCloseEvent *event) override;

private:
    void LayoutSmallScreen();
    void ShowCurrentRollCall();
    void FillRollCallList();
    void applyQueueControls();
    void syncSelectedList();
    void addCurrentLine();
    void setViewChoice(bool ideological);
    void setMapCount(bool single);
    void testAttachments();

    SelectionQueue m_queue;
    bool m_filtering = false;
    // The Congress this list was searched in, whose attachments its menus open (the maps and
    // Track change gCongress meanwhile).
    int m_congress = 0;
    bool m_isHouse = true;
};
