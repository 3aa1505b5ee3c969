#pragma once
// "Roll Call Information" of the maps: the roll call's counts (set by the caller in lblYea,
// lblNay and lblInfo), the legislators the map did not show, the five fixed texts and the long
// description of its description entry. Save writes the report file, Print prints it.
//
//     frmInfo *info = Form<frmInfo>();
//     info->lblYea->setText("218"); info->lblNay->setText("201"); info->lblInfo->setText(...);
//     info->ShowRollCallInfo(notShownNames, gCongress); // fills the rest and shows it

#include "browse/inforeport.h"
#include "browse/ui/rollcalldetails.h"

#include <QByteArray>
#include <QMainWindow>

#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QPrinter;
class QToolBar;

class frmInfo : public QMainWindow, public RollCallDetailsFrame {
    Q_OBJECT
public:
    explicit frmInfo(QWidget *parent = nullptr);

    QToolBar *Toolbar; // buttons keyed "Save", "Print", "Help", "Done" (their objectName)
    QGroupBox *fraInfo;
    QLabel *Label1;
    QLabel *lblYea;
    QLabel *Label2;
    QLabel *lblNay;
    QLabel *lblInfoTags;
    QLabel *lblInfo;
    QGroupBox *fraNotShown;
    QLabel *lblCol1;
    QLabel *lblCol2;
    // fraDetails and its controls: RollCallDetailsFrame.

    // notShownNames: the 12-character names (as stored) of the legislators the map did not draw.
    // Reads the description entry of roll call gSelRollCalls(gCurSel) of `congress` in the chamber
    // of gIsHouse. On a failure shows "An error (...) has occurred while loading roll call
    // information." and leaves the window hidden; returns whether it was shown.
    bool ShowRollCallInfo(const std::vector<QByteArray> &notShownNames, int congress);
    void PrintInfo();
    // The printout on a printer set up by the caller (the print dialog's or a PDF file).
    bool printOn(QPrinter &printer);
    // The report as its file holds it.
    QByteArray reportBytes() const;

public slots:
    void Toolbar_ButtonClick(const QString &key);

private:
    void SaveInfo();

    // The texts as read, which the report writes back byte for byte.
    QByteArray m_fields[5];
    QByteArray m_details;
    QByteArray m_column1;
    QByteArray m_column2;
    // The report of the roll call shown, taken when it was shown: the map may have moved on, or the
    // list window to another Congress, before the report is saved or printed.
    InfoReport m_report;
    bool m_hasReport = false;
};

// The geographic map's and the ideological map's Info command end here: fills and shows frmInfo.
bool ShowRollCallInfo(const std::vector<QByteArray> &notShownNames, int congress);
