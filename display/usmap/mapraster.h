#pragma once
// The one raster of the self-drawn map: a QImage (RGB32, white background) with the view that
// maps the map's plane onto it. The window shows it, the bitmap save and the printout copy it,
// and the find window reads and fills it; tests read its pixels.
//
//     usmap::MapRaster raster;
//     raster.setView(usmap::SetupMapScale(gCongress, width, height));
//     raster.clear();
//     raster.drawLines({QLineF(0, 0, 100, 50)}, usmap::kOutline);   // map units
//     long c = raster.pixelAt(40, 20);         // packed colour, -1 off the surface
//     raster.fillAt(40, 20, usmap::packedFromPalette(12));
//
// Map points become pixels through MapPointToPixel, each coordinate rounded halves to even, so
// a line ends exactly on the pixel that a fill or a pixel read at its end point uses. Outlines
// are one-pixel lines without smoothing; their black is the border every fill stops at. A
// surface of other colours (the city insets: light grey, outlined in dark red) sets them with
// setColours() before its first clear.

#include "mapview.h"
#include "packedcolour.h"

#include <QImage>
#include <QLineF>
#include <QRgb>

#include <vector>

namespace usmap {

constexpr PackedColour kBackground = 0xFFFFFF; // white
constexpr PackedColour kOutline = 0x000000;    // black: outlines and the border of the fills

QRgb qRgbOf(PackedColour c);
PackedColour packedOf(QRgb c);

// The background a surface is cleared to and the border colour its fills stop at.
struct SurfaceColours {
    PackedColour background = kBackground;
    PackedColour border = kOutline;
};

class MapRaster {
public:
    MapRaster() = default;
    explicit MapRaster(const MapView &view) { setView(view); }

    // Takes the view; a new pixel size gives a new white image, the same size keeps the picture.
    void setView(const MapView &view);
    const MapView &view() const { return m_view; }
    bool hasPixels() const { return m_view.hasPixels() && !m_image.isNull(); }

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

    void setColours(const SurfaceColours &colours) { m_colours = colours; }
    const SurfaceColours &colours() const { return m_colours; }

    void clear(); // the background colour everywhere

    // Lines between map points, one pixel wide.
    void drawLines(const std::vector<QLineF> &mapLines, PackedColour colour);
    // The outline of the rectangle with opposite corners (x1, y1) and (x2, y2).
    void drawBox(double x1, double y1, double x2, double y2, PackedColour colour);
    // A filled circle of `radius` map units, outlined in `outline`.
    void drawDisc(double x, double y, double radius, PackedColour fill, PackedColour outline);

    // The packed colour of the pixel at a map point, or -1 when it lies off the surface.
    long pixelAt(double x, double y) const;
    // Flood fill from the pixel of a map point up to the border colour; the number of pixels
    // painted (0 off the surface or on a border).
    long fillAt(double x, double y, PackedColour fill);

    // The pixel of a map point (rounded, signed, possibly off the surface).
    QPoint devicePoint(double x, double y) const;

private:
    MapView m_view;
    SurfaceColours m_colours;
    QImage m_image;
};

} // namespace usmap
