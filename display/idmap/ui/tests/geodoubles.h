#pragma once
// Test doubles of the geographic map as the ideological map and the find window reach it: a
// self-drawn surface in which every area has one colour, a GIS search that records its calls,
// and the map window that records how it was shown, closed and moved.

#include "core/ui/neighbours.h"
#include "prefs.h"

#include <QStringList>

#include <map>
#include <vector>

namespace idmapui {

constexpr long kRed = 0xFF5555;
inline const long kWhite = static_cast<long>(palette::rgb(15));

// The self-drawn map as the find window sees it: every area has one colour, looked up by the
// point it is filled from.
class FakeSurface : public neighbours::MapSurface {
public:
    double scaleLeft() const override { return 0; }
    double scaleTop() const override { return 0; }
    double scaleWidth() const override { return 1000; }
    double scaleHeight() const override { return -1000; }
    long colourAt(double x, double y) const override {
        if (outside)
            return -1;
        auto it = colours.find({int(x), int(y)});
        return it == colours.end() ? kRed : it->second;
    }
    QRgb foreColour() const override { return 0x000000; }
    void floodFill(double x, double y, QRgb, QRgb fill) override {
        colours[{int(x), int(y)}] = static_cast<long>(fill & 0xFFFFFF);
        ++fills;
    }
    void drawBox(double x1, double, double, double, QRgb colour) override { boxes.emplace_back(x1, colour); }
    void refresh() override { ++refreshes; }

    std::map<std::pair<int, int>, long> colours;
    std::vector<std::pair<double, QRgb>> boxes;
    int fills = 0, refreshes = 0;
    bool outside = false; // every fill point lies outside the drawing
};

class FakeGis : public neighbours::GisSearch {
public:
    int search(const QString &layer, const QString &expression) override {
        calls.push_back(layer + " | " + expression);
        return found;
    }
    void flashShape(int index, int times) override { flashes.push_back({index, times}); }
    QStringList calls;
    std::vector<std::pair<int, int>> flashes; // index, times
    int found = 1;                            // records the next search finds
};

class FakeGeographicMap : public neighbours::GeographicMap {
public:
    void show() override {
        loaded = true;
        events << QStringLiteral("show");
    }
    void close() override {
        loaded = false;
        events << QStringLiteral("close");
    }
    bool isLoaded() const override { return loaded; }
    QSize frameSize() const override { return {400, 300}; }
    void move(const QPoint &p) override { events << QStringLiteral("move %1 %2").arg(p.x()).arg(p.y()); }
    void exportPicture(int, const QString &, double) override {}
    bool showPrintDialog() override { return true; }
    bool isGisMode() const override { return gisMode; }
    neighbours::MapSurface *surface() override { return gisMode ? nullptr : &surf; }
    neighbours::GisSearch *gis() override { return gisMode ? &search : nullptr; }
    void showImport() override {}

    bool loaded = true;
    QStringList events;
    bool gisMode = false;
    FakeSurface surf;
    FakeGis search;
};

struct GeoRegistration {
    FakeGeographicMap map;
    GeoRegistration() { neighbours::setGeographicMap(&map); }
    ~GeoRegistration() { neighbours::setGeographicMap(nullptr); }
};

} // namespace idmapui
