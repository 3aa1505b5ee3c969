/*
 * Answers the map's hit tests and label placement with plain plane geometry in map units. The
 * distance functions reduce each shape to segments or points and keep the smallest distance,
 * starting from infinity, so a shape with no points yields infinity. Polygons are treated as
 * closed: the edge from the last point back to the first is always included.
 */
#include "shapesearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace usmap::gis {

namespace {

double segmentDistance(const QPointF &a, const QPointF &b, const Point &p) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    double t = 0;
    // t is the foot of the perpendicular as a fraction of the segment, clamped so that points
    // beyond an end measure to that end. A zero-length segment keeps t at 0, which avoids dividing
    // by zero and gives the distance to a.
    if (len2 > 0)
        t = std::clamp(((p.x - a.x()) * dx + (p.y - a.y()) * dy) / len2, 0.0, 1.0);
    const double ex = a.x() + t * dx - p.x, ey = a.y() + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// Shoelace formula; the absolute value makes the ring's direction irrelevant. The corners (0,0),
// (4,0), (4,3), (0,3) sum to 24, so the area is 12.
double ringArea(const QPolygonF &r) {
    double a = 0;
    for (int i = 0, n = r.size(); i < n; ++i) {
        const QPointF &p = r[i], &q = r[(i + 1) % n];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return std::abs(a) / 2;
}

} // namespace

bool polygonContains(const Parts &rings, const Point &p) {
    bool inside = false;
    for (const QPolygonF &r : rings) {
        const int n = r.size();
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const QPointF &a = r[i], &b = r[j];
            // Half-open in y, so a vertex on the ray is counted once.
            if ((a.y() > p.y) != (b.y() > p.y)) {
                // The ends lie on different sides of the ray, so their y values differ and the
                // division is defined.
                const double x = a.x() + (p.y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
                if (p.x < x)
                    inside = !inside;
            }
        }
    }
    return inside;
}

double distanceToPolygon(const Parts &rings, const Point &p) {
    if (polygonContains(rings, p))
        return 0;
    double best = std::numeric_limits<double>::infinity();
    for (const QPolygonF &r : rings)
        for (int i = 0, n = r.size(); i < n; ++i)
            best = std::min(best, segmentDistance(r[i], r[(i + 1) % n], p));
    return best;
}

double distanceToLines(const Parts &lines, const Point &p) {
    double best = std::numeric_limits<double>::infinity();
    for (const QPolygonF &l : lines) {
        // A line of one point has no segment for the loop below, so it is measured as a segment of
        // zero length.
        if (l.size() == 1)
            best = std::min(best, segmentDistance(l[0], l[0], p));
        for (int i = 0; i + 1 < l.size(); ++i)
            best = std::min(best, segmentDistance(l[i], l[i + 1], p));
    }
    return best;
}

double distanceToPoints(const Parts &points, const Point &p) {
    double best = std::numeric_limits<double>::infinity();
    for (const QPolygonF &part : points)
        for (const QPointF &q : part)
            best = std::min(best, std::hypot(q.x() - p.x, q.y() - p.y));
    return best;
}

Point labelPoint(const Parts &rings) {
    const QPolygonF *largest = nullptr;
    // Starting below zero lets a ring without area still be chosen; among equal areas the first
    // one wins.
    double largestArea = -1;
    for (const QPolygonF &r : rings) {
        const double a = ringArea(r);
        if (a > largestArea) {
            largestArea = a;
            largest = &r;
        }
    }
    if (!largest || largest->isEmpty())
        return {};
    const QRectF b = largest->boundingRect();
    const double y = b.center().y();
    // Crossings of the line y with every ring; between pairs of them the line is inside.
    std::vector<double> xs;
    for (const QPolygonF &r : rings) {
        const int n = r.size();
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const QPointF &a = r[i], &c = r[j];
            if ((a.y() > y) != (c.y() > y))
                xs.push_back(a.x() + (y - a.y()) * (c.x() - a.x()) / (c.y() - a.y()));
        }
    }
    // Each closed ring crosses the line an even number of times, so after sorting, neighbours pair
    // up as entry and exit. Crossings 0, 4, 6, 12 give the stretches 0 to 4 and 6 to 12; the
    // second is wider, so the label goes to x = 9.
    std::sort(xs.begin(), xs.end());
    double bestWidth = -1, bestX = b.center().x();
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        if (xs[i + 1] - xs[i] > bestWidth) {
            bestWidth = xs[i + 1] - xs[i];
            bestX = (xs[i] + xs[i + 1]) / 2;
        }
    }
    return {bestX, y};
}

} // namespace usmap::gis
