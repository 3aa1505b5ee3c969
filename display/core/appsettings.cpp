/*
 * Looks up the web and mailing addresses in the user's settings, each with a built-in default, and
 * searches a list of folders for the help file, keeping nothing between calls.
 */
#include "appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace appsettings {
namespace {
QString address(const char *key, const char *fallback) {
    QSettings settings(QStringLiteral("Tallyscope"), QStringLiteral("tallyscope"));
    // Trimming comes first, so an entry of blanks alone counts as unset and gives the default.
    const QString value = settings.value(QStringLiteral("Addresses/") + QLatin1String(key)).toString().trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}
} // namespace

QString mainWebSite() { return address("MainWebSite", "https://tallyscope.brackenford.edu/"); }
QString secondWebSite() { return address("SecondWebSite", "https://tallyscope.fenmarsh.edu/"); }
QString mailingList() { return address("MailingList", "tallyscope-list@brackenford.edu"); }

QString findHelpFile(const QStringList &folders) {
    for (const QString &folder : folders) {
        // An empty folder name stands for the current directory.
        const QFileInfo info(QDir(folder.isEmpty() ? QStringLiteral(".") : folder), QString::fromLatin1(kHelpFileName));
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return QString();
}

} // namespace appsettings
