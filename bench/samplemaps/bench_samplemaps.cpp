// bench_samplemaps: the self-drawn map of the sample's 102nd House, on the library's raster.
//   load votes:             the roll call's votes read and computed for the map (legislator
//                           and vote files, "state.dat")
//   draw + fill:            outlines, vote fills and city boxes at 1024 x 768
//   load + draw + fill:     both, as a step to the next roll call does (target: < 100 ms)
//   insets draw + fill:     the city window's outline file read, its frames and outlines drawn
//                           and its districts filled at 1024 x 768 (target: < 50 ms)
// Each over the first 40 roll calls; prints the median and the slowest.

#include "dataset.h"
#include "globals.h"
#include "prefs.h"
#include "samplegen.h"
#include "testsupport.h"
#include "usmap/cityinsets.h"
#include "usmap/mapredraw.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(const char *what, std::vector<double> t, double target) {
    std::sort(t.begin(), t.end());
    std::printf("%-22s median %8.2f ms   slowest %8.2f ms   (%zu runs", what, t[t.size() / 2], t.back(), t.size());
    if (target > 0)
        std::printf("; target < %.0f ms", target);
    std::printf(")\n");
}
} // namespace

int main() {
    constexpr int kCongress = 102;
    constexpr int kRuns = 40;
    samplegen::Options o;
    o.congresses = {kCongress};
    o.houseRollCalls = kRuns;
    testsupport::TestDataSet data(o);
    ResetSharedState();
    data.applyPrefixes();
    gPrefs = PrefsRecord::decode(samplegen::defaultPrefsRecord());
    gIsHouse = true;
    const idmap::ColourScheme colours = idmap::ColourScheme::fromPrefs(gPrefs);

    // The queue: roll calls 1 to 40 of the House.
    const dataset::CongressSize size = dataset::readCongressSize(kCongress, true);
    const auto rollCalls = dataset::readRollCalls(kCongress, true, size.rollCalls, gUseNewData);
    for (int k = 1; k <= kRuns; ++k) {
        RollCallRow row;
        row.rollCall = k;
        row.description = rollCalls[static_cast<size_t>(k - 1)].description;
        row.date = rollCalls[static_cast<size_t>(k - 1)].date;
        row.congress = kCongress;
        testsupport::appendToQueue(row);
    }

    // Read once a window: the regions and the House's map files.
    const usmap::RegionTable regions = usmap::readRegions();
    const usmap::CongressMap files = usmap::readCongressMap(kCongress);
    std::printf("House %d: %d legislators, %zu district line records, %zu fill points\n", kCongress, size.legislators,
                files.districts.size(), files.fillPoints.size());

    NullProgress none;
    usmap::MapRaster raster;
    usmap::MapRaster insets;
    std::vector<double> load, draw, both, city;
    long filled = 0;
    for (int k = 1; k <= kRuns; ++k) {
        const auto t0 = Clock::now();
        const usmap::MapVotes votes = usmap::LoadRollCallVotes(k, colours, none);
        const auto t1 = Clock::now();
        raster.setView(usmap::SetupMapScale(kCongress, 1024, 768));
        const usmap::FillResult fill = usmap::RedrawMap(raster, regions, files, votes, {}, none);
        const auto t2 = Clock::now();
        usmap::prepareInsetRaster(insets, 1024, 768);
        const usmap::InsetDrawing d =
            usmap::drawInsets(insets, kCongress, usmap::readInsetOutline(kCongress, votes.house), fill.fillPoints, none);
        const auto t3 = Clock::now();
        if (!d.error.isEmpty()) {
            std::fprintf(stderr, "bench_samplemaps: %s\n", qPrintable(d.error));
            return 1;
        }
        filled += d.filled;
        load.push_back(ms(t1 - t0));
        draw.push_back(ms(t2 - t1));
        both.push_back(ms(t2 - t0));
        city.push_back(ms(t3 - t2));
    }
    report("load votes", load, 0);
    report("draw + fill", draw, 0);
    report("load + draw + fill", both, 100);
    report("insets draw + fill", city, 50);
    return filled > 0 ? 0 : 1;
}
