#include "windowregistry.h"

#include <QCloseEvent>

namespace windows {

Registry &Registry::instance() {
    static Registry *r = new Registry; // lives for the run; windows outlive no registry
    return *r;
}

void Registry::adopt(QWidget *w, const char *name, QPointer<QWidget> *slot, bool staysLoaded) {
    w->setObjectName(QString::fromLatin1(name));
    w->setAttribute(Qt::WA_DeleteOnClose, !staysLoaded);
    *slot = w;
    m_entries.append({w, slot});
    w->installEventFilter(this);
}

bool Registry::isLoaded(const QString &name) const {
    for (const Entry &e : m_entries)
        if (!e.widget.isNull() && *e.slot == e.widget && e.widget->objectName() == name)
            return true;
    return false;
}

bool Registry::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Close)
        return false;
    // Let the window decide first (its close handler may refuse); once it accepts, it is
    // unloaded at once, although Qt deletes the object only later.
    watched->event(event);
    if (event->isAccepted()) {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].widget == watched) {
                if (*m_entries[i].slot == watched)
                    *m_entries[i].slot = nullptr;
                m_entries.removeAt(i);
                break;
            }
        }
    }
    return true;
}

} // namespace windows

bool IsFormLoaded(const QString &name) { return windows::Registry::instance().isLoaded(name); }
