#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

namespace {
// The messages break lines with a carriage return alone; a box breaks them at line feeds.
QString forDisplay(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

void BoxMessageSink::error(const QString &text) {
    QApplication::beep();
    QMessageBox::warning(QApplication::activeWindow(), QString::fromLatin1(messages::kErrorTitle), forDisplay(text));
}

void BoxMessageSink::message(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, title, forDisplay(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void BoxMessageSink::critical(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Critical, title, forDisplay(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool BoxMessageSink::confirm(const QString &title, const QString &text) {
    return QMessageBox::question(QApplication::activeWindow(), title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

MessageSink::Answer BoxMessageSink::ask(const QString &title, const QString &text) {
    switch (QMessageBox::question(QApplication::activeWindow(), title, forDisplay(text),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void InstallMessageBoxes() {
    static BoxMessageSink sink;
    SetMessageSink(&sink);
}

const char kQuitQuestion[] = "Are you sure you want to quit Tallyscope for Windows?";

bool ConfirmQuit() {
    if (!messageSink().confirm(QString::fromLatin1(messages::kProgramTitle), QString::fromLatin1(kQuitQuestion)))
        return false;
    // Ends the running event loop (and with it the program). Without a running loop (tests)
    // there is nothing to end, and asking anyway would make the next modal dialog return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    return true;
}
