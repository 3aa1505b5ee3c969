/*
 * Colours the shown House's districts by imported value. Members and import rows are joined on
 * state and district: readImportMarks first settles which queued roll call, if it fits the shown
 * Congress, supplies votes, FillImportAreas then paints the raster and collects one row per match,
 * and publishImportRows hands those rows on. The painting step does not publish, so the plotted
 * list changes only when the last step runs. Queue positions, roll call table rows and class
 * numbers count from 1, while the import vectors count from 0.
 */
#include "importfill.h"

#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "idmap/plotclasses.h"
#include "mapfill.h"
#include "mapstate.h"
#include "messages.h"

#include <algorithm>

namespace usmap {

int GetVoteCode(const VoteMatrix &votes, int legislatorIndex, int rollCall) {
    return votes::digitValue(votes.vote(legislatorIndex, rollCall));
}

ImportMarks readImportMarks(bool wanted, int highlighted, const MapVotes &shown) {
    ImportMarks m;
    m.wanted = wanted;
    if (!wanted || gSelCount < 1)
        return m;
    // The list counts from 0 and the queue from 1: with four entries queued, highlighted 2 gives
    // position 3, while -1 or 4 falls back to position 1.
    m.position = gSelCount > 1 && highlighted >= 0 && highlighted < gSelCount ? highlighted + 1 : 1;
    const int row = gSelRowIndex[m.position];
    // The row is tested before it indexes gRollCallTable, whose entries run from 1 to
    // gRollCallTableCount.
    if (row < 1 || row > gRollCallTableCount) {
        m.message = ErrorWhile(QStringLiteral("queue entry %1 names no found roll call").arg(m.position),
                               QStringLiteral("displaying imported data"));
        return m;
    }
    m.rollCall = gSelRollCalls[m.position];
    m.congress = gRollCallTable[row].congress;
    m.description = gRollCallTable[row].description;
    // Member records and roll call numbers index the matrix of one Congress, so another Congress's
    // votes would land on the wrong members. Congress, roll call and description are already
    // filled in here, and only votes stays absent.
    if (m.congress != shown.congress) {
        m.message = ErrorWhile(QStringLiteral("roll call #%1 of House #%2 has no votes in House #%3, which the map "
                                              "shows; its votes are not marked")
                                   .arg(m.rollCall)
                                   .arg(m.congress)
                                   .arg(shown.congress),
                               QStringLiteral("displaying imported data"));
        return m;
    }
    m.votes.emplace(dataset::openVoteMatrix(shown.congress, true, shown.house.legislators, shown.house.rollCalls));
    return m;
}

ImportFillResult FillImportAreas(MapRaster &raster, const MapVotes &shown, const ImportMarks &marks,
                                 const StateSelection &selection, const idmap::ColourScheme &colours) {
    ImportFillResult out;
    if (!gImportIsHouse)
        return out;
    // The shortest of the count and the three vectors bounds the loop, so j - 1 stays inside each
    // of them; a count of 0 or less paints nothing.
    const int rows = std::min({gImportCount, static_cast<int>(gImportKey1.size()),
                               static_cast<int>(gImportHouseKey2.size()), static_cast<int>(gImportClass.size())});
    const bool marking = marks.wanted && marks.votes.has_value();
    for (const MapMember &m : shown.members) {
        // The scan does not stop at a match: a district on two import lines is painted in line
        // order and yields two plotted rows.
        for (int j = 1; j <= rows; ++j) {
            if (gImportKey1[static_cast<size_t>(j - 1)] != m.stateCode ||
                gImportHouseKey2[static_cast<size_t>(j - 1)] != m.district)
                continue;
            const int cls = gImportClass[static_cast<size_t>(j - 1)];
            if (cls >= 1 && cls <= kImportClassRows) // a row not classified yet is not painted
                for (const QPoint &seed : ownSeeds(m.seeds))
                    fillOwnArea(raster, seed, gImportClasses[cls].colour, m.stateCode, selection);

            MapPlotRow row{m.label, m.record, m.cls, m.colour, m.stateCode, m.district};
            if (marking) {
                const int code = GetVoteCode(*marks.votes, m.record, marks.rollCall);
                // Digits 1 to 3 count as Yea and 4 to 6 as Nay; the rest, including 0, 9 and the
                // -1 of a byte that is no digit, become NotVoting.
                const idmap::MapClass vote = code >= 1 && code <= 3   ? idmap::MapClass::Yea
                                             : code >= 4 && code <= 6 ? idmap::MapClass::Nay
                                                                      : idmap::MapClass::NotVoting;
                const PackedColour disc = vote == idmap::MapClass::Yea   ? packedFromPalette(15)
                                          : vote == idmap::MapClass::Nay ? packedFromPalette(0)
                                                                         : packedFromPalette(colours.notVoting);
                // The disc goes on after the area's fill, at the first seed only, even if the
                // member has several. It is drawn for an unclassified line too.
                raster.drawDisc(m.seeds.at[0].x(), m.seeds.at[0].y(), 15.0, disc, kOutline);
                row.cls = vote;
                row.colour = colours.colourOf(vote);
            }
            out.plotted.push_back(std::move(row));
        }
    }
    return out;
}

void publishImportRows(const ImportFillResult &r) {
    publishPlottedRows(r.plotted, QStringLiteral("the imported data"));
}

} // namespace usmap
