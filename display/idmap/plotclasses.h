#pragma once
// The class of every row of gPlotted and of gCrossTabByLegislator, kept beside those shared
// tables. The tables themselves hold colour numbers (what the other windows paint with); the
// find, inquiry and cross-tab code decide with the class. A row written by a map that does not
// record its class (or whose colour has changed since) falls back to comparing the colour with
// the preferences, as the colour is then all there is.

#include "mapclass.h"

#include <optional>

namespace idmap {

// Row n of gPlotted (1..limits::kPlotted) was drawn with this class and colour.
void setPlottedClass(int row, int record, int colour, MapClass c);
// Row k of gCrossTabByLegislator (1..limits::kPlotted): party, class and colour together.
void setCrossTabRow(int record, int16_t party, MapClass c, int colour);

// The class of gPlotted row n, or, when that row has no class of ours, by its colour.
MapClass plottedClass(int row, const ColourScheme &colours);
// The class of gCrossTabByLegislator row k, the same way; nullopt when the colour is none of
// the four cross-tab colours and no class was recorded.
std::optional<MapClass> crossTabRowClass(int record, const ColourScheme &colours);

// Forgets every recorded class (tests, and a new run of the shared state).
void resetPlotClasses();

} // namespace idmap
