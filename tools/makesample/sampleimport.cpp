/*
 * Turns map positions into the text of two import files. Each public function gathers one row per
 * seat or state with an x in map units, and importFile rescales these over the range of its own
 * rows, so the westernmost gets 0.0 and the easternmost 100.0.
 */
#include "sampleimport.h"

#include "samplestates.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace samplegen {

namespace {

struct Row {
    int key1, key2;
    double x; // map x of the area
};

QByteArray importFile(const QByteArray &title, const std::vector<Row> &rows) {
    double lo = rows.front().x, hi = rows.front().x;
    for (const Row &r : rows) {
        lo = std::min(lo, r.x);
        hi = std::max(hi, r.x);
    }
    QByteArray out = title + "\r\n";
    out += "Each area's place on the map, from 0 in the west to 100 in the east.\r\n";
    out += "Made-up values of the sample data set, for trying the import.\r\n";
    out += "-\r\n";
    for (const Row &r : rows) {
        // Rounding to thousandths of the range leaves one decimal: with lo -200 and hi 600, x =
        // 100 gives 375 and then 37.5. The rows need two different x values, or the divisor is
        // zero.
        const double v = std::round(1000.0 * (r.x - lo) / (hi - lo)) / 10.0;
        out += QByteArray::number(r.key1) + ',' + QByteArray::number(r.key2) + ',' + QByteArray::number(v, 'f', 1) +
               "\r\n";
    }
    return out;
}

} // namespace

QByteArray houseImportBytes(const CongressMap &map) {
    std::vector<Row> rows;
    for (const auto &[code, district] : map.seats())
        rows.push_back({code, district, double(map.seedsFor(code, district).seeds[0].x)});
    return importFile("West to east, House " + QByteArray::number(map.congress()) + " (sample data)", rows);
}

QByteArray senateImportBytes() {
    std::vector<Row> rows;
    for (const State &s : kStates) {
        const geo::Box b = geo::bounds(geo::fromClosedRing(stateRings(s.code).front()));
        rows.push_back({s.code, 0, (b.x0 + b.x1) / 2});
    }
    return importFile("West to east, the states (sample data)", rows);
}

} // namespace samplegen
