#include "ratingwindows.h"

#include "codepage.h"

#include "core/ui/dialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace ratingwindows {

void paintBackground(QWidget *window) {
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(219, 214, 208));
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

void place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(dialogs::Twips(left), dialogs::Twips(top), dialogs::Twips(width), dialogs::Twips(height));
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption) {
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption) {
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QString labelText(const QByteArray &caption) {
    QByteArray b = caption;
    b.replace('\r', '\n');
    return codepage::toUnicode(b);
}

bool refuseWhilePrinting(bool printing) {
    if (printing)
        QApplication::beep();
    return printing;
}

} // namespace ratingwindows
