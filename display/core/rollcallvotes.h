#pragma once
// What the roll-call outputs (listing, printout, spreadsheet export) read of one Congress: its
// legislators in the older layout, their states' names and the vote matrix, all checked when
// they are read, so that an output fails before it writes anything.

#include "progress.h"
#include "records.h"
#include "votematrix.h"

#include <QByteArray>

#include <vector>

class CongressVotes {
public:
    // Reads records 1..legislatorCount of the legislator file of `congress` in the chamber of
    // gIsHouse (newer records converted when gUseNewData), "state.dat" in gMainDir, and the vote
    // matrix with gRollCallCount roll calls per legislator. Throws DataError naming the file
    // when one is missing or short, or when a legislator's state code is not in "state.dat".
    CongressVotes(int congress, int legislatorCount);
    // The same with the vote matrix's row length given (the Congress's own roll-call count).
    CongressVotes(int congress, int legislatorCount, int rollCallCount);

    int congress() const { return m_congress; }
    int count() const { return static_cast<int>(m_legislators.size()); }
    const LegislatorRec &legislator(int k) const { return m_legislators[static_cast<size_t>(k - 1)]; }
    // The state's name, blanks trimmed.
    const QByteArray &stateName(int k) const { return m_stateNames[static_cast<size_t>(k - 1)]; }
    // Vote digit of legislator k on roll call r; DataError when r is not a roll call of the matrix.
    char vote(int k, int rollCall) const { return m_votes.vote(k, rollCall); }
    const VoteMatrix &votes() const { return m_votes; }

private:
    int m_congress;
    std::vector<LegislatorRec> m_legislators;
    std::vector<QByteArray> m_stateNames;
    VoteMatrix m_votes;
};

namespace rollcalloutput {
// The queue position's row of gRollCallTable; DataError when the position or its row is not in
// the tables (no roll call is being shown).
int checkedRow(int position);
// Writes bytes to the file whole or not at all; DataError naming the file when it fails.
void writeWholeFile(const QString &fileName, const QByteArray &bytes);
// After legislator k of `count`: every 20th one, the percentage done and k as the figure.
void legislatorDone(Progress &progress, int k, int count);
} // namespace rollcalloutput
