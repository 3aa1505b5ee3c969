#pragma once
// The drawing surface of the self-drawn map: shows the map's raster (one image for the screen,
// the bitmap, the printout and the find window) and reports mouse downs and moves in map units
// of the raster's view, as the window's own mouse events are given in its user scale.

#include "usmap/mapraster.h"

#include <QWidget>

class SelfDrawnMapWidget : public QWidget {
    Q_OBJECT
public:
    explicit SelfDrawnMapWidget(const usmap::MapRaster &raster, QWidget *parent = nullptr);

    // The map point under a pixel of the widget (the raster's view).
    QPointF toMapPoint(const QPointF &pixel) const;
    // The widget pixel of a map point (the raster's view; signed, possibly off the widget).
    QPointF toPixel(double x, double y) const;

signals:
    // Buttons and shift states: 1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const usmap::MapRaster &m_raster;
};
