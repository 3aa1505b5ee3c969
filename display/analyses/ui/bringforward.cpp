/*
 * Restores a minimized window, shows and raises it, and activates it only on request.
 */
#include "bringforward.h"

#include <QWidget>

void BringForward(QWidget *window, bool activate) {
    if (window->isMinimized()) {
        // Clearing just this bit keeps a maximized window maximized.
        Qt::WindowStates state = window->windowState() & ~Qt::WindowMinimized;
        if (activate)
            state |= Qt::WindowActive;
        window->setWindowState(state);
    }
    window->show();
    window->raise();
    if (activate)
        window->activateWindow();
}
