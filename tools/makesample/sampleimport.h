#pragma once
// Examples of quantitative data to import, in "import/":
//   house102.hqd  every district of the 102nd House (key 1 the state code, key 2 the district)
//   states.sqd    every state, key 2 = 0 (all the state's senators)
// Each has a title, two description lines and "-", then one "key 1,key 2,value" line a row; the
// values run from 0 in the west of the map to 100 in its east, so the classes show as bands.

#include "samplemaps.h"

#include <QByteArray>

namespace samplegen {

constexpr int kImportHouse = 102;

QByteArray houseImportBytes(const CongressMap &map);
QByteArray senateImportBytes();

} // namespace samplegen
