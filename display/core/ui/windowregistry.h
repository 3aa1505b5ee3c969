#pragma once
// Each window exists at most once per run. Form<frmX>() creates it on first use and returns the
// same instance until it is unloaded (closed); the next touch creates it afresh. Callers never
// keep the pointer: they ask again, so nobody touches a window that is gone.
//
//     Form<frmPreferences>()->show();
//     if (FormLoaded<frmStatistics>()) Form<frmStatistics>()->refresh();
//     UnloadForm<frmJump>();
//
// Windows are deleted when closed (unloaded). A window that must keep its state for the run
// only hides, and its class says so to the registry:
//
//     static constexpr bool kStaysLoaded = true; // never deleted on close (see StayingDialog)
//
// Such a window is not marked delete-on-close, so a modal loop over it (QDialog::exec(), which
// deletes a delete-on-close dialog when the loop ends) returns to a live window.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <type_traits>

namespace windows {

class Registry : public QObject {
public:
    static Registry &instance();
    // Takes the new window into the registry under its class name; unless it stays loaded it is
    // deleted when it closes.
    void adopt(QWidget *w, const char *name, QPointer<QWidget> *slot, bool staysLoaded);
    bool isLoaded(const QString &name) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        QPointer<QWidget> *slot;
    };
    QList<Entry> m_entries;
};

template <class W, class = void>
struct StaysLoaded : std::false_type {};
template <class W>
struct StaysLoaded<W, std::void_t<decltype(W::kStaysLoaded)>> : std::integral_constant<bool, W::kStaysLoaded> {};

template <class W>
QPointer<QWidget> &slotOf() {
    static QPointer<QWidget> slot;
    return slot;
}

} // namespace windows

template <class W>
W *Form() {
    QPointer<QWidget> &slot = windows::slotOf<W>();
    if (slot.isNull()) {
        W *w = new W();
        windows::Registry::instance().adopt(w, W::staticMetaObject.className(), &slot,
                                            windows::StaysLoaded<W>::value);
    }
    return static_cast<W *>(slot.data());
}

template <class W>
bool FormLoaded() {
    return !windows::slotOf<W>().isNull();
}

// Closes (and so unloads) the window when it is loaded; does nothing otherwise.
template <class W>
void UnloadForm() {
    QPointer<QWidget> &slot = windows::slotOf<W>();
    if (!slot.isNull())
        slot->close();
}

// True when a loaded window has exactly this name (case-sensitive).
bool IsFormLoaded(const QString &name);
