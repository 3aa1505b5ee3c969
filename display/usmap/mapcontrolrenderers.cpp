/*
 * Decides which features of a layer are painted and how: by the text of a field, as labels, or by
 * running several renderers in turn. The value map looks up a symbol for a feature and leaves the
 * geometry to drawFeature, while labels go straight to the painter. Drawing changes no renderer,
 * and field names are resolved to an index at each draw, so a renderer can be set up before it
 * meets its layer.
 */
#include "mapcontrolrenderers.h"

#include "core/dataerror.h"
#include "mapcontroldrawing.h"
#include "maplayer.h"

#include <QHash>

#include <cmath>

namespace usmap::gis {

namespace {
// Where the text's baseline goes so that capitals stand centred on the label point: about a
// third of the em height below it (the same for every painter, which measure no text).
constexpr double kBaselineDrop = 0.35;

// Sides are clamped before multiplying, since two negative sides would otherwise give a positive
// area.
double area(const Rectangle &r) { return std::max(0.0, r.width()) * std::max(0.0, r.height()); }
} // namespace

void ValueMapRenderer::setValueCount(int count) {
    // A negative count acts as 0. Both vectors must change size together, because check() tests an
    // index against the values and then it is used on the symbols too. Resizing can invalidate
    // references got from value() and symbol().
    const size_t n = static_cast<size_t>(std::max(0, count));
    m_values.resize(n);
    m_symbols.resize(n);
}

void ValueMapRenderer::check(int index) const {
    if (index < 0 || index >= valueCount())
        throw DataError(QStringLiteral("The value map of the field \"%1\" has no value %2 (it has %3).")
                            .arg(m_field).arg(index).arg(valueCount()));
}

void ValueMapRenderer::setValue(int index, const QString &value) {
    check(index);
    m_values[static_cast<size_t>(index)] = value;
}

const QString &ValueMapRenderer::value(int index) const {
    check(index);
    return m_values[static_cast<size_t>(index)];
}

FillSymbol &ValueMapRenderer::symbol(int index) {
    check(index);
    return m_symbols[static_cast<size_t>(index)];
}

const FillSymbol &ValueMapRenderer::symbol(int index) const {
    check(index);
    return m_symbols[static_cast<size_t>(index)];
}

void ValueMapRenderer::draw(const Layer &layer, MapPainter &painter, const ViewTransform &view) const {
    QHash<QString, int> first;
    first.reserve(static_cast<qsizetype>(m_values.size()));
    // Runs backwards because insert overwrites: for the values A, B, A the entry for A is first 2
    // and ends as 0, so the lowest index wins.
    for (int i = static_cast<int>(m_values.size()) - 1; i >= 0; --i)
        first.insert(m_values[static_cast<size_t>(i)], i);
    const int field = layer.fieldIndex(m_field);
    if (field < 0)
        return;
    for (int f = 0; f < layer.count(); ++f) {
        const auto it = first.constFind(layer.text(f, field));
        if (it != first.constEnd())
            drawFeature(layer, f, m_symbols[static_cast<size_t>(*it)], painter, view);
    }
}

void GroupRenderer::add(std::shared_ptr<Renderer> renderer) {
    // A null renderer is ignored, so draw() can call the items without testing them.
    if (renderer)
        m_items.push_back(std::move(renderer));
}

void GroupRenderer::remove(int index) {
    if (index < 0 || index >= count())
        throw DataError(QStringLiteral("The group renderer has no renderer %1 (it has %2).").arg(index).arg(count()));
    // The renderers behind the removed one move down by one index.
    m_items.erase(m_items.begin() + index);
}

const std::shared_ptr<Renderer> &GroupRenderer::item(int index) const {
    if (index < 0 || index >= count())
        throw DataError(QStringLiteral("The group renderer has no renderer %1 (it has %2).").arg(index).arg(count()));
    return m_items[static_cast<size_t>(index)];
}

void GroupRenderer::draw(const Layer &layer, MapPainter &painter, const ViewTransform &view) const {
    for (const auto &r : m_items)
        r->draw(layer, painter, view);
}

void LabelRenderer::draw(const Layer &layer, MapPainter &painter, const ViewTransform &view) const {
    // The height starts at 0, so no labels appear until one is set. The negated test also rejects
    // NaN.
    const int field = layer.fieldIndex(m_field);
    if (field < 0 || !(m_symbol.height > 0))
        return;
    // Map units to device units: a height of 500 at 50 units per device unit gives an em of 10.
    const double em = m_symbol.height / view.unitsPerDevice();
    if (em < view.pixel)
        return;
    std::vector<int> features;
    if (allowDuplicates) {
        for (int f = 0; f < layer.count(); ++f)
            features.push_back(f);
    } else {
        // The largest feature is sought in the whole layer, not just in the view, so a label does
        // not jump between features while panning. The separate list keeps the order of first
        // appearance, which a hash does not; on equal areas the earlier feature stays.
        QHash<QString, int> largest;
        std::vector<QString> order;
        for (int f = 0; f < layer.count(); ++f) {
            const QString &t = layer.text(f, field);
            const auto it = largest.find(t);
            if (it == largest.end()) {
                largest.insert(t, f);
                order.push_back(t);
            } else if (area(layer.bounds(f)) > area(layer.bounds(*it))) {
                *it = f;
            }
        }
        for (const QString &t : order)
            features.push_back(largest.value(t));
    }
    // Text widths are not known here, so labels centred up to ten text heights outside the view
    // are still drawn, as their ends may reach into it.
    const Rectangle near = view.visible.grown(m_symbol.height * 10);
    for (int f : features) {
        const QString &text = layer.text(f, field);
        if (text.isEmpty() || layer.parts(f).empty())
            continue;
        const Point p = layer.labelPoint(f);
        if (!near.contains(p))
            continue;
        const QPointF d = view.toDevice(p.x, p.y);
        painter.drawText(QPointF(d.x(), d.y() + kBaselineDrop * em), text, m_symbol, em);
    }
}

} // namespace usmap::gis
