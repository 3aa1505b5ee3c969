/*
 * Copies the raster's image to the widget pixel for pixel and passes mouse events on in map units.
 * Painting and both conversions read the same raster, so a reported point matches the picture
 * shown. The raster is held by reference and must outlive the widget.
 */
#include "SelfDrawnMapWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
int buttonCode(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int shiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
} // namespace

SelfDrawnMapWidget::SelfDrawnMapWidget(const usmap::MapRaster &raster, QWidget *parent)
    : QWidget(parent), m_raster(raster) {
    setObjectName(QStringLiteral("picUSMap"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QPointF SelfDrawnMapWidget::toMapPoint(const QPointF &pixel) const {
    return usmap::pixelToMapPoint(m_raster.view(), pixel);
}

QPointF SelfDrawnMapWidget::toPixel(double x, double y) const {
    // A point that cannot be converted comes back as (0, 0), which looks the same as the top left
    // pixel.
    return usmap::MapPointToPixel(m_raster.view(), static_cast<float>(x), static_cast<float>(y)).value_or(QPointF());
}

void SelfDrawnMapWidget::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    const QImage &image = m_raster.image();
    // The widget is marked opaque, so whatever the image does not cover must be filled here.
    if (image.width() < width() || image.height() < height())
        p.fillRect(rect(), Qt::white);
    if (!image.isNull())
        p.drawImage(event->rect(), image, event->rect());
}

void SelfDrawnMapWidget::mousePressEvent(QMouseEvent *event) {
    const QPointF at = toMapPoint(event->position());
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void SelfDrawnMapWidget::mouseMoveEvent(QMouseEvent *event) {
    const QPointF at = toMapPoint(event->position());
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), at.x(), at.y());
}
