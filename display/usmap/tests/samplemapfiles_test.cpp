// The sample's map files read through the map's readers and drawn by its library: the 63
// regions inside the default frames, each member's seeds filling his own district on the
// default view at 640 x 480 and 1024 x 768, the city boxes around the districts of their insets,
// the city window's outlines and seeds, the record counts of "houses.dat", the state list, the
// import examples and the GIS layers under a search by shape. Nothing of makesample's geometry
// is used (only its projection, to find five cities): the files alone are judged.
#include "samplefixture.h"

#include "bytecursor.h"
#include "mapprojection.h"
#include "usmap/cityinsets.h"
#include "usmap/importfile.h"
#include "usmap/mapdrawing.h"
#include "usmap/maplayer.h"
#include "usmap/mapraster.h"
#include "usmap/mapview.h"
#include "usmap/statelist.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

using namespace usmap;
using samplefixture::AreaKey;

namespace {

QString keyText(const AreaKey &k) {
    return k.second < 0 ? QStringLiteral("state %1 (shared area)").arg(k.first)
                        : QStringLiteral("%1/%2").arg(k.first).arg(k.second);
}

// One seed of a member and what its fill did.
struct SeedFill {
    AreaKey key;
    QPoint at;       // map point
    long pixels = 0; // painted by this seed's fill (0: its area was painted already)
    int first = -1;  // the seed (index) whose fill painted it
};

struct FillReport {
    std::vector<SeedFill> seeds;
    QStringList problems;                   // seeds off the surface or on a line, leaking fills
    std::set<AreaKey> atEdge;               // districts whose fill reaches the surface's edge
    std::map<AreaKey, PackedColour> colour; // each district's own colour
    QImage image;
};

// Each district (a state's shared area counts as one) gets a colour of its own: numbers from 1
// on, away from the black outlines and the white background.
PackedColour ownColour(size_t n) { return static_cast<PackedColour>(n + 1); }

// The Congress's map drawn on its default view, then every member's seeds filled with their
// district's colour, a seed whose area is painted already left alone. A fill that leaks into
// another district repaints that district's seed (or is repainted by it), so at the end every
// seed must still show its own district's colour.
FillReport fillEverySeed(int congress, int width, int height) {
    const RegionTable regions = readRegions();
    const CongressMap files = readCongressMap(congress);
    MapRaster raster(SetupMapScale(congress, width, height));
    NullProgress none;
    DrawStates(raster, regions, congress, {}, none);
    DrawDistricts(raster, files.districts, {}, none);

    FillReport r;
    std::map<PackedColour, AreaKey> keyOf;
    for (const LegislatorRec &l : samplefixture::legislators(congress)) {
        const Seeds s = seedsOf(l);
        const AreaKey key = samplefixture::areaKeyOf(l, s);
        if (!r.colour.count(key)) {
            const PackedColour c = ownColour(r.colour.size());
            r.colour[key] = c;
            keyOf[c] = key;
        }
        for (int k = 0; k < std::max<int>(1, s.areaCount); ++k)
            r.seeds.push_back({key, s.at[static_cast<size_t>(k)]});
    }
    std::map<std::pair<int, int>, int> firstAt; // seed point -> the seed that filled it
    for (size_t i = 0; i < r.seeds.size(); ++i) {
        SeedFill &f = r.seeds[i];
        const QString where = QStringLiteral("%1: seed (%2, %3)").arg(keyText(f.key)).arg(f.at.x()).arg(f.at.y());
        const long here = raster.pixelAt(f.at.x(), f.at.y());
        if (here == -1) {
            r.problems << where + QStringLiteral(" off the surface");
        } else if (here == static_cast<long>(kOutline)) {
            r.problems << where + QStringLiteral(" on a line");
        } else if (here == static_cast<long>(kBackground)) {
            f.pixels = raster.fillAt(f.at.x(), f.at.y(), r.colour[f.key]);
            f.first = static_cast<int>(i);
            firstAt[{f.at.x(), f.at.y()}] = static_cast<int>(i);
        } else {
            const auto it = firstAt.find({f.at.x(), f.at.y()});
            f.first = it == firstAt.end() ? -1 : it->second;
        }
    }
    const QImage &img = raster.image();
    auto edge = [&](int x, int y) {
        const auto owner = keyOf.find(packedOf(img.pixel(x, y)));
        if (owner != keyOf.end())
            r.atEdge.insert(owner->second);
    };
    for (int x = 0; x < width; ++x) {
        edge(x, 0);
        edge(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        edge(0, y);
        edge(width - 1, y);
    }
    for (const SeedFill &f : r.seeds) {
        const long here = raster.pixelAt(f.at.x(), f.at.y());
        if (here == -1 || here == static_cast<long>(kOutline))
            continue;
        const auto owner = keyOf.find(static_cast<PackedColour>(here));
        if (owner == keyOf.end())
            r.problems << QStringLiteral("%1: seed (%2, %3) left unpainted").arg(keyText(f.key)).arg(f.at.x()).arg(f.at.y());
        else if (owner->second != f.key)
            r.problems << QStringLiteral("%1: seed (%2, %3) lies in the fill of %4")
                              .arg(keyText(f.key))
                              .arg(f.at.x())
                              .arg(f.at.y())
                              .arg(keyText(owner->second));
    }
    r.image = img;
    return r;
}

// The bounds in pixels of each colour of an image.
std::map<PackedColour, QRect> colourBounds(const QImage &image) {
    std::map<PackedColour, QRect> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRect &b = out[packedOf(image.pixel(x, y))];
            b = b.isNull() ? QRect(x, y, 1, 1) : b.united(QRect(x, y, 1, 1));
        }
    return out;
}

// A line of "city.dat" with the second value, which the program does not read: the sample
// writes the inset number there.
struct CityBox {
    int congress = 0, inset = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::vector<CityBox> cityBoxes(int congress) {
    QFile f(dataset::mainFile(QStringLiteral("city.dat")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
    std::vector<CityBox> out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> v = line.trimmed().split(',');
        if (v.size() != 6)
            continue;
        CityBox b{v[0].toInt(), v[1].toInt(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(), v[5].toDouble()};
        if (b.congress == congress)
            out.push_back(b);
    }
    return out;
}

std::set<std::pair<int, int>> seatsOf(int congress) {
    std::set<std::pair<int, int>> out;
    for (const LegislatorRec &l : samplefixture::legislators(congress))
        out.insert({l.stateCode, l.district});
    return out;
}

// A seed's area on the 640 x 480 default view, in its pixels, measured on a raster four times
// finer (so the one-pixel outlines take little of it): the pixels its fill painted there / 16.
std::vector<double> areasAt640(int congress) {
    const FillReport fine = fillEverySeed(congress, 2560, 1920);
    std::vector<double> out;
    for (const SeedFill &f : fine.seeds)
        out.push_back(f.first >= 0 ? fine.seeds[static_cast<size_t>(f.first)].pixels / 16.0 : 0.0);
    return out;
}

} // namespace

TEST(SampleFiles, SixtyThreeClosedRegionsInsideTheFrameOfEachCongressTheyAreDrawnFor) {
    samplefixture::sample();
    const RegionTable regions = readRegions();
    ASSERT_EQ(regions.size(), 63u);
    const dataset::StateTable states;
    std::set<QByteArray> names;
    for (const Region &r : regions) {
        ASSERT_GE(r.points.size(), 4u) << r.name.constData();
        EXPECT_EQ(r.points.front(), r.points.back()) << r.name.constData() << " is not closed";
        EXPECT_TRUE(names.insert(trimmedText(r.name)).second) << r.name.constData();
    }
    // Each state of "state.dat" names one region exactly (its main ring); the District of
    // Columbia exists from 1800.
    int named = 0;
    for (int code = 1; states.has(code); ++code) {
        const QByteArray name = trimmedText(states.state(code).name);
        if (name.isEmpty())
            continue;
        ++named;
        EXPECT_EQ(names.count(name), 1u) << name.constData();
    }
    EXPECT_EQ(named, 50);
    const auto dc = std::find_if(regions.begin(), regions.end(),
                                 [](const Region &r) { return trimmedText(r.name) == "DISTRICT OF COLUMBIA"; });
    ASSERT_NE(dc, regions.end());
    EXPECT_EQ(dc->firstYear, 1800);

    int drawnInFirst = 0;
    for (int n = 1; n <= 102; ++n) {
        const MapView v = SetupMapScale(n, 640, 480);
        int drawn = 0;
        for (const Region &r : regions) {
            if (!r.existsIn(n))
                continue;
            ++drawn;
            for (const QPoint &p : r.points)
                ASSERT_TRUE(p.x() > v.left && p.x() < v.right && p.y() > v.bottom && p.y() < v.top)
                    << r.name.constData() << " in Congress " << n << " at " << p.x() << " " << p.y();
        }
        if (n == 1)
            drawnInFirst = drawn;
        if (n >= 86) { // Alaska and Hawaii from 1959
            EXPECT_EQ(drawn, 63) << n;
        }
    }
    EXPECT_GE(drawnInFirst, 11); // the states of the 1st House, some with further rings
    EXPECT_LT(drawnInFirst, 40);
}

TEST(SampleFiles, EverySeedFillsItsOwnDistrictOnTheDefaultView) {
    samplefixture::sample();
    // At 640 x 480 the smallest districts cannot keep 20 pixels inside their one-pixel outlines,
    // wherever their seeds lie: New Jersey's 14 average about 20 pixels of area there, and so do
    // those of Massachusetts, Rhode Island, parts of Connecticut, New York and Maryland (in the
    // 80th and the 102nd House some 33 fills under 20, every one in an area of at most 40 pixels,
    // a narrow one on Long Island among them, each seed already in the largest part its lines
    // leave). An area under 45 pixels of that view is therefore held only to the other rules
    // there; at 1024 x 768 every district is held to all.
    constexpr double kTooSmallAt640 = 45;
    for (int c : samplefixture::selfDrawnHouses()) {
        const std::vector<double> area = areasAt640(c);
        for (const QSize size : {QSize(640, 480), QSize(1024, 768)}) {
            const QString view = QStringLiteral("Congress %1 at %2 x %3").arg(c).arg(size.width()).arg(size.height());
            const FillReport r = fillEverySeed(c, size.width(), size.height());
            ASSERT_EQ(r.seeds.size(), area.size());
            for (const QString &p : r.problems)
                ADD_FAILURE() << qPrintable(view) << ": " << qPrintable(p);
            for (const AreaKey &k : r.atEdge)
                ADD_FAILURE() << qPrintable(view) << ": the fill of " << qPrintable(keyText(k)) << " reaches the edge";
            int small = 0, excused = 0;
            for (size_t i = 0; i < r.seeds.size(); ++i) {
                const SeedFill &f = r.seeds[i];
                if (f.pixels == 0 || f.pixels >= 20)
                    continue;
                ++small;
                if (size.width() == 640 && area[i] < kTooSmallAt640) {
                    ++excused;
                    continue;
                }
                ADD_FAILURE() << qPrintable(view) << ": " << qPrintable(keyText(f.key)) << " fills " << f.pixels
                              << " pixels of an area of " << area[i] << " (640 x 480 pixels)";
            }
            std::printf("%s: %zu seeds, %d fills under 20 pixels (%d in areas under %g pixels at 640 x 480)\n",
                        qPrintable(view), r.seeds.size(), small, excused, kTooSmallAt640);
            // The excused ones are the few crowded states', not a general failure.
            EXPECT_LE(excused, 40) << qPrintable(view);
        }
    }
}

TEST(SampleFiles, AreaCountsZeroToThreeOccur) {
    samplefixture::sample();
    std::set<int> counts;
    for (int c : samplefixture::selfDrawnHouses())
        for (const LegislatorRec &l : samplefixture::legislators(c)) {
            const Seeds s = seedsOf(l);
            counts.insert(s.areaCount);
            // Unused seeds are zero; used ones are not.
            for (int k = 0; k < 3; ++k) {
                const bool used = k < std::max<int>(1, s.areaCount);
                EXPECT_EQ(s.at[static_cast<size_t>(k)].isNull(), !used)
                    << c << " " << l.stateCode << "/" << l.district << " seed " << k + 1;
            }
        }
    EXPECT_EQ(counts, (std::set<int>{0, 1, 2, 3}));
}

TEST(SampleFiles, HousesDatCountsEqualTheFiles) {
    samplefixture::sample();
    for (int c : {1, 80, 102, 104}) {
        const HouseRec h = dataset::readHouseRec(c);
        const int length = gUseNewData ? records::kLegislatorNewLength : records::kLegislatorLength;
        EXPECT_EQ(QFileInfo(dataset::congressFile(c, true, ".lcr")).size(), h.legislators * length) << c;
        EXPECT_EQ(QFileInfo(dataset::congressFile(c, true, ".vot")).size(), h.legislators * h.rollCalls) << c;
        const char *ext[3] = {".ctr", ".cit", ".cds"};
        for (int k = 0; k < 3; ++k) {
            const QString path = dataset::congressFile(c, true, ext[k]);
            if (c > 102) {
                EXPECT_EQ(h.mapRecords[static_cast<size_t>(k)], 0) << c << ext[k];
                EXPECT_FALSE(QFileInfo::exists(path)) << qPrintable(path);
                continue;
            }
            EXPECT_GT(h.mapRecords[static_cast<size_t>(k)], 0) << c << ext[k];
            EXPECT_EQ(QFileInfo(path).size(), h.mapRecords[static_cast<size_t>(k)] * kMapPointLength) << qPrintable(path);
        }
        if (c > 102)
            continue;
        // Read as the map reads them: complete, no warning.
        const CongressMap files = readCongressMap(c, h);
        EXPECT_TRUE(files.warnings.isEmpty()) << qPrintable(files.warnings.join(" | "));
        EXPECT_EQ(static_cast<int>(files.fillPoints.size()), h.mapRecords[0]);
        const InsetOutline cit = readInsetOutline(c, h);
        EXPECT_FALSE(cit.missing);
        EXPECT_TRUE(cit.warning.isEmpty()) << qPrintable(cit.warning);
        EXPECT_EQ(static_cast<int>(cit.points.size()), h.mapRecords[1]);
    }
}

TEST(SampleFiles, EachInsetsDistrictsLieInsideItsCityBox) {
    samplefixture::sample();
    for (int c : samplefixture::selfDrawnHouses()) {
        // One box for each inset the city window draws in this Congress, as the readers see it.
        const std::vector<CityBox> boxes = cityBoxes(c);
        std::vector<int> insets;
        for (const CityBox &b : boxes)
            insets.push_back(b.inset);
        EXPECT_EQ(insets, insetsDrawnIn(c)) << c;
        EXPECT_EQ(idmap::readCityMarks(dataset::mainFile("city.dat"), c).size(), boxes.size()) << c;

        // The districts of an inset are its fill points' (state code, district): each a seat of
        // this House whose area on the main map lies within the box of the inset.
        const FillReport main = fillEverySeed(c, 1024, 768);
        const std::map<PackedColour, QRect> bounds = colourBounds(main.image);
        const MapView view = SetupMapScale(c, 1024, 768);
        std::map<std::pair<int, int>, AreaKey> areaOf;
        for (const LegislatorRec &l : samplefixture::legislators(c))
            areaOf[{l.stateCode, l.district}] = samplefixture::areaKeyOf(l, seedsOf(l));
        const HouseRec h = dataset::readHouseRec(c);
        const PointFile ctr = readPointFile(dataset::congressFile(c, true, ".ctr"), h.mapRecords[0], PointFileKind::FillPoints);
        std::set<int> withDistricts;
        for (const MapPoint &p : ctr.points) {
            const auto area = areaOf.find({p.group, p.spare});
            ASSERT_NE(area, areaOf.end()) << c << ": fill point of " << p.group << "/" << p.spare << ", no such seat";
            const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const CityBox &b) { return b.inset == p.sequence; });
            ASSERT_NE(box, boxes.end()) << c << ": fill point in inset " << p.sequence << " without a city box";
            withDistricts.insert(p.sequence);
            const QPoint nw = roundHalfEven(*MapPointToPixel(view, box->x1, box->y1));
            const QPoint se = roundHalfEven(*MapPointToPixel(view, box->x2, box->y2));
            const QRect inBox = QRect(nw, se).normalized().adjusted(-1, -1, 1, 1);
            const QRect painted = bounds.at(main.colour.at(area->second));
            EXPECT_TRUE(inBox.contains(painted)) << c << " inset " << p.sequence << ": " << p.group << "/" << p.spare
                                                 << " painted over " << painted.x() << "," << painted.y() << " "
                                                 << painted.width() << "x" << painted.height() << ", box " << inBox.x()
                                                 << "," << inBox.y() << " " << inBox.width() << "x" << inBox.height();
        }
        EXPECT_EQ(std::vector<int>(withDistricts.begin(), withDistricts.end()), insetsDrawnIn(c)) << c;
    }
}

TEST(SampleFiles, CityInsetSeedsFillTheirOwnDistrictsInsideTheirFrames) {
    samplefixture::sample();
    for (int c : samplefixture::selfDrawnHouses()) {
        const HouseRec h = dataset::readHouseRec(c);
        const InsetOutline outline = readInsetOutline(c, h);
        const PointFile ctr = readPointFile(dataset::congressFile(c, true, ".ctr"), h.mapRecords[0], PointFileKind::FillPoints);
        for (const QSize size : {QSize(640, 480), QSize(1024, 768)}) {
            const QString view = QStringLiteral("Congress %1 at %2 x %3").arg(c).arg(size.width()).arg(size.height());
            // The outlines and frames as the city window draws them, then each seed moved by its
            // inset's offset and filled in a colour of its own district.
            MapRaster raster;
            prepareInsetRaster(raster, size.width(), size.height());
            NullProgress none;
            const InsetDrawing d = drawInsets(raster, c, outline, {}, none);
            ASSERT_TRUE(d.error.isEmpty()) << qPrintable(d.error);
            EXPECT_GT(d.lines, 0);
            std::map<std::tuple<int, int, int>, PackedColour> colourOf; // (inset, state, district)
            std::vector<std::pair<QPoint, std::tuple<int, int, int>>> seeds;
            std::map<PackedColour, long> filled;
            for (const MapPoint &p : ctr.points) {
                const std::tuple<int, int, int> key{p.sequence, p.group, p.spare};
                if (!colourOf.count(key))
                    colourOf[key] = ownColour(colourOf.size());
                const QPoint at = QPoint(p.x, p.y) - *insetOffset(p.sequence);
                seeds.push_back({at, key});
                const long here = raster.pixelAt(at.x(), at.y());
                ASSERT_EQ(here, static_cast<long>(kInsetBackground))
                    << qPrintable(view) << ": the seed of " << p.group << "/" << p.spare << " in inset " << p.sequence
                    << " lies on a line, off the window or in another district's fill";
                filled[colourOf[key]] += raster.fillAt(at.x(), at.y(), colourOf[key]);
            }
            for (const auto &[at, key] : seeds)
                EXPECT_EQ(raster.pixelAt(at.x(), at.y()), static_cast<long>(colourOf[key]))
                    << qPrintable(view) << ": a fill leaked onto the seed of inset " << std::get<0>(key) << ", "
                    << std::get<1>(key) << "/" << std::get<2>(key);
            // Each district's fill stays inside its inset's frame, and is no speck.
            const std::map<PackedColour, QRect> bounds = colourBounds(raster.image());
            for (const auto &[key, colour] : colourOf) {
                const Inset &inset = insetTable()[static_cast<size_t>(std::get<0>(key) - 1)];
                const QPoint offset = *insetOffset(inset.number);
                const QPoint a = roundHalfEven(*ConvertCityPoint(raster.view(), inset.corner1.x() - offset.x(),
                                                                 inset.corner1.y() - offset.y()));
                const QPoint b = roundHalfEven(*ConvertCityPoint(raster.view(), inset.corner2.x() - offset.x(),
                                                                 inset.corner2.y() - offset.y()));
                const QRect frame = QRect(a, b).normalized().adjusted(1, 1, -1, -1);
                EXPECT_TRUE(frame.contains(bounds.at(colour)))
                    << qPrintable(view) << ": the fill of " << std::get<1>(key) << "/" << std::get<2>(key)
                    << " leaves the frame of inset " << inset.number;
                EXPECT_GE(filled[colour], 20) << qPrintable(view) << ": " << std::get<1>(key) << "/" << std::get<2>(key);
            }
        }
    }
}

TEST(SampleFiles, ImportExamplesParseWithARowForEveryDistrictAndState) {
    samplefixture::sample();
    const ImportSet house =
        readImportFile(samplefixture::sample().path(QStringLiteral("import/house102.hqd")), true);
    EXPECT_FALSE(house.title.isEmpty());
    EXPECT_EQ(house.description.size(), 2);
    std::set<std::pair<int, int>> keys;
    for (const ImportRow &r : house.rows)
        EXPECT_TRUE(keys.insert({r.key1, r.key2}).second) << r.key1 << "/" << r.key2 << " twice";
    EXPECT_EQ(keys, seatsOf(102));
    EXPECT_EQ(house.minValue, 0.0);
    EXPECT_EQ(house.maxValue, 100.0);
    // West to east: the values rise with the districts' seeds.
    std::map<std::pair<int, int>, int> seedX;
    for (const LegislatorRec &l : samplefixture::legislators(102))
        seedX[{l.stateCode, l.district}] = seedsOf(l).at[0].x();
    std::vector<ImportRow> byX = house.rows;
    std::stable_sort(byX.begin(), byX.end(), [&](const ImportRow &a, const ImportRow &b) {
        return seedX[{a.key1, a.key2}] < seedX[{b.key1, b.key2}];
    });
    for (size_t i = 1; i < byX.size(); ++i)
        EXPECT_LE(byX[i - 1].value, byX[i].value) << byX[i].key1 << "/" << byX[i].key2;

    const ImportSet senate = readImportFile(samplefixture::sample().path(QStringLiteral("import/states.sqd")), false);
    EXPECT_FALSE(senate.isHouse);
    EXPECT_EQ(senate.description.size(), 2);
    ASSERT_EQ(senate.rows.size(), 50u);
    const dataset::StateTable states;
    std::set<int> codes;
    for (const ImportRow &r : senate.rows) {
        EXPECT_EQ(r.key2, 0);
        EXPECT_FALSE(trimmedText(states.state(r.key1).name).isEmpty()) << r.key1;
        codes.insert(r.key1);
        EXPECT_GE(r.value, 0.0);
        EXPECT_LE(r.value, 100.0);
    }
    EXPECT_EQ(codes.size(), 50u);
    // California lies west of Maine.
    auto valueOf = [&](int code) {
        return std::find_if(senate.rows.begin(), senate.rows.end(), [&](const ImportRow &r) { return r.key1 == code; })->value;
    };
    EXPECT_LT(valueOf(71), valueOf(2));
}

TEST(SampleFiles, StateListMatchesTheStateFile) {
    samplefixture::sample();
    const std::vector<StateListRec> list = readStateList();
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(QFileInfo(dataset::mainFile("state list.dat")).size(), 50 * kStateListLength);
    const dataset::StateTable states;
    std::set<int> accession, codes;
    QByteArray previous;
    for (const StateListRec &r : list) {
        const QByteArray name = trimmedText(r.name);
        EXPECT_LT(previous, name) << "alphabetical order";
        previous = name;
        const StateRec &s = states.state(r.stateCode);
        EXPECT_EQ(name.toUpper(), trimmedText(s.name)) << name.constData();
        EXPECT_EQ(r.abbrev, s.abbrev) << name.constData();
        EXPECT_EQ(r.mapCode, s.value) << name.constData() << ": the state map code is the FIPS code of state.dat";
        EXPECT_FALSE(trimmedText(r.label).isEmpty()) << name.constData();
        accession.insert(r.accession);
        codes.insert(r.stateCode);
    }
    EXPECT_EQ(accession.size(), 50u);
    EXPECT_EQ(*accession.begin(), 1);
    EXPECT_EQ(*accession.rbegin(), 50);
    EXPECT_EQ(codes.size(), 50u);
    auto named = [&](const char *n) {
        return *std::find_if(list.begin(), list.end(), [&](const StateListRec &r) { return trimmedText(r.name) == n; });
    };
    EXPECT_EQ(named("Delaware").accession, 1);
    EXPECT_EQ(named("Virginia").accession, 10);
    EXPECT_EQ(named("Hawaii").accession, 50);
    EXPECT_EQ(trimmedText(named("New Mexico").label), QByteArray("N. Mex."));
}

TEST(SampleFiles, SearchByShapeFindsTheStatesAndDistrictsOfFiveCities) {
    samplefixture::sample();
    const auto states = gis::Layer::open(gMapsDir + "states.shp");
    const auto districts = gis::Layer::open(gMapsDir + "cd104.shp");
    ASSERT_TRUE(states->valid()) << qPrintable(states->error());
    ASSERT_TRUE(districts->valid()) << qPrintable(districts->error());
    EXPECT_EQ(states->count(), 51);
    EXPECT_EQ(states->shapeType(), gis::kPolygonShapes);
    struct City {
        const char *name;
        double lon, lat;
        const char *fips;
    };
    for (const City &c : {City{"Denver", -104.99, 39.74, "08"}, City{"Chicago", -87.63, 41.88, "17"},
                          City{"Austin", -97.74, 30.27, "48"}, City{"Sacramento", -121.49, 38.58, "06"},
                          City{"Boston", -71.06, 42.36, "25"}}) {
        const samplegen::MapPoint p = samplegen::projectLonLat(c.lon, c.lat);
        gis::Recordset r = states->searchShape({p.x, p.y}, gis::kAreaContainsPoint, "");
        ASSERT_EQ(r.count(), 1) << c.name;
        EXPECT_EQ(r.fieldText("STATE_FIPS"), QString::fromLatin1(c.fips)) << c.name;
        gis::Recordset d = districts->searchShape({p.x, p.y}, gis::kAreaContainsPoint, "");
        ASSERT_EQ(d.count(), 1) << c.name;
        EXPECT_TRUE(d.fieldText("DISTRICT").startsWith(QString::fromLatin1(c.fips))) << c.name;
        EXPECT_EQ(d.fieldText("DISTRICT").size(), 4) << c.name;
    }
}
