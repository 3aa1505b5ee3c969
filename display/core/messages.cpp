/*
 * Sends the program's messages and questions to one replaceable sink and builds the wording
 * callers share. The sink pointer is never null: it starts at the default, and SetMessageSink puts
 * the default back when given nullptr. An installed sink is not owned here, so it must stay alive
 * until another is set.
 */
#include "messages.h"

#include <cstdio>

namespace messages {
const char kErrorTitle[] = "Tallyscope Error";
const char kOutputTitle[] = "Tallyscope Output";
const char kProgramTitle[] = "Tallyscope for Windows";
} // namespace messages

namespace {
// Leaves critical and ask to the base class: a critical text is printed like a message, and a
// question gets Cancel.
class StderrSink : public MessageSink {
public:
    void error(const QString &text) override { std::fprintf(stderr, "%s: %s\n", messages::kErrorTitle, qPrintable(text)); }
    void message(const QString &title, const QString &text) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    bool confirm(const QString &, const QString &) override { return false; }
};
StderrSink defaultSink;
MessageSink *current = &defaultSink;
} // namespace

void SetMessageSink(MessageSink *sink) { current = sink ? sink : &defaultSink; }
MessageSink &messageSink() { return *current; }

void ShowError(const QString &text) { current->error(text); }
void ShowMessage(const QString &title, const QString &text) { current->message(title, text); }
void ShowCritical(const QString &title, const QString &text) { current->critical(title, text); }
void ShowSavedMessage(const QString &fileName) {
    ShowMessage(QString::fromLatin1(messages::kOutputTitle),
                QStringLiteral("Output operation was successful. ") + QChar(13) + QStringLiteral("File saved as ") + fileName);
}
MessageSink::Answer AskYesNoCancel(const QString &text) { return current->ask(QString::fromLatin1(messages::kProgramTitle), text); }
// Removes one full stop but keeps an ellipsis: "Disk full." becomes "Disk full", while "Please
// wait..." stays as it is.
QString InnerText(const QString &text) {
    return text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1String("...")) ? text.chopped(1) : text;
}
QString ErrorWhile(const QString &what, const QString &activity) {
    return QStringLiteral("An error (") + InnerText(what) + QStringLiteral(") has occurred while ") + activity +
           QLatin1Char('.');
}
