/*
 * Turns legislators and their votes on one or more roll calls into the bytes of a comma-separated
 * file and writes them. An export first picks queue positions, then checks that those not held by
 * a map belong to the Congress exported, then loads the votes and lays out headers, column titles
 * and one line per legislator. The queue's own export derives the Congress and sizes from its rows
 * before joining the same path. Positions and chamber come from shared globals, so these must not
 * change until the build returns.
 */
#include "spreadsheet.h"

#include "bytecursor.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "rollcallvotes.h"
#include "shownrollcall.h"
#include "textformat.h"

#include <QStringList>

namespace spreadsheet {
namespace {
QByteArray quoted(const QByteArray &s) { return '"' + s + '"'; }

// "#12 (Congress 102), #14 (Congress 102), #20 (Congress 104) and 7 more" for the exported roll
// calls whose row is not of `congress`; "" when there are none.
QString otherCongressRollCalls(const std::vector<int> &positions, int congress) {
    QStringList named;
    int others = 0;
    for (int p : positions) {
        if (shown::at(p))
            continue; // the roll call a map shows, of the Congress it passes
        const RollCallRow &row = gRollCallTable[rollcalloutput::checkedRow(p)];
        if (row.congress == congress)
            continue;
        // Counts past the limit but names just the first three: with 10 foreign roll calls, 3 are
        // listed and the tail reads "and 7 more".
        if (++others <= kNamedOthers)
            named << QStringLiteral("#%1 (Congress %2)").arg(gSelRollCalls[p]).arg(row.congress);
    }
    if (others > kNamedOthers)
        return named.join(QStringLiteral(", ")) + QStringLiteral(" and %1 more").arg(others - kNamedOthers);
    return named.join(QStringLiteral(", "));
}

void refuseOtherCongresses(const std::vector<int> &positions, int congress) {
    const QString others = otherCongressRollCalls(positions, congress);
    if (!others.isEmpty())
        throw DataError(QStringLiteral("the queue holds roll calls of other Congresses than %1: %2; export the roll calls "
                                       "of one Congress at a time")
                            .arg(QString::fromLatin1(text::congressLine(congress, gIsHouse)), others));
}
} // namespace

std::vector<int> exportedPositions(bool allQueued) {
    std::vector<int> out;
    if (allQueued) {
        // Queue positions start at 1, so an empty queue (gSelCount 0) yields an empty list, which
        // the callers turn into a DataError.
        for (int p = 1; p <= gSelCount; ++p)
            out.push_back(p);
    } else {
        out.push_back(gCurSel);
    }
    return out;
}

QByteArray columnTitles() {
    static const char *titles[] = {"H#",    "ID1",  "ID2",    "SC",     "CD",  "STATE",
                                   "PARTY", "NAME", "XCOORD", "YCOORD", "RC#", "VOTE"};
    QByteArray out;
    for (const char *t : titles) {
        if (!out.isEmpty())
            out += ',';
        out += quoted(t);
    }
    return out;
}

QByteArray legislatorFields(int congress, const LegislatorRec &l, const QByteArray &stateName) {
    // Works on a copy, leaving the record's name as it is. The first comma becomes a blank, so
    // "DOE, J" is written with two blanks after DOE.
    QByteArray name = l.name;
    const qsizetype comma = name.indexOf(',');
    if (comma >= 0)
        name[comma] = ' ';
    QByteArray out;
    out += text::decimal(congress) + ',';
    out += text::decimal(l.id) + ',';
    out += text::decimal(l.id2) + ',';
    out += text::decimal(l.stateCode) + ',';
    out += text::decimal(l.district) + ',';
    out += quoted(stateName) + ',';
    out += text::decimal(l.partyCode) + ',';
    out += quoted(trimmedText(name)) + ',';
    out += text::coordinate(l.coord1) + ',';
    out += text::coordinate(l.coord2) + ", ";
    return out;
}

QueueCongress queuedCongress() {
    const std::vector<int> positions = exportedPositions(true);
    if (positions.empty())
        throw DataError(QStringLiteral("the selection queue is empty"));
    QueueCongress q;
    // The first queued roll call sets the Congress; the check below then holds the others to it,
    // so one pair of sizes suits the whole export.
    q.congress = gRollCallTable[rollcalloutput::checkedRow(positions.front())].congress;
    refuseOtherCongresses(positions, q.congress);
    const dataset::CongressSize size = dataset::readCongressSize(q.congress, gIsHouse);
    q.legislators = size.legislators;
    q.rollCalls = size.rollCalls;
    return q;
}

// Takes the row length of the vote matrix from the shared count, so gRollCallCount must already
// belong to `congress`.
QByteArray buildExport(int congress, int legislatorCount, bool allQueued, Progress &progress) {
    return buildExport(congress, legislatorCount, gRollCallCount, allQueued, progress);
}

QByteArray buildExport(int congress, int legislatorCount, int rollCallCount, bool allQueued, Progress &progress) {
    const std::vector<int> positions = exportedPositions(allQueued);
    if (positions.empty())
        throw DataError(QStringLiteral("the selection queue is empty"));
    // Refused before the votes are loaded: a foreign roll call's number would otherwise be looked
    // up in this Congress's matrix.
    refuseOtherCongresses(positions, congress);

    const CongressVotes data(congress, legislatorCount, rollCallCount);
    std::vector<int> rollCalls;
    rollCalls.reserve(positions.size());
    QByteArray out;
    for (int p : positions) {
        const text::HeaderLines h = text::rollCallHeaderForPosition(p, congress, gIsHouse);
        out += quoted(h.dateLine) + text::kCrLf;
        out += quoted(h.description) + text::kCrLf;
        out += quoted(h.congress) + text::kCrLf;
        out += text::kCrLf;
        rollCalls.push_back(shown::rollCallAt(p));
    }
    out += columnTitles() + text::kCrLf;

    // An estimate that spares repeated growth, not a limit: 440 legislators and 2 roll calls
    // reserve 440 * (90 + 12) = 44880 bytes beyond the headers.
    out.reserve(out.size() + static_cast<qsizetype>(data.count()) * (90 + 6 * static_cast<qsizetype>(rollCalls.size())));
    for (int k = 1; k <= data.count(); ++k) {
        out += legislatorFields(congress, data.legislator(k), data.stateName(k));
        bool first = true;
        for (int r : rollCalls) {
            // legislatorFields already ended with a comma and a blank, so the first pair takes no
            // separator; roll calls 12 and 14 give "12,vote,14,vote".
            if (!first)
                out += ',';
            first = false;
            out += text::decimal(r);
            out += ',';
            out += data.vote(k, r);
        }
        out += text::kCrLf;
        rollcalloutput::legislatorDone(progress, k, data.count());
    }
    return out;
}

} // namespace spreadsheet

void ExportRollCall(const QString &fileName, int congress, int legislatorCount, bool allQueued, Progress &progress) {
    progress.setCaption(QStringLiteral("Saving, please wait..."));
    // The whole content exists before the file is touched, so a DataError while building leaves an
    // earlier file as it was.
    const QByteArray bytes = spreadsheet::buildExport(congress, legislatorCount, allQueued, progress);
    rollcalloutput::writeWholeFile(fileName, bytes);
}

void ExportQueue(const QString &fileName, Progress &progress) {
    progress.setCaption(QStringLiteral("Saving, please wait..."));
    const spreadsheet::QueueCongress q = spreadsheet::queuedCongress();
    const QByteArray bytes = spreadsheet::buildExport(q.congress, q.legislators, q.rollCalls, true, progress);
    rollcalloutput::writeWholeFile(fileName, bytes);
}
