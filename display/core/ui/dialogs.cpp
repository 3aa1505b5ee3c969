#include "dialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace dialogs {
namespace {
std::function<QString(const FileRequest &)> &fileHook() {
    static std::function<QString(const FileRequest &)> hook;
    return hook;
}
std::function<bool(QPrinter &)> &printHook() {
    static std::function<bool(QPrinter &)> hook;
    return hook;
}
FileRequest request(bool save, const QString &title, const QStringList &filters, const QString &defaultSuffix,
                    const QString &directory) {
    FileRequest r;
    r.save = save;
    r.title = title;
    r.filters = filters;
    r.selectedFilter = 1;
    r.defaultSuffix = defaultSuffix;
    r.directory = directory;
    return r;
}
} // namespace

FileRequest SaveRequest(const QString &title, const QStringList &filters, const QString &defaultSuffix,
                        const QString &directory) {
    return request(true, title, filters, defaultSuffix, directory);
}

FileRequest OpenRequest(const QString &title, const QStringList &filters, const QString &defaultSuffix,
                        const QString &directory) {
    return request(false, title, filters, defaultSuffix, directory);
}

void SetFileDialogHook(std::function<QString(const FileRequest &)> hook) { fileHook() = std::move(hook); }
void SetPrintDialogHook(std::function<bool(QPrinter &)> hook) { printHook() = std::move(hook); }

QString AskFileName(QWidget *owner, const FileRequest &r) {
    if (fileHook())
        return fileHook()(r);
    QFileDialog dlg(owner, r.title, r.directory);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setNameFilters(r.filters);
    if (r.save && !r.confirmReplace)
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (r.selectedFilter >= 0 && r.selectedFilter < r.filters.size())
        dlg.selectNameFilter(r.filters[r.selectedFilter]);
    dlg.setDefaultSuffix(r.defaultSuffix);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

bool AskPrint(QWidget *owner, QPrinter &printer) {
    if (printHook())
        return printHook()(printer);
    QPrintDialog dlg(&printer, owner);
    return dlg.exec() == QDialog::Accepted;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QString &tip, bool isDefault) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    if (isDefault)
        b->setDefault(true);
    else
        b->setAutoDefault(false);
    return b;
}

void CentreOnScreen(QWidget *w) {
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = w->frameGeometry().size();
    w->move(area.x() + std::max(0, (area.width() - size.width()) / 2),
            area.y() + std::max(0, (area.height() - size.height()) / 2));
}

void ShowInFront(QWidget *w, bool activate) {
    if (w->isMinimized()) {
        Qt::WindowStates state = w->windowState() & ~Qt::WindowMinimized;
        if (activate)
            state |= Qt::WindowActive;
        w->setWindowState(state);
    }
    w->show();
    w->raise();
    if (activate)
        w->activateWindow();
}

void FitToScreen(QWidget *w) {
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before the window is shown its frame is unknown: allow for a title bar and borders.
    const QSize frame = w->isVisible() ? w->frameGeometry().size() - w->size() : QSize(8, 32);
    const QSize room = area.size() - frame;
    if (w->width() <= room.width() && w->height() <= room.height())
        return;
    w->resize(std::max(w->minimumWidth(), std::min(w->width(), room.width())),
              std::max(w->minimumHeight(), std::min(w->height(), room.height())));
}

namespace {
void moveToCorner(QWidget *w, Qt::Corner corner) {
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = w->frameGeometry().size();
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const QPoint to(right ? area.x() + area.width() - frame.width() : area.x(),
                    bottom ? area.y() + area.height() - frame.height() : area.y());
    if (w->isVisible() && w->frameGeometry().topLeft() == to) {
        // QWidget::move() leaves out a move to where Qt believes the window already is, and that
        // belief can be stale: a window manager that placed a newly shown window itself (centred,
        // say) may not have told Qt yet. A step aside first makes both requests go out; the last
        // one wins.
        w->move(to + QPoint(1, 0));
    }
    w->move(to); // before the window is shown: the place it asks for when it is shown
}

void placeAtCorner(QWidget *w, Qt::Corner corner) {
    moveToCorner(w, corner); // right without a window manager, and a first guess with one
    // Watch for the frame the window manager adds (the window may not be shown yet); place the
    // window by it once it is there.
    auto *timer = new QTimer(w);
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QPointer<QWidget> window(w);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, window, corner] {
        if (!window || ++*tries > 100) {
            timer->stop(); // closed, or no window manager frames it
            timer->deleteLater();
            return;
        }
        if (!window->isVisible() || !window->windowHandle() || window->windowHandle()->frameMargins().isNull())
            return; // not shown or not framed yet
        moveToCorner(window, corner);
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}
} // namespace

void PlaceAtTopLeft(QWidget *w) { placeAtCorner(w, Qt::TopLeftCorner); }

void PlaceAtTopRight(QWidget *w) { placeAtCorner(w, Qt::TopRightCorner); }

void PlaceAtBottomRight(QWidget *w) { placeAtCorner(w, Qt::BottomRightCorner); }

} // namespace dialogs
