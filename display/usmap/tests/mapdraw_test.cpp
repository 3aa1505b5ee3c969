// The view, the outlines and the vote fills of the self-drawn map on the hand-made map of two
// states and five districts (handmap.h). Pixels are read back through the raster at map points.
#include "handmap.h"
#include "usmap/mapdrawing.h"
#include "usmap/mapfill.h"
#include "usmap/mapredraw.h"

#include <gtest/gtest.h>

using namespace usmap;
using namespace handmap;

namespace {

// Packed colours keep red in the lowest byte, so 0x000080 is a dark red and 0x800000 a dark blue.
const PackedColour kRed = 0x000080;    // palette 4: Yea
const PackedColour kBlue = 0x800000;   // palette 1: Nay
const PackedColour kGrey = 0x808080;   // palette 8: not voting
const PackedColour kGreen = 0x008000;  // palette 2: Yea-Nay
const PackedColour kYellow = 0x00FFFF; // palette 14: city boxes
const PackedColour kWhite = kBackground;
const PackedColour kBlack = kOutline;

// The outlines of the hand-made map drawn for Congress `congress` over 621 x 480 pixels.
struct Drawn {
    // The Congress only chooses the regions; the view is a separate argument, so drawings for two
    // Congresses can be compared at the same map points. The states have to come first, because
    // DrawStates() clears the raster and would wipe out the district lines.
    explicit Drawn(int congress = 1, const StateSelection &selection = {}, MapView view = SetupMapScale(1, 621, 480))
        : raster(view) {
        NullProgress none;
        DrawStates(raster, regions(), congress, selection, none);
        DrawDistricts(raster, fiveDistricts(), selection, none);
    }
    // Paints onto the outlines already drawn, which bound the fills. Areas painted by an earlier
    // call are not cleared, so tests that compare fills use a new Drawn for each.
    FillResult fill(const MapVotes &votes, const std::vector<MapPoint> &fillPoints = {},
                    const StateSelection &selection = {}) {
        NullProgress none;
        return FillAreas(raster, votes, fillPoints, selection, none);
    }
    // Takes map coordinates, not pixels. A point off the surface reads -1, which is why the result
    // is a long and not a PackedColour.
    long at(QPoint p) const { return raster.pixelAt(p.x(), p.y()); }
    long at(int x, int y) const { return raster.pixelAt(x, y); }
    // Goes over raster pixels, not map points, and turns each QRgb into the packed order before
    // comparing. A null image has no rows and gives 0.
    int count(PackedColour c) const {
        int n = 0;
        for (int y = 0; y < raster.image().height(); ++y)
            for (int x = 0; x < raster.image().width(); ++x)
                n += packedOf(raster.image().pixel(x, y)) == c;
        return n;
    }
    MapRaster raster;
};

} // namespace

TEST(MapView, MapPointToPixelIsSignedAndRoundsHalvesToEven) {
    // Congress 1 over 621 x 480 pixels: 4 map units a pixel, left -32, top 1000.
    const MapView v = SetupMapScale(1, 621, 480);
    EXPECT_FLOAT_EQ(v.unitsPerPixelX, 4.0f);
    EXPECT_FLOAT_EQ(v.unitsPerPixelY, 4.0f);
    struct Case {
        const char *what;
        float x, y;
        QPointF pixel;
        std::optional<QPoint> onSurface;
    };
    // Pixel x is (x + 32) / 4 and pixel y is (1000 - y) / 4, so (960, 40) gives (248, 240).
    // MapPointToPixel() keeps sign and fraction even outside the frame; surfacePixel() rounds
    // first and then drops what is not in 0 to 620 by 0 to 479. That order lets x = -33, pixel
    // -0.25, still count as column 0.
    const std::vector<Case> cases = {
        {"top-left corner", -32, 1000, {0, 0}, QPoint(0, 0)},
        {"bottom-right corner: just off the surface", 2452, -920, {621, 480}, std::nullopt},
        {"last pixel", 2448, -916, {620, 479}, QPoint(620, 479)},
        {"centre of the view", 960, 40, {248, 240}, QPoint(248, 240)},
        {"left of the frame: negative, off the surface", -40, 40, {-2, 240}, std::nullopt},
        {"above the frame", 960, 1008, {248, -2}, std::nullopt},
        {"a quarter pixel left of the frame rounds onto it", -33, 1000, {-0.25, 0}, QPoint(0, 0)},
        {"2.5 rounds to 2", -22, 990, {2.5, 2.5}, QPoint(2, 2)},
        {"3.5 rounds to 4", -18, 986, {3.5, 3.5}, QPoint(4, 4)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = MapPointToPixel(v, c.x, c.y);
        ASSERT_TRUE(p.has_value());
        EXPECT_FLOAT_EQ(static_cast<float>(p->x()), static_cast<float>(c.pixel.x()));
        EXPECT_FLOAT_EQ(static_cast<float>(p->y()), static_cast<float>(c.pixel.y()));
        EXPECT_EQ(surfacePixel(v, c.x, c.y), c.onSurface);
    }
    // The way back: -32 + 248 * 4 = 960 and 1000 - 240 * 4 = 40.
    EXPECT_EQ(pixelToMapPoint(v, QPointF(248, 240)), QPointF(960, 40));
}

// The factor f in the frames is 2 to the power of the exponent. Exponent 2 gives f = 4, and about
// the centre (960, 40) the left edge is 960 - 992 = -32 and the top 40 + 960 = 1000. The
// Congresses are picked on both sides of each change, 28 and 29, 30 and 31.
TEST(MapView, FramesOfThe28th29th30thAnd31stHouses) {
    struct Case {
        int congress;
        float exponent, left, top, right, bottom;
    };
    // Frames from the default centres and exponents: x - 248f to x + 373f, y + 240f to y - 240f.
    const std::vector<Case> cases = {
        {1, 2.0f, -32, 1000, 2452, -920},
        {28, 2.0f, -32, 1000, 2452, -920},
        {29, 2.22f, -955.42f, 1018.14f, 1937.78f, -1218.14f},
        {30, 2.22f, -955.42f, 1018.14f, 1937.78f, -1218.14f},
        {31, 2.7f, -2061.51f, 1559.52f, 1973.76f, -1559.52f},
        {102, 2.7f, -2061.51f, 1559.52f, 1973.76f, -1559.52f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.congress);
        // The frame does not depend on the size of the surface, only the units a pixel do. For
        // Congress 1 they are 2484 / 1024 = 2.43 across and 1920 / 768 = 2.5 down, so the two
        // scales can differ.
        const MapView v = SetupMapScale(c.congress, 1024, 768);
        EXPECT_FLOAT_EQ(v.exponent, c.exponent);
        EXPECT_NEAR(v.left, c.left, 0.01);
        EXPECT_NEAR(v.top, c.top, 0.01);
        EXPECT_NEAR(v.right, c.right, 0.01);
        EXPECT_NEAR(v.bottom, c.bottom, 0.01);
        EXPECT_FLOAT_EQ(v.unitsPerPixelX, (v.right - v.left) / 1024);
        EXPECT_FLOAT_EQ(v.unitsPerPixelY, (v.top - v.bottom) / 768);
    }
    // SetupMapScale() also stores the surface size in these globals, where the latest call wins.
    EXPECT_EQ(gMapPixelWidth, 1024);
    EXPECT_EQ(gMapPixelHeight, 768);
}

TEST(MapView, ASurfaceWithoutPixelsDrawsAndFillsNothing) {
    SharedState state;
    // A width of 0 is enough, whatever the height. Conversions then give nothing, reads give -1
    // and fills 0, but the tally has to go on, since it depends on the votes and not on the
    // picture.
    const MapView v = SetupMapScale(1, 0, 480);
    EXPECT_FALSE(v.hasPixels());
    EXPECT_FALSE(MapPointToPixel(v, 960, 40).has_value());
    Drawn d(1, {}, v);
    EXPECT_TRUE(d.raster.image().isNull());
    EXPECT_EQ(d.raster.pixelAt(960, 40), -1);
    const FillResult f = d.fill(mapVotes(fiveMembers()));
    EXPECT_EQ(f.tallies.yeas[1], 2); // the votes still count
    EXPECT_EQ(d.raster.fillAt(132, 400, kRed), 0);
}

TEST(MapDrawing, RegionsOfTheCongressAndTheirProgress) {
    // Both use the frame of Congress 1, so a difference at the same map point comes from the
    // choice of regions alone.
    Drawn first(1), second(2);
    EXPECT_EQ(first.at(0, 300), kBlack);     // state 1's west edge
    EXPECT_EQ(first.at(1600, 300), kBlack);  // state 2's east edge
    EXPECT_EQ(first.at(400, 500), kWhite);   // inside
    EXPECT_EQ(first.at(2000, 800), kWhite);  // the one-point region draws nothing
    EXPECT_EQ(first.at(2000, 600), kBlack);  // first year 1790: Congress 1 (1789-1790)
    EXPECT_EQ(first.at(2000, 0), kWhite);    // first year 1791: not Congress 1
    EXPECT_EQ(second.at(2000, 0), kBlack);   // but Congress 2
    EXPECT_EQ(first.at(268, 300), kBlack);   // district lines
    EXPECT_EQ(first.at(1200, 300), kBlack);

    testsupport::RecordingProgress progress;
    MapRaster raster(SetupMapScale(1, 621, 480));
    // Starting from black makes the white interior below proof that the old picture was cleared.
    raster.image().fill(Qt::black);
    DrawStates(raster, regions(), 1, {}, progress);
    EXPECT_EQ(raster.pixelAt(400, 500), static_cast<long>(kWhite)); // cleared first
    EXPECT_EQ(progress.captions, QStringList{"Drawing States"});
    // One report for every eighth region. The percentage is the share of 63 regions scaled to 35:
    // about 4.4 after 8 regions and 31.1 after 56.
    EXPECT_EQ(progress.figures, QStringList({"8", "16", "24", "32", "40", "48", "56"}));
    ASSERT_EQ(progress.percents.size(), 7u);
    EXPECT_DOUBLE_EQ(progress.percents[0], 8.0 / 63 * 35);
    EXPECT_DOUBLE_EQ(progress.percents[6], 56.0 / 63 * 35);
}

TEST(MapDrawing, DistrictProgressEvery500Records) {
    std::vector<MapPoint> many;
    // The remainder keeps y between 0 and 599. Where the points lie does not matter here, only
    // that there are 1000 of them.
    for (int i = 0; i < 1000; ++i)
        many.push_back(pt(1, i, 0, i % 600));
    testsupport::RecordingProgress progress;
    MapRaster raster(SetupMapScale(1, 621, 480));
    DrawDistricts(raster, many, {}, progress);
    EXPECT_EQ(progress.captions, QStringList{"Drawing Districts"});
    EXPECT_EQ(progress.figures, QStringList({"500", "1000"}));
    // Districts go on from the 35 percent at which the states end and run to 90: 35 + 55 * 500 /
    // 1000 = 62.5.
    EXPECT_EQ(progress.percents, std::vector<double>({62.5, 90.0}));
}

TEST(MapDrawing, CityBoxesInTheColourGivenInteriorsKept) {
    Drawn d;
    // The fill comes before the boxes, so the yellow lines are drawn over painted districts and
    // the check inside the box can tell whether the district's colour survived.
    d.fill(mapVotes(fiveMembers()));
    testsupport::RecordingProgress progress;
    OutlineCities(d.raster, {cityBox()}, 14, {}, progress);
    EXPECT_EQ(progress.captions, QStringList{"Outlining Cities"});
    EXPECT_EQ(d.at(1200, 100), kYellow);   // south side
    EXPECT_EQ(d.at(1000, 176), kYellow);   // west side
    EXPECT_EQ(d.at(1200, 176), kBlue);     // the district's fill stays inside
}

TEST(MapFill, EachMemberPaintsHisDistrictInHisVoteColour) {
    SharedState state;
    Drawn d;
    const FillResult f = d.fill(mapVotes(fiveMembers()));
    EXPECT_EQ(d.at(kS1D1), kRed);
    EXPECT_EQ(d.at(20, 20), kRed); // the whole district, not only the seed
    EXPECT_EQ(d.at(kS1D2), kBlue);
    EXPECT_EQ(d.at(kS1D3), kRed);
    EXPECT_EQ(d.at(kS2D1), kGrey);
    EXPECT_EQ(d.at(kS2D2), kBlue);
    EXPECT_EQ(d.at(kOutsideAll), kWhite);
    EXPECT_EQ(d.at(268, 300), kBlack); // outlines stay
    // State 1 votes Yea, Nay, Yea. In state 2 one member is not voting: his district turns grey,
    // but he enters neither count, which leaves 0 to 1.
    EXPECT_EQ(f.tallies.yeas[1], 2);
    EXPECT_EQ(f.tallies.nays[1], 1);
    EXPECT_EQ(f.tallies.yeas[2], 0);
    EXPECT_EQ(f.tallies.nays[2], 1);
}

TEST(MapFill, TwoMembersOnOneSeedTheFirstPaints) {
    SharedState state;
    // Both have the same state, district and seed and differ only in the vote, '1' for Yea and '4'
    // for Nay. Record order decides: the later member finds the area painted and leaves it.
    const Member yea{"FIRST, F.", 1, 1, '1', seeds(1, kS1D1)};
    const Member nay{"SECOND, S.", 1, 1, '4', seeds(1, kS1D1)};
    Drawn a, b;
    a.fill(mapVotes({yea, nay}));
    b.fill(mapVotes({nay, yea}));
    EXPECT_EQ(a.at(kS1D1), kRed);
    EXPECT_EQ(b.at(kS1D1), kBlue);
}

TEST(MapFill, AreaCountsPaintOneTwoOrThreeSeeds) {
    SharedState state;
    struct Case {
        int areaCount;
        std::vector<PackedColour> districts; // S1D1, S1D2, S1D3
    };
    // Counts 1 to 3 paint that many seeds, but 4 paints two and -1 none, so the count is not
    // simply a loop limit. Count 0 stands for a shared area and has its own test below.
    for (const Case &c : std::vector<Case>{{1, {kRed, kWhite, kWhite}},
                                           {2, {kRed, kRed, kWhite}},
                                           {3, {kRed, kRed, kRed}},
                                           {4, {kRed, kRed, kWhite}},
                                           {-1, {kWhite, kWhite, kWhite}}}) {
        SCOPED_TRACE(c.areaCount);
        Drawn d;
        d.fill(mapVotes({{"MANY, M.", 1, 1, '1', seeds(c.areaCount, kS1D1, kS1D2, kS1D3)}}));
        EXPECT_EQ(std::vector<PackedColour>({static_cast<PackedColour>(d.at(kS1D1)),
                                             static_cast<PackedColour>(d.at(kS1D2)),
                                             static_cast<PackedColour>(d.at(kS1D3))}),
                  c.districts);
    }
}

TEST(MapFill, SharedAreaRampOfTheYeaShare) {
    SharedState state;
    // Five steps from all Nay at index 0 to all Yea at index 4, with blue giving way to red.
    const RampColours ramp = InitRampColors();
    EXPECT_EQ(ramp, (RampColours{0x800000, packRgb(85, 0, 170), packRgb(128, 0, 128), packRgb(170, 0, 85), 0x000080}));
    struct Case {
        const char *what;
        std::vector<Member> members;
        PackedColour shared;
    };
    // Yeas come first, then Nays, then absentees, all in state 2 with area count 0 and one common
    // seed. delegation(3, 5, 2) makes three '1', five '5' and two '0'.
    auto delegation = [](int yeas, int nays, int absent) {
        std::vector<Member> m;
        for (int i = 0; i < yeas + nays + absent; ++i)
            m.push_back({"SHARED", 2, 0, i < yeas ? '1' : i < yeas + nays ? '5' : '0', seeds(0, kS2D1)});
        return m;
    };
    std::vector<Member> withAbsentee = delegation(1, 0, 0);
    // If his Nay were counted, the share would be 1 of 2 and the colour ramp[2] instead of
    // ramp[4].
    withAbsentee.push_back({"UNSEATED", 2, 0, '4', seeds(0, kS2D1), false}); // no coordinates: not tallied
    // The ratio is the number of Yeas in every eight Yea and Nay votes. Below 3 it gives ramp[1],
    // from 3 ramp[2] and from 5 ramp[3], while the two ends are kept for unanimous votes. Counting
    // the two absentees beside 3 to 5 would make it 3 * 8 / 10 = 2.4 and wrongly give ramp[1].
    const std::vector<Case> cases = {
        {"all Nay: navy", delegation(0, 8, 0), ramp[0]},
        {"1 Yea of 8", delegation(1, 7, 0), ramp[1]},
        {"2 Yeas of 8", delegation(2, 6, 0), ramp[1]},
        {"3 Yeas of 8: ratio exactly 3", delegation(3, 5, 0), ramp[2]},
        {"4 Yeas of 8", delegation(4, 4, 0), ramp[2]},
        {"5 Yeas of 8: ratio exactly 5", delegation(5, 3, 0), ramp[3]},
        {"7 Yeas of 8", delegation(7, 1, 0), ramp[3]},
        {"all Yea: maroon", delegation(8, 0, 0), ramp[4]},
        {"absentees do not count", delegation(3, 5, 2), ramp[2]},
        {"no Yea or Nay: the member's own colour", delegation(0, 0, 3), kGrey},
        {"a member without coordinates is not tallied", withAbsentee, ramp[4]},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Drawn d;
        d.fill(mapVotes(c.members));
        EXPECT_EQ(d.at(kS2D1), c.shared);
        EXPECT_EQ(d.at(kS2D2), kWhite); // the other area of the state is not the shared one
    }
    // A shared seed with x or y 0 is missing: nothing painted.
    for (const QPoint seed : {QPoint(0, 452), QPoint(1200, 0)}) {
        Drawn d;
        d.fill(mapVotes({{"NOWHERE", 2, 0, '1', seeds(0, seed)}}));
        // As many white pixels as on a fresh map with outlines only, so no area was painted
        // anywhere.
        EXPECT_EQ(d.count(kWhite), Drawn().count(kWhite));
    }
}

TEST(MapFill, EqualYeaAndNayColoursStillTallyApart) {
    SharedState state;
    idmap::ColourScheme same = colours();
    // With one colour for both sides, a tally that went by colour would take all eight for Yeas
    // and paint ramp[4]. Going by the vote codes, '2' and '6', it gets 3 to 5.
    same.nay = same.yea;
    std::vector<Member> members;
    for (int i = 0; i < 8; ++i)
        members.push_back({"SHARED", 2, 0, i < 3 ? '2' : '6', seeds(0, kS2D1)});
    Drawn d;
    const FillResult f = d.fill(mapVotes(members, same));
    EXPECT_EQ(f.tallies.yeas[2], 3);
    EXPECT_EQ(f.tallies.nays[2], 5);
    EXPECT_EQ(d.at(kS2D1), InitRampColors()[2]); // 3 of 8, not "all Yea"
}

TEST(MapFill, CrossTabLeavesSharedAreasUnpainted) {
    SharedState state;
    // The data is built by hand instead of through mapVotes(), because the partner votes must be
    // set before computeMapVotes() works out the colours. partnerVotes follows the order of the
    // members: the first votes '1' and then '4', the second '1' both times.
    MapVoteData data = voteData({{"OWN, O.", 1, 1, '1', seeds(1, kS1D1)}, {"SHARED", 2, 0, '1', seeds(0, kS2D1)}});
    data.crossTab = true;
    data.partnerVotes = {'4', '1'};
    NullProgress none;
    const MapVotes v = computeMapVotes(data, colours(), none);
    Drawn d;
    d.fill(v);
    EXPECT_EQ(d.at(kS1D1), kGreen); // Yea, then Nay on the partner
    EXPECT_EQ(d.at(kS2D1), kWhite);
}

TEST(MapFill, StateOnlyLeavesOtherStatesWhiteAndDrawsNoCityBox) {
    SharedState state;
    // With on set, whatever is not listed is left out; state 1 is entered both as a region and as
    // a state code. A default selection has on unset and restricts nothing, as the last redraw
    // shows.
    StateSelection only1;
    only1.on = true;
    only1.regions[1] = true;
    only1.stateCodes = {1};
    const MapVotes v = mapVotes(fiveMembers());
    MapRaster raster(SetupMapScale(1, 621, 480));
    NullProgress none;
    // Runs the whole sequence of outlines, fills and city boxes. It starts from a cleared raster,
    // so the later redraws into the same one show no traces of this picture.
    RedrawMap(raster, regions(), congressMap(), v, only1, none);
    auto at = [&](QPoint p) { return raster.pixelAt(p.x(), p.y()); };
    EXPECT_EQ(at(kS1D1), kRed);
    EXPECT_EQ(at(kS1D2), kBlue);
    EXPECT_EQ(at(QPoint(268, 300)), kBlack);
    EXPECT_EQ(at(kS2D1), kWhite);
    EXPECT_EQ(at(kS2D2), kWhite);
    EXPECT_EQ(at(QPoint(1200, 300)), kWhite); // state 2's district line
    EXPECT_EQ(at(QPoint(1600, 300)), kWhite); // and its outline
    EXPECT_EQ(at(QPoint(1200, 100)), kWhite); // no city box

    // Nothing chosen: nothing drawn at all.
    StateSelection none0;
    none0.on = true;
    RedrawMap(raster, regions(), congressMap(), v, none0, none);
    // Goes over the whole picture instead of a few sample points, so that a stray line anywhere is
    // noticed.
    int dark = 0;
    for (int y = 0; y < raster.image().height(); ++y)
        for (int x = 0; x < raster.image().width(); ++x)
            dark += raster.image().pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(dark, 0);

    // Off again: both states and the box.
    RedrawMap(raster, regions(), congressMap(), v, {}, none);
    EXPECT_EQ(at(kS2D1), kGrey);
    EXPECT_EQ(at(QPoint(1200, 100)), kYellow);
}

TEST(MapFill, FillPointColoursOfTheirMembers) {
    SharedState state;
    idmap::ColourScheme c = colours();
    c.notVoting = 0; // palette 0 is "no colour" in the table
    // The arguments of pt() are state, number, x, y and district. The first two points share
    // district 1-1, and the last lies in state 3, which has no member.
    const std::vector<MapPoint> ctr = {pt(1, 1, 10, 11, 1), pt(1, 2, 12, 13, 1), pt(1, 3, 14, 15, 2),
                                       pt(2, 4, 16, 17, 1), pt(2, 5, 18, 19, 2), pt(3, 6, 20, 21, 1)};
    // Record order: the member without coordinates comes first, but the plotted one is
    // written in the tally pass, before any member without coordinates.
    const std::vector<Member> members = {
        {"GONE, G.", 2, 2, '5', seeds(1, kS2D2), false},
        {"ADAMS, A.", 1, 1, '1', seeds(1, kS1D1)},
        {"BAKER, B.", 1, 2, '4', seeds(1, kS1D2)},
        {"DAVIS, D.", 2, 1, '9', seeds(1, kS2D1)},
        {"EVANS, E.", 2, 2, '2', seeds(1, kS2D2)},
    };
    Drawn d;
    const FillResult f = d.fill(mapVotes(members, c), ctr);
    std::vector<int16_t> column5;
    for (const FillPoint &p : f.fillPoints)
        column5.push_back(p.colour);
    // Points 1 and 2 take the 4 of ADAMS, point 3 the 1 of BAKER. The 0 of point 4 is the
    // not-voting colour of DAVIS, that of point 6 means no member. Point 5 first gets 4 from EVANS
    // in the tally pass, and GONE then overwrites it with 1.
    EXPECT_EQ(column5, (std::vector<int16_t>{4, 4, 1, 0, 1, 0}));
    EXPECT_EQ(f.fillPoints[3], (FillPoint{2, 1, 4, 16, 17, 0}));
    // On the raster the first to paint keeps the area, whereas in a fill point the last to write
    // wins. GONE prevails in both, by two different rules.
    EXPECT_EQ(d.at(kS2D2), kBlue); // the member without coordinates paints first

    // The published array counts from 1, so gFillPoints[2] is f.fillPoints[1].
    publishFillPoints(f.fillPoints);
    EXPECT_EQ(gFillPointCount, 6);
    EXPECT_EQ(gFillPoints[2], (FillPoint{1, 1, 2, 12, 13, 4}));
    EXPECT_EQ(gFillPoints[5].colour, 1);
}

TEST(MapFill, ASeedLeftOfAZoomedViewFillsNothing) {
    SharedState state;
    // A view whose left edge (x 280) lies inside district 2 of state 1: district 1's seed is 148
    // pixels left of the surface. Mirrored into it, it would land in district 2.
    const MapView zoomed = viewAround(528, 300, 0.0f, 621, 480);
    EXPECT_FLOAT_EQ(zoomed.left, 280.0f);
    Drawn d(1, {}, zoomed);
    EXPECT_EQ(d.at(kS1D1), -1);
    d.fill(mapVotes({{"ADAMS, A.", 1, 1, '1', seeds(1, kS1D1)}}));
    // Map x 428 is 280 + 148, the place where the seed would land if its pixel lost the sign.
    EXPECT_EQ(d.at(428, 400), kWhite);
    EXPECT_EQ(d.count(kRed), 0);
}

TEST(MapFill, ProgressEvery60Members) {
    SharedState state;
    // All 120 share one district and seed, so the reports must follow the members handled and not
    // the areas painted.
    std::vector<Member> members(120, Member{"SAME, S.", 1, 1, '1', seeds(1, kS1D1)});
    Drawn d;
    testsupport::RecordingProgress progress;
    FillAreas(d.raster, mapVotes(members), {}, {}, progress);
    EXPECT_EQ(progress.captions, QStringList{"Filling Districts"});
    EXPECT_EQ(progress.figures, QStringList({"60", "120"}));
    // Filling takes the last stretch, from 90 to 100 percent: 90 + 10 * 60 / 120 = 95.
    EXPECT_EQ(progress.percents, std::vector<double>({95.0, 100.0}));
}
