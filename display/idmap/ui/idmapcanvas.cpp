/*
 * Draws lines, letters and circles given in user coordinates straight into an off-screen image;
 * painting the widget only copies that image. Nothing drawn is remembered as shapes, so after
 * clearMap, which alone resizes the image, the caller must draw everything again.
 */
#include "idmapcanvas.h"

#include <QMouseEvent>
#include <QPainter>

IdMapCanvas::IdMapCanvas(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picId"));
    // Qt then erases no background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    clearMap();
}

void IdMapCanvas::clearMap() {
    // At least 1 x 1, as a painter cannot open on a null image.
    const QSize s = size().isValid() && !size().isEmpty() ? size() : QSize(1, 1);
    if (m_buffer.size() != s)
        m_buffer = QImage(s, QImage::Format_RGB32);
    m_buffer.fill(Qt::white);
    update();
}

QPointF IdMapCanvas::toPixels(double x, double y) const {
    // On a 400 x 400 buffer (0.5, 0.5) becomes (300, 100). This scales by the buffer but toUser by
    // the widget, so they are inverses only while both sizes agree.
    return {(x + 1.0) / 2.0 * m_buffer.width(), (1.0 - y) / 2.0 * m_buffer.height()};
}

idmap::Point IdMapCanvas::toUser(const QPointF &p) const {
    const double w = width() > 0 ? width() : 1, h = height() > 0 ? height() : 1;
    return {p.x() / w * 2.0 - 1.0, 1.0 - p.y() / h * 2.0};
}

void IdMapCanvas::drawLine(double x1, double y1, double x2, double y2, QColor colour) {
    QPainter p(&m_buffer);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour);
    pen.setCosmetic(true);
    pen.setWidth(1);
    p.setPen(pen);
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    update();
}

void IdMapCanvas::drawSymbol(const QString &text, double x, double y, QColor colour) {
    drawSymbols({{text, x, y, colour}});
}

void IdMapCanvas::drawSymbols(const std::vector<Symbol> &symbols) {
    QPainter p(&m_buffer);
    // A painter on an image does not take over the widget's bold font.
    p.setFont(font());
    const QFontMetricsF fm(font());
    const double h = fm.height();
    for (const Symbol &s : symbols) {
        p.setPen(s.colour);
        const QPointF at = toPixels(s.x, s.y);
        const double w = fm.horizontalAdvance(s.text);
        // Left edge half the letter's width left of the point, top half its height above it.
        p.drawText(QRectF(at.x() - w / 2.0, at.y() - h / 2.0, w, h), Qt::AlignCenter, s.text);
    }
    update();
}

void IdMapCanvas::drawCircle(double x, double y, double radius, QColor colour) {
    QPainter p(&m_buffer);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = toPixels(x, y);
    // The square is 2 units wide, so radius 0.1 on 400 pixels gives 20; unequal sides give an
    // ellipse.
    const double rx = radius / 2.0 * m_buffer.width(), ry = radius / 2.0 * m_buffer.height();
    p.drawEllipse(c, rx, ry);
    update();
}

void IdMapCanvas::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Whitens the part a widget enlarged since the last clearMap has beyond the buffer.
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_buffer);
}

void IdMapCanvas::mousePressEvent(QMouseEvent *event) {
    const idmap::Point u = toUser(event->position());
    emit mouseDown(event->button(), u.x, u.y);
}
