#pragma once
// The tracking table the list window's Track builds: one row per legislator of every chosen
// Congress (Congresses in the order chosen, legislators in record order) and one line per row for
// the tracking window's list: the trimmed name, blanks to a width of 14 (at least 2), a tab, the
// state's postal abbreviation, a tab and the party's name as stored.

#include "globals.h"

#include <QByteArray>

#include <vector>

namespace tracking {

struct Result {
    std::vector<TrackedLegislator> rows;
    std::vector<QByteArray> lines;
    bool full = false; // more legislators than the table holds: the first limits::kTracked are kept
    int congress = 0;  // the last chosen Congress and its legislator count
    int legislatorCount = 0;
};

QByteArray TrackLine(const QByteArray &name, const QByteArray &stateAbbrev, const QByteArray &partyName);

// Reads "party.dat" (first 100 records), "state.dat", the Congress sizes and each legislator file;
// DataError naming the file on a missing or damaged one. A party code in no party row gets an
// empty party name.
Result Build(const std::vector<int> &congresses, bool isHouse, bool useNewData);

// gTrackedLegislators and gTrackedCount. The current Congress and its sizes stay as they were: a
// map may be showing a roll call of another Congress than the last one tracked.
void Commit(const Result &result);
// "Only the first 2200 legislators can be tracked."
QString FullMessage();

} // namespace tracking
