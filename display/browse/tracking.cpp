/*
 * Collects the legislators of the chosen Congresses into table rows and display lines, then copies
 * the rows to the shared tracking table. Build fills only its own Result, so a DataError from one
 * of its readers leaves the shared table untouched; Commit replaces it as a separate step.
 */
#include "tracking.h"

#include "bytecursor.h"
#include "dataset.h"

namespace tracking {

QByteArray TrackLine(const QByteArray &name, const QByteArray &abbrev, const QByteArray &party) {
    const QByteArray trimmed = name.trimmed();
    // SMITH gets 9 blanks; a name of 13 letters still gets 2.
    const int pad = qMax(2, 14 - static_cast<int>(trimmed.size()));
    return trimmed + QByteArray(pad, ' ') + '\t' + abbrev + '\t' + party;
}

Result Build(const std::vector<int> &congresses, bool isHouse, bool useNewData) {
    Result result;
    const std::vector<PartyRec> parties = dataset::readParties(100);
    const dataset::StateTable states;
    for (int c : congresses) {
        const dataset::CongressSize size = dataset::readCongressSize(c, isHouse);
        result.congress = c;
        result.legislatorCount = size.legislators;
        const std::vector<LegislatorRec> legislators = dataset::readLegislators(c, isHouse, size.legislators, useNewData);
        const QString legislatorFile = dataset::congressFile(c, isHouse, QStringLiteral(".lcr"));
        int record = 0;
        for (const LegislatorRec &l : legislators) {
            // Records count from 1 and start again in each Congress.
            ++record;
            // Tested before adding, so full is set only when another legislator is left over; an
            // exact fit is not full.
            if (static_cast<int>(result.rows.size()) >= limits::kTracked) {
                result.full = true;
                return result;
            }
            QByteArray party;
            for (const PartyRec &p : parties)
                if (p.code == l.partyCode) {
                    party = p.name;
                    break;
                }
            TrackedLegislator row;
            row.name = l.name;
            row.id = l.district;
            row.congress = static_cast<int16_t>(c);
            row.record = static_cast<int16_t>(record);
            result.rows.push_back(row);
            result.lines.push_back(TrackLine(l.name, states.stateOf(l, legislatorFile, record).abbrev, party));
        }
    }
    return result;
}

void Commit(const Result &r) {
    // The shared table counts from 1, so rows[0] goes to place 1.
    for (size_t i = 0; i < r.rows.size(); ++i)
        gTrackedLegislators[static_cast<int>(i) + 1] = r.rows[i];
    gTrackedCount = static_cast<int16_t>(r.rows.size());
}

QString FullMessage() {
    return QStringLiteral("Only the first %1 legislators can be tracked.").arg(limits::kTracked);
}

} // namespace tracking
