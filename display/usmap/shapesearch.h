#pragma once
// The geometry of the map control's searches, on the parts of a shape in map units: whether a
// point lies inside a polygon (odd-even: a point in a hole is outside, in an island inside the
// hole inside again), how far a point lies from a shape, and where a polygon's label goes.

#include "mapcontrolgeometry.h"

#include <QPolygonF>

#include <vector>

namespace usmap::gis {

using Parts = std::vector<QPolygonF>;

// Odd-even rule over all rings (a ring need not repeat its first point at the end).
bool polygonContains(const Parts &rings, const Point &p);

// Distance from p to the nearest edge of the rings, 0 for a point inside.
double distanceToPolygon(const Parts &rings, const Point &p);
// Distance from p to the nearest segment of the lines.
double distanceToLines(const Parts &lines, const Point &p);
// Distance from p to the nearest of the points (each part holds points).
double distanceToPoints(const Parts &points, const Point &p);

// A point inside the polygon where its label goes: on the horizontal line through the middle of
// the largest ring's bounds, the middle of the widest stretch inside the polygon; the middle
// of the bounds when no line crosses it.
Point labelPoint(const Parts &rings);

} // namespace usmap::gis
