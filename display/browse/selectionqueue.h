#pragma once
// The selection queue of the list window: the ordered roll calls the user wants to see, rate,
// track or export. Position k (from 1) is line k-1 of the window's lstSelected, gSelRowIndex(k)
// (its row of gRollCallTable) and gSelRollCalls(k) (its roll-call number); gSelCount is the
// queue's length. This model keeps the four in step and the enabled state of the controls that
// depend on the queue; the window mirrors both.
//
//     SelectionQueue q;                  // a new list window: empty queue
//     q.add(lineOf(row), row); q.afterAdd();
//     q.remove(2);                       // position 2; later positions move up
//
// The queue holds at most limits::kQueue positions: add() refuses beyond that.

#include <QString>

#include <functional>
#include <vector>

// Enabled state of the queue-dependent controls of the list window.
struct QueueControls {
    bool trackRating = false;    // btnTrack, btnRating
    bool removeClear = false;    // btnRemove, btnClear
    bool spreadsheet = false;    // btnSpreadsheet, mnuSpreadsheet
    bool crossTabButton = false; // btnCrossTab
    bool crossTabMenu = true;    // mnuCrossTab: enabled when the window loads, whatever the queue
    bool operator==(const QueueControls &o) const {
        return trackRating == o.trackRating && removeClear == o.removeClear && spreadsheet == o.spreadsheet &&
               crossTabButton == o.crossTabButton && crossTabMenu == o.crossTabMenu;
    }
};

// The rows of gRollCallTable a queue position may name: the listed rows 1..gRollCallTableCount
// and, behind them up to this row, the queued rows the keyword filter dropped from the list (kept
// so that they can still be shown). A search or bookmark load sets it to its row count.
extern int16_t gQueuedRowsEnd;

// The row of gRollCallTable behind queue position p (1..gSelCount), or 0 when p is no position of
// the queue or names no row in use (above). What every reader of the queue takes a queued row to be.
int QueuedRow(int position);

class SelectionQueue {
public:
    SelectionQueue(); // empty; sets gSelCount to 0

    int count() const { return static_cast<int>(m_lines.size()); }
    const QString &line(int position) const { return m_lines[static_cast<size_t>(position - 1)]; }
    const std::vector<QString> &lines() const { return m_lines; }
    const QueueControls &controls() const { return m_controls; }
    bool full() const;

    // Appends one entry for table row `row`; false (nothing appended) when the queue is full.
    bool add(const QString &line, int row);
    // The enabling after Add, double click and Space.
    void afterAdd();
    // Replaces the queue by every listed row 1..rowCount, with the lines lineOf(row).
    void selectAll(int rowCount, const std::function<QString(int)> &lineOf);
    // Removes position p (from 1; 0 or out of range removes nothing); then the enabling of Remove.
    void remove(int position);
    void clear();

    // "The selection queue is full: it holds at most 20000 roll calls."
    static QString fullMessage();

private:
    void setEntry(int position, int row);
    std::vector<QString> m_lines;
    QueueControls m_controls;
};
