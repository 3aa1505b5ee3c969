#pragma once
// The layer that fuzz_usmap_shapes damages: a square, a holed square, a point-sized square and a
// null shape, polygons with a "DISTRICT" field. The seed tool writes the same layer to aim its
// patches at the fields of these files, so both take it from here.

#include "shapewriter.h"

#include <QString>

namespace fuzzlayer {

inline void write(const QString &shpPath) {
    auto square = [](double l, double b, double s, const char *v) {
        shapewriter::Feature f;
        f.parts = {{{l, b}, {l, b + s}, {l + s, b + s}, {l + s, b}}};
        f.values = {QString::fromLatin1(v)};
        return f;
    };
    shapewriter::Feature holed = square(20, 0, 10, "0102");
    holed.parts.push_back({{23, 3}, {27, 3}, {27, 7}, {23, 7}});
    shapewriter::Feature empty;
    empty.values = {QStringLiteral("0104")};
    shapewriter::write(shpPath, shapewriter::kPolygons, {QStringLiteral("DISTRICT")},
                       {square(0, 0, 10, "0101"), holed, square(40, 40, 1e-9, "0103"), empty});
}

} // namespace fuzzlayer
