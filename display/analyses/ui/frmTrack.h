#pragma once
// "Legislator Tracking": every legislator of the Congresses of the last Track, to choose from;
// Start or a double-click lists how the chosen ones voted on the queued roll calls of their own
// Congress in the tracking results window. The window keeps what Track filled it with (chamber,
// Congresses, each line's Congress and record number). Not modal.

#include "analyses/trackingrun.h"

#include <QDialog>

class QGroupBox;
class QListWidget;
class QPushButton;

class frmTrack : public QDialog {
    Q_OBJECT
public:
    explicit frmTrack(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QListWidget *lstTrack;
    QPushButton *btnStart;
    QPushButton *btnCancel; // "Done"
    QPushButton *btnHelp;

    // Centres, shows and gives the list the focus.
    void Form_Load();
    // The list anew from a Track.
    void fill(tracker::Sheet sheet);
    const tracker::Sheet &sheet() const { return m_sheet; }
    // The chosen lines' indexes, ascending.
    std::vector<int> chosen() const;

public slots:
    void btnStart_Click();
    void btnCancel_Click();
    void btnHelp_Click();
    void lstTrack_DblClick();

protected:
    void closeEvent(QCloseEvent *event) override; // the title bar's close acts as Done
    void reject() override; // Esc presses Done

private:
    void TrackLegislators();
    tracker::Sheet m_sheet;
};
