/*
 * Turns features from map units into device coordinates and hands them to a painter. drawLayers
 * fills the background and walks the layers; a layer without a renderer goes feature by feature to
 * drawFeature, which the renderers call as well. drawFeature rejects a feature by its bounds,
 * converts its parts and cuts polygons and lines to a rectangle slightly larger than the device.
 * Nothing is kept between calls, so the layer, symbol, view and painter passed in decide the
 * result.
 */
#include "mapcontroldrawing.h"

#include "mapcontrolrenderers.h"
#include "maplayer.h"

#include <cmath>

namespace usmap::gis {

namespace {

// Points in device units; a point within half a screen pixel of the one before it is left out.
QPolygonF toDevice(const QPolygonF &part, const ViewTransform &view, QRectF *bounds) {
    // One scale serves both axes, which relies on the visible extent having the device's aspect
    // ratio. Its width must not be zero.
    const double s = view.device.width() / view.visible.width();
    const double ox = view.device.left() - view.visible.left * s, oy = view.device.top() + view.visible.top * s;
    const double near = view.pixel / 2;
    QPolygonF out;
    out.reserve(part.size());
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const QPointF &p : part) {
        const double x = ox + p.x() * s, y = oy - p.y() * s;
        if (!out.isEmpty()) {
            // The distance is taken from the last point kept, not from the last one read, so slow
            // drift still adds up: with a pixel of 1, x = 0, 0.3, 0.6 on a level line keeps 0 and
            // 0.6.
            const QPointF &last = out.constLast();
            if (std::abs(x - last.x()) < near && std::abs(y - last.y()) < near)
                continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        } else {
            minX = maxX = x, minY = maxY = y;
        }
        out.append(QPointF(x, y));
    }
    // Keep a ring's last point, so that it closes where it should.
    if (!part.isEmpty() && out.size() > 1) {
        // The bounds are not widened for this point: it was left out for lying within half a pixel
        // of the last one kept, which the clip margin absorbs.
        const QPointF p = part.constLast();
        const QPointF last(ox + p.x() * s, oy - p.y() * s);
        if (out.constLast() != last)
            out.append(last);
    }
    *bounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    return out;
}

QRectF clipRectOf(const ViewTransform &view) {
    // Clipping a ring adds edges along the clip rectangle. The margin of four screen pixels keeps
    // their outline off the visible device: 800 x 600 at pixel 1 is clipped to -4..804 by -4..604.
    const double m = 4 * view.pixel;
    return view.device.adjusted(-m, -m, m, m);
}

// Segments of the line inside the rectangle (Liang-Barsky), joined where they meet.
std::vector<QPolygonF> clipLine(const QPolygonF &line, const QRectF &clip) {
    std::vector<QPolygonF> out;
    QPolygonF current;
    for (int i = 0; i + 1 < line.size(); ++i) {
        QPointF a = line[i], b = line[i + 1];
        double t0 = 0, t1 = 1;
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        // For the left, right, top and bottom edge in turn, the point at t along the segment is
        // within the edge while p[k] * t <= q[k].
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x() - clip.left(), clip.right() - a.x(), a.y() - clip.top(), clip.bottom() - a.y()};
        bool visible = true;
        for (int k = 0; k < 4 && visible; ++k) {
            // The segment runs parallel to this edge, so it is wholly on one side and there is
            // nothing to divide by.
            if (p[k] == 0) {
                if (q[k] < 0)
                    visible = false;
            } else {
                // A negative p enters at t and a positive one leaves there. From x = -10 to 30
                // with the clip at 0..20, left gives -10 / -40 = 0.25 and right 30 / 40 = 0.75, so
                // the piece runs from x = 0 to 20.
                const double t = q[k] / p[k];
                if (p[k] < 0)
                    t0 = std::max(t0, t);
                else
                    t1 = std::min(t1, t);
                if (t0 > t1)
                    visible = false;
            }
        }
        if (!visible) {
            if (current.size() > 1)
                out.push_back(current);
            current.clear();
            continue;
        }
        const QPointF from(a.x() + t0 * dx, a.y() + t0 * dy), to(a.x() + t1 * dx, a.y() + t1 * dy);
        // A start that differs from the last end means the line was cut in between, so a new piece
        // begins. QPointF compares with a small tolerance, which absorbs the rounding in a + t *
        // d.
        if (current.isEmpty() || current.constLast() != from) {
            if (current.size() > 1)
                out.push_back(current);
            current.clear();
            current.append(from);
        }
        current.append(to);
    }
    if (current.size() > 1)
        out.push_back(current);
    return out;
}

} // namespace

QPolygonF clipRing(const QPolygonF &ring, const QRectF &clip) {
    QPolygonF in = ring, out;
    // One pass per edge, each working on the ring the pass before it left; a ring wholly outside
    // one edge becomes empty and ends the loop.
    for (int edge = 0; edge < 4 && !in.isEmpty(); ++edge) {
        const auto inside = [&](const QPointF &p) {
            switch (edge) {
            case 0: return p.x() >= clip.left();
            case 1: return p.x() <= clip.right();
            case 2: return p.y() >= clip.top();
            default: return p.y() <= clip.bottom();
            }
        };
        // Called just for a pair with one point inside and one outside, so the two differ along
        // the tested axis and the divisor is not zero.
        const auto cross = [&](const QPointF &a, const QPointF &b) {
            double t = 0;
            switch (edge) {
            case 0: t = (clip.left() - a.x()) / (b.x() - a.x()); break;
            case 1: t = (clip.right() - a.x()) / (b.x() - a.x()); break;
            case 2: t = (clip.top() - a.y()) / (b.y() - a.y()); break;
            default: t = (clip.bottom() - a.y()) / (b.y() - a.y()); break;
            }
            return QPointF(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()));
        };
        out.clear();
        for (int i = 0, n = in.size(); i < n; ++i) {
            // The first point's predecessor is the last one, so the closing edge is clipped
            // whether or not the ring repeats its first point.
            const QPointF &cur = in[i], &prev = in[(i + n - 1) % n];
            if (inside(cur)) {
                if (!inside(prev))
                    out.append(cross(prev, cur));
                out.append(cur);
            } else if (inside(prev)) {
                out.append(cross(prev, cur));
            }
        }
        std::swap(in, out);
    }
    return in;
}

void drawFeature(const Layer &layer, int feature, const FillSymbol &symbol, MapPainter &painter, const ViewTransform &view) {
    const Parts &parts = layer.parts(feature);
    if (parts.empty())
        return;
    const double pointHalf = 2.5 * view.pixel;
    // Point features have bounds without area, yet their squares reach 2.5 pixels further. At 10
    // map units per device unit and pixel 1 the bounds grow by 25 units, so a square half over the
    // edge is still drawn.
    const Rectangle slack = layer.bounds(feature).grown(pointHalf * view.unitsPerDevice());
    if (!slack.intersects(view.visible))
        return;
    const QRectF clip = clipRectOf(view);
    switch (layer.shapeType()) {
    case kPolygonShapes: {
        // The rings go to the painter in one call, because holes come out only when the odd-even
        // rule sees them together. The list may be empty if clipping or thinning removed them all.
        std::vector<QPolygonF> rings;
        rings.reserve(parts.size());
        for (const QPolygonF &part : parts) {
            QRectF b;
            QPolygonF ring = toDevice(part, view, &b);
            if (!clip.contains(b))
                ring = clipRing(ring, clip);
            if (ring.size() >= 3)
                rings.push_back(std::move(ring));
        }
        painter.drawPolygon(rings, symbol, view.pixel);
        break;
    }
    case kLineShapes:
        for (const QPolygonF &part : parts) {
            QRectF b;
            const QPolygonF line = toDevice(part, view, &b);
            if (clip.contains(b)) {
                painter.drawPolyline(line, symbol.colour, view.pixel);
            } else {
                for (const QPolygonF &piece : clipLine(line, clip))
                    painter.drawPolyline(piece, symbol.colour, view.pixel);
            }
        }
        break;
    default:
        for (const QPolygonF &part : parts)
            for (const QPointF &p : part) {
                const QPointF d = view.toDevice(p.x(), p.y());
                // Testing the centre is enough: the clip margin of 4 pixels exceeds the half side
                // of 2.5, so a square skipped here could not touch the device.
                if (!clip.contains(d))
                    continue;
                const QPolygonF square({d + QPointF(-pointHalf, -pointHalf), d + QPointF(pointHalf, -pointHalf),
                                        d + QPointF(pointHalf, pointHalf), d + QPointF(-pointHalf, pointHalf)});
                painter.drawPolygon({square}, symbol, view.pixel);
            }
        break;
    }
}

void drawLayers(const std::vector<std::shared_ptr<Layer>> &layers, PackedColour background, MapPainter &painter,
                const ViewTransform &view) {
    painter.fillBackground(view.device, background);
    // Comes after the background, so an empty extent still gives a painted device, and before the
    // layers, whose scale divides by these widths.
    if (view.visible.isEmpty() || view.device.isEmpty())
        return;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        const Layer &layer = **it;
        // A renderer replaces the layer's own symbol altogether: features it passes over are not
        // painted with that symbol.
        if (layer.renderer()) {
            layer.renderer()->draw(layer, painter, view);
        } else {
            for (int i = 0; i < layer.count(); ++i)
                drawFeature(layer, i, layer.symbol(), painter, view);
        }
    }
}

} // namespace usmap::gis
