#pragma once
// What the rating and tracking windows share: their background colour, placement in twips and
// named controls.

#include <QByteArray>
#include <QString>

#include <functional>

class Progress;
class QGroupBox;
class QPagedPaintDevice;
class ReportPagePrinter;
class QLabel;
class QPushButton;
class QWidget;

namespace ratingwindows {

// RGB(219, 214, 208) behind the window and its frames.
void paintBackground(QWidget *window);
// Places w at (left, top) with (width, height), all in twips, inside its parent.
void place(QWidget *w, int left, int top, int width, int height);
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption);
QLabel *label(QWidget *parent, const char *name, const QString &caption);
// A caption whose lines are separated by carriage returns, as a label shows it.
QString labelText(const QByteArray &caption);
// A results window that is printing takes no new run: a beep, and true.
bool refuseWhilePrinting(bool printing);

// A results window's Save: the report written whole, then the saved message; false after the
// error message.
bool saveReport(const QString &fileName, const QByteArray &report);
// A results window's Print: the wait window (made `extraWaitHeight` twips taller) while
// `print` sends the report to the device through a PdfPrintGuard; false after the error
// message.
bool printReport(QPagedPaintDevice &device, int extraWaitHeight,
                 const std::function<void(ReportPagePrinter &, Progress &)> &print);

} // namespace ratingwindows
