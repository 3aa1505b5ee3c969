// bench_gismap: the GIS map's colouring and tips on a House layer of 438 districts that the
// benchmark writes (a 30 x 15 grid over the map units of the United States less its last 12
// cells, neighbouring districts sharing jagged borders of 80 points a side), keys "SSDD" of
// 49 states of 9 districts, one member each with a drawn vote, offscreen.
//   colour rule:      the legislator table and its area index from the votes in memory, and the
//                     value-map renderer of 438 values (part of the target below)
//   colour and paint: both, then the map painted into a 1000 x 700 image (target: < 50 ms)
//   tip lookup:       the search under a point and the tip's text, Inquire and Vote Breakdown,
//                     at 1000 points over the map (target: < 5 ms each)
// Then the same on the sample data set's own files (its 104th House: "cd104.shp" of 438
// districts and the District of Columbia, 440 legislators, 1000 roll calls):
//   sample colour and paint (library): the votes read from the files, the value-map renderer
//                     and the map painted into 1000 x 700 (target: < 50 ms)
//   sample RenderGISVote (window): the window's redraw of a roll call with mapUS at 1000 x 700,
//                     the files read, coloured, painted and shown (target: < 50 ms)
//   sample tip lookup: the library's lookup and the window's rest (a mouse move and a timer
//                     tick that finds the district and shows the tip) at 1000 points (< 5 ms)
// Prints the median and the slowest of each.

#include "core/ui/windowregistry.h"
#include "dataset.h"
#include "globals.h"
#include "prefs.h"
#include "samplegen.h"
#include "shapewriter.h"
#include "testsupport.h"
#include "usmap/mapstate.h"
#include "usmap/ui/frmUSMap.h"
#include "usmap/giscolour.h"
#include "usmap/gistips.h"
#include "usmap/gisvotes.h"
#include "usmap/mapcontrol.h"
#include "usmap/mapcontrolrenderers.h"

#include <QApplication>
#include <QFrame>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kColumns = 30, kRows = 15, kDistricts = 438, kSide = 80, kPerState = 9;
constexpr double kLeft = -125, kBottom = 24, kWidth = 59, kHeight = 26;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(const char *what, std::vector<double> t, double target) {
    std::sort(t.begin(), t.end());
    std::printf("%-40s median %7.3f ms   slowest %7.3f ms   (%zu runs; target < %.0f ms)\n", what, t[t.size() / 2],
                t.back(), t.size(), target);
}

std::pair<double, double> corner(int i, int j) { return {kLeft + kWidth * i / kColumns, kBottom + kHeight * j / kRows}; }

// The border from corner (i0, j0) to (i1, j1): the same points whichever district walks it.
std::vector<std::pair<double, double>> border(int i0, int j0, int i1, int j1) {
    const bool reversed = i1 < i0 || j1 < j0;
    if (reversed) {
        std::swap(i0, i1);
        std::swap(j0, j1);
    }
    const auto [x0, y0] = corner(i0, j0);
    const auto [x1, y1] = corner(i1, j1);
    const double amplitude = (i0 == i1 ? kWidth / kColumns : kHeight / kRows) * 0.06;
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k < kSide; ++k) {
        const double t = static_cast<double>(k) / kSide;
        const double wiggle = k == 0 ? 0 : amplitude * std::sin(t * 31.0 + i0 * 1.7 + j0 * 2.3) * std::sin(t * 3.14159);
        pts.push_back({x0 + (x1 - x0) * t + (i0 == i1 ? wiggle : 0), y0 + (y1 - y0) * t + (j0 == j1 ? wiggle : 0)});
    }
    if (reversed) {
        std::reverse(pts.begin(), pts.end());
        pts.insert(pts.begin(), corner(i1, j1));
        pts.pop_back();
    }
    return pts;
}

QString keyOf(int n) { return QString::asprintf("%02d%02d", 1 + n / kPerState, n % kPerState + 1); }

void writeDistricts(const QString &path) {
    std::vector<shapewriter::Feature> features;
    for (int n = 0; n < kDistricts; ++n) {
        const int i = n % kColumns, j = n / kColumns;
        shapewriter::Feature f;
        std::vector<std::pair<double, double>> ring;
        for (const auto &b : {border(i, j, i, j + 1), border(i, j + 1, i + 1, j + 1), border(i + 1, j + 1, i + 1, j),
                              border(i + 1, j, i, j)})
            ring.insert(ring.end(), b.begin(), b.end());
        f.parts.push_back(ring);
        f.values = {keyOf(n)};
        features.push_back(std::move(f));
    }
    shapewriter::write(path, shapewriter::kPolygons, {QStringLiteral("DISTRICT")}, features);
}

// One member per district, state code = map code, with a drawn vote.
usmap::MapVoteData syntheticVotes(std::mt19937 &random) {
    usmap::MapVoteData d;
    d.congress = 104;
    d.rollCall = 1;
    d.legislatorPath = QStringLiteral("house/104.lcr");
    d.statePath = QStringLiteral("main/state.dat");
    for (int s = 1; s <= 50; ++s) {
        StateRec r;
        r.name = "STATE " + QByteArray::number(s);
        r.abbrev = QByteArray::number(s).rightJustified(2, '0');
        d.states.push_back(r);
    }
    const char digits[] = {'1', '6', '9'};
    for (int n = 0; n < kDistricts; ++n) {
        LegislatorRec l;
        l.name = "MEMBER " + QByteArray::number(n + 1);
        l.stateCode = static_cast<int16_t>(1 + n / kPerState);
        l.district = static_cast<int16_t>(n % kPerState + 1);
        l.partyCode = n % 2 ? 100 : 200;
        l.coord1 = 0.5f;
        d.legislators.push_back(l);
        d.votes.push_back(digits[random() % 3]);
    }
    d.house.legislators = kDistricts;
    d.house.rollCalls = 1;
    return d;
}

std::vector<usmap::StateListRec> stateList() {
    std::vector<usmap::StateListRec> out;
    for (int s = 1; s <= 50; ++s) {
        usmap::StateListRec r;
        r.abbrev = QByteArray::number(s).rightJustified(2, '0');
        r.mapCode = static_cast<int16_t>(s);
        r.stateCode = static_cast<int16_t>(s);
        r.label = "STATE";
        out.push_back(r);
    }
    return out;
}

std::vector<double> timed(int runs, const std::function<void(int)> &step) {
    step(runs); // untimed: caches and fonts are set up on first use
    std::vector<double> t;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        step(r);
        t.push_back(ms(Clock::now() - start));
    }
    return t;
}
// The sample's 104th House through the library and the window.
int sampleBenchmarks() {
    testsupport::RecordingSink sink;
    samplegen::Options o;
    o.congresses = {104};
    testsupport::TestDataSet data(o);
    ResetSharedState();
    usmap::ResetMapState();
    data.applyPrefixes();
    gPrefs = PrefsRecord::decode(samplegen::defaultPrefsRecord());
    gIsHouse = true;
    const QString shp = gMapsDir + QStringLiteral("cd104.shp");
    auto layer = usmap::gis::Layer::open(shp);
    usmap::gis::MapControl control;
    if (!layer->valid() || !control.addLayer(layer)) {
        std::fprintf(stderr, "bench_gismap: the sample has no district map: %s\n", qPrintable(layer->error()));
        return 1;
    }
    control.setSize(QSize(1000, 700));
    int points = 0;
    for (int f = 0; f < layer->count(); ++f)
        for (const auto &part : layer->parts(f))
            points += static_cast<int>(part.size());
    const dataset::CongressSize size = dataset::readCongressSize(104, true);
    std::printf("\nsample 104th House: %d areas, %d points; %d legislators x %d roll calls\n", layer->count(), points,
                size.legislators, size.rollCalls);

    // A queue of 60 roll calls of the 104th House, as the list window leaves it.
    const auto records = dataset::readRollCalls(104, true, size.rollCalls, gUseNewData);
    const int queued = 60;
    for (int p = 1; p <= queued; ++p) {
        RollCallRow &row = gRollCallTable[p];
        row.rollCall = static_cast<int16_t>(p);
        row.description = records[size_t(p - 1)].description;
        row.date = records[size_t(p - 1)].date;
        row.congress = 104;
        gSelRollCalls[p] = static_cast<int16_t>(p);
        gSelRowIndex[p] = static_cast<int16_t>(p);
    }
    gRollCallTableCount = gSelCount = queued;
    gCurSel = 1;

    const usmap::GisColours colours = usmap::GisColours::fromPrefs(gPrefs);
    const QString key = QStringLiteral("DISTRICT");
    auto group = std::make_shared<usmap::gis::GroupRenderer>();
    usmap::GisVotes shown;
    report("sample colour and paint (library)", timed(queued - 1, [&](int r) {
               shown = usmap::loadGisVotes(1 + r % queued, true, colours);
               group->clear();
               group->add(usmap::voteRenderer(*layer, key, shown, colours));
               layer->setRenderer(group);
               control.refresh();
           }), 50);

    GeographicMapWindow geographic;
    geographic.show();
    if (!FormLoaded<frmUSMap>() || !sink.messages.empty()) {
        std::fprintf(stderr, "bench_gismap: the map did not load: %s\n", qPrintable(sink.texts().join(" | ")));
        return 1;
    }
    frmUSMap *w = Form<frmUSMap>();
    w->mapUS->setGeometry(w->mapUS->x(), w->mapUS->y(), 1000, 700);
    w->mnuFullMap_Click();
    QCoreApplication::processEvents();
    std::printf("window: mapUS %d x %d\n", w->mapUS->width(), w->mapUS->height());
    report("sample RenderGISVote (window)", timed(queued - 1, [&](int r) {
               gCurSel = static_cast<int16_t>(1 + r % queued);
               w->DoMap(false);
               w->mapUS->repaint();
           }), 50);

    // 1000 points over the map as the window shows it.
    std::mt19937 random(104);
    std::uniform_int_distribution<int> ux(0, w->mapUS->width() - 1), uy(0, w->mapUS->height() - 1);
    std::vector<QPoint> at;
    for (int i = 0; i < 1000; ++i)
        at.push_back({ux(random), uy(random)});
    const std::vector<TokenRec> tokens = dataset::readTokens();
    const usmap::gis::MapControl &c = w->mapUS->control();
    const double distance = c.toMapDistance(7);
    int found = 0;
    for (const QPoint &p : at)
        found += usmap::tipAt(*w->gisLayer(), key, c.toMapPoint(p.x(), p.y()), distance, usmap::TipKind::Inquire,
                              w->gisVotes(), tokens)
                     .has_value();
    report("sample tip lookup (library)", timed(static_cast<int>(at.size()), [&](int i) {
               const QPoint &p = at[static_cast<size_t>(i) % at.size()];
               usmap::tipAt(*w->gisLayer(), key, c.toMapPoint(p.x(), p.y()), distance, usmap::TipKind::Inquire,
                            w->gisVotes(), tokens);
           }), 5);
    std::printf("  a tip at %d of the 1000 points\n", found);
    w->mnuInquire_Click();
    report("sample tip at rest (window)", timed(static_cast<int>(at.size()), [&](int i) {
               const QPoint &p = at[static_cast<size_t>(i) % at.size()];
               w->mapUS_MouseMove(0, 0, p.x(), p.y());
               w->tmrToolTip_Timer();
           }), 5);
    w->close();
    return 0;
}
} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString shp = dir.filePath(QStringLiteral("cd104.shp"));
    writeDistricts(shp);
    auto layer = usmap::gis::Layer::open(shp);
    usmap::gis::MapControl control;
    if (!layer->valid() || !control.addLayer(layer)) {
        std::fprintf(stderr, "%s\n", qPrintable(layer->error()));
        return 1;
    }
    control.setSize(QSize(1000, 700));
    int points = 0;
    for (int f = 0; f < layer->count(); ++f)
        for (const auto &part : layer->parts(f))
            points += static_cast<int>(part.size());
    std::printf("layer: %d districts, %d points; map 1000 x 700\n", layer->count(), points);

    std::mt19937 random(11);
    const usmap::MapVoteData data = syntheticVotes(random);
    const std::vector<usmap::StateListRec> list = stateList();
    const usmap::GisColours colours{12, 9, 7, 13};
    const QString key = QStringLiteral("DISTRICT");
    auto group = std::make_shared<usmap::gis::GroupRenderer>();
    usmap::GisVotes shown;

    const int runs = 60;
    report("colour rule, 438 districts", timed(runs, [&](int) {
               shown = usmap::computeGisVotes(data, list, colours);
               group->clear();
               group->add(usmap::voteRenderer(*layer, key, shown, colours));
               layer->setRenderer(group);
           }), 50);
    report("colour and paint, 1000 x 700", timed(runs, [&](int) {
               shown = usmap::computeGisVotes(data, list, colours);
               group->clear();
               group->add(usmap::voteRenderer(*layer, key, shown, colours));
               layer->setRenderer(group);
               control.refresh();
           }), 50);

    // 1000 points over the whole extent: most in a district, some between the grid and the
    // extent's edge.
    const usmap::gis::Rectangle full = control.fullExtent();
    std::uniform_real_distribution<double> ux(full.left, full.right), uy(full.bottom, full.top);
    std::vector<usmap::gis::Point> at;
    for (int i = 0; i < 1000; ++i)
        at.push_back({ux(random), uy(random)});
    const double distance = control.toMapDistance(7);
    const std::vector<TokenRec> tokens(38);
    for (const usmap::TipKind kind : {usmap::TipKind::Inquire, usmap::TipKind::Breakdown}) {
        int shownTips = 0;
        for (const usmap::gis::Point &p : at)
            if (usmap::tipAt(*layer, key, p, distance, kind, shown, tokens))
                ++shownTips;
        const auto t = timed(static_cast<int>(at.size()), [&](int i) {
            usmap::tipAt(*layer, key, at[static_cast<size_t>(i) % at.size()], distance, kind, shown, tokens);
        });
        const bool inquire = kind == usmap::TipKind::Inquire;
        report(inquire ? "tip lookup, Inquire" : "tip lookup, Vote Breakdown", t, 5);
        std::printf("  a tip at %d of the 1000 points\n", shownTips);
    }
    return sampleBenchmarks();
}
