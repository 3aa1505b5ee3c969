#pragma once
// mapUS, the geographic map's GIS map control: a thin widget over usmap::gis::MapControl. It
// shows the control's back buffer, keeps the control's size to its own, reports mouse downs and
// moves in pixels (the control's mouse units: ToMapPoint and ToMapDistance take them), and does
// what needs the mouse or the screen: rectangle tracking and pan (both called from a mouse-down
// handler; they return when the button is released), the shape flash, the pointer, and
// printing on the program's printer.
//
//     void frmUSMap::mapUS_MouseDown(int, int, double x, double y) {
//         if (zoomInPressed) mapUS->setExtent(mapUS->trackRectangle());
//         else if (panPressed) mapUS->pan();
//     }

#include "usmap/mapcontrol.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class QEventLoop;

class MapControlWidget : public QWidget {
    Q_OBJECT
public:
    // Mouse pointers as the callers set them.
    enum { kDefaultPointer = 0, kHourglassPointer = 11 };
    // Buttons and shift states in the signals: 1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt.

    explicit MapControlWidget(QWidget *parent = nullptr);

    usmap::gis::MapControl &control() { return m_control; }
    const usmap::gis::MapControl &control() const { return m_control; }

    // Redraws the back buffer and shows it.
    void refresh();
    // The visible extent set and the map redrawn at it (an empty rectangle changes nothing).
    void setExtent(const usmap::gis::Rectangle &extent);
    usmap::gis::Rectangle extent() const { return m_control.extent(); }
    // 11 the hourglass, anything else the default arrow.
    void setMousePointer(int pointer);
    int mousePointer() const { return m_pointer; }

    // While the button that started the mouse down is held: the user drags a band, which the
    // map shows; the rectangle in map units when it is released (empty after a click without a
    // drag, or when no button is held).
    usmap::gis::Rectangle trackRectangle();
    // While the button is held the map follows the pointer; on release the extent moves with it
    // and the map is redrawn.
    void pan();
    // The shape shown inverted and back `times` times (about a fifth of a second each), then
    // the map as it was. The user's input waits meanwhile.
    void flashShape(const usmap::gis::Shape &shape, int times);

    // The visible map on ProgramPrinter() (core/ui/outputcommands.h) as the print dialog set it
    // up: document title, portrait or landscape, and a file to print into when the name is not
    // empty. Throws DataError when the printout fails.
    void printMap(const QString &documentTitle, const QString &outputFile, bool landscape);
    void exportMap(int kind, const QString &fileName, double scale) const { m_control.exportMap(kind, fileName, scale); }

    // What the widget shows now (the back buffer, with a band, a pan or a flash over it).
    QImage shownImage() const;

signals:
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Drag { None, Band, Pan };
    // Runs the events until the held button is released.
    void waitForRelease(Drag drag);

    usmap::gis::MapControl m_control;
    int m_pointer = kDefaultPointer;
    bool m_buttonHeld = false;
    QPoint m_pressedAt, m_pointerAt;
    Drag m_drag = Drag::None;
    QEventLoop *m_dragLoop = nullptr;
    QImage m_flash; // shown instead of the back buffer while not null
};
