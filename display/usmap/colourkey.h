#pragma once
// The legends of the geographic map: which one the Color Key command shows, the swatches of the
// vote legend (by chamber) and of the cross-tab legend, and the eight cells of the colour key
// window of imported data for a scroll value.
//
//     switch (usmap::colourKeyKind(gCrossTabMode, gImportActive)) { ... }
//     for (const usmap::LegendSwatch &s : usmap::voteLegend(gPrefs, gIsHouse)) ...
//     const auto cells = usmap::keyCells(hscColor->value());   // the committed classes

#include "mapstate.h"
#include "packedcolour.h"
#include "prefs.h"

#include <QString>

#include <array>

namespace usmap {

constexpr PackedColour kLegendGrey = 0xC0C0C0; // a swatch without meaning
extern const char kLegendNumbers[];            // "   1      2      3      4       5"
constexpr int kKeyCells = 8;

enum class ColourKeyKind {
    CrossTab, // pnlCTKey
    Import,   // the colour key window
    Votes,    // pnlKey
};
ColourKeyKind colourKeyKind(bool crossTabMode, bool importActive);

struct LegendSwatch {
    PackedColour colour = kLegendGrey;
    QString tip;   // the vote legend's tool tip ("" for none)
    QString label; // the cross-tab legend's label above it
};

// pnlKey1..5: House Yea, Nay, N/A and two grey; Senate both Yea, both Nay, split, both N/A and
// one grey. The palette colours of the preferences as they stand.
std::array<LegendSwatch, 5> voteLegend(const PrefsRecord &prefs, bool isHouse);
// pnlCTKey1..4: "Y-Y", "Y-N", "N-Y", "N-N".
std::array<LegendSwatch, 4> crossTabLegend(const PrefsRecord &prefs);

struct KeyCell {
    bool blank = true;   // past the last class: empty caption, the window's background
    int cls = 0;
    QString caption;     // "2 (12.5)"
    PackedColour colour = 0;
};

// Cells 1..8 show classes scroll .. scroll + 7 of the class table; a class above `classCount` is
// blank. The lower break prints as a tagged double does.
std::array<KeyCell, kKeyCells> keyCells(int scroll, int classCount,
                                        const FixedTable<ImportClassRow, kImportClassRows> &classes);
// Of the committed set: gImportClassCount and gImportClasses.
std::array<KeyCell, kKeyCells> keyCells(int scroll);
// The scroll bar's range: 1 to N of the committed set (at least 1).
int keyScrollMaximum();

} // namespace usmap
