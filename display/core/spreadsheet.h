#pragma once
// ExportRollCall: the legislators of a Congress and their votes as a comma-separated ".prn"
// file for spreadsheet programs. The maps export the roll call being shown (allQueued false);
// the list window every queued roll call side by side (allQueued true):
//
//     WaitProgress wait;
//     try {
//         ExportRollCall(name, gCongress, gLegislatorCount, true, wait);
//         HideWait();
//         ShowSavedMessage(name);
//     } catch (const DataError &e) {
//         HideWait();
//         ShowError(ErrorWhile(e.message(), QStringLiteral("saving")));
//     }
//
// (core/ui/outputcommands.h does exactly this.) Every exported roll call must belong to the
// Congress exported: its legislators are the lines of the file and its vote matrix holds the
// votes. A queue that holds roll calls of another Congress is refused, before any file is
// written, with a message naming the first few of them and counting the rest. The file is
// written whole or not at all.
//
// The list window exports its queue from the queue's own Congress, whatever Congress was
// searched or shown last (ExportQueue): the Congress of its rows, with that Congress's sizes.

#include "progress.h"
#include "records.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace spreadsheet {
// The exported queue positions: 1..gSelCount when allQueued, else gCurSel alone.
std::vector<int> exportedPositions(bool allQueued);
// The column-title line: "H#","ID1","ID2","SC","CD","STATE","PARTY","NAME","XCOORD","YCOORD","RC#","VOTE".
QByteArray columnTitles();
// Pieces 1 to 10 of a legislator's line, up to and including the blank after the last comma.
QByteArray legislatorFields(int congress, const LegislatorRec &legislator, const QByteArray &stateName);
// The whole file; throws DataError (an empty queue, a roll call of another Congress, a missing
// or short data file). The vote matrix's row length is gRollCallCount, or rollCallCount when given.
QByteArray buildExport(int congress, int legislatorCount, bool allQueued, Progress &progress);
QByteArray buildExport(int congress, int legislatorCount, int rollCallCount, bool allQueued, Progress &progress);

// The one Congress of every queued roll call (column 6 of its row) with its legislator and
// roll-call counts from "houses.dat" / "senates.dat". DataError when the queue is empty or mixes
// Congresses (the refusal of buildExport, taking the first queued roll call's Congress).
struct QueueCongress {
    int congress = 0;
    int legislators = 0;
    int rollCalls = 0;
};
QueueCongress queuedCongress();
// At most this many roll calls of another Congress are named in a refusal; the rest are counted.
constexpr int kNamedOthers = 3;
} // namespace spreadsheet

// Writes the file (replacing it); throws DataError naming what failed. After a return the
// caller hides the wait window and shows the saved message.
void ExportRollCall(const QString &fileName, int congress, int legislatorCount, bool allQueued, Progress &progress);
// Every queued roll call, exported from the files of the queue's Congress (queuedCongress()).
void ExportQueue(const QString &fileName, Progress &progress);
