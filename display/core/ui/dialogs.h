#pragma once
// The program's file and print dialogs, its named buttons, and the placement of its windows. Every window asks for
// a file name and for a printer through here, so that tests answer the dialogs with a hook
// instead of a person:
//
//     const QString name = dialogs::AskFileName(this, dialogs::SaveRequest(
//         QStringLiteral("Statistics Disk Output"),
//         {QStringLiteral("All Files (*.*)"), QStringLiteral("Output Files (*.txt)")}, QStringLiteral("TXT")));
//     if (name.isEmpty()) return; // cancelled
//     if (dialogs::AskPrint(this, ProgramPrinter())) PrintOn(ProgramPrinter());

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QPushButton;
class QWidget;

namespace dialogs {

struct FileRequest {
    bool save = false;
    QString title;
    QStringList filters;    // "All Files (*.*)", "Bookmark Files (*.bmk)"
    int selectedFilter = 1; // index into filters
    QString defaultSuffix;  // "bmk"
    QString directory;      // initial directory ("" = the dialog's own choice)
    // Whether the save dialog asks before a file that exists is replaced; off where the file
    // chosen is added to (bookmarks), so the user is not told it will be replaced.
    bool confirmReplace = true;
};

// A request of the save (open) dialog with filters[1], the window's own kind of file, chosen.
FileRequest SaveRequest(const QString &title, const QStringList &filters, const QString &defaultSuffix,
                        const QString &directory = QString());
FileRequest OpenRequest(const QString &title, const QStringList &filters, const QString &defaultSuffix,
                        const QString &directory = QString());

// The chosen file name, or "" when the user cancelled.
QString AskFileName(QWidget *owner, const FileRequest &request);
// Tests answer the file dialogs themselves; nullptr restores the real dialogs.
void SetFileDialogHook(std::function<QString(const FileRequest &)> hook);

// The print dialog over `printer` (the program's printer, ProgramPrinter()); false when cancelled.
bool AskPrint(QWidget *owner, QPrinter &printer);
void SetPrintDialogHook(std::function<bool(QPrinter &)> hook);

// A push button under its control name (objectName, "btnOK"). The default button answers Enter;
// the others do not take Enter over when they have the focus.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QString &tip = QString(),
                        bool isDefault = false);

// Twips (1/1440 inch) to pixels at 96 dots per inch: 15 twips a pixel.
constexpr int Twips(int twips) { return (twips + 7) / 15; }
// Moves the window (its frame) to the middle of the available area of its screen. A window larger
// than that area keeps its title bar and menus on the screen: its frame starts at the area's top
// left corner instead.
void CentreOnScreen(QWidget *w);
// Shows a modeless window, loading it if needed, in front of the others: a window already open
// behind another, or minimized by the user, comes forward instead of staying hidden (showing a
// minimized window alone leaves it minimized). With `activate` it also takes the focus; without,
// the caller keeps it (a window that shows a run's results beside the one that ran it).
void ShowInFront(QWidget *w, bool activate = true);
// Shrinks a resizable window whose frame would not fit the available area of its screen, so that
// its menus and toolbar stay reachable on a small screen; a window that fits is left as it is.
void FitToScreen(QWidget *w);
// Moves a shown window so that its frame's top right corner is the top right corner of the
// available area of its screen. Under a window manager the frame is added after the window is
// shown, so the window is placed again by its frame once the frame is known (within a second).
void PlaceAtTopRight(QWidget *w);
// The same for the top left and the bottom right corners (the two maps side by side).
void PlaceAtTopLeft(QWidget *w);
void PlaceAtBottomRight(QWidget *w);

} // namespace dialogs
