/*
 * Puts the map control's back buffer on the screen and lays a drag band, a shifted map or a
 * flashed shape over it without redrawing the map itself. A mouse press is noted and then
 * signalled; a handler may answer it by tracking a rectangle or panning, which runs a nested event
 * loop until the release handler ends it. Press point, pointer position and drag kind are shared
 * by the mouse handlers, the painting and that loop. The widget may be destroyed while such a loop
 * runs, so members are touched afterwards only if it still exists.
 */
#include "MapControlWidget.h"

#include "core/ui/printjob.h"

#include "core/dataerror.h"
#include "core/ui/outputcommands.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

namespace {
// Length of one phase, inverted or normal: three flashes take 3 x 2 x 100 = 600 ms.
constexpr int kFlashPhaseMs = 100;

int buttonCode(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int shiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
} // namespace

MapControlWidget::MapControlWidget(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mapUS"));
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt would send moves only while a button is down.
    setMouseTracking(true);
    m_control.setSize(size());
}

void MapControlWidget::refresh() {
    // The size goes in before the redraw, so the buffer is drawn for the widget as it is now.
    m_control.setSize(size());
    m_control.refresh();
    update();
}

void MapControlWidget::setExtent(const usmap::gis::Rectangle &extent) {
    if (extent.isEmpty())
        return;
    m_control.setExtent(extent);
    refresh();
}

void MapControlWidget::setMousePointer(int pointer) {
    m_pointer = pointer;
    if (pointer == kHourglassPointer)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// A flash takes precedence over a drag; with neither, the back buffer is returned as it is. The
// drag pictures are painted on a new image, so the buffer stays unmarked.
QImage MapControlWidget::shownImage() const {
    if (!m_flash.isNull())
        return m_flash;
    const QImage &buffer = m_control.image();
    if (m_drag == Drag::None)
        return buffer;
    QImage shown(buffer.size(), QImage::Format_RGB32);
    QPainter p(&shown);
    if (m_drag == Drag::Pan) {
        shown.fill(usmap::toQColor(usmap::gis::MapControl::kBackground));
        // Pressed at (100, 80) with the pointer now at (130, 70), the buffer is drawn at (30,
        // -10), and the strips it leaves bare keep the background colour.
        p.drawImage(m_pointerAt - m_pressedAt, buffer);
    } else {
        p.drawImage(0, 0, buffer);
        QPen pen(Qt::black);
        pen.setStyle(Qt::DashLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(m_pressedAt, m_pointerAt).normalized());
    }
    return shown;
}

void MapControlWidget::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    const QImage shown = shownImage();
    if (shown.width() < width() || shown.height() < height())
        p.fillRect(rect(), usmap::toQColor(usmap::gis::MapControl::kBackground));
    p.drawImage(event->rect(), shown, event->rect());
}

void MapControlWidget::resizeEvent(QResizeEvent *) { refresh(); }

void MapControlWidget::mousePressEvent(QMouseEvent *event) {
    m_buttonHeld = true;
    m_pressedAt = m_pointerAt = event->position().toPoint();
    // The handler may stay in trackRectangle() or pan() until the release, and the widget can be
    // gone when emit returns.
    const QPointer<MapControlWidget> alive(this);
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), event->position().x(), event->position().y());
    if (alive)
        QWidget::mousePressEvent(event);
}

void MapControlWidget::mouseMoveEvent(QMouseEvent *event) {
    m_pointerAt = event->position().toPoint();
    // During a drag, moves only repaint the overlay; mouseMove is not emitted until the drag is
    // over.
    if (m_drag != Drag::None) {
        update();
        return;
    }
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), event->position().x(), event->position().y());
}

void MapControlWidget::mouseReleaseEvent(QMouseEvent *event) {
    m_pointerAt = event->position().toPoint();
    // Only the release of the last button ends the drag: with left and right down, letting go of
    // one keeps the loop running.
    if (event->buttons() == Qt::NoButton) {
        m_buttonHeld = false;
        if (m_dragLoop)
            m_dragLoop->quit();
    }
}

// Blocks its caller while events are still handled. It returns at once when no button is held or
// another drag loop is already running, so loops never nest here.
void MapControlWidget::waitForRelease(Drag drag) {
    if (!m_buttonHeld || m_dragLoop)
        return;
    QEventLoop loop;
    m_drag = drag;
    m_dragLoop = &loop;
    const QPointer<MapControlWidget> alive(this);
    loop.exec();
    if (!alive)
        return;
    // The pointer refers to the local loop and must be cleared before this function returns, or a
    // later release would call quit() on a dead object.
    m_dragLoop = nullptr;
    m_drag = Drag::None;
    update();
}

usmap::gis::Rectangle MapControlWidget::trackRectangle() {
    if (!m_buttonHeld)
        return {};
    const QPointer<MapControlWidget> alive(this);
    waitForRelease(Drag::Band);
    if (!alive)
        return {};
    return m_control.bandRectangle(m_pressedAt, m_pointerAt);
}

void MapControlWidget::pan() {
    if (!m_buttonHeld)
        return;
    const QPointer<MapControlWidget> alive(this);
    waitForRelease(Drag::Pan);
    if (!alive)
        return;
    const QPoint moved = m_pointerAt - m_pressedAt;
    // A click without movement leaves the extent alone and saves the redraw.
    if (moved.isNull())
        return;
    m_control.panBy(moved.x(), moved.y());
    refresh();
}

void MapControlWidget::flashShape(const usmap::gis::Shape &shape, int times) {
    const QImage flashed = m_control.flashImage(shape);
    const QPointer<MapControlWidget> alive(this);
    for (int i = 0; i < times && alive; ++i) {
        for (bool on : {true, false}) {
            m_flash = on ? flashed : QImage();
            // repaint() paints at once, so each phase is on the screen before its wait begins.
            repaint();
            QEventLoop wait;
            QTimer::singleShot(kFlashPhaseMs, &wait, &QEventLoop::quit);
            wait.exec(QEventLoop::ExcludeUserInputEvents);
            if (!alive)
                return;
        }
    }
    m_flash = QImage();
    update();
}

void MapControlWidget::printMap(const QString &documentTitle, const QString &outputFile, bool landscape) {
    QPrinter &printer = ProgramPrinter();
    // The printer is shared by the program, so its file name is remembered and put back after
    // printing to a file.
    const QString oldOutput = printer.outputFileName();
    printer.setDocName(documentTitle);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!outputFile.isEmpty())
        printer.setOutputFileName(outputFile);
    QString error;
    {
        // The inner block ends the guard's life before the file name is restored below.
        PdfPrintGuard pdf(printer);
        if (pdf.ready(&error)) {
            try {
                m_control.printOn(printer);
                pdf.commit(true, &error);
            } catch (const DataError &e) {
                error = e.message(); // the guard leaves the old file as it was
            }
        }
    }
    // A failed PDF print renews the program's printer: the old name goes back on the one in use.
    if (!outputFile.isEmpty())
        ProgramPrinter().setOutputFileName(oldOutput);
    // Thrown last, so the printer has its old file name again even when printing failed.
    if (!error.isEmpty())
        throw DataError(error);
}
