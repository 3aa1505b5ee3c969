/*
 * Keeps the list window's lines in step with the shared queue arrays and works out which controls
 * are enabled. Each change updates the lines first and then takes gSelCount from their number, so
 * the line list sets the length. QueuedRow is the checked way to read a position back as a table
 * row.
 */
#include "selectionqueue.h"

#include "globals.h"

int16_t gQueuedRowsEnd = 0;

int QueuedRow(int p) {
    if (p < 1 || p > gSelCount || !gSelRowIndex.inRange(p))
        return 0;
    const int row = gSelRowIndex[p];
    // The larger of the two ends is used because queued rows dropped by the filter stand behind
    // the listed ones.
    if (row < 1 || row > qMax(gRollCallTableCount, gQueuedRowsEnd) || !gRollCallTable.inRange(row))
        return 0;
    return row;
}

SelectionQueue::SelectionQueue() { gSelCount = 0; }

bool SelectionQueue::full() const { return count() >= limits::kQueue; }

QString SelectionQueue::fullMessage() {
    return QStringLiteral("The selection queue is full: it holds at most %1 roll calls.").arg(limits::kQueue);
}

void SelectionQueue::setEntry(int position, int row) {
    gSelRowIndex[position] = static_cast<int16_t>(row);
    gSelRollCalls[position] = gRollCallTable[row].rollCall;
}

bool SelectionQueue::add(const QString &line, int row) {
    if (full())
        return false;
    m_lines.push_back(line);
    // The line has already been appended, so count() is now the position of the new entry.
    setEntry(count(), row);
    gSelCount = static_cast<int16_t>(count());
    return true;
}

void SelectionQueue::afterAdd() {
    const int n = count();
    if (n >= 1) {
        m_controls.trackRating = true;
        m_controls.removeClear = true;
        m_controls.spreadsheet = true;
    }
    // Cross-tabulation takes exactly two roll calls, so adding a third switches it off again.
    m_controls.crossTabButton = m_controls.crossTabMenu = (n == 2);
}

void SelectionQueue::selectAll(int rowCount, const std::function<QString(int)> &lineOf) {
    m_lines.clear();
    const int n = qMin(rowCount, limits::kQueue);
    m_lines.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        m_lines.push_back(lineOf(i));
        setEntry(i, i);
    }
    gSelCount = static_cast<int16_t>(count());
    m_controls.trackRating = m_controls.removeClear = m_controls.spreadsheet = true;
    m_controls.crossTabButton = m_controls.crossTabMenu = (n == 2);
}

// Removing position 2 of 3 copies entry 3 into slot 2, erases the line at index 1 and sets the
// count to 2, which enables cross-tabulation. The old last slot keeps its value but lies beyond
// gSelCount.
void SelectionQueue::remove(int p) {
    const int n = count();
    if (p >= 1 && p <= n) {
        for (int k = p; k <= n - 1; ++k) {
            gSelRowIndex[k] = gSelRowIndex[k + 1];
            gSelRollCalls[k] = gSelRollCalls[k + 1];
        }
        m_lines.erase(m_lines.begin() + (p - 1));
        gSelCount = static_cast<int16_t>(count());
    }
    if (count() == 0)
        m_controls.trackRating = false;
    m_controls.crossTabButton = m_controls.crossTabMenu = (count() == 2);
}

void SelectionQueue::clear() {
    m_lines.clear();
    gSelCount = 0;
    m_controls.trackRating = m_controls.removeClear = m_controls.spreadsheet = false;
    m_controls.crossTabButton = m_controls.crossTabMenu = false;
}
