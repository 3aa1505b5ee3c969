#pragma once
// The plane of the self-drawn maps (and of the sample's shape files): x east, y north, in units
// of 1/4970 of the Earth's radius. The 48 states and DC are an Albers equal-area conic with
// standard parallels 29.5 and 45.5 N about 96 W 37.5 N, shifted by (67, -134); Alaska (at 0.35
// of the scale) and Hawaii (at 1.6) have conics of their own and sit in the lower left. The committed
// state outlines (tools/outlines/stateoutlines.txt) were projected with the same numbers.

namespace samplegen {

struct MapPoint {
    double x = 0;
    double y = 0;
};

constexpr double kUnitsPerEarthRadius = 4970;

// A place given in degrees (longitude east, so the United States are negative). Points west of
// 140 W and north of 50 N go by the Alaska conic, points west of 150 W south of 25 N by
// Hawaii's; all others by the conic of the 48 states.
MapPoint projectLonLat(double lon, double lat);

// The direction of north (a unit vector) at a map point of the state with that FIPS code: the
// meridians of a conic meet at its apex.
MapPoint northAt(int fips, MapPoint p);

} // namespace samplegen
