#pragma once
// The message sink of the running program: real message boxes.

#include "messages.h"

class BoxMessageSink : public MessageSink {
public:
    void error(const QString &text) override;
    void message(const QString &title, const QString &text) override;
    void critical(const QString &title, const QString &text) override;
    bool confirm(const QString &title, const QString &text) override;
    Answer ask(const QString &title, const QString &text) override;
};

// Installs BoxMessageSink for the rest of the run.
void InstallMessageBoxes();

// "Are you sure you want to quit Tallyscope for Windows?": OK ends the program at once (the event
// loop returns) and gives true; Cancel gives false and nothing happens.
bool ConfirmQuit();

extern const char kQuitQuestion[];
