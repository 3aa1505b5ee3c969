#pragma once
// Painting the districts of the self-drawn map by flood fill, after the outlines: each member's
// own areas in the colour of his vote (or cross-tab class), a delegation's shared area in a
// five-colour ramp of its Yea share, and the fill points of the city insets with the colours
// of their members.
//
//     const usmap::FillResult f = usmap::FillAreas(raster, gMapVotes, files.fillPoints,
//                                                  selection, progress);
//     usmap::publishFillPoints(f.fillPoints);          // gFillPoints, gFillPointCount
//     f.tallies.yeas[stateCode], f.tallies.nays[...]   // the vote breakdown of a state
//
// Tallies count vote classes, never colours: equal Yea and Nay preference colours still tally
// as Yea and Nay. Where members share a seed, the first in record order paints the area: an own
// fill paints only a pixel that still has the background colour. Every fill is
// idmap::floodFillToBorder on the raster, from the seed's pixel (halves rounded to even), up
// to the black outlines; a seed off the surface fills nothing.

#include "mapfiles.h"
#include "mapraster.h"
#include "mapstate.h"
#include "mapvotes.h"
#include "progress.h"
#include "stateselection.h"

#include <array>
#include <vector>

namespace usmap {

// Navy, RGB(85, 0, 170), purple, RGB(170, 0, 85), maroon: from all Nay to all Yea.
using RampColours = std::array<PackedColour, 5>;
RampColours InitRampColors();

struct StateTallies {
    // Indexed by state code 1..85 (0 unused): Yea and Nay votes of the members with coordinates.
    std::array<int16_t, maplimits::kLastStateCode + 1> yeas{};
    std::array<int16_t, maplimits::kLastStateCode + 1> nays{};
};

struct FillResult {
    StateTallies tallies;
    std::vector<FillPoint> fillPoints; // the ".ctr" records with their members' colours
};

// The vote fill (Caption "Filling Districts"; every 60th member k: 90 + 10 x k / n percent and
// the figure k). In cross-tab mode shared areas stay unpainted. State Only: the areas of states
// not chosen keep the background colour.
FillResult FillAreas(MapRaster &raster, const MapVotes &votes, const std::vector<MapPoint> &fillPoints,
                     const StateSelection &selection, Progress &progress);

// gFillPoints rows 1..n and gFillPointCount (at most 500 rows: the ".ctr" reader refuses more).
void publishFillPoints(const std::vector<FillPoint> &rows);

// One fill from a seed, unless State Only leaves out the member's state.
void FillAreaAt(MapRaster &raster, QPoint seed, PackedColour colour, int stateCode, const StateSelection &selection);
// An own fill: only when the seed's pixel is on the surface and still the background colour.
void fillOwnArea(MapRaster &raster, QPoint seed, PackedColour colour, int stateCode, const StateSelection &selection);
// The seeds an own fill paints for an area count: the first for 1 or more, the second for 2 or
// more, the third for exactly 3; none for 0 or less.
std::vector<QPoint> ownSeeds(const Seeds &seeds);

} // namespace usmap
