/*
 * Turns one queued roll call into a coloured row per member for the geographic map. A request
 * built from the queue globals names the roll call and its sizes, readMapVoteData() loads the
 * files for it, and computeMapVotes() classifies each member from that data. publishMapVotes()
 * then copies the result into the globals other windows read. Queue positions, record numbers and
 * table rows count from 1, vectors from 0, hence the many "- 1" offsets. Unusable input is
 * reported by throwing DataError or QueueError.
 */
#include "mapvotes.h"

#include "bytecursor.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "idmap/header.h"
#include "idmap/plotclasses.h"
#include "mapstate.h"
#include "recordfile.h"
#include "votematrix.h"

namespace usmap {
namespace {
void checkHouseSize(int legislators, const QString &path, bool isHouse = true) {
    if (legislators > maplimits::kLegislators)
        throw DataError(QStringLiteral("The geographic map shows at most %1 members of a %2; the file \"%3\" is to "
                                       "hold %4.")
                            .arg(maplimits::kLegislators)
                            .arg(isHouse ? QStringLiteral("House") : QStringLiteral("Senate"))
                            .arg(path)
                            .arg(legislators));
}

// Finds the state record of a legislator. The code is tested against the map's own range and then
// against the records actually read, since a short state file would otherwise be indexed past its
// end. Code 41 is element 40.
const StateRec &stateOf(const MapVoteData &d, const LegislatorRec &l, int record) {
    if (l.stateCode < 1 || l.stateCode > maplimits::kLastStateCode)
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" is damaged: its state code %3 is outside 1 to %4.")
                            .arg(record)
                            .arg(d.legislatorPath)
                            .arg(l.stateCode)
                            .arg(maplimits::kLastStateCode));
    if (l.stateCode > static_cast<int>(d.states.size()))
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" gives the state code %3, which is not a record of "
                                       "the file \"%4\" (%5 records).")
                            .arg(record)
                            .arg(d.legislatorPath)
                            .arg(l.stateCode)
                            .arg(d.statePath)
                            .arg(d.states.size()));
    return d.states[static_cast<size_t>(l.stateCode - 1)];
}
} // namespace

MapVotes computeMapVotes(const MapVoteData &d, const idmap::ColourScheme &colours, Progress &progress) {
    const int count = static_cast<int>(d.legislators.size());
    checkHouseSize(count, d.legislatorPath, d.isHouse);
    // Votes are indexed by legislator record below, so there may be more votes than legislators
    // but not fewer.
    if (static_cast<int>(d.votes.size()) < count)
        throw DataError(QStringLiteral("The votes of %1 members were read for the %2 records of \"%3\".")
                            .arg(d.votes.size())
                            .arg(count)
                            .arg(d.legislatorPath));
    // Partner votes are matched by record number only within one Congress. With a partner index
    // the lookup goes by member identifier, so the two lengths may differ.
    if (d.crossTab && !d.partnerIndex && static_cast<int>(d.partnerVotes.size()) < count)
        throw DataError(QStringLiteral("The partner votes of %1 members were read for the %2 records of \"%3\".")
                            .arg(d.partnerVotes.size())
                            .arg(count)
                            .arg(d.legislatorPath));

    MapVotes out;
    out.congress = d.congress;
    out.rollCall = d.rollCall;
    out.house = d.house;
    out.crossTab = d.crossTab;
    out.legislatorPath = d.legislatorPath;
    out.members.reserve(static_cast<size_t>(count));
    out.plotted.reserve(static_cast<size_t>(count));
    if (d.crossTab)
        out.crossTabRows.reserve(static_cast<size_t>(count));

    const bool twoCongresses = d.crossTab && d.partnerIndex.has_value();
    if (twoCongresses)
        progress.setCaption(QStringLiteral("Cross Tabbing Different Congresses"));

    for (int k = 1; k <= count; ++k) {
        const LegislatorRec &l = d.legislators[static_cast<size_t>(k - 1)];
        const StateRec &state = stateOf(d, l, k);
        idmap::MapClass cls = idmap::classOfVote(d.votes[static_cast<size_t>(k - 1)]);
        if (d.crossTab) {
            // Stays empty when the member has no record in the partner Congress or that record has
            // no vote; the class is then NoMatch.
            std::optional<char> partner;
            if (d.partnerIndex) {
                if (const auto r = d.partnerIndex->recordOf(l.id))
                    if (*r >= 1 && *r <= static_cast<int>(d.partnerVotes.size()))
                        partner = d.partnerVotes[static_cast<size_t>(*r - 1)];
            } else {
                partner = d.partnerVotes[static_cast<size_t>(k - 1)];
            }
            cls = partner ? idmap::crossTabClass(cls, *partner) : idmap::MapClass::NoMatch;
            // Written for every member, including those without coordinates, so element k - 1
            // belongs to record k. The plotted list has no such match.
            out.crossTabRows.push_back({k, l.partyCode, cls, colours.colourOf(cls)});
        }

        MapMember m;
        m.record = k;
        m.name = l.name;
        m.label = trimmedText(l.name) + ", " + state.abbrev;
        m.id = l.id;
        m.stateCode = l.stateCode;
        m.district = l.district;
        m.party = l.partyCode;
        // Coordinates count as missing only when both are exactly zero; (0, 0.3) is still plotted.
        m.hasCoordinates = !(l.coord1 == 0.0f && l.coord2 == 0.0f);
        m.cls = cls;
        m.colour = colours.colourOf(cls);
        m.seeds = seedsOf(l);
        // Each member goes to one of two lists. If record 1 has no coordinates, record 2 becomes
        // the first plotted row, so use the stored record number and not the position in the list.
        if (m.hasCoordinates)
            out.plotted.push_back({m.label, k, cls, m.colour, m.stateCode, m.district});
        else
            out.notShown.push_back({m.id, cls, m.colour, m.name});
        // Must follow the lists above, which copy from m; the move leaves its strings unspecified.
        out.members.push_back(std::move(m));

        // Only the cross tab of two Congresses reports progress here, every 20 members: record 20
        // of 400 shows 5 percent.
        if (twoCongresses && k % 20 == 0) {
            progress.setPercent(double(k) / double(count) * 100.0);
            progress.setFigure(QString::number(k));
        }
    }
    if (twoCongresses)
        progress.setPercent(0.0);
    return out;
}

namespace {
// Reads the House record of a Congress and rejects negative counts or too many members, before
// these figures are used as sizes for reading the other files.
HouseRec checkedHouseRec(int congress) {
    const HouseRec h = dataset::readHouseRec(congress);
    const QString path = dataset::mainFile(QStringLiteral("houses.dat"));
    if (h.legislators < 0 || h.rollCalls < 0)
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" is damaged: it gives %3 legislators and %4 roll "
                                       "calls.")
                            .arg(congress)
                            .arg(path)
                            .arg(h.legislators)
                            .arg(h.rollCalls));
    if (h.legislators > maplimits::kLegislators)
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" gives %3 members; the geographic map shows at most "
                                       "%4.")
                            .arg(congress)
                            .arg(path)
                            .arg(h.legislators)
                            .arg(maplimits::kLegislators));
    mapFileCounts(h, congress);
    return h;
}

// The queue entry at `position`: its roll call and Congress.
std::pair<int, int> queued(int position) {
    if (gSelCount < 1)
        throw idmap::QueueError(QString::fromLatin1(idmap::queue_messages::kEmpty));
    if (position < 1 || position > gSelCount)
        throw idmap::QueueError(QString::fromLatin1(idmap::queue_messages::kOutOfRange));
    // The queue holds the roll call number itself, but the Congress only by way of a row in the
    // roll call table. That row is checked as well, because it is used as an index.
    const int row = gSelRowIndex[position];
    if (row < 1 || row > gRollCallTableCount)
        throw idmap::QueueError(QString::fromLatin1(idmap::queue_messages::kOutOfRange));
    return {gSelRollCalls[position], gRollCallTable[row].congress};
}

// Copies the votes of all members on one roll call, with member k at element k - 1. The copy stays
// usable after the matrix is gone.
std::vector<char> voteColumn(const VoteMatrix &m, int rollCall) {
    std::vector<char> v;
    v.reserve(static_cast<size_t>(m.legislators()));
    for (int k = 1; k <= m.legislators(); ++k)
        v.push_back(m.vote(k, rollCall));
    return v;
}
} // namespace

MapVoteRequest mapVoteRequest(int position) {
    MapVoteRequest rq;
    rq.position = position;
    std::tie(rq.rollCall, rq.congress) = queued(position);
    rq.useNewData = gUseNewData;
    rq.house = checkedHouseRec(rq.congress);
    // Cross-tab mode needs a partner; with a single roll call queued the plain votes are drawn.
    rq.crossTab = gCrossTabMode && gSelCount >= 2;
    if (rq.crossTab) {
        rq.partnerPosition = idmap::partnerPosition(position);
        std::tie(rq.partnerRollCall, rq.partnerCongress) = queued(rq.partnerPosition);
        // A partner from the same Congress shares the record already read and checked.
        rq.partnerHouse = rq.partnerOtherCongress() ? checkedHouseRec(rq.partnerCongress) : rq.house;
    }
    return rq;
}

// The request for either chamber, without cross tabulation: the partner fields keep their
// defaults. Only the two counts of the house record are filled in, so nothing else in it may be
// relied on.
MapVoteRequest gisVoteRequest(int position, bool isHouse) {
    MapVoteRequest rq;
    rq.position = position;
    std::tie(rq.rollCall, rq.congress) = queued(position);
    rq.useNewData = gUseNewData;
    rq.isHouse = isHouse;
    const dataset::CongressSize size = dataset::readCongressSize(rq.congress, isHouse);
    if (size.legislators > maplimits::kLegislators)
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" gives %3 members; the geographic map shows at most "
                                       "%4.")
                            .arg(rq.congress)
                            .arg(dataset::mainFile(isHouse ? QStringLiteral("houses.dat") : QStringLiteral("senates.dat")))
                            .arg(size.legislators)
                            .arg(maplimits::kLegislators));
    // The limit on members is tested on the wider value first, so that the narrowing cannot hide
    // an oversized count.
    rq.house.legislators = static_cast<int16_t>(size.legislators);
    rq.house.rollCalls = static_cast<int16_t>(size.rollCalls);
    return rq;
}

MapVoteData readMapVoteData(const MapVoteRequest &rq) {
    MapVoteData d;
    d.congress = rq.congress;
    d.rollCall = rq.rollCall;
    d.isHouse = rq.isHouse;
    d.house = rq.house;
    d.legislatorPath = dataset::congressFile(rq.congress, rq.isHouse, QStringLiteral(".lcr"));
    // Tested before the legislators are read, so a request put together by hand is also stopped
    // before any large read.
    checkHouseSize(rq.house.legislators, d.legislatorPath, rq.isHouse);
    d.legislators = dataset::readLegislators(rq.congress, rq.isHouse, rq.house.legislators, rq.useNewData);
    const VoteMatrix votes = dataset::openVoteMatrix(rq.congress, rq.isHouse, rq.house.legislators, rq.house.rollCalls);
    d.votes = voteColumn(votes, rq.rollCall);

    d.statePath = dataset::mainFile(QStringLiteral("state.dat"));
    const RecordFile states(d.statePath, records::kStateLength);
    // All state records are loaded in file order, because stateOf() finds a state by its position.
    d.states.reserve(static_cast<size_t>(states.recordCount()));
    for (int i = 1; i <= states.recordCount(); ++i)
        d.states.push_back(states.read(i, records::decodeState));

    d.crossTab = rq.crossTab;
    if (rq.crossTab) {
        if (!rq.partnerOtherCongress()) {
            // Both roll calls lie in the same matrix, so no second file is opened and record k is
            // the same member in both columns.
            d.partnerVotes = voteColumn(votes, rq.partnerRollCall);
        } else {
            // A member can have a different record number in another Congress. The partner's
            // legislators are read to build an index from identifier to record, which
            // computeMapVotes() uses; that Congress is read as a House.
            const auto partners =
                dataset::readLegislators(rq.partnerCongress, true, rq.partnerHouse.legislators, rq.useNewData);
            const VoteMatrix pv = dataset::openVoteMatrix(rq.partnerCongress, true, rq.partnerHouse.legislators,
                                                          rq.partnerHouse.rollCalls);
            d.partnerVotes = voteColumn(pv, rq.partnerRollCall);
            d.partnerIndex = idmap::PartnerIndex(partners);
        }
    }
    return d;
}

// Resolves, reads and classifies in one call. Publishing is left to the caller, who can drop the
// result without touching the published votes.
MapVotes LoadRollCallVotes(int position, const idmap::ColourScheme &colours, Progress &progress) {
    return computeMapVotes(readMapVoteData(mapVoteRequest(position)), colours, progress);
}

void publishMapVotes(const MapVotes &v) {
    // The tables hold 1000 rows; computeMapVotes refuses a larger House, a hand-made value is
    // checked again before anything is written.
    checkHouseSize(static_cast<int>(v.members.size()), v.legislatorPath);
    gCongress = static_cast<int16_t>(v.congress);
    gLegislatorCount = v.house.legislators;
    gRollCallCount = v.house.rollCalls;
    publishPlottedRows(v.plotted, QStringLiteral("the file \"%1\"").arg(v.legislatorPath));
    // These rows are stored under the member's record number, unlike the plotted rows, which are
    // numbered consecutively.
    for (const idmap::CrossTabRow &c : v.crossTabRows)
        idmap::setCrossTabRow(c.record, c.party, c.cls, c.colour);
    // The complete result is kept too, including members who are not plotted, so later redraws
    // need not read the files again.
    gMapVotes = v;
}

// Fills the shared plotted table from rows 1 upwards. `source` is a phrase placed inside the error
// message, such as the quoted file name passed above.
void publishPlottedRows(const std::vector<MapPlotRow> &rows, const QString &source) {
    if (static_cast<int>(rows.size()) > limits::kPlotted)
        throw DataError(QStringLiteral("The geographic map lists at most %1 members; %2 gives %3.")
                            .arg(limits::kPlotted)
                            .arg(source)
                            .arg(rows.size()));
    // Rows past the new count are not cleared and may still hold an earlier roll call, so readers
    // must stop at gPlottedCount.
    gPlottedCount = static_cast<int16_t>(rows.size());
    for (size_t n = 0; n < rows.size(); ++n) {
        const MapPlotRow &p = rows[n];
        const int row = static_cast<int>(n) + 1;
        gPlotted[row].label = p.label;
        gPlotted[row].record = p.record;
        gPlotted[row].colour = p.colour;
        gPlotted[row].stateCode = p.stateCode;
        gPlotted[row].district = p.district;
        // The class is handed over separately from the gPlotted fields; both writes must use the
        // same row number or a member would get another's class.
        idmap::setPlottedClass(row, p.record, p.colour, p.cls);
    }
}

} // namespace usmap
