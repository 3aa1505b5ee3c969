/*
 * Answers what lies under the pointer: nearestMember picks a member by distance to his first seed,
 * and the text functions turn him, his state's tallies or his district's import line into tip
 * text. They keep no state of their own; importValueText alone reads the shared import tables.
 */
#include "inquiry.h"

#include "bytecursor.h"
#include "cell.h"
#include "mapstate.h"

#include <algorithm>
#include <cmath>

namespace usmap {

int nearestMember(const std::vector<MapMember> &members, double x, double y) {
    // Starting at the reach lets one strict comparison enforce both the limit and the tie rule: a
    // seed exactly 500 units away is not found.
    double best = kInquiryReach;
    int found = -1;
    for (size_t k = 0; k < members.size(); ++k) {
        const QPoint seed = members[k].seeds.at[0];
        if (seed.isNull())
            continue; // no seed: nowhere on the map
        const double dx = seed.x() - x, dy = seed.y() - y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
            best = d;
            found = static_cast<int>(k);
        }
    }
    return found;
}

QByteArray inquireText(const MapMember &member, const StateRec &state) {
    return trimmedText(member.name) + ", " + trimmedText(state.name);
}

QByteArray breakdownText(const StateTallies &t, int s, const QByteArray &abbrev, int areaCount) {
    // An unknown state counts as 0-0 and so reads as abstained. The test measures yeas only, so
    // nays has to be as long.
    const bool known = s >= 0 && s < static_cast<int>(t.yeas.size());
    const int yeas = known ? t.yeas[static_cast<size_t>(s)] : 0;
    const int nays = known ? t.nays[static_cast<size_t>(s)] : 0;
    if (yeas + nays < 1)
        return areaCount == 0 ? "District Delegation Abstained" : "State Delegation Abstained";
    const QByteArray counts = QByteArray::number(yeas) + "-" + QByteArray::number(nays);
    return areaCount == 0 ? abbrev + " (MM District): " + counts : abbrev + ": " + counts;
}

std::optional<QByteArray> importValueText(int stateCode, int district) {
    if (!gImportActive)
        return std::nullopt;
    // A negative count would become a huge size_t, hence the clamp to 0 before the cast.
    const size_t n = static_cast<size_t>(std::max(gImportCount, 0));
    for (size_t j = 0; j < n && j < gImportKey1.size() && j < gImportHouseKey2.size() && j < gImportValue.size(); ++j)
        if (gImportKey1[j] == stateCode && gImportHouseKey2[j] == district)
            return "Value: " + Cell::doubleValue(gImportValue[j]).toText();
    return std::nullopt;
}

} // namespace usmap
