#pragma once
// Plane geometry of the sample's maps, in map units (x east, y north): polygon areas and
// containment, distances, cutting a polygon along an axis-parallel line into its separate pieces,
// and the point of a polygon farthest from its boundary.

#include "stateoutlines.h"

#include <vector>

namespace samplegen {
namespace geo {

struct Pt {
    double x = 0;
    double y = 0;
};

// An open ring: the first point is not repeated at the end. Either orientation.
using Polygon = std::vector<Pt>;

Polygon fromClosedRing(const std::vector<GridPoint> &ring);

double signedArea(const Polygon &p); // positive when counter-clockwise
double area(const Polygon &p);
double area(const std::vector<Polygon> &pieces);
double perimeter(const Polygon &p);
bool contains(const Polygon &p, Pt q);             // even-odd rule; points on the boundary either way
double segmentDistance(Pt p, Pt a, Pt b);
double boundaryDistance(const Polygon &p, Pt q);   // to the nearest edge
double signedDistance(const Polygon &p, Pt q);     // positive inside

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x0 <= x1, y0 <= y1
};
Box bounds(const Polygon &p);
Box bounds(const std::vector<Polygon> &pieces);

enum class Axis { X, Y };

// The pieces of a simple polygon on one side of the line "coordinate `axis` = c": those with
// coordinate > c when `greater`, else < c. Each piece is a simple polygon of its own, bounded by
// chains of the polygon and stretches of the line. A vertex lying on the line counts as lying
// on the side not kept.
std::vector<Polygon> keepSide(const Polygon &p, Axis axis, double c, bool greater);
// The total area of those pieces, without making them.
double sideArea(const Polygon &p, Axis axis, double c, bool greater);
// The pieces with lo < coordinate < hi.
std::vector<Polygon> clipBand(const Polygon &p, Axis axis, double lo, double hi);

// The area of polygons (that do not overlap) with coordinate `axis` below c, as a function of c:
// the integral of their cross-section, which is linear between the polygons' vertices.
class AreaProfile {
public:
    AreaProfile(const std::vector<Polygon> &polygons, Axis axis);
    double below(double c) const;
    double total() const { return m_area.empty() ? 0 : m_area.back(); }
    // The position where below() reaches target; where it stays at the target over a stretch (a
    // gap between islands), the middle of the stretch.
    double solve(double target) const;

private:
    double segmentArea(size_t k, double c) const; // below(c) for c in segment k
    double first(double target) const;            // lowest c with below(c) >= target
    double last(double target) const;             // highest c with below(c) <= target
    std::vector<double> m_at;                     // breakpoints, ascending
    std::vector<double> m_area;                   // below(m_at[k])
    std::vector<double> m_alpha, m_beta;          // cross-section alpha + beta c after m_at[k]
};

// Where the line "coordinate `axis` = c" crosses the polygons' edges: the position along the
// line and the crossed edge. Sorted by position; for polygons that do not overlap, crossings
// 2k and 2k+1 bound a stretch of the line inside them.
struct Crossing {
    double position = 0;
    int polygon = 0;
    int edge = 0; // edge from point edge to point edge + 1 (cyclic)
};
std::vector<Crossing> lineCrossings(const std::vector<Polygon> &polygons, Axis axis, double c);

// The inner point farthest from the boundary (to within `precision`), and that distance.
struct Pole {
    Pt at;
    double clearance = 0;
};
Pole poleOfInaccessibility(const Polygon &p, double precision);

} // namespace geo
} // namespace samplegen
