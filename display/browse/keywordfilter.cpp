/*
 * Re-tests rows against their stored records and rewrites the shared roll-call table in two steps.
 * Run reads the files and fills only an Outcome, so an exception there leaves the shared state as
 * it was. Commit then changes the table, the queue's row numbers and the counts. The sourceRows
 * list ties the two together: from it Commit translates the old row numbers held by the queue into
 * new ones.
 */
#include "keywordfilter.h"

#include "dataset.h"
#include "descriptions.h"
#include "recordfile.h"
#include "rollcallsearch.h"
#include "selectionqueue.h"

#include <map>
#include <memory>

namespace filter {

std::vector<RollCallRow> ListedRows() {
    std::vector<RollCallRow> rows;
    rows.reserve(static_cast<size_t>(gRollCallTableCount));
    for (int i = 1; i <= gRollCallTableCount; ++i)
        rows.push_back(gRollCallTable[i]);
    return rows;
}

Outcome Run(const std::vector<RollCallRow> &rows, bool isHouse, bool useNewData, const KeywordQuery &query,
            Progress &progress) {
    Outcome out;
    const int n = static_cast<int>(rows.size());
    std::unique_ptr<RecordFile> rif;
    std::unique_ptr<DescriptionFiles> pair;
    // This start value makes the first row open its files. Rows are not regrouped here, so a list
    // that alternated between two Congresses would reopen the files at each change.
    int openCongress = -1;
    for (int source = 1; source <= n; ++source) {
        const RollCallRow &row = rows[static_cast<size_t>(source - 1)];
        const int congress = row.congress;
        if (congress != openCongress) {
            // Rows of one Congress share one opening of its files.
            pair = std::make_unique<DescriptionFiles>(congress, isHouse);
            rif = std::make_unique<RecordFile>(dataset::congressFile(congress, isHouse, QStringLiteral(".rif")),
                                               RollCallRecordLength(useNewData));
            openCongress = congress;
        }
        out.congress = congress;
        const int r = row.rollCall;
        const RollCallRec rec = useNewData ? ConvertRollCallRecord(rif->read(r, records::decodeRollCallNew))
                                           : rif->read(r, records::decodeRollCall);
        // The text tested is the record's description and not the row's, because RowFromRecord
        // cuts trailing blanks that a keyword may contain.
        if (MatchKeywords(query, RollCallTexts(rec.description, pair->view(r)))) {
            RollCallRow kept = search::RowFromRecord(r, rec, congress);
            kept.rollCall = row.rollCall;
            out.rows.push_back(kept);
            out.sourceRows.push_back(source);
        }
        if (source % 50 == 0) {
            progress.setPercent(static_cast<double>(source) / n * 100.0);
            progress.setFigure(QString::number(source));
        }
    }
    return out;
}

// For example, with rows 1 to 5 listed, rows 2 and 4 kept and the queue naming 4 and 3: row 4
// becomes row 2, row 3 is moved to row 3 behind the list, the queue then names 2 and 3, the count
// is 2 and gQueuedRowsEnd is 3.
void Commit(const Outcome &o) {
    // Rows the queue names, as they stand before the table is rewritten.
    std::map<int, int> newRowOf; // old row -> new row
    for (size_t i = 0; i < o.sourceRows.size(); ++i)
        newRowOf[o.sourceRows[i]] = static_cast<int>(i) + 1;
    // Holds copies, since the kept rows written next may overwrite these rows. The old row is the
    // key, so a row queued twice is stored and moved once.
    std::map<int, RollCallRow> queuedOld;
    for (int k = 1; k <= gSelCount; ++k) {
        const int r = gSelRowIndex[k];
        if (!newRowOf.count(r) && FixedTable<RollCallRow, limits::kRollCallRows>::inRange(r))
            queuedOld.emplace(r, gRollCallTable[r]);
    }

    for (size_t i = 0; i < o.rows.size(); ++i)
        gRollCallTable[static_cast<int>(i) + 1] = o.rows[i];
    const int kept = static_cast<int>(o.rows.size());
    // Queued rows that were filtered away go behind the listed rows (there is always room: they
    // and the kept rows are distinct rows of the old table).
    int next = kept;
    for (auto &entry : queuedOld) {
        gRollCallTable[++next] = entry.second;
        newRowOf[entry.first] = next;
    }
    // Only row numbers change here; gSelRollCalls stays right because a moved row keeps its
    // roll-call number.
    for (int k = 1; k <= gSelCount; ++k) {
        const auto it = newRowOf.find(gSelRowIndex[k]);
        if (it != newRowOf.end())
            gSelRowIndex[k] = static_cast<int16_t>(it->second);
    }
    gRollCallTableCount = static_cast<int16_t>(kept);
    gQueuedRowsEnd = static_cast<int16_t>(next);
    if (o.congress != 0)
        gCongress = static_cast<int16_t>(o.congress);
}

} // namespace filter
