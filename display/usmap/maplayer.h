#pragma once
// A layer of the map control: the features of one shape file (.shp with its .shx index and its
// .dbf attribute table, read whole through shapelib when the layer is opened), the symbol it is
// drawn with when it has no renderer, its renderer, and its searches, which return record sets.
//
//     auto layer = gis::Layer::open(gMapsDir + "cd104.shp");
//     if (!layer->valid()) ... layer->error() names the file and what is wrong ...
//     gis::Recordset r = layer->searchExpression("DISTRICT = '0605'");
//     for (; !r.eof(); r.moveNext()) control.flashShape(r.shape(), 3);

#include "mapcontrolgeometry.h"
#include "mapcontrolsymbols.h"
#include "shapesearch.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace usmap::gis {

class Layer;
class Renderer;

// Shape types as the callers compare them.
enum ShapeType {
    kPointShapes = 21,
    kLineShapes = 22,
    kPolygonShapes = 23,
};

// The search by shape's one relation: the features whose area contains the point.
constexpr int kAreaContainsPoint = 12;

// The "Shape" of a record: which feature of which layer.
struct Shape {
    std::shared_ptr<const Layer> layer;
    int index = -1;
    bool isNull() const { return !layer || index < 0; }
};

// Features of a layer in the layer's order, read one at a time. A search that finds nothing
// gives a record set at its end.
class Recordset {
public:
    Recordset() = default;
    Recordset(std::shared_ptr<const Layer> layer, std::vector<int> features);

    bool eof() const { return m_position >= m_features.size(); }
    void moveNext() {
        if (!eof())
            ++m_position;
    }
    int count() const { return static_cast<int>(m_features.size()); }
    // The current record's field as text (leading and trailing blanks removed). "Shape" is
    // shape(); an unknown field or the end of the records throws DataError.
    QString fieldText(const QString &field) const;
    Shape shape() const;
    // Feature numbers (from 0) of all records, for callers that index a search's result.
    const std::vector<int> &features() const { return m_features; }

private:
    int current() const;

    std::shared_ptr<const Layer> m_layer;
    std::vector<int> m_features;
    size_t m_position = 0;
};

class Layer : public std::enable_shared_from_this<Layer> {
public:
    // A layer over the shape file; one that cannot be read is not valid (error() says why) and
    // has no features.
    static std::shared_ptr<Layer> open(const QString &shapeFile);

    bool valid() const { return m_valid; }
    const QString &error() const { return m_error; }
    const QString &file() const { return m_file; }
    // The shape file's name without folder and suffix ("cd104" for maps/cd104.shp).
    const QString &name() const { return m_name; }
    int shapeType() const { return m_shapeType; }
    int count() const { return static_cast<int>(m_parts.size()); }
    // The bounds of all the features; meaningful only when some feature has points.
    Rectangle extent() const { return m_extent; }
    bool hasPoints() const { return m_hasPoints; }

    FillSymbol &symbol() { return m_symbol; }
    const FillSymbol &symbol() const { return m_symbol; }
    void setRenderer(std::shared_ptr<Renderer> renderer) { m_renderer = std::move(renderer); }
    const std::shared_ptr<Renderer> &renderer() const { return m_renderer; }

    Recordset records() const;
    // The form FIELD = 'text' (a quote inside the text doubled); any other expression, or a
    // field the table lacks, throws DataError naming it. Matching compares the field's text
    // exactly.
    Recordset searchExpression(const QString &expression) const;
    // Relation kAreaContainsPoint: the polygons containing the point (none on layers of
    // points or lines). Any other relation throws DataError. A non-empty expression further
    // filters the features found.
    Recordset searchShape(const Point &point, int relation, const QString &expression) const;
    // The features within `distance` map units of the point (a polygon containing it is at
    // distance 0).
    Recordset searchByDistance(const Point &point, double distance, const QString &expression) const;

    // The attribute table: field names as stored, and a field's text by number (-1: unknown).
    const QStringList &fieldNames() const { return m_fieldNames; }
    int fieldIndex(const QString &field) const;
    const QString &text(int feature, int field) const {
        return m_values[static_cast<size_t>(feature) * m_fieldNames.size() + field];
    }
    // The feature's parts (rings of a polygon, lines, or points) in map units and their bounds.
    const Parts &parts(int feature) const { return m_parts[static_cast<size_t>(feature)]; }
    const Rectangle &bounds(int feature) const { return m_bounds[static_cast<size_t>(feature)]; }
    // Where the feature's label goes (computed on first use).
    Point labelPoint(int feature) const;

private:
    Layer() = default;
    void read(const QString &shapeFile);
    std::vector<int> matching(const QString &expression) const;
    Recordset recordset(std::vector<int> features) const;

    QString m_file, m_name, m_error;
    bool m_valid = false;
    bool m_hasPoints = false;
    int m_shapeType = kPolygonShapes;
    Rectangle m_extent;
    std::vector<Parts> m_parts;
    std::vector<Rectangle> m_bounds;
    QStringList m_fieldNames;
    std::vector<QString> m_values; // feature-major, fieldNames.size() per feature
    mutable std::vector<Point> m_labelPoints;
    FillSymbol m_symbol;
    std::shared_ptr<Renderer> m_renderer;
};

} // namespace usmap::gis
