#pragma once
// Points and rectangles of the map control in map units, y growing upwards (north), and the
// mapping between map units and a device (screen pixels, a bitmap, a metafile, a printed page)
// whose y grows downwards.

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <algorithm>

namespace usmap::gis {

struct Point {
    double x = 0;
    double y = 0;
};

// A rectangle with its top edge above its bottom edge. A rectangle without area (a click that
// drew no band, a default one) is empty; the control ignores an empty extent.
struct Rectangle {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    bool isEmpty() const { return !(width() > 0) || !(height() > 0); }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(const Point &p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool intersects(const Rectangle &r) const {
        return r.left <= right && r.right >= left && r.bottom <= top && r.top >= bottom;
    }
    // Grown by d map units on every side.
    Rectangle grown(double d) const { return {left - d, top + d, right + d, bottom - d}; }
    // The smallest rectangle holding both.
    Rectangle united(const Rectangle &r) const {
        return {std::min(left, r.left), std::max(top, r.top), std::max(right, r.right), std::min(bottom, r.bottom)};
    }
    bool operator==(const Rectangle &o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Rectangle &o) const { return !(*this == o); }
};

// Map units onto a device rectangle. `visible` has the device's aspect ratio (the control fits a
// requested extent to its window, see fitted()); `pixel` is the size of one screen pixel in
// device units (1 on screen and in bitmaps, more on a printer or in a metafile), by which line
// widths and symbol sizes are scaled.
struct ViewTransform {
    Rectangle visible;
    QRectF device;
    double pixel = 1;

    double unitsPerDevice() const { return visible.width() / device.width(); }
    QPointF toDevice(double x, double y) const {
        const double s = device.width() / visible.width();
        return {device.left() + (x - visible.left) * s, device.top() + (visible.top - y) * s};
    }
    Point toMap(const QPointF &d) const {
        const double u = unitsPerDevice();
        return {visible.left + (d.x() - device.left()) * u, visible.top - (d.y() - device.top()) * u};
    }
};

// The visible extent of a device of `width` x `height` units showing `requested`: the same
// centre, grown in one direction so that it has the device's aspect ratio and holds the whole of
// `requested`.
inline Rectangle fitted(const Rectangle &requested, double width, double height) {
    if (requested.isEmpty() || !(width > 0) || !(height > 0))
        return requested;
    const double units = std::max(requested.width() / width, requested.height() / height);
    const Point c = requested.centre();
    const double halfW = width * units / 2, halfH = height * units / 2;
    return {c.x - halfW, c.y + halfH, c.x + halfW, c.y - halfH};
}

} // namespace usmap::gis
