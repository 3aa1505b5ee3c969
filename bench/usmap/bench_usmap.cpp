// bench_usmap: the self-drawn geographic map on the sample's 102nd House, offscreen.
//   zoom step (library): the view around a point, outlines, vote fills and city boxes redrawn
//   zoom step (window):  a Large Zoom In click, wait window and repaint included (target: < 20 ms)
//   inquiry lookup:      the nearest member to the pointer and his tip text (target: < 5 ms)
// Prints the median and the slowest of each. The redraw of the GIS map control is measured by
// bench_mapcontrol.

#include "core/ui/windowregistry.h"
#include "dataset.h"
#include "globals.h"
#include "messages.h"
#include "prefs.h"
#include "samplegen.h"
#include "testsupport.h"
#include "usmap/inquiry.h"
#include "usmap/mapredraw.h"
#include "usmap/mapstate.h"
#include "usmap/ui/frmUSMap.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(const char *what, std::vector<double> t, double target) {
    std::sort(t.begin(), t.end());
    std::printf("%-26s median %8.3f ms   slowest %8.3f ms   (%zu runs; target < %g ms)\n", what, t[t.size() / 2],
                t.back(), t.size(), target);
}
} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::RecordingSink sink;

    samplegen::Options o;
    o.congresses = {102};
    testsupport::TestDataSet data(o);
    ResetSharedState();
    usmap::ResetMapState();
    data.applyPrefixes();
    gPrefs = PrefsRecord::decode(samplegen::defaultPrefsRecord());
    gIsHouse = true;
    if (!QFileInfo::exists(dataset::congressFile(102, true, QStringLiteral(".cds")))) {
        std::fprintf(stderr, "bench_usmap: the sample data set has no map files of the 102nd House\n");
        return 1;
    }

    const dataset::CongressSize size = dataset::readCongressSize(102, true);
    const auto records = dataset::readRollCalls(102, true, size.rollCalls, gUseNewData);
    RollCallRow &row = gRollCallTable[1];
    row.rollCall = 1;
    row.description = records[0].description;
    row.date = records[0].date;
    row.congress = 102;
    gSelRollCalls[1] = 1;
    gSelRowIndex[1] = 1;
    gRollCallTableCount = gSelCount = 1;
    gCurSel = 1;

    GeographicMapWindow geographic;
    geographic.show();
    if (!FormLoaded<frmUSMap>() || !sink.messages.empty()) {
        std::fprintf(stderr, "bench_usmap: the map did not load: %s\n", qPrintable(sink.texts().join(" | ")));
        return 1;
    }
    frmUSMap *w = Form<frmUSMap>();
    const usmap::MapView home = w->view();
    std::printf("House 102: %d legislators; surface %d x %d pixels\n", size.legislators, home.pixelWidth,
                home.pixelHeight);

    // Points to zoom at and to point to: the members' first seeds, which lie all over the map.
    std::vector<QPoint> seeds;
    for (const usmap::MapMember &m : w->votes().members)
        if (!m.seeds.at[0].isNull())
            seeds.push_back(m.seeds.at[0]);

    // The library's zoom step: one exponent in, around a seed, on a raster of the window's size.
    {
        const usmap::RegionTable regions = usmap::readRegions();
        const usmap::CongressMap files = usmap::readCongressMap(102);
        usmap::MapRaster raster;
        NullProgress none;
        std::vector<double> t;
        for (size_t i = 0; i < 60; ++i) {
            const QPoint at = seeds[(i * 37) % seeds.size()];
            const auto t0 = Clock::now();
            raster.setView(usmap::viewAround(at.x(), at.y(), home.exponent - 1.0f, home.pixelWidth, home.pixelHeight));
            usmap::RedrawMap(raster, regions, files, w->votes(), usmap::StateSelection(), none);
            if (i >= 5)
                t.push_back(ms(Clock::now() - t0));
        }
        report("zoom step (library)", t, 20);
    }

    // The window's zoom step: Large Zoom In checked, a click; Full Map between the clicks.
    {
        w->mnuLargeZoomIn_Click();
        std::vector<double> t;
        for (size_t i = 0; i < 40; ++i) {
            w->mnuFullMap_Click();
            const QPoint at = seeds[(i * 53) % seeds.size()];
            const auto t0 = Clock::now();
            w->Form_MouseDown(1, 0, at.x(), at.y());
            QCoreApplication::processEvents();
            if (i >= 3)
                t.push_back(ms(Clock::now() - t0));
        }
        report("zoom step (window)", t, 20);
        w->mnuLargeZoomIn_Click();
        w->mnuFullMap_Click();
    }

    // The inquiry: nearest member and his tip, at points all over the map (library and window).
    {
        const dataset::StateTable states;
        std::vector<double> lib, win;
        int found = 0;
        for (int i = 0; i < 1000; ++i) {
            const double x = home.left + (home.right - home.left) * ((i * 7919) % 1000) / 1000.0;
            const double y = home.bottom + (home.top - home.bottom) * ((i * 104729) % 997) / 997.0;
            const auto t0 = Clock::now();
            const int k = usmap::nearestMember(w->votes().members, x, y);
            if (k >= 0) {
                const usmap::MapMember &m = w->votes().members[static_cast<size_t>(k)];
                const QByteArray tip = usmap::inquireText(m, states.state(m.stateCode));
                found += tip.isEmpty() ? 0 : 1;
            }
            lib.push_back(ms(Clock::now() - t0));
        }
        w->mnuInquire_Click();
        for (int i = 0; i < 1000; ++i) {
            const double x = home.left + (home.right - home.left) * ((i * 7919) % 1000) / 1000.0;
            const double y = home.bottom + (home.top - home.bottom) * ((i * 104729) % 997) / 997.0;
            const auto t0 = Clock::now();
            w->Form_MouseMove(0, 0, x, y);
            win.push_back(ms(Clock::now() - t0));
        }
        std::printf("inquiry: %d of 1000 points within reach of a member\n", found);
        report("inquiry lookup (library)", lib, 5);
        report("inquiry lookup (window)", win, 5);
    }
    if (!sink.messages.empty())
        std::fprintf(stderr, "bench_usmap: messages: %s\n", qPrintable(sink.texts().join(" | ")));
    geographic.close();
    return sink.messages.empty() ? 0 : 1;
}
