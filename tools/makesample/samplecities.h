#pragma once
// The city window's files of a self-drawn House: each inset drawn in that Congress shows the
// districts that CongressMap::cityInsets() names for its city (those inside its "city.dat"
// box), the box scaled into the inset's frame:
//   house/<n>.cit  the outline rings of those districts: group = inset number, spare 0, the
//                  sequence counting each ring's points from 0, so every ring starts a
//                  polyline of its own
//   house/<n>.ctr  a seed per area of each such district: state code, district, inset, x, y
// Both hold points as the city window reads them, before the inset's offset: the window draws
// a point (x, y) of inset g at (x - dx[g], y - dy[g]).

#include "samplemaps.h"

#include <vector>

namespace samplegen {

// An inset of the city window: its offset and the corners of its frame (before the offset).
struct InsetFrame {
    int inset = 0;
    int dx = 0, dy = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Insets 1 to 14.
const std::vector<InsetFrame> &insetFrames();

struct CityFiles {
    std::vector<MapPointRecord> outlines;   // ".cit"
    std::vector<MapPointRecord> fillPoints; // ".ctr": group = state code, spare = district,
                                            // sequence = inset
};

// The insets drawn for the map's Congress, in the city window's order (1 to 14).
CityFiles cityFiles(const CongressMap &map);

} // namespace samplegen
