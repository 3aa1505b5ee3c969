#pragma once
// The toolbar of the report and import windows: buttons with their text under a standard icon,
// each action named by its key, so that a click, a shortcut and a test all come to the window's
// Toolbar_ButtonClick(key).

#include <QStyle>

#include <functional>
#include <initializer_list>

class QMainWindow;
class QToolBar;

struct ToolbarKey {
    const char *key;
    QStyle::StandardPixmap icon;
};

QToolBar *AddKeyToolbar(QMainWindow *window, std::initializer_list<ToolbarKey> keys,
                        const std::function<void(const QString &key)> &click);
