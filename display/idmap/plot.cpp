/*
 * Produces the ideological map's data in three stages: readPlotData() loads the files,
 * computePlot() classifies each legislator and counts the errors, and publishPlot() copies the
 * outcome into the shared tables. Legislators and votes are matched by position, so entry i - 1 of
 * both vectors belongs to record i. computePlot() works on its arguments alone and reports damaged
 * data by exceptions; nothing reaches the shared tables until publishPlot() has checked the sizes.
 */
#include "plot.h"

#include "bytecursor.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "partysymbols.h"
#include "plotclasses.h"
#include "recordfile.h"
#include "votematrix.h"

namespace idmap {

QString undefinedPartyMessage(const LegislatorRec &l, int record) {
    return QStringLiteral("An error has occurred while drawing the Ideological map. Legislator ") +
           QString::fromLatin1(l.name) + QStringLiteral(" (") + QString::number(record) +
           QStringLiteral(") is set as being in party ") + QString::number(l.partyCode) +
           QStringLiteral(" which is currently not defined in Tallyscope.");
}

namespace {
// The state of legislator `record`: a code that "state.dat" does not hold is damage of the
// legislator file.
const StateRec &stateOf(const PlotData &data, const LegislatorRec &l, int record) {
    // State codes count from 1, so code 1 is element 0 of the vector; 0 and negative codes are
    // refused along with those past the end.
    if (l.stateCode < 1 || l.stateCode > static_cast<int>(data.states.size()))
        throw DataError(QStringLiteral("Record %1 of the file \"%2\" is damaged: its state code %3 is not a record of \"%4\" (%5 records).")
                            .arg(record)
                            .arg(data.legislatorPath)
                            .arg(l.stateCode)
                            .arg(data.statePath)
                            .arg(data.states.size()));
    return data.states[static_cast<size_t>(l.stateCode - 1)];
}

// Symbol indexes count from 1 as well. One out of range is reported against the token file,
// because the index comes from the party lookup and not from the legislator's record.
const TokenRec &tokenOf(const PlotData &data, int index) {
    if (index < 1 || index > static_cast<int>(data.tokens.size()))
        throw DataError(QStringLiteral("The party symbol %1 is not a record of the file \"%2\" (%3 records).")
                            .arg(index)
                            .arg(data.tokenPath)
                            .arg(data.tokens.size()));
    return data.tokens[static_cast<size_t>(index - 1)];
}
} // namespace

PlotResult computePlot(const PlotData &data, const PlotSettings &st, const CutParams &partnerParams,
                       Progress &progress) {
    // One weight serves the lines, the drawn points and the distances; a different one in any of
    // them would put legislators on the wrong side of the drawn line.
    const float s = dim2Weight(st.isHouse);
    PlotResult out;
    out.line = cuttingSegment(st.params, s);
    if (st.crossTab)
        out.partnerLine = cuttingSegment(partnerParams, s);

    const int count = static_cast<int>(data.legislators.size());
    // Guards the indexing of votes in the loop. More votes than legislators are accepted and the
    // surplus is ignored.
    if (static_cast<int>(data.votes.size()) < count)
        throw DataError(QStringLiteral("The votes of %1 legislators were read for %2 records of \"%3\".")
                            .arg(data.votes.size())
                            .arg(count)
                            .arg(data.legislatorPath));
    out.plotted.reserve(static_cast<size_t>(count));
    if (st.crossTab)
        out.crossTab.reserve(static_cast<size_t>(count));

    for (int i = 1; i <= count; ++i) {
        // The figure has to be set before the percentage, since PacedProgress lets the percentage
        // through only if the figure before it was due.
        if (i % 30 == 0) {
            progress.setFigure(QString::number(i));
            progress.setPercent(double(i) / double(count) * 100.0);
        }
        const LegislatorRec &l = data.legislators[static_cast<size_t>(i - 1)];
        MapClass cls = classOfVote(data.votes[static_cast<size_t>(i - 1)]);

        if (st.crossTab) {
            // Stays empty when no partner vote can be found, which is kept apart from the digit
            // "0": the first gives NoMatch, the second NotVoting.
            std::optional<char> partnerVote;
            // With an index the partner is of another Congress, where the same person has a
            // different record number, so the identifier leads to the vote. Without one both roll
            // calls share the legislator file and record i serves for both.
            if (data.partnerIndex) {
                if (const auto k = data.partnerIndex->recordOf(l.id)) {
                    if (*k >= 1 && *k <= static_cast<int>(data.partnerVotes.size()))
                        partnerVote = data.partnerVotes[static_cast<size_t>(*k - 1)];
                }
            } else if (i <= static_cast<int>(data.partnerVotes.size())) {
                partnerVote = data.partnerVotes[static_cast<size_t>(i - 1)];
            }
            // A legislator who did not sit in the partner Congress is marked as such in the
            // cross-tab table too, so that no row keeps the figures of an earlier drawing.
            cls = partnerVote ? crossTabClass(cls, *partnerVote) : MapClass::NoMatch;
            // Added before the test of the coordinates below, so the cross tabulation also counts
            // legislators the map cannot place.
            out.crossTab.push_back({i, l.partyCode, cls, st.colours.colourOf(cls)});
        }
        const int colour = st.colours.colourOf(cls);

        // Both coordinates exactly 0 mark a legislator without a position. He is listed apart and
        // skipped before his state and party are looked up, so bad codes in his record raise no
        // error, and he enters no error count.
        if (l.coord1 == 0.0f && l.coord2 == 0.0f) {
            out.notShown.push_back({l.id, cls, colour, l.name});
            continue;
        }
        PlotRow row;
        row.label = trimmedText(l.name) + ", " + stateOf(data, l, i).abbrev;
        row.record = i;
        row.cls = cls;
        row.colour = colour;
        // The place on the map uses drawing coordinates; the error test further down takes the raw
        // coordinates and works in classification space.
        row.at = drawingPoint(l.coord1, l.coord2, s);
        // The symbol can depend on state and Congress besides the party. A party without one ends
        // the whole computation rather than leaving out a legislator.
        const int token = TokenIndexForParty(l.partyCode, l.stateCode, st.congress);
        if (token == kNoPartySymbol)
            throw UndefinedPartyError(undefinedPartyMessage(l, i));
        row.letter = tokenOf(data, token).letter;
        if (st.tokenCase != 'u')
            row.letter = row.letter.toLower();
        // Uses the parameters of the roll call shown in cross-tab mode too; the partner's serve
        // only for its line.
        row.error = isClassificationError(cls, squaredDistances(l.coord1, l.coord2, st.params, s));
        if (row.error)
            ++out.rawErrors;
        // The filter decides only whether a row is drawn. The row is kept and its error counted
        // either way, so changing the filter does not change the statistics.
        if (st.filter.errorsOnly) {
            row.drawn = row.error;
        } else {
            const bool notVoting = cls == MapClass::NotVoting;
            // Everything but NotVoting goes with the voters here, including NoMatch and the two
            // split classes.
            row.drawn = (st.filter.voters && !notVoting) || (st.filter.notAvailable && notVoting);
        }
        out.plotted.push_back(std::move(row));
    }

    // With 55 Yea, 45 Nay and 60 raw errors the fold gives 40; against a minority of 45 the
    // reduction in error is 5/45, about 0.11.
    out.classErrors = foldErrors(out.rawErrors, st.yeaCount, st.nayCount);
    // Without a line the two outcome points coincide and all distances tie, so the raw count is 0;
    // the minority has to replace it or the map would seem to predict perfectly.
    out.minority = minorityOf(st.yeaCount, st.nayCount);
    // Without a cutting line the map predicts nothing better than "everybody votes with the
    // majority": every vote of the minority is an error and the reduction in error is 0.
    if (!out.line.hasLine)
        out.classErrors = out.minority;
    return out;
}

namespace {
// Every record a 16-bit code can name (state codes, symbol indexes).
template <class Rec, class Decode>
std::vector<Rec> readCoded(const QString &path, int length, Decode decode) {
    RecordFile f(path, length);
    // 32767 is the largest positive 16-bit value; records beyond it could not be named by a code
    // and are not read.
    const int n = qMin(f.recordCount(), 32767);
    f.requireRecords(n);
    std::vector<Rec> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i)
        out.push_back(f.read(i, decode));
    return out;
}
} // namespace

// The caller supplies the legislator and roll-call counts of each Congress, as the header loaded
// them; they set the shape in which the vote files are opened.
PlotData readPlotData(const PlotRequest &rq) {
    PlotData d;
    d.legislatorPath = dataset::congressFile(rq.congress, rq.isHouse, QStringLiteral(".lcr"));
    d.legislators = dataset::readLegislators(rq.congress, rq.isHouse, rq.legislatorCount, rq.useNewData);
    // Kept for the whole function because a partner of the same Congress is read from the same
    // matrix.
    const VoteMatrix votes = dataset::openVoteMatrix(rq.congress, rq.isHouse, rq.legislatorCount, rq.rollCallCount);
    d.votes = votes.rollCallVotes(rq.rollCall);
    d.statePath = dataset::mainFile(QStringLiteral("state.dat"));
    d.states = readCoded<StateRec>(d.statePath, records::kStateLength, records::decodeState);
    d.tokenPath = dataset::mainFile(QStringLiteral("token.dat"));
    d.tokens = readCoded<TokenRec>(d.tokenPath, records::kTokenLength, records::decodeToken);

    if (rq.crossTab) {
        if (!rq.partnerOtherCongress) {
            d.partnerVotes = votes.rollCallVotes(rq.partnerRollCall);
        } else {
            const auto partners = dataset::readLegislators(rq.partnerCongress, rq.isHouse,
                                                           rq.partnerLegislatorCount, rq.useNewData);
            d.partnerVotes = dataset::openVoteMatrix(rq.partnerCongress, rq.isHouse, rq.partnerLegislatorCount,
                                                     rq.partnerRollCallCount)
                                 .rollCallVotes(rq.partnerRollCall);
            // Built from the partner's legislators in file order, so the record numbers it returns
            // also index partnerVotes. That the index is set is what tells computePlot() to match
            // by identifier.
            d.partnerIndex = PartnerIndex(partners);
        }
    }
    return d;
}

void publishPlot(const PlotResult &r, const QString &legislatorPath) {
    // Both limits are tested before the first assignment, so a refused plot leaves the shared
    // tables as they were.
    if (static_cast<int>(r.plotted.size()) > limits::kPlotted)
        throw DataError(QStringLiteral("The ideological map shows at most %1 legislators; the file \"%2\" holds %3 "
                                       "with coordinates.")
                            .arg(limits::kPlotted)
                            .arg(legislatorPath)
                            .arg(r.plotted.size()));
    if (static_cast<int>(r.crossTab.size()) > limits::kPlotted)
        throw DataError(QStringLiteral("The cross tabulation holds at most %1 legislators; the file \"%2\" holds %3.")
                            .arg(limits::kPlotted)
                            .arg(legislatorPath)
                            .arg(r.crossTab.size()));
    // Rows beyond this count may still hold an earlier plot, so readers must stop at it.
    gPlottedCount = static_cast<int16_t>(r.plotted.size());
    for (size_t n = 0; n < r.plotted.size(); ++n) {
        const PlotRow &p = r.plotted[n];
        // The shared table counts rows from 1, the vector from 0. A row differs from the record
        // number as soon as a legislator without coordinates has been passed over.
        const int row = static_cast<int>(n) + 1;
        gPlotted[row].label = p.label;
        gPlotted[row].record = p.record;
        gPlotted[row].colour = p.colour;
        setPlottedClass(row, p.record, p.colour, p.cls);
    }
    // These rows go by record number, not by plotted row. Outside cross-tab mode the vector is
    // empty and the table is left alone.
    for (const CrossTabRow &c : r.crossTab)
        setCrossTabRow(c.record, c.party, c.cls, c.colour);
    gClassErrors = static_cast<int16_t>(r.classErrors);
    gMinority = static_cast<int16_t>(r.minority);
}

} // namespace idmap
