// bench_idmap: the ideological map on a modern House (440 legislators, 1000 roll calls) of the
// sample data set, offscreen.
//   redraw (library): reading the legislators and votes, classification, the shared tables
//   redraw (window):  header, surface and cutting line, legislators drawn (target: < 20 ms)
//   Next x 100:       stepping through 100 queued roll calls
// Prints the median and the slowest of each.

#include "core/ui/windowregistry.h"
#include "dataset.h"
#include "globals.h"
#include "header.h"
#include "idmap/ui/frmIdeological.h"
#include "messages.h"
#include "plot.h"
#include "prefs.h"
#include "samplegen.h"
#include "testsupport.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes the vector by value, so sorting leaves the caller's run order alone. It must not be empty,
// since both t[t.size() / 2] and t.back() need an element. With an even count the median is the
// upper of the two middle values: 50 runs print t[25], the 26th fastest.
void report(const char *what, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    std::printf("%-28s median %8.2f ms   slowest %8.2f ms   (%zu runs)\n", what, t[t.size() / 2], t.back(), t.size());
}
} // namespace

int main(int argc, char **argv) {
    // Must come before the QApplication, which picks its platform plugin on construction. A
    // platform already set in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Collects the messages raised during the run; they are tested after the window opens and
    // again at the end, and any message makes the exit code 1.
    testsupport::RecordingSink sink;

    samplegen::Options o;
    o.congresses = {103};
    testsupport::TestDataSet data(o);
    // The reset precedes all the global state set up below, so it cannot undo any of it.
    ResetSharedState();
    data.applyPrefixes();
    gPrefs = PrefsRecord::decode(samplegen::defaultPrefsRecord());
    gIsHouse = true;

    const dataset::CongressSize size = dataset::readCongressSize(103, true);
    const auto records = dataset::readRollCalls(103, true, size.rollCalls, gUseNewData);
    // One more than the 100 steps timed at the end: starting from entry 1, the last step goes from
    // 100 to 101 and stays inside the queue.
    const int queued = 101;
    for (int k = 1; k <= queued; ++k) {
        RollCallRow &row = gRollCallTable[k];
        row.rollCall = static_cast<int16_t>(k);
        // The queue tables are used from index 1 but records from 0, so entry 1 takes records[0]
        // and entry 101 takes records[100]. The data set therefore needs at least 101 roll calls.
        row.description = records[static_cast<size_t>(k - 1)].description;
        row.date = records[static_cast<size_t>(k - 1)].date;
        row.congress = 103;
        gSelRollCalls[k] = static_cast<int16_t>(k);
        gSelRowIndex[k] = static_cast<int16_t>(k);
    }
    gRollCallTableCount = gSelCount = queued;
    gCurSel = 1;
    std::printf("House 103: %d legislators, %d roll calls\n", size.legislators, size.rollCalls);

    // The library's part of a redraw.
    idmap::applyHeader(idmap::loadRollCallHeader(1));
    std::vector<double> lib;
    for (int i = 0; i < 50; ++i) {
        // The timed span covers reading, computing and publishing. The roll call records were read
        // beforehand, so their cost is not in it.
        const auto t0 = Clock::now();
        idmap::PlotRequest rq;
        rq.congress = 103;
        rq.legislatorCount = gLegislatorCount;
        rq.rollCallCount = gRollCallCount;
        rq.rollCall = 1 + i;
        rq.useNewData = gUseNewData;
        const idmap::PlotData d = idmap::readPlotData(rq);
        idmap::PlotSettings st;
        st.congress = 103;
        // Index i belongs to roll call 1 + i requested above, so the line parameters and counts
        // match the votes read.
        st.params = {records[size_t(i)].spread1, records[size_t(i)].spread2, records[size_t(i)].mid1, records[size_t(i)].mid2};
        st.yeaCount = records[size_t(i)].yeaCount;
        st.nayCount = records[size_t(i)].nayCount;
        st.colours = idmap::ColourScheme::fromPrefs(gPrefs);
        NullProgress p;
        idmap::publishPlot(idmap::computePlot(d, st, {}, p), d.legislatorPath);
        lib.push_back(ms(Clock::now() - t0));
    }
    report("redraw (library)", lib);

    IdeologicalMapWindow().show();
    if (!FormLoaded<frmIdeological>() || !sink.messages.empty()) {
        std::fprintf(stderr, "the map did not open: %s\n", qPrintable(sink.texts().join(" | ")));
        return 1;
    }
    frmIdeological *w = Form<frmIdeological>();
    // Handles the events pending from opening the window, so that they do not fall into the first
    // timed run.
    app.processEvents();
    std::printf("plotted legislators: %d\n", gPlottedCount);

    // The three parts share their boundary times, so in each run they add up to the redraw time;
    // their medians need not.
    std::vector<double> redraw, header, setup, plot;
    for (int i = 0; i < 50; ++i) {
        const auto t0 = Clock::now();
        w->LoadRollCallHeader();
        const auto t1 = Clock::now();
        w->SetupIdMap();
        const auto t2 = Clock::now();
        w->PlotLegislators();
        const auto t3 = Clock::now();
        redraw.push_back(ms(t3 - t0));
        header.push_back(ms(t1 - t0));
        setup.push_back(ms(t2 - t1));
        plot.push_back(ms(t3 - t2));
    }
    report("redraw (window)", redraw);
    report("  header", header);
    report("  surface and line", setup);
    report("  legislators", plot);

    std::vector<double> step;
    const auto all0 = Clock::now();
    for (int i = 0; i < 100; ++i) {
        const auto t0 = Clock::now();
        w->mnuNext_Click();
        step.push_back(ms(Clock::now() - t0));
    }
    // Slightly more than the sum of the steps, as it includes the loop's own bookkeeping.
    const double total = ms(Clock::now() - all0);
    report("Next (one step)", step);
    std::printf("%-28s total  %8.2f ms   (now at %d of %d)\n", "Next x 100", total, gCurSel, gSelCount);
    if (!sink.messages.empty())
        std::fprintf(stderr, "messages: %s\n", qPrintable(sink.texts().join(" | ")));
    return sink.messages.empty() ? 0 : 1;
}
