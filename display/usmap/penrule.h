#pragma once
// The pen rule of the point files: which records of a ".cds" or ".cit" file are joined by a
// segment. Records are taken in file order; the first only places the pen; a later record is
// joined to the one before it exactly when its sequence is greater (signed) and, in ".cds",
// its group is not 99 (a pure move). A falling or repeated sequence starts a new polyline.
//
//     for (const usmap::PenSegment &s : usmap::penSegments(cit.points, usmap::PenGroups::Ignored))
//         draw(s.from, s.to);

#include "mapfiles.h"

#include <QPoint>

#include <vector>

namespace usmap {

enum class PenGroups {
    PenUp,   // ".cds": a group-99 record is a move
    Ignored, // ".cit": the group plays no part
};

// Is `current` joined to `previous`?
inline bool penJoins(const MapPoint &previous, const MapPoint &current, PenGroups groups) {
    if (groups == PenGroups::PenUp && current.group == maplimits::kPenUp)
        return false;
    return current.sequence > previous.sequence;
}

struct PenSegment {
    QPoint from;
    QPoint to;
    int16_t group = 0; // of the record the segment ends at (the State Only filter reads it)
    int record = 0;    // that record's number, from 1
    bool operator==(const PenSegment &o) const {
        return from == o.from && to == o.to && group == o.group && record == o.record;
    }
};

std::vector<PenSegment> penSegments(const std::vector<MapPoint> &points, PenGroups groups);

} // namespace usmap
