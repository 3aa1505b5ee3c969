#pragma once
// Imported data on the self-drawn House map: each district with an import line is painted in
// the colour of the line's class, optionally marked with a member's vote on a queued roll call
// (white disc Yea, black Nay, the not-available colour otherwise), and gPlotted lists the
// members with a line.
//
//     const usmap::ImportMarks marks = usmap::readImportMarks(chkCrossTab checked,
//                                                             lstSelected->currentRow(), gMapVotes);
//     const usmap::ImportFillResult r = usmap::FillImportAreas(raster, gMapVotes, marks,
//                                                              selection, colours);
//     usmap::publishImportRows(r);         // gPlotted, gPlottedCount
//     if (!marks.message.isEmpty()) ShowError(marks.message);
//
// It reads the import tables of mapstate.h and paints only a set read for the House. The
// marks show the shown House's votes only: a queued roll call of another Congress gets no
// marks, and the message says why.

#include "idmap/mapclass.h"
#include "mapraster.h"
#include "mapvotes.h"
#include "stateselection.h"
#include "votematrix.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace usmap {

// The vote digit value (0..9; -1 for a byte that is not a digit) of legislator record
// `legislatorIndex` on `rollCall` of the shown House's vote matrix.
int GetVoteCode(const VoteMatrix &votes, int legislatorIndex, int rollCall);

struct ImportMarks {
    bool wanted = false;      // the import window's Cross Tab box is checked
    int position = 0;         // queue position of the roll call marked
    int congress = 0;
    int rollCall = 0;
    QByteArray description;   // its description, for the window's caption
    std::optional<VoteMatrix> votes; // the shown House's votes; absent: no marks
    QString message;          // non-empty: why no marks are drawn
};

// The roll call the marks show: with more than one queued, the highlighted queue entry
// (`highlighted` counted from 0, -1 for none), otherwise, or with none highlighted, the first.
// Reads the shown House's vote matrix when that roll call belongs to it.
ImportMarks readImportMarks(bool wanted, int highlighted, const MapVotes &shown);

struct ImportFillResult {
    std::vector<MapPlotRow> plotted; // one row per member and matching import line
};

// Paints the import classes (and the marks). Members without marks keep their class and
// colour of the roll call shown, so the find window still finds them.
ImportFillResult FillImportAreas(MapRaster &raster, const MapVotes &shown, const ImportMarks &marks,
                                 const StateSelection &selection, const idmap::ColourScheme &colours);

// gPlotted rows 1..n and gPlottedCount (publishPlottedRows).
void publishImportRows(const ImportFillResult &result);

} // namespace usmap
