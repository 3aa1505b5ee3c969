// bench_output: writes the fixed-column listing and the delimited export of one roll call of a
// 440 x 1000 House (and the export of a 20-roll-call queue), and runs the House tally check,
// printing the times. Target: listing and export each under 50 ms.

#include "devchecks.h"
#include "globals.h"
#include "listing.h"
#include "oledate.h"
#include "progress.h"
#include "samplegen.h"
#include "spreadsheet.h"
#include "dataset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Median and best of `runs` timings, in milliseconds.
void report(const char *what, int runs, const std::function<void()> &work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %8.2f ms   best %8.2f ms   (%d runs)\n", what, ms[ms.size() / 2], ms.front(), runs);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    samplegen::Options o; // modern House of 440 x 1000, newer generation
    o.congresses = {1, 80, 103};
    samplegen::writeDataSet(dir.path(), o);
    const QString root = dir.path() + "/";
    gHouseDir = root + "house/";
    gSenateDir = root + "senate/";
    gMainDir = root + "main/";
    gUseNewData = o.newGeneration;
    gIsHouse = true;
    gCongress = 103;
    const dataset::CongressSize size = dataset::readCongressSize(103, true);
    gLegislatorCount = static_cast<int16_t>(size.legislators);
    gRollCallCount = static_cast<int16_t>(size.rollCalls);
    for (int p = 1; p <= 20; ++p) {
        RollCallRow row;
        row.rollCall = static_cast<int16_t>(p * 37);
        row.description = QByteArray("A ROLL CALL OF THE BENCHMARK").leftJustified(60, ' ');
        row.date = Cell::date(oledate::fromDate(QDate(1993, 1, 5).addDays(p)));
        row.congress = 103;
        gRollCallTable[p] = row;
        gSelRollCalls[p] = row.rollCall;
        gSelRowIndex[p] = static_cast<int16_t>(p);
    }
    gRollCallTableCount = 20;
    gSelCount = 20;
    gCurSel = 1;
    std::printf("House #103: %d legislators x %d roll calls\n", size.legislators, size.rollCalls);

    NullProgress none;
    const int runs = 21;
    report("SaveDisplay (listing, one roll call)", runs,
           [&] { SaveDisplay(root + "listing.txt", 103, gLegislatorCount, false, none); });
    report("ExportRollCall (one roll call)", runs,
           [&] { ExportRollCall(root + "sheet.prn", 103, gLegislatorCount, false, none); });
    report("ExportRollCall (queue of 20 roll calls)", runs,
           [&] { ExportRollCall(root + "queue.prn", 103, gLegislatorCount, true, none); });
    report("Tally check, Houses 1-99 (1 and 80 present)", 5, [&] { devchecks::RunTallyCheck(true); });
    return 0;
}
