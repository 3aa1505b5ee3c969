#pragma once
// The search dialog "Tallyscope Search Type": chamber, Congresses and the way of finding roll
// calls (all, issue, Clausen or Peltzman codes, keywords, a bookmark file). Start runs the search
// and shows the list window; the dialog stays open beside it.

#include "browse/keywordtest.h"
#include "browse/rollcallsearch.h"

#include <QDialog>

class QGroupBox;
class QRadioButton;
class QListWidget;
class QLabel;
class QPushButton;

class frmSelectSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectSearch(QWidget *parent = nullptr);

    QGroupBox *fraCongressType;
    QRadioButton *optHouse;
    QRadioButton *optSenate;
    QGroupBox *fraCodeType;
    QRadioButton *optNone;
    QRadioButton *optIssue;
    QRadioButton *optClausen;
    QRadioButton *optPeltzman;
    QRadioButton *optKeyword;
    QRadioButton *optBookmark;
    QGroupBox *fraHouse;
    QListWidget *lstHouse;
    QGroupBox *fraSenate;
    QListWidget *lstSenate;
    QLabel *lblCongress;
    QLabel *lblNum;
    QPushButton *btnStart;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

    static QString FigureAppend(int n, int lastDigit);
    // Loads a bookmark file chosen in the open dialog as the search result (the bookmark way).
    // True when rows were loaded; they are then in gRollCallTable.
    bool InputSelectCalls();
    // A search is running (its keyword test lets events through): Start and closing wait.
    bool isSearching() const { return m_searching; }
    // The chamber the dialog shows (gIsHouse follows it once a search succeeds).
    bool chamberIsHouse() const { return m_isHouse; }

public slots:
    void optHouse_Click();
    void optSenate_Click();
    void optNone_Click();
    void optIssue_Click();
    void optClausen_Click();
    void optPeltzman_Click();
    void optKeyword_Click();
    void optBookmark_Click();
    void lstHouse_DblClick();
    void lstSenate_DblClick();
    void btnStart_Click();
    void btnCancel_Click();
    void btnHelp_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void FillHouseList();
    void FillSenateList();
    void enableLists(bool house, bool senate);
    void showChamberList();
    void useBothLists(); // a way that searches the Congresses chosen in either list

    // The three steps of Start. The way chosen by the options (and the subject-scheme flags);
    // then its dialog: the subjects of a code scheme, or the keywords (false when the code file
    // cannot be read; a cancelled dialog leaves gCancelRequested for Start); then the search or
    // bookmark load, its commit and the list window, or the failure message.
    search::Request chooseWay();
    bool askCriteria(search::Request &request);
    bool collectCongresses(search::Request &request, QString *summary);
    void searchAndShow(const search::Request &request, const QString &summary);

    bool m_isHouse = false;
    bool m_searching = false;
    bool m_closeAfterSearch = false;
    bool m_loadReported = false; // the bookmark load has shown its own error
    // Parameters of the last keyword search, kept while the dialog exists.
    KeywordQuery m_keywords;
};
