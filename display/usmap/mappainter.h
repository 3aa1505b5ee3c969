#pragma once
// The few drawing operations the map control's drawing routine uses, in device units. The
// screen, bitmaps and printouts draw through a QPainter; the Windows metafile export writes
// the same calls as metafile records (wmfwriter.h), so every output shows the same picture.

#include "mapcontrolsymbols.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <vector>

class QPainter;

namespace usmap::gis {

class MapPainter {
public:
    virtual ~MapPainter() = default;
    virtual void fillBackground(const QRectF &device, PackedColour colour) = 0;
    // One feature: its rings filled together by the odd-even rule (holes stay open), the
    // outline, when the symbol has one, `penWidth` device units wide.
    virtual void drawPolygon(const std::vector<QPolygonF> &rings, const FillSymbol &symbol, double penWidth) = 0;
    virtual void drawPolyline(const QPolygonF &line, PackedColour colour, double penWidth) = 0;
    // The text centred on x with its baseline at y, `emHeight` device units high.
    virtual void drawText(const QPointF &baselineCentre, const QString &text, const TextSymbol &symbol, double emHeight) = 0;
};

// The QPainter back end. `pixel` is one screen pixel in device units (hatching is scaled by it).
class QPainterMapPainter : public MapPainter {
public:
    QPainterMapPainter(QPainter &painter, double pixel = 1) : m_painter(painter), m_pixel(pixel) {}
    void fillBackground(const QRectF &device, PackedColour colour) override;
    void drawPolygon(const std::vector<QPolygonF> &rings, const FillSymbol &symbol, double penWidth) override;
    void drawPolyline(const QPolygonF &line, PackedColour colour, double penWidth) override;
    void drawText(const QPointF &baselineCentre, const QString &text, const TextSymbol &symbol, double emHeight) override;

private:
    QPainter &m_painter;
    double m_pixel;
};

} // namespace usmap::gis
