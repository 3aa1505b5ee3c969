#pragma once
// Every message box of the program goes through one sink, so tests can capture the texts. The
// windows install a sink that shows real boxes.

#include <QString>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void error(const QString &text) = 0;                          // beep + "Tallyscope Error"
    virtual void message(const QString &title, const QString &text) = 0; // OK box, no icon
    // OK box with the critical icon; sinks that show no icons take it as a message.
    virtual void critical(const QString &title, const QString &text) { message(title, text); }
    virtual bool confirm(const QString &title, const QString &text) = 0; // OK / Cancel, question icon
    enum class Answer { Yes, No, Cancel };
    // Yes / No / Cancel, question icon. Sinks that do not ask answer Cancel (nothing is lost).
    virtual Answer ask(const QString &title, const QString &text) {
        (void)title;
        (void)text;
        return Answer::Cancel;
    }
};

// The sink in use; nullptr restores the default, which writes to standard error and answers
// confirmations with Cancel.
void SetMessageSink(MessageSink *sink);
MessageSink &messageSink();

void ShowError(const QString &text);
void ShowMessage(const QString &title, const QString &text);
void ShowCritical(const QString &title, const QString &text);
void ShowSavedMessage(const QString &fileName);
// A Yes / No / Cancel question titled "Tallyscope for Windows".
MessageSink::Answer AskYesNoCancel(const QString &text);
// "An error (" + what + ") has occurred while " + activity + "."; a full stop that ends `what`
// is dropped, so the text in parentheses does not end the sentence twice.
QString ErrorWhile(const QString &what, const QString &activity);
// A message text as it stands inside parentheses of another: without its final full stop.
QString InnerText(const QString &text);

namespace messages {
extern const char kErrorTitle[];  // "Tallyscope Error"
extern const char kOutputTitle[]; // "Tallyscope Output"
extern const char kProgramTitle[]; // "Tallyscope for Windows"
} // namespace messages
