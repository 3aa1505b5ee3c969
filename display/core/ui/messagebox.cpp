#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

void BoxMessageSink::error(const QString &text) {
    QApplication::beep();
    QMessageBox::warning(QApplication::activeWindow(), QString::fromLatin1(messages::kErrorTitle), text);
}

void BoxMessageSink::message(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool BoxMessageSink::confirm(const QString &title, const QString &text) {
    return QMessageBox::question(QApplication::activeWindow(), title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void InstallMessageBoxes() {
    static BoxMessageSink sink;
    SetMessageSink(&sink);
}

void ConfirmQuit() {
    if (messageSink().confirm(QString::fromLatin1(messages::kProgramTitle),
                              QStringLiteral("Are you sure you want to quit Tallyscope for Windows?")))
        QCoreApplication::exit(0);
}
