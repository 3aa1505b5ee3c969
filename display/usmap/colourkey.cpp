/*
 * Builds legend entries as plain values: swatches from the palette colours in the preferences, and
 * a sliding view of eight consecutive import classes that starts at the scroll value.
 * keyScrollMaximum limits that value by the same committed class count that keyCells(scroll)
 * reads.
 */
#include "colourkey.h"

#include "cell.h"

namespace usmap {

const char kLegendNumbers[] = "   1      2      3      4       5";

ColourKeyKind colourKeyKind(bool crossTabMode, bool importActive) {
    // Cross-tab mode wins even while an import is active.
    if (crossTabMode)
        return ColourKeyKind::CrossTab;
    return importActive ? ColourKeyKind::Import : ColourKeyKind::Votes;
}

std::array<LegendSwatch, 5> voteLegend(const PrefsRecord &p, bool isHouse) {
    const auto swatch = [](int index, const char *tip) {
        return LegendSwatch{packedFromPalette(index), QString::fromLatin1(tip), QString()};
    };
    // Slot 3 is N/A here but the split vote for the Senate, where N/A moves to slot 4.
    if (isHouse)
        return {swatch(p.YeaColor, "Yea Vote"), swatch(p.NayColor, "Nay Vote"), swatch(p.NAColor, "N/A Vote"),
                LegendSwatch{}, LegendSwatch{}};
    return {swatch(p.YeaColor, "Both Yea Votes"), swatch(p.NayColor, "Both Nay Votes"),
            swatch(p.YNSenColor, "Split Yea-Nay Vote"), swatch(p.NAColor, "Both N/A Votes"), LegendSwatch{}};
}

std::array<LegendSwatch, 4> crossTabLegend(const PrefsRecord &p) {
    const auto swatch = [](int index, const char *label) {
        return LegendSwatch{packedFromPalette(index), QString(), QString::fromLatin1(label)};
    };
    return {swatch(p.YeaColor, "Y-Y"), swatch(p.YeaNayColor, "Y-N"), swatch(p.NayYeaColor, "N-Y"),
            swatch(p.NayColor, "N-N")};
}

std::array<KeyCell, kKeyCells> keyCells(int scroll, int classCount,
                                        const FixedTable<ImportClassRow, kImportClassRows> &classes) {
    std::array<KeyCell, kKeyCells> out{};
    for (int k = 1; k <= kKeyCells; ++k) {
        KeyCell &cell = out[static_cast<size_t>(k - 1)];
        const int r = scroll + k - 1;
        // Set before the range test, so a blank cell still carries its number. With 10 classes,
        // scroll 8 shows classes 8, 9 and 10, then blank cells numbered 11 to 15.
        cell.cls = r;
        if (r < 1 || r > classCount || !classes.inRange(r))
            continue;
        cell.blank = false;
        cell.caption = QString::number(r) + QStringLiteral(" (") +
                       QString::fromLatin1(Cell::doubleValue(classes[r].lowerBreak).toText()) + QLatin1Char(')');
        cell.colour = classes[r].colour;
    }
    return out;
}

std::array<KeyCell, kKeyCells> keyCells(int scroll) { return keyCells(scroll, gImportClassCount, gImportClasses); }

// At the last position the final class stands in the first cell, followed by seven blank ones.
int keyScrollMaximum() { return gImportClassCount > 1 ? gImportClassCount : 1; }

} // namespace usmap
