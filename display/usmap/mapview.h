#pragma once
// The view of the self-drawn map: zoom exponent, centre, the user scale of the surface (x east,
// y north, so the top edge has the larger y) and the map units per pixel. 32-bit floats, as
// the map has always computed them.
//
//     usmap::MapView view = usmap::SetupMapScale(gCongress, width, height); // default view
//     view = usmap::viewAround(x, y, view.exponent - 1, width, height);    // a zoom step
//     if (auto px = usmap::MapPointToPixel(view, x, y)) ...                 // signed pixels
//
// A surface without pixels has no view to speak of: hasPixels() is false, nothing is drawn or
// converted until it gets a size.

#include <QPoint>
#include <QPointF>

#include <optional>

namespace usmap {

struct MapView {
    float exponent = 0.0f; // z
    float centreX = 0.0f;
    float centreY = 0.0f;
    float factor = 1.0f;   // f = 2^z
    // The user scale: top-left corner (left, top), bottom-right corner (right, bottom).
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    float unitsPerPixelX = 0.0f, unitsPerPixelY = 0.0f; // both positive
    int pixelWidth = 0, pixelHeight = 0;

    bool hasPixels() const { return pixelWidth > 0 && pixelHeight > 0; }
    float scaleWidth() const { return right - left; }
    float scaleHeight() const { return bottom - top; } // negative: y points up
};

// The default exponent and centre of a Congress: 1-28 (2, 960, 40), 29-30 (2.22, 200, -100),
// 31 on (2.7, -450, 0).
struct DefaultView {
    float exponent;
    float centreX;
    float centreY;
};
DefaultView defaultViewOf(int congress);

// The view around (x, y) at exponent z: x - 248f to x + 373f across, y + 240f to y - 240f down.
MapView viewAround(float x, float y, float exponent, int pixelWidth, int pixelHeight);

// The default view of the Congress on a surface of that many pixels; sets gMapPixelWidth and
// gMapPixelHeight, which the find window reads.
MapView SetupMapScale(int congress, int pixelWidth, int pixelHeight);

// The pixel of a map point, unrounded and signed: a point left of or above the view gets a
// negative pixel. nullopt when the surface has no pixels.
std::optional<QPointF> MapPointToPixel(const MapView &view, float x, float y);

// The pixel a fill or a pixel read uses: each coordinate rounded to the nearest integer,
// halves to even; nullopt when it lies off the surface.
std::optional<QPoint> surfacePixel(const MapView &view, float x, float y);
QPoint roundHalfEven(QPointF pixel);

// The map point at a pixel position (mouse coordinates): the inverse of MapPointToPixel.
QPointF pixelToMapPoint(const MapView &view, QPointF pixel);

} // namespace usmap
