#pragma once
// "Rating Results": one line per rated legislator of every run made while it is open, the
// latest run's highest, lowest and average rating, and the report file and printout. The
// report is built from the runs as they were made (their own lines and settings), whatever
// the rating window shows since. Printing works on a copy, and the window neither closes nor
// takes a run until the printout ends.

#include "analyses/rating.h"

#include <QDialog>
#include <QRect>

#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class ResultList;

class frmResults : public QDialog {
    Q_OBJECT
public:
    explicit frmResults(QWidget *parent = nullptr);

    QGroupBox *fraResults;
    ResultList *lstResults;
    QGroupBox *fraInfo;
    QFrame *pnlInfo;
    QLabel *Label1;
    QLabel *lblInfo;  // highest name, lowest name, average (blue)
    QLabel *lblNums1; // count at the highest, at the lowest (red)
    QLabel *lblNums2; // highest, lowest (green)
    QPushButton *btnOK; // "Done"
    QPushButton *btnSave;
    QPushButton *btnPrint;
    QPushButton *btnHelp;

    // Centres, shows and gives the list the focus.
    void Form_Load();
    // A run's lines below the earlier ones; the labels show this run's figures.
    void addRun(ratings::Run run);
    const std::vector<ratings::Run> &runs() const { return m_runs; }
    bool isPrinting() const { return m_printing; }

    // The report written to a file chosen already; true when written.
    bool SaveTo(const QString &fileName);
    // The printout on a device set up by the caller; true when printed.
    bool PrintOn(QPagedPaintDevice &device);

public slots:
    void btnOK_Click();
    void btnSave_Click();
    void btnPrint_Click();
    void btnHelp_Click();

protected:
    void reject() override; // Esc presses Done
    void closeEvent(QCloseEvent *event) override;

private:
    std::vector<ratings::Run> m_runs;
    bool m_printing = false;
    QRect m_infoFrame, m_infoPanel; // fraInfo and pnlInfo as laid out, before wide figures widened them
};
