// tallyscope: the windowed program. Creating the main window runs the whole start-up; a missing
// or damaged preference file ends the program after its message.
#include "analyses/ui/attachviewer.h"
#include "core/ui/frmTallyStartup.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"
#include "analyses/ui/ratingandtracking.h"
#include "idmap/ui/frmIdeological.h"
#include "usmap/ui/frmUSMap.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyscope"));
    // Closing the main window ends the program (after ConfirmQuit), not the last window's close.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallMessageBoxes();

    // ---- Neighbour registrations: subsystems built beside the core register their windows
    // ---- here (neighbours::setIdeologicalMap(...), neighbours::setGeographicMap(...), ...).
    neighbours::setIdeologicalMap(new IdeologicalMapWindow);
    neighbours::setAnalyses(new RatingAndTracking);
    neighbours::setAttachments(new AttachmentViewer);
    neighbours::setGeographicMap(new GeographicMapWindow);

    // ---- End of neighbour registrations.

    frmTallyStartup *mainWindow = Form<frmTallyStartup>();
    if (!mainWindow->startupSucceeded())
        return 1;
    return app.exec();
}
