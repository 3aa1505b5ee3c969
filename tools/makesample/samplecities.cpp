#include "samplecities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace samplegen {

namespace {

// Room kept between a frame and the districts drawn in it, in inset units (a 640-pixel wide
// city window shows about 2.2 units a pixel).
constexpr double kMargin = 8;
// A further area of a district gets a seed of its own when it has this much room.
constexpr double kExtraSeedRoom = 4;

struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The frame as the window draws it, after the offset.
Rect drawnFrame(const InsetFrame &f) {
    return {std::min(f.x1, f.x2) - static_cast<double>(f.dx), std::min(f.y1, f.y2) - static_cast<double>(f.dy),
            std::max(f.x1, f.x2) - static_cast<double>(f.dx), std::max(f.y1, f.y2) - static_cast<double>(f.dy)};
}

// Where an inset's districts may go, after the offset: inside its frame, clear of it, and clear
// of the frames of other insets drawn in the same Congress that reach into it (inset 5 and
// Baltimore overlap by 25 units, Detroit and Los Angeles by 5).
Rect usableArea(const InsetFrame &f, int congress) {
    const Rect frame = drawnFrame(f);
    Rect r{frame.x0 + kMargin, frame.y0 + kMargin, frame.x1 - kMargin, frame.y1 - kMargin};
    for (const InsetFrame &o : insetFrames()) {
        if (o.inset == f.inset || !insetDrawn(o.inset, congress))
            continue;
        const Rect q = drawnFrame(o);
        if (q.y0 >= frame.y1 || q.y1 <= frame.y0)
            continue;
        if (q.x0 > frame.x0 && q.x0 < frame.x1)
            r.x1 = std::min(r.x1, q.x0 - kMargin);
        if (q.x1 > frame.x0 && q.x1 < frame.x1)
            r.x0 = std::max(r.x0, q.x1 + kMargin);
    }
    return r;
}

int16_t toInt16(long v, const char *what) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw std::runtime_error(std::string("city window files: ") + what + " out of the 16-bit range");
    return static_cast<int16_t>(v);
}

} // namespace

const std::vector<InsetFrame> &insetFrames() {
    // The city window's table: offset, then the frame's corners before the offset.
    static const std::vector<InsetFrame> frames = {
        {1, -849, -645, -847, -178, -577, -468},  {2, -496, -650, -882, -183, -502, -473},
        {3, -230, -280, -799, -173, -532, -473},  {4, -780, -280, -817, -173, -572, -473},
        {5, -570, -280, -872, -173, -582, -473},  {6, -250, 80, -812, -173, -552, -473},
        {7, -1136, -640, -857, -173, -527, -473}, {8, -1429, -640, -812, -173, -562, -473},
        {9, -580, 80, -882, -173, -507, -473},    {10, -1098, -290, -882, -183, -507, -473},
        {11, -950, 80, -882, -173, -507, -473},   {12, -1435, -280, -837, -173, -583, -473},
        {13, -1325, 31, -882, -223, -507, -468},  {14, -244, -640, -797, -173, -637, -473},
    };
    return frames;
}

CityFiles cityFiles(const CongressMap &map) {
    CityFiles out;
    for (const CityInset &city : map.cityInsets()) {
        const InsetFrame &f = insetFrames()[static_cast<size_t>(city.inset - 1)];
        const Rect room = usableArea(f, map.congress());
        // The city box (x1, y1 its north-west corner) scaled into that room, centred; y north
        // on both sides.
        const double bw = city.x2 - city.x1, bh = city.y1 - city.y2;
        const double scale = std::min((room.x1 - room.x0) / bw, (room.y1 - room.y0) / bh);
        const double bcx = (city.x1 + city.x2) / 2.0, bcy = (city.y1 + city.y2) / 2.0;
        const double rcx = (room.x0 + room.x1) / 2.0, rcy = (room.y0 + room.y1) / 2.0;
        auto place = [&](const geo::Pt &p) {
            // Stored before the offset: the window subtracts it.
            return GridPoint{static_cast<int>(std::lround((p.x - bcx) * scale + rcx + f.dx)),
                             static_cast<int>(std::lround((p.y - bcy) * scale + rcy + f.dy))};
        };

        std::vector<const DistrictArea *> done; // a shared area once
        for (const auto &[code, district] : city.districts) {
            const DistrictArea &area = map.area(code, district);
            if (std::find(done.begin(), done.end(), &area) != done.end())
                continue;
            done.push_back(&area);
            std::vector<geo::Polygon> drawn; // the rings as drawn, largest piece first
            for (const geo::Polygon &piece : area.pieces) {
                std::vector<GridPoint> ring;
                for (const geo::Pt &p : piece) {
                    const GridPoint g = place(p);
                    if (ring.empty() || g != ring.back())
                        ring.push_back(g);
                }
                while (ring.size() > 1 && ring.back() == ring.front())
                    ring.pop_back();
                if (ring.size() < 3)
                    continue; // an islet too small to show
                for (size_t k = 0; k <= ring.size(); ++k) {
                    const GridPoint &g = ring[k % ring.size()];
                    MapPointRecord r;
                    r.group = static_cast<int16_t>(city.inset);
                    r.sequence = toInt16(static_cast<long>(k), "a ring's point count");
                    r.x = toInt16(g.x, "an outline point");
                    r.y = toInt16(g.y, "an outline point");
                    out.outlines.push_back(r);
                }
                geo::Polygon p;
                for (const GridPoint &g : ring)
                    p.push_back({double(g.x), double(g.y)});
                drawn.push_back(std::move(p));
            }
            // A seed per area: the whole point farthest inside the drawn ring.
            int seeds = 0;
            for (size_t k = 0; k < drawn.size() && seeds < 3; ++k) {
                if (geo::area(drawn[k]) < 1)
                    continue;
                const geo::Pole pole = geo::poleOfInaccessibility(drawn[k], 0.25);
                GridPoint best{};
                double bestRoom = 0;
                const int x0 = static_cast<int>(std::floor(pole.at.x)), y0 = static_cast<int>(std::floor(pole.at.y));
                for (int dx = -1; dx <= 2; ++dx)
                    for (int dy = -1; dy <= 2; ++dy) {
                        const double d = geo::signedDistance(drawn[k], {double(x0 + dx), double(y0 + dy)});
                        if (d > bestRoom) {
                            bestRoom = d;
                            best = {x0 + dx, y0 + dy};
                        }
                    }
                if (bestRoom <= 0 || (seeds > 0 && bestRoom < kExtraSeedRoom))
                    continue;
                MapPointRecord r;
                r.group = static_cast<int16_t>(code);
                r.spare = static_cast<int16_t>(district);
                r.sequence = static_cast<int16_t>(city.inset);
                r.x = toInt16(best.x, "a seed");
                r.y = toInt16(best.y, "a seed");
                out.fillPoints.push_back(r);
                ++seeds;
            }
        }
    }
    if (out.outlines.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
        throw std::runtime_error("city window files: " + std::to_string(out.outlines.size()) +
                                 " outline records, more than \"houses.dat\" can count");
    if (out.fillPoints.size() > 500)
        throw std::runtime_error("city window files: " + std::to_string(out.fillPoints.size()) +
                                 " fill points, more than the map's 500");
    return out;
}

} // namespace samplegen
