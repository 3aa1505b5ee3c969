#pragma once
// The committed state outlines (tools/outlines/stateoutlines.txt, compiled in): 63 closed rings
// of integer map points, each state's main ring first, then its further rings (the Upper
// Peninsula, Long Island, Hawaii's islands, ...). Neighbouring rings share their border points.

#include <QByteArray>

#include <vector>

namespace samplegen {

struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint &o) const { return x == o.x && y == o.y; }
    bool operator!=(const GridPoint &o) const { return !(*this == o); }
};

struct OutlineRing {
    int fips = 0;          // the state's FIPS code
    QByteArray postal;     // "NY"
    QByteArray label;      // empty for the main ring, else "LONG ISLAND" and the like
    std::vector<GridPoint> points; // closed: the last point repeats the first
};

// Parsed once; the order of the file (by FIPS code, main ring first). Throws std::runtime_error
// when the compiled-in text is malformed.
const std::vector<OutlineRing> &stateOutlines();

// The text itself, for the parser's tests.
std::vector<OutlineRing> parseStateOutlines(const QByteArray &text);

} // namespace samplegen
