#pragma once
// Writes a shape file with its index and attribute table: features of one kind (polygons, lines
// or points), each with its parts and the texts of the table's fields.
//
//     shapewriter::Feature square;
//     square.parts = {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};
//     square.values = {"0605"};
//     shapewriter::write("/tmp/x/cd104.shp", shapewriter::kPolygons, {"DISTRICT"}, {square});

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace shapewriter {

enum Kind { kPoints = 1, kLines = 3, kPolygons = 5 }; // the file's shape types

struct Feature {
    // Polygon rings (closed by the writer and turned the way the format wants: outer rings
    // clockwise, holes counter-clockwise), lines, or a point (one part of one point).
    std::vector<std::vector<std::pair<double, double>>> parts;
    QStringList values; // one per field
};

// Text fields `width` characters wide. Throws std::runtime_error naming the file on failure.
void write(const QString &shpPath, Kind kind, const QStringList &fields, const std::vector<Feature> &features,
           int width = 40);

} // namespace shapewriter
