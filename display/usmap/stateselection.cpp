/*
 * Looks up state codes, map codes and GIS area keys in the State Only selection; a key is first
 * parsed and reduced to a map code.
 */
#include "stateselection.h"

#include <algorithm>

namespace usmap {

bool StateSelection::stateChosen(int code) const {
    return std::find(stateCodes.begin(), stateCodes.end(), code) != stateCodes.end();
}

bool StateSelection::mapCodeChosen(int mapCode) const {
    return std::find(mapCodes.begin(), mapCodes.end(), mapCode) != mapCodes.end();
}

bool StateSelection::allowsArea(const QString &key, bool isHouse) const { return !on || AllowFill(*this, key, isHouse); }

bool AllowFill(const StateSelection &selection, const QString &key, bool isHouse) {
    bool ok = false;
    const long long value = key.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    // The integer part of value / 100 (values are not negative; floor keeps a stray one consistent).
    const long long code = isHouse ? (value >= 0 ? value / 100 : -((-value + 99) / 100)) : value;
    // The chosen codes are 16-bit, so a code outside that range matches none. Without this test
    // the cast below could wrap: 4294967332 would become 36.
    if (code < INT16_MIN || code > INT16_MAX)
        return false;
    return selection.mapCodeChosen(static_cast<int>(code));
}

} // namespace usmap
