#pragma once
// "Legislator Track Results": the vote lines of every tracking run made while it is open (a
// later run's lines below, after a separator), the latest run's counts, and the report file and
// printout, built from the runs as they were made. Printing works on a copy, and the window
// neither closes nor takes a run until the printout ends.

#include "analyses/trackingrun.h"

#include <QDialog>
#include <QRect>

#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class ResultList;

class frmTrackRes : public QDialog {
    Q_OBJECT
public:
    explicit frmTrackRes(QWidget *parent = nullptr);

    QGroupBox *fraTrackRes;
    ResultList *lstTrackRes;
    QPushButton *btnDone;
    QPushButton *btnSave;
    QPushButton *btnPrint;
    QPushButton *btnHelp;
    QFrame *pnlNums;
    QLabel *Label1;
    QLabel *lblNums; // Yea, Nay and not-available counts (blue)

    // Compact layout on a small screen, centring, show, the list's focus.
    void Form_Load();
    void addRun(tracker::Run run);
    const std::vector<tracker::Run> &runs() const { return m_runs; }
    bool isPrinting() const { return m_printing; }

    bool SaveTo(const QString &fileName);
    bool PrintOn(QPagedPaintDevice &device);

public slots:
    void btnDone_Click();
    void btnSave_Click();
    void btnPrint_Click();
    void btnHelp_Click();

protected:
    void reject() override; // Esc presses Done
    void closeEvent(QCloseEvent *event) override;

private:
    void LayoutSmallScreen();
    void FitNums();
    QRect m_numsPanel; // pnlNums in the window's layout, before counts widened it
    std::vector<tracker::Run> m_runs;
    bool m_printing = false;
};
