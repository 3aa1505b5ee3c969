// Pictures of the sample's self-drawn Houses as the map draws them at 1024 x 768 (the library's
// raster, no window): the 1st, 80th and 102nd Houses outlined and filled by the votes of their
// first roll call, and the 102nd House's city insets filled with the same colours. Saved into
// build/screenshots/ for people to look at.
#include "samplefixture.h"

#include "prefs.h"
#include "samplegen.h"
#include "usmap/cityinsets.h"
#include "usmap/mapredraw.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace usmap;

namespace {

MapVotes votesOf(int congress, int rollCall) {
    MapVoteRequest rq;
    rq.position = 1;
    rq.congress = congress;
    rq.rollCall = rollCall;
    rq.house = dataset::readHouseRec(congress);
    rq.useNewData = gUseNewData;
    NullProgress none;
    return computeMapVotes(readMapVoteData(rq), idmap::ColourScheme::fromPrefs(gPrefs), none);
}

int pixelsOf(const QImage &image, PackedColour c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += packedOf(image.pixel(x, y)) == c;
    return n;
}

void save(const QImage &image, const QString &name) {
    const QString dir = samplefixture::screenshotDir();
    ASSERT_TRUE(QDir().mkpath(dir)) << qPrintable(dir);
    const QString file = dir + QLatin1Char('/') + name;
    ASSERT_TRUE(image.save(file)) << qPrintable(file);
    std::printf("saved %s\n", qPrintable(file));
}

} // namespace

TEST(SampleScreenshots, SelfDrawnHousesDrawnAndFilled) {
    samplefixture::sample();
    gPrefs = PrefsRecord::decode(samplegen::defaultPrefsRecord());
    const idmap::ColourScheme colours = idmap::ColourScheme::fromPrefs(gPrefs);
    const RegionTable regions = readRegions();
    for (int c : samplefixture::selfDrawnHouses()) {
        const MapVotes votes = votesOf(c, 1);
        const CongressMap files = readCongressMap(c, votes.house);
        EXPECT_TRUE(files.warnings.isEmpty()) << qPrintable(files.warnings.join(" | "));
        MapRaster raster(SetupMapScale(c, 1024, 768));
        NullProgress none;
        const FillResult fill = RedrawMap(raster, regions, files, votes, {}, none);
        // Districts in both vote colours, and the yellow city boxes.
        EXPECT_GT(pixelsOf(raster.image(), packedFromPalette(colours.yea)), 1000) << c;
        EXPECT_GT(pixelsOf(raster.image(), packedFromPalette(colours.nay)), 1000) << c;
        EXPECT_GT(pixelsOf(raster.image(), packedFromPalette(14)), 20) << c;
        save(raster.image(), QStringLiteral("usmap_sample_house_%1.png").arg(c));

        if (c != 102)
            continue;
        MapRaster insets;
        prepareInsetRaster(insets, 1024, 768);
        const InsetDrawing d = drawInsets(insets, c, readInsetOutline(c, votes.house), fill.fillPoints, none);
        EXPECT_TRUE(d.error.isEmpty()) << qPrintable(d.error);
        EXPECT_EQ(d.insets, insetsDrawnIn(c));
        EXPECT_EQ(d.filled, static_cast<int>(fill.fillPoints.size()));
        EXPECT_GT(pixelsOf(insets.image(), packedFromPalette(colours.yea)) +
                      pixelsOf(insets.image(), packedFromPalette(colours.nay)),
                  2000);
        save(insets.image(), QStringLiteral("usmap_sample_insets_%1.png").arg(c));
    }
}
