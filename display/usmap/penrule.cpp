#include "penrule.h"

namespace usmap {

std::vector<PenSegment> penSegments(const std::vector<MapPoint> &points, PenGroups groups) {
    std::vector<PenSegment> out;
    if (points.empty())
        return out;
    out.reserve(points.size());
    // The first record is its own predecessor: equal sequences are never joined.
    const MapPoint *previous = &points.front();
    for (size_t i = 0; i < points.size(); ++i) {
        const MapPoint &p = points[i];
        if (penJoins(*previous, p, groups))
            out.push_back({QPoint(previous->x, previous->y), QPoint(p.x, p.y), p.group, static_cast<int>(i) + 1});
        previous = &p;
    }
    return out;
}

} // namespace usmap
