#pragma once
// Addresses and outside programs the main window opens, in one place. Each address can be
// changed in the user's settings file (QSettings "Tallyscope"/"tallyscope", group "Addresses");
// the defaults below are used when it holds none.

#include <QString>
#include <QStringList>

namespace appsettings {

QString mainWebSite();   // "&Brackenford Tallyscope Web Site"
QString secondWebSite(); // "&Fenmarsh Tallyscope Web Site"
QString mailingList();   // the mailing list's address, without "mailto:"

// The help file, looked for in the program's data folder (the current directory) and then
// beside the executable.
constexpr const char *kHelpFileName = "tallyscope html help.chm";
// The first folder of `folders` that holds the help file, as a full path; "" when none does.
QString findHelpFile(const QStringList &folders);

// The updater lies beside the executable under this name.
constexpr const char *kUpdaterName = "Update Tallyscope";

} // namespace appsettings

// Help context numbers of the core windows. Other windows keep theirs beside them.
namespace helpcontext {
constexpr int kMainWindow = 1000;
constexpr int kPreferences = 1060;
constexpr int kAbout = 1070;
} // namespace helpcontext
