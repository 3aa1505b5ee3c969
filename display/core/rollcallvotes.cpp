/*
 * Loads one Congress's legislators, state names and vote matrix together, and gives the roll-call
 * outputs shared helpers for checking, writing and progress. Chamber and record generation come
 * from globals read during construction, so they must be set before a CongressVotes is made.
 */
#include "rollcallvotes.h"

#include "bytecursor.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "wholefile.h"


namespace {
// Runs while m_legislators is initialised, which is declared before m_votes, so a negative count
// throws before the vote matrix is opened.
int checkedCount(int legislatorCount) {
    if (legislatorCount < 0)
        throw DataError(QStringLiteral("the legislator count %1 is not a count").arg(legislatorCount));
    return legislatorCount;
}
} // namespace

CongressVotes::CongressVotes(int congress, int legislatorCount)
    : CongressVotes(congress, legislatorCount, gRollCallCount) {}

CongressVotes::CongressVotes(int congress, int legislatorCount, int rollCallCount)
    : m_congress(congress),
      m_legislators(dataset::readLegislators(congress, gIsHouse, checkedCount(legislatorCount), gUseNewData)),
      m_votes(dataset::openVoteMatrix(congress, gIsHouse, legislatorCount, rollCallCount)) {
    const dataset::StateTable states;
    const QString legislatorFile = dataset::congressFile(congress, gIsHouse, QStringLiteral(".lcr"));
    m_stateNames.reserve(m_legislators.size());
    // Vector index k belongs to record k + 1; names are stored in the same order, so legislator(k)
    // and stateName(k) match.
    for (size_t k = 0; k < m_legislators.size(); ++k)
        m_stateNames.push_back(trimmedText(states.stateOf(m_legislators[k], legislatorFile, static_cast<int>(k) + 1).name));
}

namespace rollcalloutput {

int checkedRow(int position) {
    if (!gSelRowIndex.inRange(position))
        throw DataError(QStringLiteral("no roll call is being shown (queue position %1)").arg(position));
    const int row = gSelRowIndex[position];
    // A valid position can still hold a row outside the table, hence the second check.
    if (!gRollCallTable.inRange(row))
        throw DataError(QStringLiteral("queue position %1 names no row of the roll-call table").arg(position));
    return row;
}

void writeWholeFile(const QString &fileName, const QByteArray &bytes) {
    QString why;
    if (!WriteWholeFile(fileName, bytes, &why))
        throw DataError(QStringLiteral("The file \"%1\" cannot be written: %2").arg(fileName, why));
}

void legislatorDone(Progress &progress, int k, int count) {
    // With 100 legislators, the 40th reports 40 percent and the figure "40".
    if (k % 20 == 0) {
        progress.setPercent(static_cast<double>(k) / count * 100.0);
        progress.setFigure(QString::number(k));
    }
}

} // namespace rollcalloutput
