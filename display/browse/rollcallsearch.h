#pragma once
// The roll-call search: every roll call of each chosen Congress, in Congress order then roll-call
// order, kept when it passes the test of the chosen way (all, a subject-code scheme, keywords).
//
//     search::Request req;
//     req.way = search::Way::Issue; req.isHouse = true; req.congresses = {102, 103};
//     req.subjectCodes = {12, 40};
//     search::Result found = search::Run(req, progress);   // throws DataError on a bad file
//     if (!found.rows.empty()) search::Commit(req, found); // replaces the table all at once
//
// The search builds its rows apart from the shared table, so a bad file (named in the DataError)
// or a search that finds nothing leaves the table, the queue and the current Congress untouched.

#include "globals.h"
#include "keywordtest.h"
#include "progress.h"
#include "records.h"

#include <QString>

#include <vector>

namespace search {

// Bookmark: the roll calls of a bookmark file (loaded by the search dialog, committed as a search).
enum class Way { All, Issue, Clausen, Peltzman, Keyword, Bookmark };

struct Request {
    Way way = Way::All;
    bool isHouse = true;
    bool useNewData = true;
    std::vector<int> congresses;       // in list order
    std::vector<int16_t> subjectCodes; // the chosen subjects of a code scheme
    KeywordQuery keywords;
};

struct Result {
    std::vector<RollCallRow> rows;
    bool full = false; // more matches than the table holds: the search stopped at its limit
    // The last Congress searched (the shared "current Congress" after a search).
    int congress = 0;
    int legislatorCount = 0;
    int rollCallCount = 0;
};

// Progress: the figure shows each Congress as it starts, the percent moves every 20 roll calls and
// reaches 100 at the end of each Congress; a keyword search yields once per roll call.
Result Run(const Request &request, Progress &progress);

// The code test of one roll call; `newer` is the record as stored when the data set is of the
// newer generation (its second issue code counts for the issue scheme), else nullptr.
bool CodeMatches(Way way, const RollCallRec &older, const RollCallRecNew *newer, const std::vector<int16_t> &codes);

// A table row from a record: number, description without its trailing blanks, date, tallies, Congress.
RollCallRow RowFromRecord(int rollCall, const RollCallRec &rec, int congress);
QByteArray TrimRight(const QByteArray &text);

// "House(s) searched: 2" / "Senate(s) searched: 2".
QString SummaryText(bool isHouse, int congressCount);
// The failure message; CR is a lone carriage return. Subject names are listed last to first.
QString FailureMessage(bool keywordSearch, const KeywordQuery &keywords, const std::vector<QByteArray> &subjectNames,
                       const QString &summary);
// "The search found more than 20000 roll calls; only the first 20000 are listed."
QString FullMessage();

// Writes the result into the shared state: gRollCallTable and its count, gSelCongresses and its
// count (the request's Congresses: none for a bookmark load), gIsHouse, and gCongress with its
// sizes when a Congress was searched (result.congress not 0; a bookmark load leaves them).
void Commit(const Request &request, const Result &result);

} // namespace search
