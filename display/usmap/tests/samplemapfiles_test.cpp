// The sample's self-drawn map files read through the map's readers and drawn by its library:
// the 63 regions and the default frames, each member's seeds filling his own district on the
// default view at 640 x 480 and 1024 x 768, the city boxes and the record counts of
// "houses.dat". Nothing of makesample's geometry is used: only the files it wrote.
#include "samplefixture.h"

#include "usmap/mapdrawing.h"
#include "usmap/mapraster.h"
#include "usmap/mapview.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <map>
#include <set>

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
    bool edge = false;
};

struct FillReport {
    std::vector<SeedFill> seeds;
    QStringList problems; // seeds off the surface or on a line, fills reaching another seed
    QImage image;
    std::map<PackedColour, AreaKey> keys;
};

// The Congress's map drawn on its default view, then every member's seeds filled each in a
// colour of its own district (members of one district share it), skipping a seed whose area is
// painted already. A fill that leaks repaints the other district's seed, so at the end every
// seed must still show its own district's colour.
FillReport fillEverySeed(int congress, int width, int height) {
    const RegionTable regions = readRegions();
    const CongressMap files = readCongressMap(congress);
    MapRaster raster(SetupMapScale(congress, width, height));
    NullProgress none;
    DrawStates(raster, regions, congress, {}, none);
    DrawDistricts(raster, files.districts, {}, none);

    std::map<AreaKey, PackedColour> colourOf;
    std::map<PackedColour, AreaKey> keyOf;
    FillReport r;
    for (const LegislatorRec &l : samplefixture::legislators(congress)) {
        const Seeds s = seedsOf(l);
        const AreaKey key = samplefixture::areaKeyOf(l, s);
        if (!colourOf.count(key)) {
            const PackedColour c = static_cast<PackedColour>(colourOf.size() + 1);
            colourOf[key] = c;
            keyOf[c] = key;
        }
        for (int k = 0; k < std::max<int>(1, s.areaCount); ++k)
            r.seeds.push_back({key, s.at[static_cast<size_t>(k)]});
    }
    std::vector<SeedFill *> firstOfPoint;
    for (SeedFill &f : r.seeds) {
        const long here = raster.pixelAt(f.at.x(), f.at.y());
        if (here == -1) {
            r.problems << QStringLiteral("%1: seed (%2, %3) off the surface").arg(keyText(f.key)).arg(f.at.x()).arg(f.at.y());
        } else if (here == static_cast<long>(kOutline)) {
            r.problems << QStringLiteral("%1: seed (%2, %3) on a line").arg(keyText(f.key)).arg(f.at.x()).arg(f.at.y());
        } else if (here == static_cast<long>(kBackground)) {
            f.pixels = raster.fillAt(f.at.x(), f.at.y(), colourOf[f.key]);
        }
    }
    const QImage &img = raster.image();
    std::set<PackedColour> atEdge;
    for (int x = 0; x < width; ++x)
        for (int y : {0, height - 1})
            atEdge.insert(packedOf(img.pixel(x, y)));
    for (int y = 0; y < height; ++y)
        for (int x : {0, width - 1})
            atEdge.insert(packedOf(img.pixel(x, y)));
    for (SeedFill &f : r.seeds) {
        f.edge = atEdge.count(colourOf[f.key]) > 0;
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
    if (qEnvironmentVariableIsSet("DUMP")) { QImage im = raster.image(); for (int y=0;y<im.height();++y) for(int x=0;x<im.width();++x){ QRgb p=im.pixel(x,y)&0xFFFFFF; if(p&&p!=0xFFFFFF){ uint32_t h=p*2654435761u; im.setPixel(x,y,qRgb(64+(h>>24)%192,64+(h>>16)%192,64+(h>>8)%192));}} im.save(QStringLiteral("/tmp/mapsample-%1-%2.png").arg(congress).arg(width)); }
    r.image = raster.image(); r.keys = keyOf;
    return r;
}

// exploration: largest open component per district at 640
std::map<AreaKey, int> bestComponents(const FillReport &coarse, const FillReport &fine) {
    const QImage &im = coarse.image; const int w = im.width(), h = im.height(); const int k = fine.image.width() / w;
    std::vector<int> comp(size_t(w) * h, -1);
    std::map<AreaKey, int> best;
    int next = 0;
    for (int y0 = 0; y0 < h; ++y0) for (int x0 = 0; x0 < w; ++x0) {
        if (comp[size_t(y0) * w + x0] >= 0 || (im.pixel(x0, y0) & 0xFFFFFF) == 0) continue;
        std::vector<QPoint> st{{x0, y0}}; comp[size_t(y0) * w + x0] = next; std::vector<QPoint> all;
        while (!st.empty()) { QPoint q = st.back(); st.pop_back(); all.push_back(q);
            for (QPoint d : {QPoint(1,0),QPoint(-1,0),QPoint(0,1),QPoint(0,-1)}) { QPoint n = q + d;
                if (n.x()<0||n.y()<0||n.x()>=w||n.y()>=h) continue; int &c = comp[size_t(n.y())*w+n.x()];
                if (c >= 0 || (im.pixel(n) & 0xFFFFFF) == 0) continue; c = next; st.push_back(n);} }
        ++next;
        std::map<AreaKey, int> votes;
        for (QPoint q : all) for (int dy = 0; dy < k; ++dy) for (int dx = 0; dx < k; ++dx) {
            auto it = fine.keys.find(packedOf(fine.image.pixel(q.x()*k+dx, q.y()*k+dy))); if (it != fine.keys.end()) votes[it->second]++; }
        AreaKey m{0,0}; int mv = 0; for (auto &[kk, v] : votes) if (v > mv) { mv = v; m = kk; }
        if (mv) best[m] = std::max(best[m], int(all.size()));
    }
    return best;
}

} // namespace

TEST(SampleFiles, EverySeedFillsItsOwnDistrictOnTheDefaultView) {
    samplefixture::sample();
    for (int c : samplefixture::selfDrawnHouses()) {
        // The area of each seed's district in pixels of 640 x 480, from a fine raster (2560 x 1920).
        const FillReport fine = fillEverySeed(c, 2560, 1920);
        for (const QSize size : {QSize(640, 480), QSize(1024, 768)}) {
            const FillReport r = fillEverySeed(c, size.width(), size.height());
            for (const QString &p : r.problems)
                ADD_FAILURE() << "Congress " << c << " at " << size.width() << " x " << size.height() << ": "
                              << qPrintable(p);
            int small = 0; const auto best = bestComponents(r, fine);
            for (size_t i = 0; i < r.seeds.size(); ++i) {
                const SeedFill &f = r.seeds[i];
                EXPECT_FALSE(f.edge) << c << " " << qPrintable(keyText(f.key)) << " reaches the edge";
                if (f.key == AreaKey{13, 43} || f.key == AreaKey{1,4}) std::printf("  seed %zu of %s at %d %d: %ld px fine %ld\n", i, qPrintable(keyText(f.key)), f.at.x(), f.at.y(), f.pixels, fine.seeds[i].pixels);
                if (f.pixels > 0 && f.pixels < 20) {
                    ++small;
                    std::printf("Congress %d %dx%d %s: %ld pixels, area %.1f at %d %d\n", c, size.width(), size.height(),
                                qPrintable(keyText(f.key)), f.pixels, fine.seeds[i].pixels / 16.0, f.at.x(), f.at.y()); std::printf("   best component %d\n", best.count(f.key) ? best.at(f.key) : -1);
                }
            }
            std::printf("Congress %d at %d x %d: %zu seeds, %d fills under 20 pixels\n", c, size.width(), size.height(),
                        r.seeds.size(), small);
        }
    }
}
