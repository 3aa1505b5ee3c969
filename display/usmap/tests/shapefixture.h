#pragma once
// Two squares side by side written with shapelib into a temporary folder: "0101" (0,0)-(10,10)
// and "0102" (20,0)-(30,10) with a square hole (23,3)-(27,7). The layer's full extent is
// (0, 10, 30, 0); a 300 x 100 pixel control shows it at 10 pixels to the map unit.

#include "shapewriter.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace fixture {

inline shapewriter::Feature square(double left, double bottom, double side, const QStringList &values) {
    shapewriter::Feature f;
    f.parts = {{{left, bottom}, {left, bottom + side}, {left + side, bottom + side}, {left + side, bottom}}};
    f.values = values;
    return f;
}

struct TwoSquares {
    QTemporaryDir dir;
    QString shp;

    TwoSquares() : shp(dir.filePath(QStringLiteral("cd104.shp"))) {
        shapewriter::Feature plain = square(0, 0, 10, {QStringLiteral("0101"), QStringLiteral("Plain")});
        shapewriter::Feature holed = square(20, 0, 10, {QStringLiteral("0102"), QStringLiteral("Holed O'Neil")});
        holed.parts.push_back({{23, 3}, {27, 3}, {27, 7}, {23, 7}});
        shapewriter::write(shp, shapewriter::kPolygons, {QStringLiteral("DISTRICT"), QStringLiteral("NAME")}, {plain, holed});
    }
    QString file(const char *suffix) const { return dir.filePath(QStringLiteral("cd104") + QLatin1String(suffix)); }
};

} // namespace fixture
