#pragma once
// The list window's keyword filter: every listed row is tested again, with the keyword test of
// the search, against its roll call's record and description entry; the rows that pass move to the
// front of the table in their listed order, taken afresh from the record (description without
// trailing blanks, date, tallies) with their number and Congress kept.
//
//     filter::Outcome kept = filter::Run(rows, gIsHouse, gUseNewData, query, progress);
//     filter::Commit(kept); // table, count, gCongress; queued roll calls keep their rows
//
// The outcome is built apart from the table; a bad file (DataError) leaves everything as it was.

#include "globals.h"
#include "keywordtest.h"
#include "progress.h"

#include <vector>

namespace filter {

struct Outcome {
    std::vector<RollCallRow> rows; // the kept rows, new rows 1..n
    std::vector<int> sourceRows;   // for each kept row, its row before the filter
    int congress = 0;              // Congress of the last row tested (0: nothing tested)
};

// rows: the table rows 1..n as listed. Progress every 50 rows (percent and the row as figure).
Outcome Run(const std::vector<RollCallRow> &rows, bool isHouse, bool useNewData, const KeywordQuery &query,
            Progress &progress);
// The listed rows of the shared table, 1..gRollCallTableCount.
std::vector<RollCallRow> ListedRows();

// Writes the kept rows as rows 1..n and sets the count and gCongress (when a row was tested).
// A queued roll call whose row was kept points at its new row; one whose row was filtered away
// keeps its own row, moved behind the listed rows (up to gQueuedRowsEnd), so the queue still
// names what the user queued and the maps can show it.
void Commit(const Outcome &outcome);

} // namespace filter
