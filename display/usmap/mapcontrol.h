#pragma once
// The map control without its window: the layers, the visible extent fitted to the window's
// size, the conversions between the window's pixels (the mouse's units) and map units, the
// back buffer the window shows, and the outputs (bitmap and Windows metafile export, printing),
// all drawn by one routine (mapcontroldrawing.h), so that every output shows what the screen
// shows. The widget over it (usmap/ui/MapControlWidget.h) adds the mouse: rectangle tracking,
// pan, the shape flash and the pointer.

#include "mapcontrolgeometry.h"
#include "maplayer.h"
#include "packedcolour.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace usmap::gis {

class MapPainter;

class MapControl {
public:
    // Export kinds, as the callers pass them.
    enum ExportKind { kExportMetafile = 0, kExportBitmap = 1 };
    static constexpr PackedColour kBackground = 0xFFFFFF;

    MapControl();

    // Layers, item 0 on top. A layer that is not valid is not added (false).
    bool addLayer(std::shared_ptr<Layer> layer);
    int layerCount() const { return static_cast<int>(m_layers.size()); }
    // By position from 0, or by name (without regard to case); nullptr when there is none.
    std::shared_ptr<Layer> layer(int index) const;
    std::shared_ptr<Layer> layer(const QString &name) const;
    const std::vector<std::shared_ptr<Layer>> &layers() const { return m_layers; }

    // The window's size in pixels.
    void setSize(const QSize &pixels);
    QSize size() const { return m_size; }

    // The visible extent: the extent last set (the full extent until then), grown in one
    // direction to the window's shape. An empty rectangle leaves it unchanged.
    Rectangle extent() const;
    void setExtent(const Rectangle &extent);
    // The rectangle of all the layers' features.
    Rectangle fullExtent() const;

    // Window pixels (x right, y down, as the mouse reports them) and map units.
    Point toMapPoint(double x, double y) const;
    QPointF fromMapPoint(const Point &p) const;
    double toMapDistance(double pixels) const;
    // The rectangle between two pixel corners of a dragged band; empty when the pointer did not
    // move between them (a click).
    Rectangle bandRectangle(const QPointF &from, const QPointF &to) const;
    // The map dragged by (dx, dy) pixels: what was under the pointer stays under it.
    void panBy(double dx, double dy);

    // Redraws the back buffer with the current layers, renderers and extent.
    void refresh();
    const QImage &image() const { return m_image; }

    // The one drawing routine onto any painter: the visible extent onto `device`, `pixel`
    // device units to a window pixel.
    void draw(MapPainter &painter, const QRectF &device, double pixel) const;
    // A new bitmap of the map at `scale` times the window's size.
    QImage render(double scale = 1) const;
    // A placeable metafile of the map at `scale` times the window's size.
    QByteArray metafile(double scale = 1) const;
    // The back buffer with the shape's pixels inverted (one phase of a flash).
    QImage flashImage(const Shape &shape) const;

    // Writes the map as a bitmap (kExportBitmap) or a Windows metafile (kExportMetafile), whole
    // or not at all; throws DataError naming the file or the kind.
    void exportMap(int kind, const QString &fileName, double scale) const;
    // The visible extent as large as fits the device's page, at its top left, keeping the
    // window's shape. Throws DataError when the device cannot be painted on.
    void printOn(QPagedPaintDevice &device) const;

private:
    ViewTransform view(const QRectF &device, double pixel) const;
    QSize scaledSize(double scale) const;

    std::vector<std::shared_ptr<Layer>> m_layers;
    QSize m_size;
    Rectangle m_requested;
    QImage m_image;
};

} // namespace usmap::gis
