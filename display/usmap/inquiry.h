#pragma once
// The inquiry tip of the self-drawn map: the member whose first seed lies nearest the pointer
// (within 500 map units), with his name and state, or the vote breakdown of his state, and the
// imported value of his district. It works on the members the window loaded, so a pointer
// movement reads no file.
//
//     const int k = usmap::nearestMember(votes.members, x, y);        // -1: none within reach
//     if (k >= 0) tip = usmap::inquireText(votes.members[k], states.state(code));

#include "mapfill.h"
#include "mapvotes.h"
#include "records.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace usmap {

constexpr double kInquiryReach = 500.0;

// The index of the member whose first seed is nearest (x, y), strictly nearer than 500 map
// units and than every member before him (the first of equal distances wins); -1 when none is.
// A member without a seed (0, 0) is never the nearest.
int nearestMember(const std::vector<MapMember> &members, double x, double y);

// The member's trimmed name, ", " and the trimmed name of his state.
QByteArray inquireText(const MapMember &member, const StateRec &state);

// The breakdown of the member's state s with postal abbreviation A: "District Delegation
// Abstained" (no Yea or Nay in s, area count 0), "State Delegation Abstained" (none, another
// count), A + " (MM District): " + yeas + "-" + nays (area count 0), else A + ": " + yeas + "-"
// + nays ("NY: 12-5").
QByteArray breakdownText(const StateTallies &tallies, int stateCode, const QByteArray &abbrev, int areaCount);

// The value of the first import line of the member's state and district, while imported data
// are shown (gImportActive); "Value: " + the number as a cell prints it.
std::optional<QByteArray> importValueText(int stateCode, int district);

} // namespace usmap
