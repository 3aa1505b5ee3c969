#pragma once
// What the window tests of the geographic map share: a small sample data set (Houses and
// Senates 1, 100, 102 and 103) whose self-drawn Houses get a map of our own (a grid of one cell
// per district, each member's first seed in the middle of his cell) and whose GIS maps are four
// squares (gismapfixture.h), a queue of roll calls in
// the shared state as the list window leaves it, the preferences of a fresh installation, a
// message recorder and the geographic map registered as the other windows reach it.

#include "gismapfixture.h"

#include "browse/ui/frmInfo.h"
#include "browse/ui/frmJump.h"
#include "browse/ui/frmViewCalls.h"
#include "bytecursor.h"
#include "core/ui/windowregistry.h"
#include "dataset.h"
#include "globals.h"
#include "idmap/plotclasses.h"
#include "idmap/ui/frmCrossTab.h"
#include "idmap/ui/frmFind.h"
#include "idmap/ui/frmIdeological.h"
#include "idmap/ui/frmStatistics.h"
#include "prefs.h"
#include "records.h"
#include "samplegen.h"
#include "testsupport.h"
#include "uitestsupport.h"
#include "usmap/mapfiles.h"
#include "usmap/mapstate.h"
#include "usmap/mapview.h"
#include "usmap/ui/frmInquire.h"
#include "usmap/ui/frmUSMap.h"

#include <QApplication>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace usmapui {

using uitest::settle;
using uitest::whenShown;

inline samplegen::Options testOptions() {
    samplegen::Options o = samplegen::smallOptions();
    o.congresses = {1, 100, 102, 103};
    return o;
}

// The grid map of one House: a cell per (state, district) in record order.
struct GridMap {
    int congress = 0;
    QRect frame;                                // in map units, y up: top() is the south edge
    std::map<std::pair<int, int>, QPoint> seed; // (state, district) -> first seed
    std::map<std::pair<int, int>, QRect> cell;
};

namespace detail {
inline QByteArray mapPoint(int group, int sequence, int x, int y) {
    usmap::MapPoint p;
    p.group = static_cast<int16_t>(group);
    p.sequence = static_cast<int16_t>(sequence);
    p.x = static_cast<int16_t>(x);
    p.y = static_cast<int16_t>(y);
    return usmap::encodeMapPoint(p);
}
inline QByteArray i16(int v) {
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xFF);
    b[1] = static_cast<char>((v >> 8) & 0xFF);
    return b;
}
} // namespace detail

// Writes the grid maps of the Houses given: the seeds into their legislator files, each House's
// ".cds" (the grid's outline and inner lines, so no region is needed: "mapindex.dat" holds 63
// empty regions) with its count in "houses.dat", and "city.dat" with a box in each House's
// first cell.
inline std::vector<GridMap> writeGridMaps(const std::vector<int> &congresses) {
    std::vector<GridMap> grids;
    QByteArray city;
    QByteArray houses = testsupport::readFile(dataset::mainFile(QStringLiteral("houses.dat")));
    for (int congress : congresses) {
        const int n = dataset::readCongressSize(congress, true).legislators;
        const std::vector<LegislatorRec> members = dataset::readLegislators(congress, true, n, gUseNewData);
        GridMap g;
        g.congress = congress;
        std::vector<std::pair<int, int>> keys;
        for (const LegislatorRec &l : members) {
            const std::pair<int, int> k{l.stateCode, l.district};
            if (std::find(keys.begin(), keys.end(), k) == keys.end())
                keys.push_back(k);
        }
        // Inside the Congress's default frame (x from centre - 248f to + 373f, y +-240f).
        const usmap::DefaultView d = usmap::defaultViewOf(congress);
        const float f = std::pow(2.0f, d.exponent);
        const int left = static_cast<int>(d.centreX - 200 * f), right = static_cast<int>(d.centreX + 320 * f);
        const int south = static_cast<int>(d.centreY - 190 * f), north = static_cast<int>(d.centreY + 190 * f);
        const int k = static_cast<int>(keys.size());
        const int columns = static_cast<int>(std::ceil(std::sqrt(k * 1.37)));
        const int rows = (k + columns - 1) / columns;
        const int cw = (right - left) / columns, ch = (north - south) / rows;
        const int east = left + columns * cw, top = south + rows * ch;
        g.frame = QRect(QPoint(left, south), QPoint(east, top));
        for (int i = 0; i < k; ++i) {
            const int c = i % columns, r = i / columns;
            const QRect cellRect(QPoint(left + c * cw, top - (r + 1) * ch), QSize(cw, ch)); // top() is its south edge
            g.cell[keys[size_t(i)]] = cellRect;
            g.seed[keys[size_t(i)]] = QPoint(cellRect.left() + cw / 2, cellRect.top() + ch / 2);
        }
        // The lines: pairs of records with a rising sequence, each pair apart from the next.
        QByteArray cds;
        int records = 0;
        const auto line = [&](int x1, int y1, int x2, int y2) {
            cds += detail::mapPoint(1, 1, x1, y1) + detail::mapPoint(1, 2, x2, y2);
            records += 2;
        };
        for (int c = 0; c <= columns; ++c)
            line(left + c * cw, south, left + c * cw, top);
        for (int r = 0; r <= rows; ++r)
            line(left, south + r * ch, east, south + r * ch);
        testsupport::writeFile(dataset::congressFile(congress, true, QStringLiteral(".cds")), cds);
        // "houses.dat": no fill points or inset outlines, the district lines.
        const int at = (congress - 1) * records::kHouseLength;
        houses.replace(at + 4, 6, detail::i16(0) + detail::i16(0) + detail::i16(records));
        // The seeds: area count 1 and the first seed, at file offsets 36 to 41.
        const QString lcr = dataset::congressFile(congress, true, QStringLiteral(".lcr"));
        QByteArray bytes = testsupport::readFile(lcr);
        const int length = LegislatorRecordLength(gUseNewData);
        for (int i = 0; i < n; ++i) {
            const QPoint s = g.seed[{members[size_t(i)].stateCode, members[size_t(i)].district}];
            bytes.replace(i * length + 36, 6, detail::i16(1) + detail::i16(s.x()) + detail::i16(s.y()));
        }
        testsupport::writeFile(lcr, bytes);
        const QRect first = g.cell[keys.front()];
        city += QByteArray::number(congress) + ", 1, " + QByteArray::number(first.left() + cw / 8) + ", " +
                QByteArray::number(first.top() + ch / 8) + ", " + QByteArray::number(first.left() + cw / 4) + ", " +
                QByteArray::number(first.top() + ch / 4) + "\r\n";
        grids.push_back(g);
    }
    QByteArray index;
    for (int r = 0; r < usmap::maplimits::kRegions; ++r) {
        QByteArray slot(usmap::kMapIndexLength, '\0');
        ByteWriter w(slot);
        w.text("EMPTY", 22);
        w.i16(1789);
        w.i16(0);
        w.i16(0);
        index += slot;
    }
    testsupport::writeFile(dataset::mainFile(QStringLiteral("mapindex.dat")), index);
    testsupport::writeFile(dataset::mainFile(QStringLiteral("map.dat")), QByteArray());
    testsupport::writeFile(dataset::mainFile(QStringLiteral("city.dat")), city);
    testsupport::writeFile(dataset::mainFile(QStringLiteral("houses.dat")), houses);
    return grids;
}

inline void closeAll() {
    UnloadForm<frmFind>();
    UnloadForm<frmStatistics>();
    UnloadForm<frmCrossTab>();
    UnloadForm<frmInfo>();
    UnloadForm<frmInquire>();
    if (FormLoaded<frmUSMap>())
        Form<frmUSMap>()->unloadForReload();
    if (FormLoaded<frmIdeological>()) {
        Form<frmIdeological>()->setProperty("unloading", true);
        Form<frmIdeological>()->close();
    }
    UnloadForm<frmViewCalls>();
    if (FormLoaded<frmJump>())
        delete Form<frmJump>();
    settle();
}

class Session {
public:
    // gridMaps false: the sample's own map files.
    explicit Session(const samplegen::Options &options = testOptions(), bool gridMaps = true) {
        ResetSharedState();
        usmap::ResetMapState();
        idmap::resetPlotClasses();
        data = std::make_unique<testsupport::TestDataSet>(options);
        data->applyPrefixes();
        gPrefs = PrefsRecord::decode(samplegen::defaultPrefsRecord());
        gIsHouse = true;
        std::vector<int> selfDrawn;
        for (int c : options.congresses)
            if (c <= 102 && gridMaps)
                selfDrawn.push_back(c);
        if (!selfDrawn.empty())
            for (const GridMap &g : writeGridMaps(selfDrawn))
                grids[g.congress] = g;
        if (gridMaps && std::find(options.congresses.begin(), options.congresses.end(), 103) != options.congresses.end())
            squares = gismap::writeSquareMaps();
        neighbours::setGeographicMap(&geographic);
        neighbours::setIdeologicalMap(&ideological);
    }
    ~Session() {
        closeAll();
        neighbours::setGeographicMap(nullptr);
        neighbours::setIdeologicalMap(nullptr);
        ResetSharedState();
        usmap::ResetMapState();
    }

    // Queue position k is table row k: roll call rollCalls[k-1] of `congress` in the chamber of
    // gIsHouse, appended behind what is queued already.
    void queue(int congress, const std::vector<int> &rollCalls) {
        const auto records = dataset::readRollCalls(congress, gIsHouse, dataset::readCongressSize(congress, gIsHouse).rollCalls,
                                                    gUseNewData);
        for (int r : rollCalls) {
            const RollCallRec &rec = records[static_cast<size_t>(r - 1)];
            RollCallRow row;
            row.rollCall = static_cast<int16_t>(r);
            row.description = rec.description;
            row.date = rec.date;
            row.yea = rec.yeaTally;
            row.nay = rec.nayTally;
            row.congress = static_cast<int16_t>(congress);
            testsupport::appendToQueue(row);
        }
    }

    // Opens the map at position `position`, as the list window's Start opens it at 1.
    frmUSMap *start(int position = 1) {
        gCurSel = static_cast<int16_t>(position);
        geographic.show();
        return FormLoaded<frmUSMap>() ? Form<frmUSMap>() : nullptr;
    }

    std::unique_ptr<testsupport::TestDataSet> data;
    std::map<int, GridMap> grids;
    gismap::Maps squares; // the GIS maps of the 103rd House and Senate (gismapfixture.h)
    testsupport::RecordingSink sink;
    GeographicMapWindow geographic;
    IdeologicalMapWindow ideological;
};

// Records the messages as RecordingSink does and, like a real message box when it closes, gives
// the focus back to the window that was active when the box opened (`owner`).
class FocusReturningSink : public testsupport::RecordingSink {
public:
    explicit FocusReturningSink(QWidget *owner) : m_owner(owner) {}
    void error(const QString &text) override {
        RecordingSink::error(text);
        m_owner->activateWindow();
    }
    void message(const QString &title, const QString &text) override {
        RecordingSink::message(title, text);
        m_owner->activateWindow();
    }

private:
    QWidget *m_owner;
};

// The active window once the window system has handled what was asked of it.
inline QWidget *activeWindowAfterSettling() {
    for (int i = 0; i < 20; ++i)
        settle();
    return QApplication::activeWindow();
}

// The palette colour of a vote class as the map paints it, QRgb without alpha.
inline QRgb paintedColour(int paletteIndex) { return usmap::qRgbOf(usmap::packedFromPalette(paletteIndex)) & 0xFFFFFF; }

// The colour at a map point of the window's raster, QRgb without alpha; 0x1000000 off the map.
inline QRgb colourAt(const frmUSMap *w, double x, double y) {
    const long packed = w->raster().pixelAt(x, y);
    return packed < 0 ? 0x1000000 : usmap::qRgbOf(static_cast<usmap::PackedColour>(packed)) & 0xFFFFFF;
}

} // namespace usmapui
