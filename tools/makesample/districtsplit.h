#pragma once
// The synthetic districts of a state: the state cut into its seat count of areas of equal area,
// in rows of near-square cells. Row lines run east-west across the state (along the local
// parallel); within each row, north-south lines part its cells. Rows are counted from the north, cells from the west:
// district k is the k-th cell in that order. The same split gives the self-drawn maps' dividing
// lines and seeds and the polygons of a district shape file.

#include "mapgeometry.h"
#include "stateoutlines.h"

#include <vector>

namespace samplegen {

struct DistrictArea {
    std::vector<geo::Polygon> pieces;   // its separate parts, largest first
    double area = 0;                    // of all pieces
    // Seeds of its pieces, at most three: seeds[k] lies in pieces[seedPieces[k]], as far from
    // the piece's boundary as a map point can be (clearances[k]).
    std::vector<GridPoint> seeds;
    std::vector<int> seedPieces;
    std::vector<double> clearances;
};

// A line of the district outlines, drawn through its points in order. Where it meets a state
// outline it runs along that outline's edge to the edge's nearer end, so it ends on a point of
// the outline itself and a flood fill cannot slip between the two lines.
struct Polyline {
    std::vector<GridPoint> points;
};

struct StateSplit {
    std::vector<int> cellsPerRow;       // north to south
    std::vector<DistrictArea> districts; // district k = districts[k - 1]
    std::vector<Polyline> lines;
};

// rings: the state's closed outline rings (integer points, rings that do not overlap).
// clearance: the distance from any line a seed should keep; further pieces of a district get a
// seed only when they allow it (the largest always gets one). seats >= 1. north: the direction
// of the local meridian on the map; rows run across it.
StateSplit splitState(const std::vector<std::vector<GridPoint>> &rings, int seats, double clearance,
                      geo::Pt north = {0, 1});

// The state as one area shared by all its members (at-large elections, or a single seat).
DistrictArea wholeState(const std::vector<std::vector<GridPoint>> &rings, double clearance);

} // namespace samplegen
