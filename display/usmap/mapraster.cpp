/*
 * Keeps a picture in a 32-bit image and draws, reads and fills it at map coordinates. Drawing,
 * reading and filling round map points by the same half-to-even rule, which lets a fill started at
 * a line's end meet that line's pixel. setView() has to supply a size first; until then drawing
 * does nothing, reads give -1 and fills give 0.
 */
#include "mapraster.h"

#include "idmap/floodfill.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace usmap {

// qRgb sets the alpha byte to 255, as Format_RGB32 stores it, so these values can be compared with
// raw image pixels.
QRgb qRgbOf(PackedColour c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
PackedColour packedOf(QRgb c) { return packRgb(qRed(c), qGreen(c), qBlue(c)); }

void MapRaster::setView(const MapView &view) {
    m_view = view;
    if (!view.hasPixels()) {
        m_image = QImage();
        return;
    }
    // Only a changed size costs the picture. After a zoom at the same size the old drawing is
    // still there and needs clear() before the redraw.
    if (m_image.width() != view.pixelWidth || m_image.height() != view.pixelHeight) {
        m_image = QImage(view.pixelWidth, view.pixelHeight, QImage::Format_RGB32);
        m_image.fill(qRgbOf(m_colours.background));
    }
}

void MapRaster::clear() {
    if (hasPixels())
        m_image.fill(qRgbOf(m_colours.background));
}

QPoint MapRaster::devicePoint(double x, double y) const {
    const auto p = MapPointToPixel(m_view, static_cast<float>(x), static_cast<float>(y));
    if (!p)
        return {};
    // Far off the surface the exact pixel does not matter; keep it within what the painter takes.
    constexpr double kFar = 1 << 24;
    // The limit of 16777216 also keeps the conversion to int in range for distant points.
    return roundHalfEven(QPointF(std::clamp(p->x(), -kFar, kFar), std::clamp(p->y(), -kFar, kFar)));
}

namespace {
void setOutlinePen(QPainter &painter, PackedColour colour) {
    // Smoothing would blend the line with its surroundings, and a fill that compares exact colours
    // would leak through the mixed pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor::fromRgb(qRgbOf(colour)));
    pen.setWidth(1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}
} // namespace

void MapRaster::drawLines(const std::vector<QLineF> &mapLines, PackedColour colour) {
    if (!hasPixels() || mapLines.empty())
        return;
    std::vector<QLine> device;
    device.reserve(mapLines.size());
    for (const QLineF &l : mapLines)
        device.emplace_back(devicePoint(l.x1(), l.y1()), devicePoint(l.x2(), l.y2()));
    QPainter painter(&m_image);
    setOutlinePen(painter, colour);
    painter.drawLines(device.data(), static_cast<int>(device.size()));
}

void MapRaster::drawBox(double x1, double y1, double x2, double y2, PackedColour colour) {
    // Neighbouring sides share their corner points, which round to the same pixel, so the outline
    // has no gap for a fill to escape through.
    drawLines({QLineF(x1, y1, x2, y1), QLineF(x2, y1, x2, y2), QLineF(x2, y2, x1, y2), QLineF(x1, y2, x1, y1)},
              colour);
}

void MapRaster::drawDisc(double x, double y, double radius, PackedColour fill, PackedColour outline) {
    if (!hasPixels())
        return;
    const auto centre = MapPointToPixel(m_view, static_cast<float>(x), static_cast<float>(y));
    if (!centre)
        return;
    QPainter painter(&m_image);
    setOutlinePen(painter, outline);
    painter.setBrush(QColor::fromRgb(qRgbOf(fill)));
    // The radius is converted separately for each axis: 20 map units at 2 and 4 units per pixel
    // give radii of 10 and 5 pixels.
    painter.drawEllipse(QPointF(roundHalfEven(*centre)), radius / m_view.unitsPerPixelX,
                        radius / m_view.unitsPerPixelY);
}

long MapRaster::pixelAt(double x, double y) const {
    if (!hasPixels())
        return -1;
    const auto p = surfacePixel(m_view, static_cast<float>(x), static_cast<float>(y));
    if (!p)
        return -1;
    // Black packs to 0, which is why a point off the surface is reported as -1.
    return static_cast<long>(packedOf(m_image.pixel(*p)));
}

long MapRaster::fillAt(double x, double y, PackedColour fill) {
    if (!hasPixels())
        return 0;
    const auto p = surfacePixel(m_view, static_cast<float>(x), static_cast<float>(y));
    if (!p)
        return 0;
    // The fill works directly on the image memory. bits() first detaches the image, so copies
    // taken earlier keep their picture, and the row stride is passed in pixels, four bytes each.
    idmap::RasterView r{reinterpret_cast<uint32_t *>(m_image.bits()), m_image.width(), m_image.height(),
                        static_cast<int>(m_image.bytesPerLine() / 4)};
    return idmap::floodFillToBorder(r, p->x(), p->y(), qRgbOf(m_colours.border), qRgbOf(fill));
}

} // namespace usmap
