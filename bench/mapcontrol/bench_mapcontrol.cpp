// bench_mapcontrol: the GIS map control over a House layer of 435 districts that the benchmark
// writes (a 29 x 15 grid over the map units of the United States, neighbouring districts sharing
// jagged borders of 80 points a side, about 140000 points in all), coloured by a value map of
// 435 values with outlines, in a 960 x 640 window, offscreen.
//   redraw after a zoom:  the extent set to a quarter of the full one, then refresh (target: < 20 ms)
//   redraw after a pan:   the map dragged by (120, -80) pixels, then refresh (target: < 20 ms)
// Each is timed in the library (the back buffer) and in the widget (back buffer and repaint).
// Prints the median and the slowest of each. `--picture FILE` saves the zoomed map with labels.

#include "shapewriter.h"
#include "usmap/mapcontrol.h"
#include "usmap/mapcontrolrenderers.h"
#include "usmap/packedcolour.h"
#include "usmap/ui/MapControlWidget.h"

#include <QApplication>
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
using usmap::gis::Rectangle;

constexpr int kColumns = 29, kRows = 15, kSide = 80;
constexpr double kLeft = -125, kBottom = 24, kWidth = 59, kHeight = 26;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(const char *what, std::vector<double> t, double target) {
    std::sort(t.begin(), t.end());
    std::printf("%-34s median %7.2f ms   slowest %7.2f ms   (%zu runs; target < %.0f ms)\n", what, t[t.size() / 2], t.back(),
                t.size(), target);
}

// The grid's corner (i, j) and a border from it: the same points whichever district walks it.
std::pair<double, double> corner(int i, int j) {
    return {kLeft + kWidth * i / kColumns, kBottom + kHeight * j / kRows};
}
std::vector<std::pair<double, double>> border(int i0, int j0, int i1, int j1) {
    const bool reversed = i1 < i0 || j1 < j0;
    if (reversed) {
        std::swap(i0, i1);
        std::swap(j0, j1);
    }
    const auto [x0, y0] = corner(i0, j0);
    const auto [x1, y1] = corner(i1, j1);
    std::vector<std::pair<double, double>> pts;
    const double amplitude = (i0 == i1 ? kWidth / kColumns : kHeight / kRows) * 0.06;
    for (int k = 0; k < kSide; ++k) {
        const double t = static_cast<double>(k) / kSide;
        const double wiggle = k == 0 ? 0 : amplitude * std::sin(t * 31.0 + i0 * 1.7 + j0 * 2.3) * std::sin(t * 3.14159);
        // Perpendicular to the border.
        pts.push_back({x0 + (x1 - x0) * t + (i0 == i1 ? wiggle : 0), y0 + (y1 - y0) * t + (j0 == j1 ? wiggle : 0)});
    }
    if (reversed) {
        std::reverse(pts.begin(), pts.end());
        // Walked the other way the border starts at its far corner.
        pts.insert(pts.begin(), corner(i1, j1));
        pts.pop_back();
    }
    return pts;
}

void writeDistricts(const QString &path) {
    std::vector<shapewriter::Feature> features;
    int n = 0;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i) {
            shapewriter::Feature f;
            std::vector<std::pair<double, double>> ring;
            for (const auto &b : {border(i, j, i, j + 1), border(i, j + 1, i + 1, j + 1), border(i + 1, j + 1, i + 1, j),
                                  border(i + 1, j, i, j)})
                ring.insert(ring.end(), b.begin(), b.end());
            f.parts.push_back(ring);
            ++n;
            f.values = {QString::asprintf("%02d%02d", 1 + n / 10, n % 10 + 1)};
            features.push_back(std::move(f));
        }
    shapewriter::write(path, shapewriter::kPolygons, {QStringLiteral("DISTRICT")}, features);
}

// One step untimed first (fonts and caches are set up on first use), then `runs` timed ones.
std::vector<double> timed(int runs, const std::function<void(int)> &step) {
    step(runs);
    std::vector<double> t;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        step(r);
        t.push_back(ms(Clock::now() - start));
    }
    return t;
}
} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString shp = dir.filePath(QStringLiteral("cd104.shp"));
    writeDistricts(shp);

    MapControlWidget map;
    map.resize(960, 640);
    map.show();
    auto layer = usmap::gis::Layer::open(shp);
    if (!layer->valid() || !map.control().addLayer(layer)) {
        std::fprintf(stderr, "%s\n", qPrintable(layer->error()));
        return 1;
    }
    int points = 0;
    for (int f = 0; f < layer->count(); ++f)
        for (const auto &part : layer->parts(f))
            points += part.size();
    auto values = std::make_shared<usmap::gis::ValueMapRenderer>();
    values->setField(QStringLiteral("DISTRICT"));
    values->setValueCount(layer->count());
    std::mt19937 random(7);
    const int colours[] = {9, 12, 7}; // Yea, Nay, not voting as the preferences give them
    for (int f = 0; f < layer->count(); ++f) {
        values->setValue(f, layer->text(f, 0));
        values->symbol(f).colour = usmap::packedFromPalette(colours[random() % 3]);
    }
    auto group = std::make_shared<usmap::gis::GroupRenderer>();
    group->add(values);
    layer->setRenderer(group);
    map.refresh();
    QApplication::processEvents();
    std::printf("layer: %d districts, %d points; window %d x %d\n", layer->count(), points, map.width(), map.height());

    const Rectangle full = map.control().fullExtent();
    const auto zoomed = [&](int r) {
        // A quarter of the full extent around a centre that moves over the map.
        const double cx = full.left + full.width() * (0.3 + 0.4 * (r % 5) / 4.0);
        const double cy = full.bottom + full.height() * (0.3 + 0.4 * (r % 3) / 2.0);
        return Rectangle{cx - full.width() / 4, cy + full.height() / 4, cx + full.width() / 4, cy - full.height() / 4};
    };
    const int runs = 60;
    auto &control = map.control();
    report("full extent (library)", timed(runs, [&](int) { control.setExtent(full); control.refresh(); }), 20);
    report("redraw after a zoom (library)", timed(runs, [&](int r) { control.setExtent(zoomed(r)); control.refresh(); }), 20);
    control.setExtent(zoomed(0));
    report("redraw after a pan (library)", timed(runs, [&](int r) {
        control.panBy(r % 2 ? -120 : 120, r % 2 ? 80 : -80);
        control.refresh();
    }), 20);
    report("redraw after a zoom (widget)", timed(runs, [&](int r) {
        control.setExtent(zoomed(r));
        map.refresh();
        map.repaint();
    }), 20);
    report("redraw after a pan (widget)", timed(runs, [&](int r) {
        control.panBy(r % 2 ? -120 : 120, r % 2 ? 80 : -80);
        map.refresh();
        map.repaint();
    }), 20);

    auto labels = std::make_shared<usmap::gis::LabelRenderer>();
    labels->setField(QStringLiteral("DISTRICT"));
    labels->textSymbol().height = control.extent().height() / 60;
    group->add(labels);
    report("zoom with labels (library)", timed(runs, [&](int r) { control.setExtent(zoomed(r)); control.refresh(); }), 20);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype picture = args.indexOf(QStringLiteral("--picture"));
    if (picture > 0 && picture + 1 < args.size())
        control.image().save(args[picture + 1]);
    return 0;
}
