#pragma once
// The State Only selection. On the self-drawn map, while it is on, only the chosen regions of
// "mapindex.dat" are outlined, and only the district lines and fills of the chosen state codes
// are drawn; on the GIS map an area is coloured only when its state map code is chosen
// (AllowFill). The state chooser builds it (statechooser.h); the drawing, the fills and the GIS
// colour rule take it as input:
//
//     if (selection.allowsArea(key, gIsHouse)) ... colour the area of "DISTRICT" or "STATE_FIPS" key

#include "mapfiles.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace usmap {

struct StateSelection {
    bool on = false;                                  // State Only checked
    std::array<bool, maplimits::kRegions + 1> regions{}; // self-drawn: region r (1..63) chosen
    std::vector<int16_t> stateCodes;                  // self-drawn: the chosen states' codes
    std::vector<int16_t> mapCodes;                    // GIS: the chosen states' map codes

    bool regionChosen(int r) const { return r >= 1 && r <= maplimits::kRegions && regions[static_cast<size_t>(r)]; }
    bool stateChosen(int code) const;
    bool mapCodeChosen(int mapCode) const;
    // Off, or the code chosen: the district lines and fills of that state are drawn.
    bool allowsState(int code) const { return !on || stateChosen(code); }
    bool allowsRegion(int r) const { return !on || regionChosen(r); }
    // GIS: off, or AllowFill: the area of that key may be coloured.
    bool allowsArea(const QString &key, bool isHouse) const;
};

// Does the GIS area of `key` (a "DISTRICT" value on the House map, "STATE_FIPS" on the Senate
// map; text of an integer, leading zeros allowed) belong to a chosen state? House: the state map
// code is the value divided by 100, rounded down ("3612" is New York's 36); Senate: the value.
// A key that is not a whole number belongs to no state.
bool AllowFill(const StateSelection &selection, const QString &key, bool isHouse);

} // namespace usmap
