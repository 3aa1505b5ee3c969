/*
 * Draws filled polygons, lines and centred text through a borrowed QPainter, which must outlive
 * the object. Each call sets the pen, brush or font it needs and leaves them set, so no call may
 * count on the painter's earlier state. Outlines and polylines share one pen rule, and hatching
 * follows the size of a screen pixel.
 */
#include "mappainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace usmap::gis {

namespace {
QPen outlinePen(PackedColour colour, double width) {
    QPen pen(toQColor(colour));
    // A cosmetic pen ignores the painter's transformation; a wider pen is scaled by it like the
    // geometry.
    if (width <= 1) {
        pen.setWidth(0); // one device pixel whatever the transformation
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(width);
    }
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}
} // namespace

void QPainterMapPainter::fillBackground(const QRectF &device, PackedColour colour) {
    m_painter.fillRect(device, toQColor(colour));
}

void QPainterMapPainter::drawPolygon(const std::vector<QPolygonF> &rings, const FillSymbol &symbol, double penWidth) {
    if (rings.empty())
        return;
    if (!symbol.filled()) {
        m_painter.setBrush(Qt::NoBrush);
    } else if (symbol.hatched()) {
        QBrush brush(toQColor(symbol.colour), Qt::DiagCrossPattern);
        // Pattern brushes repeat in device pixels, so at m_pixel 4 the hatch is enlarged four
        // times to keep its look on a finer device.
        if (m_pixel != 1)
            brush.setTransform(QTransform::fromScale(m_pixel, m_pixel));
        m_painter.setBrush(brush);
    } else {
        m_painter.setBrush(toQColor(symbol.colour));
    }
    if (symbol.outline)
        m_painter.setPen(outlinePen(symbol.outlineColour, penWidth));
    else
        m_painter.setPen(Qt::NoPen);
    if (!symbol.filled() && !symbol.outline)
        return;
    if (rings.size() == 1) {
        m_painter.drawPolygon(rings.front(), Qt::OddEvenFill);
        return;
    }
    // Rings drawn one by one would paint over the holes; in a single path the odd-even rule sees
    // them together.
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF &r : rings) {
        path.addPolygon(r);
        path.closeSubpath();
    }
    m_painter.drawPath(path);
}

void QPainterMapPainter::drawPolyline(const QPolygonF &line, PackedColour colour, double penWidth) {
    m_painter.setPen(outlinePen(colour, penWidth));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(line);
}

void QPainterMapPainter::drawText(const QPointF &baselineCentre, const QString &text, const TextSymbol &symbol, double emHeight) {
    QFont font(symbol.font);
    font.setStyleHint(QFont::SansSerif);
    // QFont needs a pixel size above 0, so a height of 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(emHeight))));
    font.setBold(symbol.bold);
    m_painter.setFont(font);
    m_painter.setPen(toQColor(symbol.colour));
    // Measured for the painter's own device, as the advance can differ between devices. An advance
    // of 40 around x = 100 starts the text at 80.
    const double width = QFontMetricsF(font, m_painter.device()).horizontalAdvance(text);
    m_painter.drawText(QPointF(baselineCentre.x() - width / 2, baselineCentre.y()), text);
}

} // namespace usmap::gis
