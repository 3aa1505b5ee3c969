#pragma once
// Tracking of chosen legislators: how each voted on the queued roll calls of his own Congress.
// The tracking window keeps what the list window's Track filled it with (the chamber, the
// chosen Congresses and, per line, the legislator's Congress and record number), so a later
// search changes nothing of what its lines mean.
//
//     tracker::Sheet sheet = ...;                    // from Track
//     tracker::Run run = tracker::Track(sheet, {0, 5}, tracker::queueFromTable(), gIsHouse, false);
//     // run.lines: vote text, tab, Yea "-" Nay, tab, description; blocks divided by " "
//
// A run reads only: it sets none of the shared Congress values, and a failing run yields nothing.

#include <QByteArray>

#include <vector>

namespace tracker {

// A line of the tracking window's list and the legislator it names.
struct Legislator {
    QByteArray line; // trimmed name padded to 14, tab, postal abbreviation, tab, party name
    int congress = 0;
    int record = 0; // record number in the Congress's legislator file, from 1
};

// What one Track filled the tracking window with.
struct Sheet {
    bool isHouse = true;
    std::vector<int> congresses; // chosen for the search, in the order chosen
    std::vector<Legislator> legislators;
};

// A queued roll call as the run lists it.
struct QueuedRollCall {
    int congress = 0;
    int rollCall = 0;
    int yea = 0, nay = 0;
    QByteArray description;
};
// Queue positions 1..gSelCount with their rows of gRollCallTable.
std::vector<QueuedRollCall> queueFromTable();

// The separator line between two legislators' blocks (and between two runs' lines).
extern const char kSeparator[]; // " "

struct Run {
    bool isHouse = true;
    std::vector<int> congresses;          // of the Track that filled the window
    std::vector<QByteArray> chosenLines;  // the chosen lines of the tracking window, in order
    std::vector<QByteArray> lines;        // the run's own result lines (no leading separator)
    long long yea = 0, nay = 0, notAvailable = 0;
};

// "12\r3\r0": the Yea, Nay and not-available counts.
QByteArray numsCaption(const Run &run);

// Tracks the chosen lines (indexes into sheet.legislators, ascending) over the queue, whose
// chamber is queueIsHouse (a queue of the other chamber has no roll call of theirs). Each
// legislator's block ends with the separator; the run's last separator is removed. Throws
// DataError naming the file for a missing or short vote matrix or sizes file, a record number
// or a roll call beyond its Congress's counts.
Run Track(const Sheet &sheet, const std::vector<int> &chosen, const std::vector<QueuedRollCall> &queue,
          bool queueIsHouse);

// The lines a run adds to a results list that already holds `existing` lines: a run below
// earlier lines starts with a separator; a run with no lines adds nothing.
std::vector<QByteArray> linesToAppend(const Run &run, long long existing);

} // namespace tracker
