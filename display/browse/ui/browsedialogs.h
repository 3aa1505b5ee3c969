#pragma once
// Small window helpers of the search and list windows: the file dialogs (which tests replace by
// a hook that answers with a file name), the print dialog, placement in twips and centring.

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace browseui {

struct FileRequest {
    bool save = false;
    QString title;
    QStringList filters; // "All Files (*.*)", "Bookmark Files (*.bmk)"
    int selectedFilter = 1; // index into filters
    QString defaultSuffix;  // "bmk"
    QString directory;      // initial directory
};

// The chosen file name, or "" when the user cancelled.
QString AskFileName(QWidget *owner, const FileRequest &request);
// Tests answer the dialogs themselves; nullptr restores the real dialogs.
void SetFileDialogHook(std::function<QString(const FileRequest &)> hook);

// The print dialog over `printer`; false when cancelled.
bool AskPrint(QWidget *owner, QPrinter &printer);
void SetPrintDialogHook(std::function<bool(QPrinter &)> hook);

// Twips (1/1440 inch) to pixels at 96 dots per inch: 15 twips a pixel.
constexpr int Twips(int twips) { return (twips + 7) / 15; }
void CentreOnScreen(QWidget *w);

} // namespace browseui
