#pragma once
// The State Only selection as the self-drawn map reads it: while it is on, only the chosen
// regions of "mapindex.dat" are outlined, and only the district lines and fills of the chosen
// state codes are drawn. The state chooser builds it; the drawing and the fills take it as input.

#include "mapfiles.h"

#include <array>
#include <cstdint>
#include <vector>

namespace usmap {

struct StateSelection {
    bool on = false;                                  // State Only checked
    std::array<bool, maplimits::kRegions + 1> regions{}; // region r (1..63) chosen
    std::vector<int16_t> stateCodes;                  // the chosen states' codes

    bool regionChosen(int r) const { return r >= 1 && r <= maplimits::kRegions && regions[static_cast<size_t>(r)]; }
    bool stateChosen(int code) const;
    // Off, or the code chosen: the district lines and fills of that state are drawn.
    bool allowsState(int code) const { return !on || stateChosen(code); }
    bool allowsRegion(int r) const { return !on || regionChosen(r); }
};

} // namespace usmap
