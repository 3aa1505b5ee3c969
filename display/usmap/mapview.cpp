/*
 * Computes the map's view from a centre and a zoom exponent, and converts between map points and
 * pixels in both directions. viewAround() derives all fields of the view, and the conversions only
 * read them. The y axis is flipped on the way, since map y grows upwards and pixel y downwards.
 */
#include "mapview.h"

#include "globals.h"

#include <cmath>

namespace usmap {

DefaultView defaultViewOf(int congress) {
    if (congress <= 28)
        return {2.0f, 960.0f, 40.0f};
    if (congress <= 30)
        return {2.22f, 200.0f, -100.0f};
    return {2.7f, -450.0f, 0.0f};
}

MapView viewAround(float x, float y, float exponent, int pixelWidth, int pixelHeight) {
    MapView v;
    v.exponent = exponent;
    v.centreX = x;
    v.centreY = y;
    // Exponent 2 around (960, 40) gives f = 4: x runs from -32 to 2452 and y from 1000 down to
    // -920. On 621 by 480 pixels that is 4 units per pixel, with the centre at pixel (248, 240),
    // left of the middle.
    v.factor = static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
    const float f = v.factor;
    v.left = x - 248.0f * f;
    v.right = x + 373.0f * f;
    v.top = y + 240.0f * f;
    v.bottom = y - 240.0f * f;
    v.pixelWidth = pixelWidth > 0 ? pixelWidth : 0;
    v.pixelHeight = pixelHeight > 0 ? pixelHeight : 0;
    // Without pixels the units per pixel stay 0, so check hasPixels() before dividing by them.
    if (v.hasPixels()) {
        v.unitsPerPixelX = v.scaleWidth() / static_cast<float>(v.pixelWidth);
        v.unitsPerPixelY = std::fabs(v.scaleHeight()) / static_cast<float>(v.pixelHeight);
    }
    return v;
}

MapView SetupMapScale(int congress, int pixelWidth, int pixelHeight) {
    const DefaultView d = defaultViewOf(congress);
    const MapView v = viewAround(d.centreX, d.centreY, d.exponent, pixelWidth, pixelHeight);
    gMapPixelWidth = static_cast<int16_t>(v.pixelWidth);
    gMapPixelHeight = static_cast<int16_t>(v.pixelHeight);
    return v;
}

std::optional<QPointF> MapPointToPixel(const MapView &v, float x, float y) {
    if (!v.hasPixels())
        return std::nullopt;
    // Signed: a point left of the view lies left of pixel 0, not mirrored into the view.
    const float px = (x - v.left) / v.unitsPerPixelX;
    const float py = (v.top - y) / v.unitsPerPixelY;
    return QPointF(px, py);
}

QPoint roundHalfEven(QPointF p) {
    // nearbyint rounds in the current mode, which is to nearest, halves to even.
    return QPoint(static_cast<int>(std::nearbyint(p.x())), static_cast<int>(std::nearbyint(p.y())));
}

std::optional<QPoint> surfacePixel(const MapView &v, float x, float y) {
    const auto p = MapPointToPixel(v, x, y);
    // Converting a NaN or an out-of-range value to int is undefined, so such points are refused
    // before rounding.
    if (!p || !std::isfinite(p->x()) || !std::isfinite(p->y()) || std::fabs(p->x()) > 1e9 || std::fabs(p->y()) > 1e9)
        return std::nullopt;
    const QPoint r = roundHalfEven(*p);
    // Tested after rounding: -0.5 becomes 0 and is on the surface, while 799.5 becomes 800 and is
    // off one 800 pixels wide.
    if (r.x() < 0 || r.y() < 0 || r.x() >= v.pixelWidth || r.y() >= v.pixelHeight)
        return std::nullopt;
    return r;
}

QPointF pixelToMapPoint(const MapView &v, QPointF pixel) {
    return QPointF(v.left + pixel.x() * v.unitsPerPixelX, v.top - pixel.y() * v.unitsPerPixelY);
}

} // namespace usmap
