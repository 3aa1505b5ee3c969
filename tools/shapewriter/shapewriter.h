#pragma once
// Writes a shape file with its index and attribute table: features of one kind (polygons, lines
// or points), each with its parts and the texts of the table's fields.
//
//     shapewriter::Feature square;
//     square.parts = {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};
//     square.values = {"0605"};
//     shapewriter::write("/tmp/x/cd104.shp", shapewriter::kPolygons, {"DISTRICT"}, {square});
//
// The table's text is UTF-8 (with a ".cpg" file saying so) unless a code page is given:
// "LDID/87" stores Windows-1252 text, marked in the table's header, and writes no ".cpg".

#include <QByteArray>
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

// A text field of the attribute table.
struct Field {
    QString name;
    int width = 40;
};

// The code page of the sample data set's tables: Windows-1252.
inline const QByteArray kWindows1252 = QByteArrayLiteral("LDID/87");

// Text fields `width` characters wide. Throws std::runtime_error naming the file on failure.
void write(const QString &shpPath, Kind kind, const QStringList &fields, const std::vector<Feature> &features,
           int width = 40);
// Fields of their own widths, in the code page given ("UTF-8", or kWindows1252).
void write(const QString &shpPath, Kind kind, const std::vector<Field> &fields, const std::vector<Feature> &features,
           const QByteArray &codePage);

} // namespace shapewriter
