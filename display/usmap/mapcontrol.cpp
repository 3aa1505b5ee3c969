/*
 * Keeps the layers, the requested extent and a back buffer, and turns them into pictures. Setters
 * change only the state; refresh() redraws the buffer that image() and flashImage() use. Screen,
 * bitmap, metafile and printer output all pass through draw(), which differs only in the painter,
 * the device rectangle and the device units per window pixel. The requested extent is stored as
 * given and fitted to the window's shape at each query, so a resize needs no new extent.
 */
#include "mapcontrol.h"

#include "core/dataerror.h"
#include "core/wholefile.h"
#include "mapcontroldrawing.h"
#include "mappainter.h"
#include "wmfwriter.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace usmap::gis {

namespace {
// Bitmaps and metafiles larger than this on a side are refused (a scale typed by mistake).
constexpr int kLargestPicture = 20000;
// Metafile logical units per window pixel, as many as 16-bit coordinates allow up to this.
constexpr int kMostUnitsPerPixel = 16;
} // namespace

MapControl::MapControl() : m_size(1, 1), m_image(1, 1, QImage::Format_RGB32) { m_image.fill(toQColor(kBackground)); }

bool MapControl::addLayer(std::shared_ptr<Layer> layer) {
    if (!layer || !layer->valid())
        return false;
    // New layers go in front, which shifts the indexes of the others: after adding A and then B,
    // layer(0) is B and layer(1) is A.
    m_layers.insert(m_layers.begin(), std::move(layer));
    return true;
}

std::shared_ptr<Layer> MapControl::layer(int index) const {
    if (index < 0 || index >= layerCount())
        return nullptr;
    return m_layers[static_cast<size_t>(index)];
}

std::shared_ptr<Layer> MapControl::layer(const QString &name) const {
    for (const auto &l : m_layers)
        if (l->name().compare(name, Qt::CaseInsensitive) == 0)
            return l;
    return nullptr;
}

// A side is never below 1, because the conversions and the print fit divide by the window's width
// and height.
void MapControl::setSize(const QSize &pixels) { m_size = pixels.expandedTo(QSize(1, 1)); }

Rectangle MapControl::fullExtent() const {
    Rectangle r;
    bool any = false;
    for (const auto &l : m_layers) {
        if (!l->hasPoints())
            continue;
        // The first layer with points replaces the default rectangle instead of being united with
        // it, which would pull the default's coordinates into the result.
        r = any ? r.united(l->extent()) : l->extent();
        any = true;
    }
    return r;
}

Rectangle MapControl::extent() const {
    Rectangle r = m_requested.isEmpty() ? fullExtent() : m_requested;
    if (r.isEmpty()) {
        // A single point or a line along an axis: a square around it, so the view has an area.
        const double half = std::max({r.width(), r.height(), 1.0}) / 2;
        const Point c = r.centre();
        // Map y grows upwards, so top is the larger value: a single point at (10, 20) gives half =
        // 0.5 and the square 9.5 to 10.5 by 19.5 to 20.5.
        r = {c.x - half, c.y + half, c.x + half, c.y - half};
    }
    return fitted(r, m_size.width(), m_size.height());
}

void MapControl::setExtent(const Rectangle &extent) {
    // An infinite or NaN edge would spoil each later conversion, so such a rectangle is ignored
    // like an empty one.
    if (!extent.isEmpty() && std::isfinite(extent.left) && std::isfinite(extent.right) && std::isfinite(extent.top) &&
        std::isfinite(extent.bottom))
        m_requested = extent;
}

ViewTransform MapControl::view(const QRectF &device, double pixel) const {
    ViewTransform v;
    v.device = device;
    v.visible = fitted(extent(), device.width(), device.height());
    v.pixel = pixel;
    return v;
}

Point MapControl::toMapPoint(double x, double y) const {
    return view(QRectF(QPointF(0, 0), QSizeF(m_size)), 1).toMap(QPointF(x, y));
}

QPointF MapControl::fromMapPoint(const Point &p) const {
    return view(QRectF(QPointF(0, 0), QSizeF(m_size)), 1).toDevice(p.x, p.y);
}

// With 2000 map units across a 500 pixel window, 10 pixels are 40 units.
double MapControl::toMapDistance(double pixels) const { return pixels * extent().width() / m_size.width(); }

Rectangle MapControl::bandRectangle(const QPointF &from, const QPointF &to) const {
    // A drag that is exactly horizontal or vertical also gives the empty rectangle, and setExtent
    // ignores that.
    if (from.x() == to.x() || from.y() == to.y())
        return {};
    const Point a = toMapPoint(from.x(), from.y()), b = toMapPoint(to.x(), to.y());
    return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

void MapControl::panBy(double dx, double dy) {
    const Rectangle e = extent();
    const double u = e.width() / m_size.width();
    // Dragging right moves the extent left: at 4 units a pixel, dx = 10 turns left = 0 into -40,
    // so the point that was at pixel 0 is now at pixel 10. For y both signs turn, since pixels
    // count down and map units up.
    m_requested = {e.left - dx * u, e.top + dy * u, e.right - dx * u, e.bottom + dy * u};
}

void MapControl::draw(MapPainter &painter, const QRectF &device, double pixel) const {
    drawLayers(m_layers, kBackground, painter, view(device, pixel));
}

QSize MapControl::scaledSize(double scale) const {
    // Written as a negated test so that NaN is refused along with zero and negative scales.
    if (!(scale > 0) || !std::isfinite(scale))
        throw DataError(QStringLiteral("The map cannot be drawn at the scale %1.").arg(scale));
    // The sides stay doubles until the limit is checked, because converting a huge value to int
    // would be undefined.
    const double w = std::round(m_size.width() * scale), h = std::round(m_size.height() * scale);
    if (w > kLargestPicture || h > kLargestPicture)
        throw DataError(QStringLiteral("A map picture of %1 x %2 pixels is larger than the largest (%3 pixels a side).")
                            .arg(w).arg(h).arg(kLargestPicture));
    return QSize(std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h)));
}

QImage MapControl::render(double scale) const {
    const QSize size = scaledSize(scale);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QPainterMapPainter painter(p, 1);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), 1);
    // The painter has to finish before the image it paints on is handed out.
    p.end();
    return image;
}

void MapControl::refresh() {
    m_image = render(1);
}

QByteArray MapControl::metafile(double scale) const {
    const QSize size = scaledSize(scale);
    // The longer side decides how many whole units a pixel gets, between 1 and 16. Halving the
    // coordinate limit leaves room for points beyond the picture's edge.
    const int unitsPerPixel =
        std::clamp(WmfWriter::kMaxCoordinate / 2 / std::max(size.width(), size.height()), 1, kMostUnitsPerPixel);
    // Width, height and the 96 grow by the same factor, so finer units do not change the picture's
    // nominal size.
    WmfWriter writer(size.width() * unitsPerPixel, size.height() * unitsPerPixel, 96 * unitsPerPixel);
    writer.setWindow(0, 0, size.width() * unitsPerPixel, size.height() * unitsPerPixel);
    {
        // The inner block ends the painter's life before finish() takes the bytes.
        WmfMapPainter painter(writer);
        draw(painter, QRectF(0, 0, size.width() * unitsPerPixel, size.height() * unitsPerPixel), unitsPerPixel);
    }
    return writer.finish();
}

QImage MapControl::flashImage(const Shape &shape) const {
    // Works on a copy, so m_image stays unflashed and showing it again ends the flash phase.
    QImage image = m_image;
    if (shape.isNull() || shape.index >= shape.layer->count())
        return image;
    QPainter p(&image);
    // XOR with white flips each colour bit, 0x123456 becoming 0xEDCBA9. The outline is off because
    // pixels covered a second time would flip back.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPainterMapPainter painter(p, 1);
    FillSymbol invert;
    invert.colour = 0xFFFFFF;
    invert.style = kSolidFill;
    invert.outline = false;
    drawFeature(*shape.layer, shape.index, invert, painter, view(QRectF(QPointF(0, 0), QSizeF(image.size())), 1));
    return image;
}

void MapControl::exportMap(int kind, const QString &fileName, double scale) const {
    // The picture is built completely in memory first, so a failed rendering or an unknown kind
    // never touches the file.
    QByteArray bytes;
    if (kind == kExportBitmap) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!render(scale).save(&buffer, "BMP"))
            throw DataError(QStringLiteral("The map could not be made into a bitmap for \"%1\".").arg(fileName));
    } else if (kind == kExportMetafile) {
        bytes = metafile(scale);
    } else {
        throw DataError(QStringLiteral("The map cannot be exported as kind %1 (1 bitmap, 0 Windows metafile).").arg(kind));
    }
    QString error;
    if (!WriteWholeFile(fileName, bytes, &error))
        throw DataError(QStringLiteral("The file \"%1\" cannot be written: %2").arg(fileName, error));
}

void MapControl::printOn(QPagedPaintDevice &device) const {
    QPainter p;
    if (!p.begin(&device))
        throw DataError(QStringLiteral("The printer could not be started."));
    const double pageW = device.width(), pageH = device.height();
    // The tighter direction decides: an 800 x 600 window on a 4800 x 6400 page gives min(6, 10.67)
    // = 6 and an area of 4800 x 3600.
    const double fit = std::min(pageW / m_size.width(), pageH / m_size.height());
    const QRectF area(0, 0, m_size.width() * fit, m_size.height() * fit);
    // Line widths and the like follow the device's resolution: 600 dpi gives 6.25 units a pixel,
    // and below 96 dpi it stays 1.
    const double pixel = std::max(1.0, device.logicalDpiX() / 96.0);
    // Shapes reaching past the visible extent would otherwise print on the rest of the page.
    p.setClipRect(area);
    QPainterMapPainter painter(p, pixel);
    draw(painter, area, pixel);
    if (!p.end())
        throw DataError(QStringLiteral("The map could not be printed."));
}

} // namespace usmap::gis
