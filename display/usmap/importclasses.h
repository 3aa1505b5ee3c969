#pragma once
// The colour classes of imported data and the committed set the map paints. Start divides the
// range of the staged set's values into N intervals of equal width, gives class c the colour
// S + (c - 1) x D interpolated on the packed colour numbers (D = (E - S) / N rounded half to
// even; class N the end colour itself), assigns each value the last class whose breaks hold it,
// and commits set and classes to the import tables of mapstate.h all at once:
//
//     const QString refusal = usmap::StartImport(staged, txtInterval->text(), gPrefs);
//     if (!refusal.isEmpty()) ShowError(refusal);   // nothing changed
//     else ... show the geographic map, redrawn   // gImportActive is set
//
// The breaks: row 1 the minimum, row c (2..N) W x (c - 1) + minimum, row N + 1 the top (row N's
// break + W). A value on a break belongs to the upper class; a maximum that floating point
// leaves above the top goes to class N.

#include "importfile.h"
#include "mapstate.h"
#include "prefs.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace usmap {

constexpr int kMinIntervals = 2;   // what the import window takes
constexpr int kMaxIntervals = 50;
constexpr int kMaxClasses = kImportClassRows - 1; // what the class table holds (57)

extern const char kNoDataMessage[];        // "There's no data to read!"
extern const char kIntervalsMessage[];     // "Two to 50 intervals are allowed."

// A number read from the interval box: its text as a number, rounded half to even to a 16-bit
// integer; nullopt when it is not a number or does not fit.
std::optional<int> intervalNumber(const QString &text);
// The interval count Start takes: 2 to 50, or nullopt.
std::optional<int> intervalCount(const QString &text);
// The spin arrows: up (+1) below 50, down (-1) above 2, the new text with a blank in front of a
// number that is not negative (" 7"); nullopt (a beep) at either end or for a box that holds no
// number.
std::optional<QString> spinInterval(const QString &text, int step);

struct ImportClassification {
    int classCount = 0;                   // N
    std::vector<ImportClassRow> table;    // rows 1..N + 1 at [0..N]
    std::vector<int> classes;             // the class of each row, 1..N
};

// The classes of a set with N (1 to 57) intervals between the packed colours `start` and
// `end`. Throws std::invalid_argument for another N or a set without rows.
ImportClassification ClassifyImportData(const ImportSet &set, int classCount, PackedColour start, PackedColour end);

// Writes set and classes to the import tables: title, rows, keys of the set's chamber (the other
// chamber's key array keeps its contents), values, classes, the class table (rows past N + 1
// cleared), gImportClassCount, gImportIsHouse; sets gImportActive.
void commitImport(const ImportSet &set, const ImportClassification &classes);

// Start: "There's no data to read!" without a staged set with rows, "Two to 50 intervals are
// allowed." for an interval box that does not round to 2-50; otherwise classifies between the
// palette colours of the preference start and end colours, commits, and returns "".
QString StartImport(const ImportSet *staged, const QString &intervalText, const PrefsRecord &prefs);

// The geographic map's caption while imported data are shown: "US Map Display - " + title, and
// with the import window's Cross Tab box checked ", " + the description of the roll call marked.
QString importMapCaption(const QString &title, bool crossTab, const QByteArray &description);

} // namespace usmap
