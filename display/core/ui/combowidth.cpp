/*
 * Measures the entries of a combo box and, when they need more room, raises the minimum width of
 * its list view; the combo box itself keeps its width.
 */
#include "combowidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

int ComboDropWidth(const QComboBox *combo) { return qMax(combo->width(), combo->view()->minimumWidth()); }

bool FitComboDropWidth(QWidget *control) {
    auto *combo = qobject_cast<QComboBox *>(control);
    if (!combo || combo->count() == 0)
        return false;
    // Entries are measured in the combo box's own font.
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)) + 20);
    if (ComboDropWidth(combo) > widest)
        return true;
    const QScreen *screen = combo->screen() ? combo->screen() : QGuiApplication::primaryScreen();
    // With no screen known, the limit works out to exactly widest, so nothing is cut.
    const int screenWidth = screen ? screen->geometry().width() : widest + 20;
    // On a screen 640 pixels wide, a needed width of 700 becomes 620.
    if (widest > screenWidth - 20)
        widest = screenWidth - 20;
    combo->view()->setMinimumWidth(widest);
    return true;
}
