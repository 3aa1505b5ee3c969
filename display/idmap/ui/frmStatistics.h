#pragma once
// "Roll Call Statistics": the ten vote codes and the party breakdown of the roll call current
// when the window opened (it counts once, while it loads), with its report file and printout.
// A count that fails shows its message and no window.

#include "statistics.h"
#include "textformat.h"

#include <QMainWindow>

class QFrame;
class QGroupBox;
class QLabel;
class QPagedPaintDevice;
class QToolBar;

class frmStatistics : public QMainWindow {
    Q_OBJECT
public:
    explicit frmStatistics(QWidget *parent = nullptr);

    QGroupBox *Frame2;
    QFrame *pnlStats;
    QLabel *lblRollCallCaptions;
    QLabel *pnlBreakdown;
    QGroupBox *Frame1;
    QFrame *Panel3D1;
    QLabel *lblNum, *lblParty, *lblYea, *lblNay;
    QLabel *pnlNum, *pnlParty, *pnlYea, *pnlNay;
    QToolBar *Toolbar; // "Save", "Print", "Help", "Done"

    // Counts the current roll call and shows the window; false (window closed, message shown)
    // when the data cannot be read.
    bool Form_Load();
    void CalcStatistics();
    void SaveStatistics();
    void PrintStatistics();
    // The report written to a file chosen already; true when it was written.
    bool SaveTo(const QString &fileName);
    // The printout on a device set up by the caller.
    bool PrintOn(QPagedPaintDevice &device);
    const idmap::RollCallStatistics &statistics() const { return m_stats; }
    QByteArray reportBytes() const;
    // The window counts this roll call.
    bool describes(int congress, int rollCall) const { return congress == m_congress && rollCall == m_rollCall; }

    // Counts again when the map shows another roll call than the one counted (the maps close
    // the window when they move; this covers a map that reloads it without closing).
    void refresh();

    // The maps' Statistics command: a fresh window for the roll call shown now.
    static bool Open();

public slots:
    void Toolbar_ButtonClick(const QString &key);

private:
    idmap::RollCallStatistics m_stats;
    // The date, description and Congress lines of the roll call counted, taken with the count:
    // the modeless list window may since have queued another roll call at its position.
    text::HeaderLines m_header;
    int m_rollCall = 0;
    int m_congress = 0;
    bool m_isHouse = true;
};
