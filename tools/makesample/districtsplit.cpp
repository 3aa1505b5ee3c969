#include "districtsplit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

namespace samplegen {

using geo::Axis;
using geo::Polygon;
using geo::Pt;

namespace {

constexpr double kFar = 1e7; // beyond every map coordinate

// The state in a frame turned so that `north` points up: rows then follow the local parallel
// and state borders along parallels run along the rows instead of across them.
struct Frame {
    Pt east, north;
    Pt to(Pt p) const { return {p.x * east.x + p.y * east.y, p.x * north.x + p.y * north.y}; }
    Pt back(Pt q) const { return {q.x * east.x + q.y * north.x, q.x * east.y + q.y * north.y}; }
    GridPoint grid(Pt q) const {
        const Pt p = back(q);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
};

struct Shape {
    std::vector<std::vector<GridPoint>> closed; // map points
    std::vector<Polygon> rings;                 // in the turned frame
    geo::Box box;
    double area = 0;
    std::shared_ptr<geo::AreaProfile> rows;     // area south of a row line
};

Shape makeShape(const std::vector<std::vector<GridPoint>> &rings, const Frame &f) {
    Shape s;
    s.closed = rings;
    for (const auto &r : rings) {
        Polygon p = geo::fromClosedRing(r);
        for (Pt &q : p)
            q = f.to(q);
        s.rings.push_back(std::move(p));
    }
    s.box = geo::bounds(s.rings);
    s.area = geo::area(s.rings);
    s.rows = std::make_shared<geo::AreaProfile>(s.rings, Axis::Y);
    return s;
}

// Pieces without area dropped, the largest first.
void sortPieces(DistrictArea &d) {
    d.pieces.erase(std::remove_if(d.pieces.begin(), d.pieces.end(),
                                  [](const Polygon &p) { return p.size() < 3 || geo::area(p) < 1e-6; }),
                   d.pieces.end());
    std::stable_sort(d.pieces.begin(), d.pieces.end(),
                     [](const Polygon &a, const Polygon &b) { return geo::area(a) > geo::area(b); });
    d.area = geo::area(d.pieces);
}

void addSeeds(DistrictArea &d, double clearance) {
    sortPieces(d);
    d.seeds.clear();
    d.seedPieces.clear();
    d.clearances.clear();
    // The drawn lines run up to 0.7 units off the exact piece boundaries (their ends are rounded
    // to whole units): a further piece needs that much more room.
    const double needed = clearance + 1;
    for (size_t k = 0; k < d.pieces.size() && d.seeds.size() < 3 && k < 8; ++k) {
        const Polygon &piece = d.pieces[k];
        const geo::Pole pole = geo::poleOfInaccessibility(piece, 0.25);
        if (k > 0 && pole.clearance < needed)
            continue;
        // The best map point (whole units) near the pole.
        GridPoint best{};
        double bestD = 0;
        const int x0 = static_cast<int>(std::floor(pole.at.x)), y0 = static_cast<int>(std::floor(pole.at.y));
        for (int dx = -1; dx <= 2; ++dx)
            for (int dy = -1; dy <= 2; ++dy) {
                const double dist = geo::signedDistance(piece, {double(x0 + dx), double(y0 + dy)});
                if (dist > bestD) {
                    bestD = dist;
                    best = {x0 + dx, y0 + dy};
                }
            }
        if (bestD <= 0 || (k > 0 && bestD < needed))
            continue;
        d.seeds.push_back(best);
        d.seedPieces.push_back(static_cast<int>(k));
        d.clearances.push_back(bestD);
    }
}

struct Layout {
    std::vector<int> cellsPerRow;
    std::vector<double> rowLines;              // r - 1 lines, north to south (turned frame)
    std::vector<std::vector<double>> dividers; // per row, west to east
    std::vector<DistrictArea> districts;       // map points
    double score = 0;
};

// Rows from the north, each about `rowHeight` high and holding as many cells of the mean
// district area as fit its area; each row line is placed so that the rows above it hold
// exactly their cells' share of the state, and each row is parted into its cells alike.
Layout makeLayout(const Shape &s, const Frame &f, int seats, double rowHeight, double clearance) {
    Layout l;
    const double cellArea = s.area / seats;
    int assigned = 0;
    double top = s.box.y1;
    while (assigned < seats) {
        const int remaining = seats - assigned;
        const double y = top - rowHeight;
        int m = remaining;
        if (y > s.box.y0) {
            const double strip = s.rows->below(top) - s.rows->below(y);
            m = std::clamp(static_cast<int>(std::lround(strip / cellArea)), 1, remaining);
        }
        l.cellsPerRow.push_back(m);
        assigned += m;
        if (assigned == seats)
            break;
        top = s.rows->solve(cellArea * (seats - assigned));
        l.rowLines.push_back(top);
    }
    const int rows = static_cast<int>(l.cellsPerRow.size());
    for (int i = 0; i < rows; ++i) {
        const double hi = i == 0 ? kFar : l.rowLines[static_cast<size_t>(i - 1)];
        const double lo = i + 1 == rows ? -kFar : l.rowLines[static_cast<size_t>(i)];
        std::vector<Polygon> band;
        for (const Polygon &r : s.rings)
            for (Polygon &p : geo::clipBand(r, Axis::Y, lo, hi))
                band.push_back(std::move(p));
        const double bandArea = geo::area(band);
        const int m = l.cellsPerRow[static_cast<size_t>(i)];
        std::vector<double> xs;
        if (m > 1) {
            const geo::AreaProfile west(band, Axis::X);
            for (int j = 1; j < m; ++j)
                xs.push_back(west.solve(bandArea * j / m));
        }
        for (int j = 0; j < m; ++j) {
            const double xl = j == 0 ? -kFar : xs[static_cast<size_t>(j - 1)];
            const double xr = j + 1 == m ? kFar : xs[static_cast<size_t>(j)];
            DistrictArea d;
            for (const Polygon &p : band)
                for (Polygon &q : geo::clipBand(p, Axis::X, xl, xr)) {
                    for (Pt &pt : q)
                        pt = f.back(pt);
                    d.pieces.push_back(std::move(q));
                }
            sortPieces(d);
            l.districts.push_back(std::move(d));
        }
        l.dividers.push_back(std::move(xs));
    }
    // Near-square cells, every piece big enough for a seed, the seeds well clear of the lines.
    // Twice a piece's area over its perimeter stands in for the room a seed would have (the
    // radius of the largest circle inside, for a square or a disc); the seeds themselves are
    // placed for the chosen layout only.
    double worst = 0;
    for (const DistrictArea &d : l.districts) {
        if (d.pieces.empty()) {
            l.score += 1000;
            continue;
        }
        Polygon turned;
        for (const Polygon &p : d.pieces)
            for (const Pt &q : p)
                turned.push_back(f.to(q));
        const geo::Box b = geo::bounds(turned);
        const double w = std::max(1.0, b.x1 - b.x0), h = std::max(1.0, b.y1 - b.y0);
        double seedable = 0, firstRoom = 0;
        for (size_t k = 0; k < d.pieces.size(); ++k) {
            const double a = geo::area(d.pieces[k]);
            const double room = 2 * a / std::max(1e-9, geo::perimeter(d.pieces[k]));
            if (k == 0)
                firstRoom = room;
            if (k == 0 || (k < 3 && room >= clearance + 1))
                seedable += a;
        }
        const double shortfall = std::max(0.0, 1 - firstRoom / clearance);
        worst = std::max(worst, shortfall);
        l.score += std::fabs(std::log(w / h)) + 6 * (1 - seedable / d.area) + 4 * shortfall;
    }
    // A sliver spoils a layout however good the rest is.
    l.score += 20 * worst;
    return l;
}

GridPoint nearerEnd(const Shape &s, const geo::Crossing &c, GridPoint at) {
    const auto &ring = s.closed[static_cast<size_t>(c.polygon)];
    const GridPoint a = ring[static_cast<size_t>(c.edge)], b = ring[static_cast<size_t>(c.edge) + 1];
    const double da = std::hypot(a.x - at.x, a.y - at.y), db = std::hypot(b.x - at.x, b.y - at.y);
    return da <= db ? a : b;
}

void push(Polyline &l, GridPoint p) {
    if (l.points.empty() || l.points.back() != p)
        l.points.push_back(p);
}

// A line's stretch ending on a state outline: the crossing, then along the crossed edge to its
// nearer end (a point of the outline itself).
void pushCrossingStart(Polyline &l, const Shape &s, const geo::Crossing &c, GridPoint at) {
    push(l, nearerEnd(s, c, at));
    push(l, at);
}
void pushCrossingEnd(Polyline &l, const Shape &s, const geo::Crossing &c, GridPoint at) {
    push(l, at);
    push(l, nearerEnd(s, c, at));
}

// The lines of a layout, inside the state only: each row line and each divider. Where a divider
// meets a row line both pass through the same map point.
std::vector<Polyline> drawLines(const Shape &s, const Frame &f, const Layout &l) {
    std::vector<Polyline> out;
    const int rows = static_cast<int>(l.cellsPerRow.size());
    std::map<size_t, std::vector<double>> junctions; // row line -> x (turned) of dividers meeting it
    std::vector<Polyline> dividers;
    for (int i = 0; i < rows; ++i) {
        const bool hasTop = i > 0, hasBottom = i + 1 < rows;
        const double top = hasTop ? l.rowLines[static_cast<size_t>(i - 1)] : 0;
        const double bottom = hasBottom ? l.rowLines[static_cast<size_t>(i)] : 0;
        for (double x : l.dividers[static_cast<size_t>(i)]) {
            const std::vector<geo::Crossing> c = geo::lineCrossings(s.rings, Axis::X, x);
            for (size_t k = 0; k + 1 < c.size(); k += 2) {
                const double a = c[k].position, b = c[k + 1].position; // a stretch inside, south to north
                const bool startsOnLine = hasBottom && a < bottom, endsOnLine = hasTop && b > top;
                const double from = startsOnLine ? bottom : a, to = endsOnLine ? top : b;
                if (from >= to)
                    continue;
                Polyline p;
                if (startsOnLine) {
                    push(p, f.grid({x, bottom}));
                    junctions[static_cast<size_t>(i)].push_back(x);
                } else {
                    pushCrossingStart(p, s, c[k], f.grid({x, a}));
                }
                if (endsOnLine) {
                    push(p, f.grid({x, top}));
                    junctions[static_cast<size_t>(i - 1)].push_back(x);
                } else {
                    pushCrossingEnd(p, s, c[k + 1], f.grid({x, b}));
                }
                if (p.points.size() >= 2)
                    dividers.push_back(std::move(p));
            }
        }
    }
    for (size_t k = 0; k < l.rowLines.size(); ++k) {
        const double y = l.rowLines[k];
        std::vector<double> meet = junctions[k];
        std::sort(meet.begin(), meet.end());
        const std::vector<geo::Crossing> c = geo::lineCrossings(s.rings, Axis::Y, y);
        for (size_t j = 0; j + 1 < c.size(); j += 2) {
            const double a = c[j].position, b = c[j + 1].position; // west to east
            Polyline p;
            pushCrossingStart(p, s, c[j], f.grid({a, y}));
            for (double x : meet)
                if (x > a && x < b)
                    push(p, f.grid({x, y}));
            pushCrossingEnd(p, s, c[j + 1], f.grid({b, y}));
            if (p.points.size() >= 2)
                out.push_back(std::move(p));
        }
    }
    for (Polyline &p : dividers)
        out.push_back(std::move(p));
    return out;
}

} // namespace

DistrictArea wholeState(const std::vector<std::vector<GridPoint>> &rings, double clearance) {
    DistrictArea d;
    for (const auto &r : rings)
        d.pieces.push_back(geo::fromClosedRing(r));
    addSeeds(d, clearance);
    return d;
}

StateSplit splitState(const std::vector<std::vector<GridPoint>> &rings, int seats, double clearance, geo::Pt north) {
    if (seats < 1 || rings.empty())
        throw std::invalid_argument("splitState needs a state and one seat or more");
    StateSplit out;
    if (seats == 1) {
        out.cellsPerRow = {1};
        out.districts.push_back(wholeState(rings, clearance));
        return out;
    }
    const double len = std::hypot(north.x, north.y);
    const Pt up = len > 0 ? Pt{north.x / len, north.y / len} : Pt{0, 1};
    // Rows of about the side of a square of the mean district area, a little lower or higher,
    // laid from the north or (in a frame turned half round) from the south: the layout with the
    // best score wins.
    struct Candidate {
        Layout layout;
        Frame frame;
        bool fromSouth;
    };
    std::vector<Candidate> candidates;
    for (bool fromSouth : {false, true}) {
        Frame f;
        f.north = fromSouth ? Pt{-up.x, -up.y} : up;
        f.east = {f.north.y, -f.north.x};
        const Shape s = makeShape(rings, f);
        const double side = std::sqrt(s.area / seats);
        for (int step = 0; step <= 10; ++step) {
            const double factor = 0.6 + 0.1 * step;
            candidates.push_back({makeLayout(s, f, seats, side * factor, clearance), f, fromSouth});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.layout.score < b.layout.score; });
    // The few best by that measure get their seeds; the room the seeds really have decides.
    const size_t finalists = std::min<size_t>(3, candidates.size());
    size_t chosen = 0;
    double bestScore = 0;
    for (size_t k = 0; k < finalists; ++k) {
        double score = 0, worst = 0;
        for (DistrictArea &d : candidates[k].layout.districts) {
            addSeeds(d, clearance);
            const double shortfall = d.seeds.empty() ? 100 : std::max(0.0, 1 - d.clearances.front() / clearance);
            worst = std::max(worst, shortfall);
            score += 4 * shortfall;
        }
        score += 20 * worst + candidates[k].layout.score / 4;
        if (k == 0 || score < bestScore - 1e-9) {
            bestScore = score;
            chosen = k;
        }
    }
    Layout best = std::move(candidates[chosen].layout);
    const Frame bestFrame = candidates[chosen].frame;
    const bool bestFromSouth = candidates[chosen].fromSouth;
    const Shape s = makeShape(rings, bestFrame);
    out.lines = drawLines(s, bestFrame, best);
    out.cellsPerRow = best.cellsPerRow;
    out.districts = std::move(best.districts);
    if (bestFromSouth) {
        // Rows and cells were counted from the south-east: number them from the north-west.
        std::reverse(out.cellsPerRow.begin(), out.cellsPerRow.end());
        std::reverse(out.districts.begin(), out.districts.end());
    }
    return out;
}

} // namespace samplegen
