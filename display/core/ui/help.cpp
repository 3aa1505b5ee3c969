/*
 * Finds the help file in the data folder or the program's own folder and hands it to the desktop
 * as a local URL, with an error box for either failure.
 */
#include "help.h"

#include "appsettings.h"
#include "messages.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

void ShowHelp(QWidget *, int context) {
    const QString file = appsettings::findHelpFile({startup::dataRootDisplayPath(), QCoreApplication::applicationDirPath()});
    if (file.isEmpty()) {
        ShowError(QStringLiteral("The help file \"%1\" was not found in \"%2\" nor beside the program in \"%3\".")
                      .arg(QLatin1String(appsettings::kHelpFileName), startup::dataRootDisplayPath(),
                           QCoreApplication::applicationDirPath()));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    // Set separately because fromLocalFile() takes its whole argument as a path, so a # in it
    // would not start a fragment.
    url.setFragment(QString::number(context));
    if (!QDesktopServices::openUrl(url))
        ShowError(QStringLiteral("The help file \"%1\" could not be opened: no program to show it is installed.").arg(file));
}
