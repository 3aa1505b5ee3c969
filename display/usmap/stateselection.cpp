#include "stateselection.h"

#include <algorithm>

namespace usmap {

bool StateSelection::stateChosen(int code) const {
    return std::find(stateCodes.begin(), stateCodes.end(), code) != stateCodes.end();
}

} // namespace usmap
