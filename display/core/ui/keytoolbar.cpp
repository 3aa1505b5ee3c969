/*
 * Builds a fixed toolbar from a list of keys, routing each button to one callback that receives
 * its key.
 */
#include "keytoolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

QToolBar *AddKeyToolbar(QMainWindow *window, std::initializer_list<ToolbarKey> keys,
                        const std::function<void(const QString &key)> &click) {
    QToolBar *bar = window->addToolBar(QStringLiteral("Toolbar"));
    bar->setObjectName(QStringLiteral("Toolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolbarKey &k : keys) {
        const QString key = QString::fromLatin1(k.key);
        QAction *a = bar->addAction(window->style()->standardIcon(k.icon), key);
        a->setObjectName(key);
        // The lambda holds its own copies of `click` and `key`, since it runs long after this
        // function has returned.
        QObject::connect(a, &QAction::triggered, window, [click, key] { click(key); });
    }
    return bar;
}
