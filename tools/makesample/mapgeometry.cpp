/*
 * Measures polygons, cuts them along axis-parallel lines and finds their innermost points, working
 * on open rings of doubles whose last edge wraps round to the first point. The coord, other and
 * make helpers let one piece of code serve cuts across either axis. keepSide and sideArea use the
 * same strict test for the kept side, so the pieces and the area agree for the same line.
 * AreaProfile turns a set of polygons into a table once and then answers area queries from it, in
 * both directions. The pole search rests on signedDistance, which joins the containment test to
 * the distance from the edges.
 */
#include "mapgeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace samplegen {
namespace geo {

namespace {
double coord(Pt p, Axis a) { return a == Axis::X ? p.x : p.y; }
double other(Pt p, Axis a) { return a == Axis::X ? p.y : p.x; }
// The point whose `a` coordinate is c and whose other coordinate is o.
Pt make(Axis a, double c, double o) { return a == Axis::X ? Pt{c, o} : Pt{o, c}; }
} // namespace

Polygon fromClosedRing(const std::vector<GridPoint> &ring) {
    Polygon p;
    // Leaves out the closing point, which repeats the first. Writing the bound as i + 1 keeps an
    // empty ring from wrapping size() - 1 round to a huge count.
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        p.push_back({double(ring[i].x), double(ring[i].y)});
    return p;
}

// Sums the cross products of neighbouring points. The square (0,0), (2,0), (2,2), (0,2) gives 0 +
// 4 + 4 + 0 = 8, halved to 4; walked the other way it gives -4.
double signedArea(const Polygon &p) {
    double a = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt &u = p[i], &v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

double area(const Polygon &p) { return std::fabs(signedArea(p)); }

double perimeter(const Polygon &p) {
    double l = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt &u = p[i], &v = p[i + 1 == n ? 0 : i + 1];
        l += std::sqrt((v.x - u.x) * (v.x - u.x) + (v.y - u.y) * (v.y - u.y));
    }
    return l;
}

double area(const std::vector<Polygon> &pieces) {
    double a = 0;
    for (const Polygon &p : pieces)
        a += area(p);
    return a;
}

bool contains(const Polygon &p, Pt q) {
    bool inside = false;
    const size_t n = p.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Pt &a = p[i], &b = p[j];
        // Counts the edges crossed by a ray running from q towards greater x. Comparing both ends
        // with the same > counts a vertex at q's height for one edge only where the boundary
        // passes through, and it skips level edges, which would divide by zero.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

namespace {
// Stays squared so that boundaryDistance can compare all edges and take a single root at the end.
// Clamping t keeps the nearest point on the segment: for p (5,3) and the segment (0,0) to (4,0), t
// = 20/16 becomes 1, and the result is 1 + 9 = 10. A segment of no length is measured as the point
// a.
double segmentDistance2(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - a.x - t * dx, ey = p.y - a.y - t * dy;
    return ex * ex + ey * ey;
}
} // namespace

double segmentDistance(Pt p, Pt a, Pt b) { return std::sqrt(segmentDistance2(p, a, b)); }

double boundaryDistance(const Polygon &p, Pt q) {
    double best = std::numeric_limits<double>::infinity();
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        best = std::min(best, segmentDistance2(q, p[i], p[i + 1 == n ? 0 : i + 1]));
    return std::sqrt(best);
}

double sideArea(const Polygon &p, Axis axis, double c, bool greater) {
    // The polygon clipped to the half-plane, as one ring (its pieces joined along the line, which
    // adds no area), summed edge by edge.
    const size_t n = p.size();
    auto kept = [&](Pt q) { return greater ? coord(q, axis) > c : coord(q, axis) < c; };
    double a = 0;
    bool havePrev = false, haveFirst = false;
    Pt prev{}, first{};
    auto add = [&](Pt q) {
        if (havePrev)
            a += prev.x * q.y - q.x * prev.y;
        else
            first = q, haveFirst = true;
        prev = q;
        havePrev = true;
    };
    for (size_t i = 0; i < n; ++i) {
        const Pt u = p[i], v = p[i + 1 == n ? 0 : i + 1];
        const bool ku = kept(u), kv = kept(v);
        if (ku)
            add(u);
        if (ku != kv) {
            // The two ends lie on different sides, so their coordinates differ and the division is
            // sound. If one end lies on the line itself, the crossing falls on that vertex.
            const double t = (c - coord(u, axis)) / (coord(v, axis) - coord(u, axis));
            add(make(axis, c, other(u, axis) + t * (other(v, axis) - other(u, axis))));
        }
    }
    if (haveFirst)
        a += prev.x * first.y - first.x * prev.y;
    return std::fabs(a / 2);
}

double signedDistance(const Polygon &p, Pt q) { return (contains(p, q) ? 1 : -1) * boundaryDistance(p, q); }

Box bounds(const Polygon &p) {
    // Starts inside out, so the first point sets all four sides. An empty polygon keeps this box,
    // which changes nothing when the overload for several pieces merges it.
    Box b{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const Pt &q : p) {
        b.x0 = std::min(b.x0, q.x);
        b.y0 = std::min(b.y0, q.y);
        b.x1 = std::max(b.x1, q.x);
        b.y1 = std::max(b.y1, q.y);
    }
    return b;
}

Box bounds(const std::vector<Polygon> &pieces) {
    Box b{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const Polygon &p : pieces) {
        const Box c = bounds(p);
        b.x0 = std::min(b.x0, c.x0);
        b.y0 = std::min(b.y0, c.y0);
        b.x1 = std::max(b.x1, c.x1);
        b.y1 = std::max(b.y1, c.y1);
    }
    return b;
}

// Walks the boundary with the crossing points added. Wherever the walk leaves the kept side, it
// jumps along the line to the paired crossing and goes on from there. For a U cut through both
// arms at positions 0, 1, 2 and 3, the pairs are 0-1 and 2-3: the upper side gives two pieces,
// while the lower side joins both stretches into one.
std::vector<Polygon> keepSide(const Polygon &p, Axis axis, double c, bool greater) {
    const size_t n = p.size();
    auto kept = [&](Pt q) { return greater ? coord(q, axis) > c : coord(q, axis) < c; };
    // The polygon with its crossing points inserted.
    struct Node {
        Pt at;
        bool crossing = false;
        bool entry = false;  // the boundary enters the kept side here
        int partner = -1;    // the crossing at the other end of the stretch of line inside
        bool used = false;
    };
    std::vector<Node> nodes;
    nodes.reserve(2 * n);
    bool any = false, all = true;
    for (size_t i = 0; i < n; ++i) {
        const Pt a = p[i], b = p[(i + 1) % n];
        const bool ka = kept(a), kb = kept(b);
        any = any || ka;
        all = all && ka;
        nodes.push_back({a, false, false, -1, false});
        if (ka != kb) {
            const double t = (c - coord(a, axis)) / (coord(b, axis) - coord(a, axis));
            const Pt x = make(axis, c, other(a, axis) + t * (other(b, axis) - other(a, axis)));
            nodes.push_back({x, true, kb, -1, false});
        }
    }
    if (!any)
        return {};
    if (all)
        return {p};
    std::vector<int> crossings;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].crossing)
            crossings.push_back(static_cast<int>(i));
    // Along the line, a simple polygon is entered and left in turn, so sorted neighbours bound the
    // stretches inside it. The boundary is closed and changes sides an even number of times, which
    // leaves no crossing without a partner.
    std::sort(crossings.begin(), crossings.end(),
              [&](int a, int b) { return other(nodes[a].at, axis) < other(nodes[b].at, axis); });
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        nodes[crossings[k]].partner = crossings[k + 1];
        nodes[crossings[k + 1]].partner = crossings[k];
    }
    std::vector<Polygon> out;
    const int m = static_cast<int>(nodes.size());
    for (int start = 0; start < m; ++start) {
        // Each piece holds at least one kept vertex, because one follows every entry crossing.
        // Starting only from unused kept vertices therefore finds every piece, and finds it once.
        if (nodes[start].crossing || nodes[start].used || !kept(nodes[start].at))
            continue;
        Polygon piece;
        int i = start;
        for (int guard = 0; guard <= 2 * m; ++guard) {
            Node &node = nodes[i];
            if (node.used && i == start && !piece.empty())
                break;
            node.used = true;
            piece.push_back(node.at);
            if (node.crossing && !node.entry && node.partner >= 0) {
                // Leaving the kept side: go along the line to where the boundary comes back.
                i = node.partner;
                nodes[i].used = true;
                piece.push_back(nodes[i].at);
            }
            i = (i + 1) % m;
            if (i == start)
                break;
        }
        if (piece.size() >= 3)
            out.push_back(std::move(piece));
    }
    return out;
}

std::vector<Polygon> clipBand(const Polygon &p, Axis axis, double lo, double hi) {
    std::vector<Polygon> out;
    // The second cut runs on each piece of the first, since a piece that is whole above lo can
    // still fall apart at hi.
    for (Polygon &q : keepSide(p, axis, lo, true))
        for (Polygon &r : keepSide(q, axis, hi, false))
            out.push_back(std::move(r));
    return out;
}

AreaProfile::AreaProfile(const std::vector<Polygon> &polygons, Axis axis) {
    // Each edge adds its coordinate across the line to the cross-section, with a sign from its
    // direction and the polygon's orientation: the right edge minus the left one.
    struct Event {
        double at, alpha, beta;
    };
    std::vector<Event> events;
    for (const Polygon &p : polygons) {
        const double orientation = signedArea(p) > 0 ? 1 : -1;
        // Makes the cross-section positive for either orientation of the ring. The sign turns for
        // Axis::X because swapping the two coordinates mirrors the plane.
        const double sigma = axis == Axis::Y ? orientation : -orientation;
        const size_t n = p.size();
        for (size_t i = 0; i < n; ++i) {
            const Pt a = p[i], b = p[i + 1 == n ? 0 : i + 1];
            const double ua = coord(a, axis), ub = coord(b, axis);
            // An edge parallel to the line covers no range of positions, and its slope would
            // divide by zero.
            if (ua == ub)
                continue;
            const double q = (other(b, axis) - other(a, axis)) / (ub - ua);
            const double r = other(a, axis) - ua * q;
            const double s = sigma * (ub > ua ? 1 : -1);
            // An edge's line r + q * position is switched on at its lower end and off again at its
            // upper end. In the triangle (0,0), (2,0), (0,2) along Y, the slanted edge adds 2 - y
            // from 0 to 2, and the area at 2 comes out as 2 * 2 - 1 * 2 * 2 / 2 = 2.
            events.push_back({std::min(ua, ub), s * r, s * q});
            events.push_back({std::max(ua, ub), -s * r, -s * q});
        }
    }
    std::sort(events.begin(), events.end(), [](const Event &x, const Event &y) { return x.at < y.at; });
    double alpha = 0, beta = 0, area = 0;
    for (size_t i = 0; i < events.size();) {
        const double at = events[i].at;
        if (!m_at.empty())
            area = m_area.back() + alpha * (at - m_at.back()) + beta * (at - m_at.back()) * (at + m_at.back()) / 2;
        // Takes in all events at one position before storing it, so breakpoints are strictly
        // ascending and no segment has zero length.
        for (; i < events.size() && events[i].at == at; ++i) {
            alpha += events[i].alpha;
            beta += events[i].beta;
        }
        m_at.push_back(at);
        m_area.push_back(area);
        m_alpha.push_back(alpha);
        m_beta.push_back(beta);
    }
}

double AreaProfile::segmentArea(size_t k, double c) const {
    const double d = c - m_at[k];
    return m_area[k] + m_alpha[k] * d + m_beta[k] * d * (c + m_at[k]) / 2;
}

double AreaProfile::below(double c) const {
    if (m_at.empty() || c <= m_at.front())
        return 0;
    if (c >= m_at.back())
        return total();
    // The last breakpoint at or below c. The two returns above guarantee that it exists and that
    // another follows it.
    const size_t k = static_cast<size_t>(std::upper_bound(m_at.begin(), m_at.end(), c) - m_at.begin()) - 1;
    return segmentArea(k, c);
}

double AreaProfile::first(double target) const {
    // Relies on m_area not falling, which holds for polygons that do not overlap. The first
    // breakpoint reaching the target ends the segment that holds the answer, hence the search in
    // segment k - 1.
    const size_t k = static_cast<size_t>(std::lower_bound(m_area.begin(), m_area.end(), target) - m_area.begin());
    if (k == 0)
        return m_at.empty() ? 0 : m_at.front();
    if (k == m_at.size())
        return m_at.back();
    double lo = m_at[k - 1], hi = m_at[k];
    // Below lo the target is not yet reached, and at hi it is. Sixty halvings shrink the segment
    // by a factor of 2^60, finer than a double resolves relative to the segment's width.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (segmentArea(k - 1, mid) < target ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double AreaProfile::last(double target) const {
    // Looks for the first breakpoint above the target, so a flat stretch at the target is passed
    // over and the search begins at its far end.
    const size_t j = static_cast<size_t>(std::upper_bound(m_area.begin(), m_area.end(), target) - m_area.begin());
    if (j == 0)
        return m_at.empty() ? 0 : m_at.front();
    if (j == m_at.size())
        return m_at.back();
    const size_t k = j - 1;
    double lo = m_at[k], hi = m_at[k + 1];
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (segmentArea(k, mid) <= target ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double AreaProfile::solve(double target) const {
    // Rounding can leave the areas at the two ends of a gap slightly off the target, so first and
    // last search a little below and above it. With islands of area 4 over 0 to 2 and 5 to 7,
    // solve(4) gets about 2 and 5 and returns 3.5.
    const double slack = 1e-9 * std::max(1.0, total());
    return (first(target - slack) + last(target + slack)) / 2;
}

std::vector<Crossing> lineCrossings(const std::vector<Polygon> &polygons, Axis axis, double c) {
    std::vector<Crossing> out;
    for (size_t k = 0; k < polygons.size(); ++k) {
        const Polygon &p = polygons[k];
        const size_t n = p.size();
        for (size_t i = 0; i < n; ++i) {
            const Pt a = p[i], b = p[(i + 1) % n];
            // A point on the line counts as lying below it, for both edges that share it. That
            // keeps the number of crossings per polygon even, as the pairing of stretches needs,
            // and skips edges lying along the line.
            if ((coord(a, axis) > c) == (coord(b, axis) > c))
                continue;
            const double t = (c - coord(a, axis)) / (coord(b, axis) - coord(a, axis));
            out.push_back({other(a, axis) + t * (other(b, axis) - other(a, axis)), static_cast<int>(k),
                           static_cast<int>(i)});
        }
    }
    std::sort(out.begin(), out.end(), [](const Crossing &a, const Crossing &b) { return a.position < b.position; });
    return out;
}

// Searches squares best first, splitting into four those that could still beat the best point
// found. The polygon must have at least one point.
Pole poleOfInaccessibility(const Polygon &p, double precision) {
    const Box b = bounds(p);
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    const double size = std::min(w, h);
    struct Cell {
        Pt c;
        double half, d, max;
    };
    auto makeCell = [&](Pt c, double half) {
        const double d = signedDistance(p, c);
        // No point of the square lies farther from its centre than half the diagonal, so its
        // distance cannot exceed this bound.
        return Cell{c, half, d, d + half * M_SQRT2};
    };
    auto less = [](const Cell &a, const Cell &b) { return a.max < b.max; };
    std::priority_queue<Cell, std::vector<Cell>, decltype(less)> queue(less);
    // Start from the centroid, a good guess for compact pieces.
    double cx = 0, cy = 0, a2 = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Pt &u = p[i], &v = p[(i + 1) % n];
        const double f = u.x * v.y - v.x * u.y;
        cx += (u.x + v.x) * f;
        cy += (u.y + v.y) * f;
        a2 += f;
    }
    // The centroid can fall outside a bent piece, where its distance is negative; the centre of
    // the box is tried as well. A ring with zero signed area has no usable centroid and starts
    // from its first point.
    Cell best = a2 != 0 ? makeCell({cx / (3 * a2), cy / (3 * a2)}, 0) : makeCell(p.front(), 0);
    // Must come before the grid below, whose steps of zero size would never end.
    if (size <= 0)
        return {best.c, std::max(0.0, best.d)};
    const Cell centre = makeCell({b.x0 + w / 2, b.y0 + h / 2}, 0);
    if (centre.d > best.d)
        best = centre;
    const double half = size / 2;
    for (double x = b.x0; x < b.x1; x += size)
        for (double y = b.y0; y < b.y1; y += size)
            queue.push(makeCell({x + half, y + half}, half));
    while (!queue.empty()) {
        const Cell cell = queue.top();
        queue.pop();
        if (cell.d > best.d)
            best = cell;
        // Drops a square that cannot improve on the best by more than precision. With d = 1 and
        // half = 2 the bound is about 3.83, so a best of 3.5 and a precision of 0.5 end the search
        // there.
        if (cell.max - best.d <= precision)
            continue;
        const double q = cell.half / 2;
        queue.push(makeCell({cell.c.x - q, cell.c.y - q}, q));
        queue.push(makeCell({cell.c.x + q, cell.c.y - q}, q));
        queue.push(makeCell({cell.c.x - q, cell.c.y + q}, q));
        queue.push(makeCell({cell.c.x + q, cell.c.y + q}, q));
    }
    return {best.c, std::max(0.0, best.d)};
}

} // namespace geo
} // namespace samplegen
