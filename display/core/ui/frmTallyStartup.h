#pragma once
// The main window and start object: creating it runs the whole start-up (startup.h) and then it
// serves as the launch pad for the search, the preferences, the bookmark editor, help and the
// About box. Closing it ends the program, after ConfirmQuit.
//
//     frmTallyStartup *main = Form<frmTallyStartup>(); // start-up runs here
//     if (!main->startupSucceeded()) return 1;         // the message was shown

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QMenu;

class frmTallyStartup : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTallyStartup(QWidget *parent = nullptr);

    // False when the preference file is missing or damaged: the program must end.
    bool startupSucceeded() const { return m_startupOk; }

    QLabel *pnlTallyTitle;
    QLabel *SSPanel1;
    QFrame *SSPanel3;
    QLabel *imgFlag;

    QMenu *mnuFile;
    QAction *mnuSearch;
    QAction *s1;
    QAction *mnuEditPrefs;
    QAction *mnuEditBookmarks;
    QAction *mnuFileSep;
    QAction *mnuUpdate;
    QAction *s4;
    QAction *mnuNewData;
    QAction *s5;
    QAction *mnuExit;
    QMenu *mnuHelp;
    QAction *mnuTallyHelp;
    QAction *s2;
    QAction *mnuTallyscopeWeb;
    QAction *mnuBrackenfordWeb;
    QAction *mnuEmailTallyscopeList;
    QAction *s3;
    QAction *mnuAbout;
    QMenu *mnuDevelopment;
    QAction *mnuListTokens;
    QAction *mnuMatches;
    QAction *mnuSenMatches;
    QAction *mnuPartyTest;
    QAction *mnuTokenTest;
    QAction *mnuCode;

public slots:
    void mnuSearch_Click();
    void mnuEditPrefs_Click();
    void mnuEditBookmarks_Click();
    void mnuUpdate_Click();
    void mnuNewData_Click();
    void mnuExit_Click();
    void mnuTallyHelp_Click();
    void mnuTallyscopeWeb_Click();
    void mnuBrackenfordWeb_Click();
    void mnuEmailTallyscopeList_Click();
    void mnuAbout_Click();
    void mnuListTokens_Click();
    void mnuMatches_Click();
    void mnuSenMatches_Click();
    void mnuPartyTest_Click();
    void mnuTokenTest_Click();
    void mnuCode_Click();
    void imgFlag_DblClick();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void closeEvent(QCloseEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildMenus();
    void Form_Load();
    void openAddress(const QString &address);
    void runTallyCheck(bool isHouse);
    bool m_startupOk = true;
};

// Paints the window's background: 256 bands from pure blue at the top to black at the bottom.
// Call it from the window's paint event.
void PaintGradient(QWidget *window);
