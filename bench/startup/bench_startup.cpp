// bench_startup: writes the sample data set, then times the program's start-up as a user meets
// it: the application object, the main window (whose creation runs the start-up: preferences,
// Congress scan, prefixes) and its first paint. Target: under 0.3 s to the shown window.
// Runs offscreen unless a display platform is chosen.

#include "core/ui/frmTallyStartup.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "samplegen.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QElapsedTimer total;
    total.start();
    QApplication app(argc, argv);
    const double appMs = total.nsecsElapsed() / 1e6;

    QTemporaryDir dir;
    samplegen::Options o; // the sample data set: Congresses 1, 80, 102-105 of both chambers
    samplegen::writeDataSet(dir.path(), o);
    startup::setDataRoot(dir.path());

    const int runs = 15;
    double best = 1e9, sum = 0, loadBest = 1e9;
    for (int i = 0; i < runs; ++i) {
        ResetSharedState();
        QElapsedTimer t;
        t.start();
        frmTallyStartup *w = Form<frmTallyStartup>();
        if (!w->startupSucceeded()) {
            std::fprintf(stderr, "start-up failed\n");
            return 1;
        }
        w->repaint(); // the first paint of the gradient, panels and flag
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        best = std::min(best, ms);
        sum += ms;
        delete w; // no quit question between runs

        ResetSharedState();
        QElapsedTimer l;
        l.start();
        startup::LoadSharedState(dir.path(), true);
        loadBest = std::min(loadBest, l.nsecsElapsed() / 1e6);
    }
    std::printf("Sample data set: %d Houses, %d Senates\n", gHouseCount, gSenateCount);
    std::printf("%-48s %8.2f ms\n", "QApplication", appMs);
    std::printf("%-48s best %8.2f ms   mean %8.2f ms   (%d runs)\n", "Main window with start-up, shown and painted", best,
                sum / runs, runs);
    std::printf("%-48s best %8.2f ms\n", "  of which preferences, scan and prefixes", loadBest);
    std::printf("%-48s %8.2f ms\n", "First start from nothing (application + window)", appMs + best);
    return 0;
}
