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
// votes. A queue that holds roll calls of another Congress is refused with a message naming
// them, before any file is written. The file is written whole or not at all.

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
// or short data file).
QByteArray buildExport(int congress, int legislatorCount, bool allQueued, Progress &progress);
} // namespace spreadsheet

// Writes the file (replacing it); throws DataError naming what failed. After a return the
// caller hides the wait window and shows the saved message.
void ExportRollCall(const QString &fileName, int congress, int legislatorCount, bool allQueued, Progress &progress);
