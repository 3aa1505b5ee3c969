// The city insets: their table by Congress, the coordinate system in single precision, the
// outline of a ".cit" file moved into each inset, the fills from the fill points, and the ends
// of the drawing at a bad record or a missing file.
#include "handmap.h"
#include "usmap/cityinsets.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace usmap;
using handmap::pt;

namespace {

const PackedColour kGrey = kInsetBackground;
const PackedColour kDarkRed = kInsetDrawing;
// The low byte is red and the high byte blue, so 0x000080 is a dark red.
const PackedColour kRed = 0x000080;   // palette 4
const PackedColour kGreen = 0x008000; // palette 2
const PackedColour kBlack = 0x000000; // palette 0

// A surface of 621 x 480 pixels: f inset units a pixel either way.
struct Insets {
    // The size matters to the expected values below: at 621 x 480 the window spans about -559.75
    // to 866.93 across and -551.38 to 551.38 upwards.
    Insets() { prepareInsetRaster(raster, 621, 480); }
    // Hands the points straight to drawInsets without a file. The path is still set because the
    // error texts quote it, and the count is that of the points, so the outline is complete.
    InsetDrawing draw(int congress, const std::vector<MapPoint> &outline, const std::vector<FillPoint> &fills = {}) {
        InsetOutline o;
        o.points = outline;
        o.count = static_cast<int>(outline.size());
        o.path = QStringLiteral("house/%1.cit").arg(congress);
        return drawInsets(raster, congress, o, fills, progress);
    }
    // Takes inset units after the offset, not pixels. The result is a long so that -1, expected
    // for a point off the surface, stays apart from the colours; hence the casts in the
    // comparisons.
    long at(double x, double y) const { return raster.pixelAt(x, y); }
    // Goes over the whole surface, so a fill that leaked to an unexpected place shows up even
    // where no single point is probed.
    int count(PackedColour c) const {
        int n = 0;
        for (int y = 0; y < raster.image().height(); ++y)
            for (int x = 0; x < raster.image().width(); ++x)
                n += packedOf(raster.image().pixel(x, y)) == c;
        return n;
    }
    MapRaster raster;
    testsupport::RecordingProgress progress;
};

// New York City (inset 2, offset (-496, -650)): a square x -800..-600, y -400..-250 before the
// offset, halved by a line at x -700; after the offset x -304..-104, y 250..400, halves at -204.
std::vector<MapPoint> cityOfTwoDistricts() {
    // The arguments of pt are inset, sequence number, x and y. The fifth point repeats the first
    // to close the square; the sequence then falls from 5 to 1, which lifts the pen before the
    // divider.
    return {pt(2, 1, -800, -400), pt(2, 2, -600, -400), pt(2, 3, -600, -250), pt(2, 4, -800, -250), pt(2, 5, -800, -400),
            pt(2, 1, -700, -400), pt(2, 2, -700, -250)};
}

// The parameters are in the order the tests vary them, while the record starts with state and
// district; keep the two orders apart when adding an argument.
FillPoint fillPoint(int inset, int x, int y, int colour, int state = 13, int district = 1) {
    return {static_cast<int16_t>(state), static_cast<int16_t>(district), static_cast<int16_t>(inset),
            static_cast<int16_t>(x),     static_cast<int16_t>(y),        static_cast<int16_t>(colour)};
}

} // namespace

TEST(CityInsets, CoordinateSystemInSinglePrecision) {
    const MapView v = SetupCityScale(621, 480);
    // f = 2^1.2 from the single 1.2, stored single; each edge computed in single precision.
    EXPECT_EQ(v.factor, 2.2973969f);
    // Compared exactly, against single literals: computing an edge in double precision could
    // change its last digits. The values agree with the scale: 621 pixels of 2.2974 units make the
    // width of 1426.68, and 240 pixels make the top edge of 551.375.
    EXPECT_EQ(v.left, -559.754456f);
    EXPECT_EQ(v.right, 866.929016f);
    EXPECT_EQ(v.top, 551.375244f);
    EXPECT_EQ(v.bottom, -551.375244f);
    EXPECT_NEAR(v.left, -559.75, 0.01);
    EXPECT_NEAR(v.right, 866.93, 0.01);
    // One scale serves both directions, so a square in the outline stays square on the surface.
    EXPECT_FLOAT_EQ(v.unitsPerPixelX, v.factor);
    EXPECT_FLOAT_EQ(v.unitsPerPixelY, v.factor);
    // The main map's globals are the main map's: the insets leave them alone.
    gMapPixelWidth = 700;
    (void)SetupCityScale(300, 200);
    // A scale for 300 x 200 has just been set up, so a function that wrote its width to the global
    // would leave 300 here.
    EXPECT_EQ(gMapPixelWidth, 700);
}

// Inset y grows upwards and pixel y downwards: the top edge is pixel 0, and y 0 is pixel 240 of
// 480.
TEST(CityInsets, ConvertCityPointIsSigned) {
    const MapView v = SetupCityScale(621, 480);
    struct Case {
        const char *what;
        float x, y;
        double px, py;
        bool onSurface;
    };
    // The offsets are whole multiples of the factor, so the expected pixels are whole numbers: two
    // factors left of the edge is pixel -2. For the centre, (10 + 559.754) / 2.2974 gives 248.
    const std::vector<Case> cases = {
        {"top-left corner", v.left, v.top, 0, 0, true},
        {"centre", 10, 0, 248, 240, true},
        {"left of the window: negative, not mirrored", v.left - 2 * v.factor, 0, -2, 240, false},
        {"above the window", 10, v.top + 3 * v.factor, 248, -3, false},
        {"right of the window", v.right + v.factor, 0, 622, 240, false},
        {"below the window", 10, v.bottom - v.factor, 248, 481, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = ConvertCityPoint(v, c.x, c.y);
        ASSERT_TRUE(p.has_value());
        // The window's edges are rounded to single precision, so the pixels are compared with a
        // small tolerance.
        EXPECT_NEAR(p->x(), c.px, 1e-3);
        EXPECT_NEAR(p->y(), c.py, 1e-3);
        // ConvertCityPoint gives a position for points outside the window too; surfacePixel is the
        // one that returns nothing for them.
        EXPECT_EQ(surfacePixel(v, c.x, c.y).has_value(), c.onSurface);
    }
    // A surface without size gives no scale to convert with, so the result is empty rather than a
    // division by zero.
    EXPECT_FALSE(ConvertCityPoint(SetupCityScale(0, 0), 0, 0).has_value());
    // The way back, from a pixel to inset units with four decimals: pixel (0, 0) is the left and
    // top edge.
    EXPECT_EQ(pressText(v, QPointF(0, 0)), QStringLiteral("-559.7545 551.3752"));
}

// The cases stand on both sides of each change in the list, so a range that starts or ends one
// Congress off fails: 22 and 23 frame the arrival of Baltimore, 39 to 41 the single Congress with
// inset 5.
TEST(CityInsets, InsetsDrawnByCongress) {
    struct Case {
        int congress;
        std::vector<int> insets;
    };
    // 1st: New York City alone; 3rd adds Philadelphia, 4th Boston, 6th Manhattan, 23rd
    // Baltimore; 40th inset 5 for that Congress only; 54th Chicago; 58th Pittsburgh and
    // St. Louis; 64th Detroit and Cleveland; 73rd Los Angeles without St. Louis, back in the 74th;
    // 78th San Francisco; 92nd inset 5 again; 93rd inset 13.
    const std::vector<Case> cases = {
        {1, {2}},
        {2, {2}},
        {3, {2, 3}},
        {4, {1, 2, 3}},
        {5, {1, 2, 3}},
        {6, {1, 2, 3, 14}},
        {22, {1, 2, 3, 14}},
        {23, {1, 2, 3, 4, 14}},
        {39, {1, 2, 3, 4, 14}},
        {40, {1, 2, 3, 4, 5, 14}},
        {41, {1, 2, 3, 4, 14}},
        {53, {1, 2, 3, 4, 14}},
        {54, {1, 2, 3, 4, 6, 14}},
        {57, {1, 2, 3, 4, 6, 14}},
        {58, {1, 2, 3, 4, 6, 7, 8, 14}},
        {63, {1, 2, 3, 4, 6, 7, 8, 14}},
        {64, {1, 2, 3, 4, 6, 7, 8, 9, 10, 14}},
        {72, {1, 2, 3, 4, 6, 7, 8, 9, 10, 14}},
        {73, {1, 2, 3, 4, 6, 7, 9, 10, 11, 14}},
        {74, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 14}},
        {77, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 14}},
        {78, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14}},
        {91, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14}},
        {92, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}},
        {93, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {102, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.congress);
        // The order counts as well: the list ascends by inset number, so Manhattan (14) comes last
        // although it is there from the 6th Congress.
        EXPECT_EQ(insetsDrawnIn(c.congress), c.insets);
    }
}

TEST(CityInsets, TableOfOffsetsFramesAndCaptions) {
    // The corners are those before the offset. The offset is subtracted from them: Boston's first
    // corner (-847, -178) less (-849, -645) is (2, 467).
    struct Row {
        int g, dx, dy, x1, y1, x2, y2;
        const char *label, *caption;
        double lx, ly;
    };
    const std::vector<Row> expected = {
        {1, -849, -645, -847, -178, -577, -468, "lblBoston", "Boston", 75, 506},
        {2, -496, -650, -882, -183, -502, -473, "lblNYC", "New York City", -312, 506},
        {3, -230, -280, -799, -173, -532, -473, "lblPhiladelphia", "Philadelphia", -520, 145},
        {4, -780, -280, -817, -173, -572, -473, "lblBaltimore", "Baltimore", 24, 145},
        {5, -570, -280, -872, -173, -582, -473, "", "", 0, 0},
        {6, -250, 80, -812, -173, -552, -473, "lblChicago", "Chicago", -525, -215},
        {7, -1136, -640, -857, -173, -527, -473, "lblPittsburgh", "Pittsburgh", 357, 506},
        {8, -1429, -640, -812, -173, -562, -473, "lblLouis", "St. Louis", 670, 506},
        {9, -580, 80, -882, -173, -507, -473, "lblDetroit", "Detroit", -200, -215},
        {10, -1098, -290, -882, -183, -507, -473, "lblCleveland", "Cleveland", 310, 145},
        {11, -950, 80, -882, -173, -507, -473, "lblLA", "Los Angeles", 156, -215},
        {12, -1435, -280, -837, -173, -583, -473, "lblSF", "San Francisco", 640, 145},
        {13, -1325, 31, -882, -223, -507, -468, "", "", 0, 0},
        {14, -244, -640, -797, -173, -637, -473, "lblManhattan", "Manhattan", -542, 506},
    };
    // An assertion, because the loop indexes the table with the positions of the expected rows.
    ASSERT_EQ(insetTable().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Row &e = expected[i];
        const Inset &t = insetTable()[i];
        SCOPED_TRACE(e.g);
        EXPECT_EQ(t.number, e.g);
        EXPECT_EQ(QPoint(t.dx, t.dy), QPoint(e.dx, e.dy));
        // The lookup by number must agree with the table row, which stands at index number - 1.
        EXPECT_EQ(insetOffset(e.g), QPoint(e.dx, e.dy));
        EXPECT_EQ(t.corner1, QPoint(e.x1, e.y1));
        EXPECT_EQ(t.corner2, QPoint(e.x2, e.y2));
        EXPECT_STREQ(t.label, e.label);
        EXPECT_STREQ(t.caption, e.caption);
        // Insets 5 and 13 have no label, so their label position is not compared.
        if (*e.label)
            EXPECT_EQ(t.labelAt, QPointF(e.lx, e.ly));
    }
    // Inset 0 is a valid number that moves nothing; numbers outside 0 to 14 have no offset at all,
    // which the drawing reports as an error.
    EXPECT_EQ(insetOffset(0), QPoint(0, 0));
    EXPECT_FALSE(insetOffset(15).has_value());
    EXPECT_FALSE(insetOffset(-1).has_value());
    EXPECT_FALSE(insetOffset(99).has_value());
}

TEST(CityInsets, FramesAndCaptionsOfTheCongressAfterTheOffset) {
    Insets w;
    const InsetDrawing d = w.draw(102, {});
    EXPECT_TRUE(d.error.isEmpty());
    EXPECT_EQ(d.insets, insetsDrawnIn(102));
    QStringList captions;
    for (const InsetCaption &c : d.captions)
        captions << c.text;
    // Twelve captions for fourteen insets: 5 and 13 are framed but carry no text.
    EXPECT_EQ(captions, QStringList({"Boston", "New York City", "Philadelphia", "Baltimore", "Chicago", "Pittsburgh",
                                     "St. Louis", "Detroit", "Cleveland", "Los Angeles", "San Francisco", "Manhattan"}));
    // The frames form three rows: Manhattan's corners (-553, 467) and (-393, 167); inset 13's
    // (443, -254) and (818, -499); Boston's (2, 467) and (272, 177).
    for (const QPoint &p : {QPoint(-553, 467), QPoint(-393, 167), QPoint(-473, 467), QPoint(-553, 300), QPoint(443, -254),
                            QPoint(818, -499), QPoint(630, -254), QPoint(2, 467), QPoint(272, 177)}) {
        // Besides the corners, the list has points in the middle of a side, such as (-473, 467) on
        // Manhattan's top edge, so a frame of corners alone would not pass.
        SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toStdString());
        EXPECT_EQ(w.at(p.x(), p.y()), static_cast<long>(kDarkRed));
    }
    EXPECT_EQ(w.at(-473, 300), static_cast<long>(kGrey)); // inside Manhattan's frame
    EXPECT_EQ(w.at(-500, 520), static_cast<long>(kGrey)); // above the top row

    Insets first;
    const InsetDrawing one = first.draw(1, {});
    // Must hold before the first caption is read in the next line.
    ASSERT_EQ(one.captions.size(), 1u);
    EXPECT_EQ(one.captions[0].label, QStringLiteral("lblNYC"));
    EXPECT_EQ(first.at(2, 467), static_cast<long>(kGrey)); // no Boston in the 1st Congress
}

// A point is joined to the one before it only when its sequence number is higher. In the sample
// city the fall from 5 to 1 breaks the line, so seven points give five segments.
TEST(CityInsets, OutlineMovedIntoItsInsetByThePenRule) {
    Insets w;
    const InsetDrawing d = w.draw(1, cityOfTwoDistricts());
    EXPECT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.lines, 5); // four sides and the divider; the divider's first point starts anew
    for (const QPoint &p : {QPoint(-254, 250), QPoint(-104, 325), QPoint(-254, 400), QPoint(-304, 325), QPoint(-204, 325)})
        EXPECT_EQ(w.at(p.x(), p.y()), static_cast<long>(kDarkRed));
    // Nothing is drawn where the points lay before the offset.
    EXPECT_EQ(w.at(-700, -325), -1L);
    // The square lay wholly left of the window's edge at -559.75 before its move, so a visible
    // point at the same height is probed as well.
    EXPECT_EQ(w.at(-400, -325), static_cast<long>(kGrey));

    // Equal sequences are not joined.
    Insets equal;
    const InsetDrawing e = equal.draw(1, {pt(2, 1, -800, -400), pt(2, 1, -600, -400)});
    EXPECT_EQ(e.lines, 0);
    // The middle of the line that would have run from (-304, 250) to (-104, 250) had the two
    // points been joined.
    EXPECT_EQ(equal.at(-204, 250), static_cast<long>(kGrey));
}

TEST(CityInsets, FillsEachDistrictFromItsFillPoint) {
    Insets w;
    // Fill points are given before the offset, like the outline: (-750, -325) moves to (-254,
    // 325), inside the left half, and (-650, -325) to (-154, 325), inside the right.
    const InsetDrawing d = w.draw(1, cityOfTwoDistricts(),
                                  {fillPoint(2, -750, -325, 4), fillPoint(2, -650, -325, 0, 13, 2)});
    EXPECT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.filled, 2);
    EXPECT_EQ(w.at(-254, 325), static_cast<long>(kRed));   // the left half: palette 4
    EXPECT_EQ(w.at(-154, 325), static_cast<long>(kBlack)); // colour 0: palette black
    // The divider keeps its own colour: it is the border at which both fills stop.
    EXPECT_EQ(w.at(-204, 325), static_cast<long>(kDarkRed));
    EXPECT_EQ(w.at(-400, 325), static_cast<long>(kGrey)); // inside the frame, outside the city
    // The outlines come first because the fills need them as borders; filling earlier would spread
    // a district's colour over the whole frame.
    EXPECT_EQ(w.progress.captions, QStringList({"Drawing city districts...", "Filling city districts..."}));
}

TEST(CityInsets, SeedsOnAnOutlineOrOffTheWindowAreNotFilled) {
    Insets w;
    // The reference is a fresh surface with the same outline and no fill points. Comparing the
    // number of grey pixels catches a fill of whatever colour, not just the red looked for below.
    const int greyBefore = [] {
        Insets blank;
        blank.draw(1, cityOfTwoDistricts());
        return blank.count(kGrey);
    }();
    // The last four use inset 0, whose offset is zero, so their coordinates are window
    // coordinates: -600 lies beyond -559.75, 900 beyond 866.93, and 600 and -600 beyond 551.38
    // either way.
    const InsetDrawing d = w.draw(1, cityOfTwoDistricts(),
                                  {
                                      fillPoint(2, -700, -325, 4), // on the divider
                                      fillPoint(2, -800, -325, 4), // on the square's side
                                      fillPoint(0, -600, 0, 4),    // left of the window
                                      fillPoint(0, 900, 0, 4),     // right of it
                                      fillPoint(0, 0, 600, 4),     // above it
                                      fillPoint(0, 0, -600, 4),    // below it
                                  });
    EXPECT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    // Such seeds are skipped without an error, unlike a bad inset number, which ends the drawing.
    EXPECT_EQ(d.filled, 0);
    EXPECT_EQ(w.count(kRed), 0);
    EXPECT_EQ(w.count(kGrey), greyBefore);
}

TEST(CityInsets, ABadInsetNumberEndsTheDrawingAndKeepsWhatWasDrawn) {
    Insets w;
    std::vector<MapPoint> outline = cityOfTwoDistricts();
    outline.insert(outline.begin() + 3, pt(15, 4, -800, -250)); // record 4: inset 15
    // The 58th Congress is chosen because it has Boston's frame, whose corner (2, 467) is probed
    // below. The fill point is a good one, to show that it is not reached after the outline has
    // failed.
    const InsetDrawing d = w.draw(58, outline, {fillPoint(2, -750, -325, 4)});
    EXPECT_EQ(d.error, QStringLiteral("An error (record 4 of the file \"house/58.cit\" names the inset 15, outside 0 to "
                                      "14) has occurred while drawing cities."));
    // The frames are drawn before the outline points are looked at, so an error in a point leaves
    // the whole list of insets in the result.
    EXPECT_EQ(d.insets, insetsDrawnIn(58)); // the frames stay
    EXPECT_EQ(w.at(2, 467), static_cast<long>(kDarkRed));
    EXPECT_EQ(d.lines, 2); // the segments of records 2 and 3
    EXPECT_EQ(w.at(-254, 250), static_cast<long>(kDarkRed));
    EXPECT_EQ(w.at(-204, 325), static_cast<long>(kGrey)); // the divider after it is not drawn
    EXPECT_EQ(w.count(kRed), 0);                          // nor anything filled

    // Covers both directions out of range: a negative number must be reported with its sign, not
    // used as an index.
    for (int group : {-1, 99}) {
        Insets g;
        const InsetDrawing bad = g.draw(1, {pt(group, 1, 0, 0)});
        EXPECT_TRUE(bad.error.contains(QStringLiteral("record 1 of the file \"house/1.cit\" names the inset %1").arg(group)))
            << bad.error.toStdString();
    }
    Insets fill;
    // The message counts fill points from 1 and names the state and district, the last two
    // arguments here. The first fill point is valid, to show that the error does not undo it.
    const InsetDrawing badFill = fill.draw(1, cityOfTwoDistricts(), {fillPoint(2, -750, -325, 4), fillPoint(15, 0, 0, 4, 13, 7)});
    EXPECT_EQ(badFill.error, QStringLiteral("An error (fill point 2 (state 13, district 7) names the inset 15, outside 0 to "
                                            "14) has occurred while drawing cities."));
    EXPECT_EQ(fill.at(-254, 325), static_cast<long>(kRed)); // the point before it was filled
}

TEST(CityInsets, APointLeavingTheSixteenBitRangeEndsTheDrawing) {
    Insets w;
    // Inset 8 has the x offset -1429, so the point moves to 32000 + 1429 = 33429, above the 16-bit
    // maximum of 32767. The message quotes the coordinates as they were before the move.
    const InsetDrawing d = w.draw(1, {pt(2, 1, -800, -400), pt(8, 2, 32000, 0)});
    EXPECT_TRUE(d.error.startsWith(QStringLiteral("An error (record 2 of the file \"house/1.cit\": its point (32000, 0) "
                                                  "moved into inset 8 leaves the 16-bit coordinates)")))
        << d.error.toStdString();
}

TEST(CityInsets, ReadsTheCongressFilesAndSaysWhenTheOutlineIsMissing) {
    handmap::SharedState state;
    testsupport::HandDataSet set;
    set.applyPrefixes();
    HouseRec h75;
    h75.legislators = 1;
    h75.rollCalls = 1;
    // The second number is the count of records in the Congress's outline file, here the seven
    // points of the sample city.
    h75.mapRecords = {2, 7, 0};
    HouseRec h76 = h75;
    h76.mapRecords = {0, 9, 0}; // two records more than the file holds
    HouseRec h77 = h75;
    h77.mapRecords = {0, 0, 0};
    // Congress n is element n - 1, and the table ends at 77, which the last case relies on when it
    // asks for the 90th.
    std::vector<HouseRec> houses(77);
    houses[74] = h75;
    houses[75] = h76;
    houses[76] = h77;
    testsupport::writeFile(set.path("main/houses.dat"), testsupport::encodeAll(houses));
    QByteArray cit;
    for (const MapPoint &p : cityOfTwoDistricts())
        cit += encodeMapPoint(p);
    testsupport::writeFile(set.path("house/75.cit"), cit);
    testsupport::writeFile(set.path("house/76.cit"), cit);
    // The global fill points are numbered from 1 and stay set for every drawing below. Only their
    // colours differ from the earlier tests: green on the left, red on the right.
    gFillPoints[1] = fillPoint(2, -750, -325, 2);
    gFillPoints[2] = fillPoint(2, -650, -325, 4);
    gFillPointCount = 2;

    Insets w;
    const InsetDrawing d = DrawCityInsets(w.raster, 75, w.progress);
    EXPECT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_TRUE(d.warnings.isEmpty());
    EXPECT_EQ(w.at(-254, 325), static_cast<long>(kGreen));
    EXPECT_EQ(w.at(-154, 325), static_cast<long>(kRed));

    Insets shortFile;
    const InsetDrawing s = DrawCityInsets(shortFile.raster, 76, shortFile.progress);
    // A file shorter than its count is a warning, not an error: the seven points it has are drawn
    // and the fills still run.
    EXPECT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    ASSERT_EQ(s.warnings.size(), 1);
    EXPECT_TRUE(s.warnings[0].contains("76.cit")) << s.warnings[0].toStdString();
    EXPECT_EQ(s.lines, 5); // the records it holds
    EXPECT_EQ(shortFile.at(-254, 325), static_cast<long>(kGreen));

    // Must come after the first drawing, which needs the file. The error from here on concerns the
    // same Congress with the same seven expected records.
    QFile::remove(set.path("house/75.cit"));
    Insets missing;
    const InsetDrawing m = DrawCityInsets(missing.raster, 75, missing.progress);
    EXPECT_EQ(m.error, QStringLiteral("An error (the file \"%1\" is missing) has occurred while drawing cities.")
                           .arg(gHouseDir + "75.cit"));
    EXPECT_EQ(missing.at(2, 467), static_cast<long>(kDarkRed)); // the frames drawn stay
    // Without the outline there are no district borders, so the valid fill points are not used.
    EXPECT_EQ(missing.count(kGreen), 0);

    // No outline records in "houses.dat": no file needed; the fills still run.
    Insets none;
    const InsetDrawing n = DrawCityInsets(none.raster, 77, none.progress);
    EXPECT_TRUE(n.error.isEmpty()) << n.error.toStdString();
    EXPECT_EQ(n.lines, 0);

    // A Congress "houses.dat" does not hold: nothing drawn, the reason given.
    Insets beyond;
    const InsetDrawing b = DrawCityInsets(beyond.raster, 90, beyond.progress);
    EXPECT_TRUE(b.error.startsWith("An error (")) << b.error.toStdString();
    EXPECT_TRUE(b.error.contains("houses.dat")) << b.error.toStdString();
    // Unlike the case of the missing outline, not even the frames are drawn.
    EXPECT_TRUE(b.insets.empty());
    EXPECT_EQ(beyond.count(kDarkRed), 0);
}

// The outline has 300 records in rising sequence and the fills 20 points, so each phase reports
// twice. The figures start again with the second phase: 150 of 300 is 50 percent, and so is 10 of
// 20.
TEST(CityInsets, ProgressEveryHundredAndFiftyRecordsAndTenFillPoints) {
    Insets w;
    std::vector<MapPoint> outline;
    for (int i = 1; i <= 300; ++i)
        outline.push_back(pt(2, static_cast<int16_t>(i), -800 + (i % 2), -400));
    // One seed repeated is enough here, because only the reports are compared and not the colours.
    std::vector<FillPoint> fills(20, fillPoint(2, -750, -325, 4));
    w.draw(1, outline, fills);
    EXPECT_EQ(w.progress.figures, QStringList({"150", "300", "10", "20"}));
    EXPECT_EQ(w.progress.percents, (std::vector<double>{50.0, 100.0, 50.0, 100.0}));
}
