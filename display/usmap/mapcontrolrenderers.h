#pragma once
// Renderers of the map control's layers: a value map (a fill symbol per value of a field), a
// group (its renderers drawn in order, so labels drawn after the fills lie on top) and labels
// (a field's text at each feature, its height in map units so that it grows as the map is
// zoomed in).
//
//     auto values = std::make_shared<gis::ValueMapRenderer>();
//     values->setField("DISTRICT");
//     values->setValueCount(n);
//     values->setValue(0, "0605"); values->symbol(0).colour = usmap::packedFromPalette(12);
//     group->add(values); layer->setRenderer(group); control.refresh();

#include "mapcontrolgeometry.h"
#include "mapcontrolsymbols.h"

#include <QString>

#include <memory>
#include <vector>

namespace usmap::gis {

class Layer;
class MapPainter;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const Layer &layer, MapPainter &painter, const ViewTransform &view) const = 0;
};

class ValueMapRenderer : public Renderer {
public:
    void setField(const QString &field) { m_field = field; }
    const QString &field() const { return m_field; }
    // Values added by a larger count start empty with a new symbol (solid light grey with an
    // outline); a smaller count drops the last ones.
    void setValueCount(int count);
    int valueCount() const { return static_cast<int>(m_values.size()); }
    // Index from 0; outside 0..valueCount()-1 throws DataError.
    void setValue(int index, const QString &value);
    const QString &value(int index) const;
    FillSymbol &symbol(int index);
    const FillSymbol &symbol(int index) const;

    // Each feature with the symbol of the first value equal to its field's text. A feature
    // whose text is no value (or every feature, when the layer lacks the field) is left to the
    // renderers drawn before this one, so a group can paint a few values over a base.
    void draw(const Layer &layer, MapPainter &painter, const ViewTransform &view) const override;

private:
    void check(int index) const;

    QString m_field;
    std::vector<QString> m_values;
    std::vector<FillSymbol> m_symbols;
};

class GroupRenderer : public Renderer {
public:
    int count() const { return static_cast<int>(m_items.size()); }
    void add(std::shared_ptr<Renderer> renderer);
    // Index from 0; outside the group throws DataError.
    void remove(int index);
    const std::shared_ptr<Renderer> &item(int index) const;
    void clear() { m_items.clear(); }
    void draw(const Layer &layer, MapPainter &painter, const ViewTransform &view) const override;

private:
    std::vector<std::shared_ptr<Renderer>> m_items;
};

class LabelRenderer : public Renderer {
public:
    void setField(const QString &field) { m_field = field; }
    const QString &field() const { return m_field; }
    TextSymbol &textSymbol() { return m_symbol; }
    const TextSymbol &textSymbol() const { return m_symbol; }
    // Off: a text that several features share is written once, at the largest of them.
    bool allowDuplicates = false;

    // The text centred on the feature's label point; nothing when the field is unknown or the
    // text would be less than a pixel high.
    void draw(const Layer &layer, MapPainter &painter, const ViewTransform &view) const override;

private:
    QString m_field;
    TextSymbol m_symbol;
};

} // namespace usmap::gis
