/*
 * Works out how chosen legislators voted on queued roll calls and turns the votes into result
 * lines and totals. The queue is first copied out of the shared selection tables; the tracking
 * itself then works from its arguments and the vote files, and its result is a value that the
 * report and the results list can use later. Separator lines stand only between blocks, both
 * within a run and where a run is added below earlier ones.
 */
#include "trackingrun.h"

#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "votematrix.h"

#include <memory>

namespace tracker {

const char kSeparator[] = " ";

std::vector<QueuedRollCall> queueFromTable() {
    std::vector<QueuedRollCall> queue;
    // A negative count would turn into a huge size_t, so it is raised to 0 first.
    queue.reserve(static_cast<size_t>(qMax<int>(0, gSelCount)));
    for (int p = 1; p <= gSelCount; ++p) {
        // gSelRowIndex leads from the queue position, counted from 1, to the table row. The roll
        // call number comes from gSelRollCalls, the other values from that row.
        const RollCallRow &row = gRollCallTable[gSelRowIndex[p]];
        QueuedRollCall q;
        q.congress = row.congress;
        q.rollCall = gSelRollCalls[p];
        q.yea = row.yea;
        q.nay = row.nay;
        q.description = row.description;
        queue.push_back(std::move(q));
    }
    return queue;
}

QByteArray numsCaption(const Run &run) {
    return QByteArray::number(run.yea) + '\r' + QByteArray::number(run.nay) + '\r' + QByteArray::number(run.notAvailable);
}

Run Track(const Sheet &sheet, const std::vector<int> &chosen, const std::vector<QueuedRollCall> &queue,
          bool queueIsHouse) {
    Run run;
    run.isHouse = sheet.isHouse;
    run.congresses = sheet.congresses;

    // The vote matrix of the current Congress, opened again only when the Congress changes.
    std::unique_ptr<VoteMatrix> matrix;
    int matrixCongress = 0;
    for (int index : chosen) {
        // An index outside the sheet is passed over without a line, a block or an error.
        if (index < 0 || index >= static_cast<int>(sheet.legislators.size()))
            continue;
        const Legislator &who = sheet.legislators[static_cast<size_t>(index)];
        run.chosenLines.push_back(who.line);
        // Chosen lines of Congresses 101, 101, 102 open two matrices; 101, 102, 101 would open
        // three.
        if (!matrix || matrixCongress != who.congress) {
            const dataset::CongressSize size = dataset::readCongressSize(who.congress, sheet.isHouse);
            matrix = std::make_unique<VoteMatrix>(
                dataset::openVoteMatrix(who.congress, sheet.isHouse, size.legislators, size.rollCalls));
            matrixCongress = who.congress;
        }
        // Records count from 1. The check comes before any vote is looked up, and throwing drops
        // the whole run, including blocks already built.
        if (who.record < 1 || who.record > matrix->legislators())
            throw DataError(QStringLiteral("Legislator %1 is not one of the %2 legislators of the vote file \"%3\".")
                                .arg(who.record)
                                .arg(matrix->legislators())
                                .arg(matrix->path()));
        if (queueIsHouse == sheet.isHouse) {
            for (const QueuedRollCall &q : queue) {
                if (q.congress != who.congress)
                    continue;
                QByteArray vote;
                switch (votes::classify(matrix->vote(who.record, q.rollCall))) {
                case votes::VoteClass::Yea:
                    vote = "Yea";
                    ++run.yea;
                    break;
                case votes::VoteClass::Nay:
                    vote = "Nay";
                    ++run.nay;
                    break;
                case votes::VoteClass::NotVoting:
                    vote = "n/a";
                    ++run.notAvailable;
                    break;
                }
                // For example "Yea", tab, "52-48", tab, description.
                run.lines.push_back(vote + '\t' + QByteArray::number(q.yea) + '-' + QByteArray::number(q.nay) + '\t' +
                                    q.description);
            }
        }
        // Added even when no roll call matched: two such legislators leave one separator line in
        // the run, a single one leaves none.
        run.lines.emplace_back(kSeparator);
    }
    if (!run.lines.empty())
        run.lines.pop_back(); // the separator after the last legislator
    return run;
}

// A run of 3 lines adds 4 to a list that has some already, and 3 to an empty one.
std::vector<QByteArray> linesToAppend(const Run &run, long long existing) {
    std::vector<QByteArray> out;
    if (run.lines.empty())
        return out;
    out.reserve(run.lines.size() + 1);
    if (existing > 0)
        out.emplace_back(kSeparator);
    out.insert(out.end(), run.lines.begin(), run.lines.end());
    return out;
}

} // namespace tracker
