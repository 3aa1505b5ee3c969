#pragma once
// picId, the ideological map's drawing surface: a square in user coordinates from (-1, 1) at the
// top left to (1, -1) at the bottom right. Everything is drawn into a back buffer, which the
// window paints, saves as a bitmap and prints, so those always show exactly what is on screen.

#include "geometry.h"

#include <QImage>
#include <QWidget>

#include <vector>

class IdMapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit IdMapCanvas(QWidget *parent = nullptr);

    // Clears the buffer to the background at the widget's present size.
    void clearMap();
    // A line in user coordinates with a one-pixel (cosmetic) pen; the surface clips it.
    void drawLine(double x1, double y1, double x2, double y2, QColor colour);
    // A text centred on a point: its left edge half its width left of x, its top half its
    // height above y.
    void drawSymbol(const QString &text, double x, double y, QColor colour);
    struct Symbol {
        QString text;
        double x = 0, y = 0;
        QColor colour;
    };
    // Many symbols with one painter (a map draws hundreds).
    void drawSymbols(const std::vector<Symbol> &symbols);
    void drawCircle(double x, double y, double radius, QColor colour);

    QPointF toPixels(double x, double y) const;
    idmap::Point toUser(const QPointF &pixel) const;
    const QImage &image() const { return m_buffer; }

signals:
    // Any mouse button, at the point in user coordinates.
    void mouseDown(Qt::MouseButton button, double x, double y);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_buffer;
};
