#pragma once
// What the window tests of every folder share: acting inside a modal dialog, letting closed
// windows go, and saving a window as a PNG for the screenshot tests.

#include "core/ui/windowregistry.h"

#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace uitest {

// Runs fn once window W is loaded and shown, typically inside the modal loop that the caller
// starts next (W::exec() or a handler that opens W):
//
//     uitest::whenShown<frmJump>([](frmJump *j) { j->mtxJump->setText("2"); j->btnOK_Click(); });
//     frmJump::AskPosition(&m);
template <class W>
void whenShown(std::function<void(W *)> fn) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (FormLoaded<W>() && Form<W>()->isVisible()) {
            timer->stop();
            timer->deleteLater();
            fn(Form<W>());
        }
    });
    timer->start();
}

// Pending events handled and the windows closed so far deleted, so the next test starts with
// nothing of this one left.
void settle();

// The folder the screenshot tests save into: TALLY_SCREENSHOT_DIR, else "screenshots" below the
// current directory; made when missing.
QString screenshotDir();
// Lets the window system map and paint the window, then saves it as screenshotDir()/name (a
// failure to grab or to save fails the test).
void saveScreenshot(QWidget *w, const char *name);

} // namespace uitest
