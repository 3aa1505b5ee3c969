/*
 * Drives the map control in usmap::gis over a shapefile of two square districts, one with a hole,
 * and checks what it draws. A fixture opens the layer and adds it to a control of 300 x 100
 * pixels; a test then sets a renderer or a symbol, calls refresh() and reads the back buffer
 * through image(), at() or countPixels(). Extent, rubber band and panning are checked as map
 * coordinates, exports and printing through the files they write. One QGuiApplication, set up
 * before the first test, serves them all.
 */
#include "usmap/mapcontrol.h"

#include "core/dataerror.h"
#include "shapefixture.h"
#include "usmap/mapcontrolrenderers.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace usmap::gis;

namespace {

// Labels need fonts, and fonts an application (without a screen).
class GuiApplication : public ::testing::Environment {
public:
    // A platform already chosen in the environment is kept. The variable has to be set before the
    // application is built, because Qt picks its platform plugin then.
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication refers to argc and argv for as long as it lives, so they are static and
        // not locals that end with SetUp().
        static int argc = 1;
        static char name[] = "usmap_tests_mapcontrol_test";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};
// Registered during static initialisation, so the environment is in place before the tests run.
// GoogleTest owns and deletes it; the pointer is there only to make the call happen.
[[maybe_unused]] ::testing::Environment *const kGui = ::testing::AddGlobalTestEnvironment(new GuiApplication);

constexpr usmap::PackedColour kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kYellow = 0x00FFFF;

// The control at 300 x 100 pixels over the two squares: 10 pixels to the map unit.
class TwoSquaresControl : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a control without its layer.
    void SetUp() override {
        ASSERT_TRUE(control.addLayer(layer)) << layer->error().toStdString();
        control.setSize(QSize(300, 100));
    }
    // The colour of the back buffer's pixel at a map point.
    usmap::PackedColour at(double x, double y) const {
        // At the full extent (21.5, 5) is pixel (215, 50), with y counted down from the top edge
        // at 10. The casts below cut off fractions, and the point has to lie inside the window.
        const QPointF p = control.fromMapPoint({x, y});
        const QRgb c = control.image().pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
        return usmap::packRgb(qRed(c), qGreen(c), qBlue(c));
    }
    // A value map giving each of the two districts a colour (0: left unset).
    std::shared_ptr<ValueMapRenderer> valueMap(usmap::PackedColour plain, usmap::PackedColour holed) const {
        auto r = std::make_shared<ValueMapRenderer>();
        r->setField(QStringLiteral("DISTRICT"));
        int n = 0;
        for (auto [value, colour] : {std::pair{"0101", plain}, std::pair{"0102", holed}}) {
            // A district left unset takes no slot: valueMap(0, kYellow) holds only "0102", at
            // index 0, whereas with two colours "0101" is symbol 0 and "0102" symbol 1. Black
            // cannot be asked for, as it is the 0 that means unset.
            if (!colour)
                continue;
            r->setValueCount(n + 1);
            r->setValue(n, QString::fromLatin1(value));
            r->symbol(n).colour = colour;
            r->symbol(n).outline = false;
            ++n;
        }
        return r;
    }

    fixture::TwoSquares files;
    // Has to stay below files: members are initialised in the order of declaration, and open()
    // needs files.shp.
    std::shared_ptr<Layer> layer = Layer::open(files.shp);
    MapControl control;
};

// Counts exact matches and ignores the alpha byte. QRect's right() and bottom() are the last
// column and row inside, hence the <=; the area must lie within the image.
int countPixels(const QImage &image, const QRect &area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace

// Both layers come from one file and share the name CD104, so the lookup by name has to settle for
// the upper one. A layer that failed to open is refused and leaves the count as it was.
TEST_F(TwoSquaresControl, LayersByPositionAndName) {
    auto second = Layer::open(files.shp);
    ASSERT_TRUE(control.addLayer(second));
    EXPECT_EQ(control.layerCount(), 2);
    EXPECT_EQ(control.layer(0), second); // the newest on top
    EXPECT_EQ(control.layer(1), layer);
    EXPECT_EQ(control.layer(QStringLiteral("CD104")), second);
    EXPECT_EQ(control.layer(2), nullptr);
    EXPECT_EQ(control.layer(QStringLiteral("STATES")), nullptr);
    EXPECT_FALSE(control.addLayer(Layer::open(QStringLiteral("/nonexistent/x.shp"))));
    EXPECT_EQ(control.layerCount(), 2);
}

// at() reads the back buffer, so each change of renderer or symbol needs a refresh() before the
// checks. (21.5, 5) and (25, 8.5) lie in the ring, beside and above the hole.
TEST_F(TwoSquaresControl, ValueMapColoursEachDistrictAndLeavesTheHoleOpen) {
    layer->setRenderer(valueMap(kRed, kBlue));
    control.refresh();
    EXPECT_EQ(at(5, 5), kRed);
    EXPECT_EQ(at(21.5, 5), kBlue);
    EXPECT_EQ(at(25, 8.5), kBlue);
    EXPECT_EQ(at(25, 5), MapControl::kBackground); // the hole
    EXPECT_EQ(at(15, 5), MapControl::kBackground); // between the squares

    // Without a renderer the layer's own symbol paints every feature.
    layer->setRenderer(nullptr);
    layer->symbol().colour = usmap::packRgb(167, 151, 107);
    layer->symbol().outline = false;
    control.refresh();
    EXPECT_EQ(at(5, 5), usmap::packRgb(167, 151, 107));
    EXPECT_EQ(at(21.5, 5), usmap::packRgb(167, 151, 107));
    EXPECT_EQ(at(25, 5), MapControl::kBackground);
}

TEST_F(TwoSquaresControl, FillStylesNoneHatchedAndSolid) {
    auto r = valueMap(kRed, kBlue);
    layer->setRenderer(r);
    // Columns 201 to 298 and rows 71 to 98, just inside the square's edges: 98 x 28 = 2744 pixels.
    const QRect ringBand(201, 71, 98, 28); // pixels of the holed square's ring, below the hole

    r->symbol(1).style = kNoFill;
    control.refresh();
    EXPECT_EQ(countPixels(control.image(), ringBand, qRgb(0, 0, 255)), 0);
    EXPECT_EQ(at(5, 5), kRed);

    r->symbol(1).style = kHatchedFill;
    control.refresh();
    const int blue = countPixels(control.image(), ringBand, qRgb(0, 0, 255));
    const int white = countPixels(control.image(), ringBand, qRgb(255, 255, 255));
    EXPECT_GT(blue, 0);
    EXPECT_GT(white, 0);
    // A blended shade would be counted as neither colour, so the sum also shows that the hatch
    // lines have hard edges.
    EXPECT_EQ(blue + white, ringBand.width() * ringBand.height()); // lines and the background between them

    for (int style : {0, 2, 5, 8}) {
        SCOPED_TRACE(style);
        r->symbol(1).style = style;
        control.refresh();
        EXPECT_EQ(countPixels(control.image(), ringBand, qRgb(0, 0, 255)), ringBand.width() * ringBand.height());
    }
}

TEST_F(TwoSquaresControl, OutlineSwitch) {
    auto r = valueMap(kRed, kBlue);
    layer->setRenderer(r);
    r->symbol(0).outline = true;
    control.refresh();
    // The right edge of the plain square, x = 10 map units = pixel column 100.
    EXPECT_EQ(control.image().pixel(100, 50) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(at(5, 5), kRed);
    r->symbol(0).outline = false;
    control.refresh();
    // Only black is ruled out, because column 100 lies on the boundary itself and may show fill or
    // background.
    EXPECT_NE(control.image().pixel(100, 50) & 0xFFFFFF, 0x000000u);
}

TEST_F(TwoSquaresControl, GroupDrawsItsRenderersInOrder) {
    auto group = std::make_shared<GroupRenderer>();
    group->add(valueMap(kGreen, kGreen));
    group->add(valueMap(0, kYellow)); // only the holed square
    layer->setRenderer(group);
    control.refresh();
    EXPECT_EQ(at(5, 5), kGreen);
    EXPECT_EQ(at(21.5, 5), kYellow);

    // The yellow renderer moves up to index 0 and the new green one gets index 1. Index 2 is then
    // one past the end, which remove() answers with an error.
    group->remove(0);
    group->add(valueMap(kGreen, kGreen)); // now drawn last, over the yellow
    control.refresh();
    EXPECT_EQ(group->count(), 2);
    EXPECT_EQ(at(21.5, 5), kGreen);
    EXPECT_THROW(group->remove(2), DataError);
}

TEST_F(TwoSquaresControl, LabelsStandAtTheirFeaturesInMapUnitHeight) {
    auto group = std::make_shared<GroupRenderer>();
    auto labels = std::make_shared<LabelRenderer>();
    labels->setField(QStringLiteral("DISTRICT"));
    labels->textSymbol().height = 2; // 20 pixels
    // Without fill and outline, a pixel that is not white can only be label ink.
    layer->symbol().style = kNoFill;
    layer->symbol().outline = false;
    group->add(labels);
    layer->setRenderer(group);
    control.refresh();
    const QImage image = control.image();
    const auto inkIn = [&](const QRect &r) { return r.width() * r.height() - countPixels(image, r, qRgb(255, 255, 255)); };
    EXPECT_GT(inkIn(QRect(20, 35, 60, 30)), 20);  // around (5, 5)
    EXPECT_GT(inkIn(QRect(195, 35, 45, 30)), 20); // around (21.5, 5), beside the hole
    EXPECT_EQ(inkIn(QRect(245, 35, 20, 30)), 0);  // the middle of the hole keeps free of it
    EXPECT_EQ(inkIn(QRect(0, 0, 300, 20)), 0);

    // Twice the height in map units: the text grows.
    const auto inkHeight = [](const QImage &im) {
        // An empty range to start with, and only the first 100 columns, which hold the plain
        // square's label and not the other one. With no ink at all the result is -1 - 100 + 1 =
        // -100, so a missing label cannot pass the comparison.
        int top = im.height(), bottom = -1;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < 100; ++x)
                if ((im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    const int small = inkHeight(image);
    labels->textSymbol().height = 4;
    control.refresh();
    EXPECT_NEAR(inkHeight(control.image()), 2 * small, 3);
    labels->textSymbol().height = 0.05; // half a pixel: not drawn
    control.refresh();
    EXPECT_EQ(countPixels(control.image(), QRect(0, 0, 300, 100), qRgb(255, 255, 255)), 300 * 100);
}

TEST_F(TwoSquaresControl, PixelsAndMapUnitsRoundTrip) {
    // Rectangle takes left, top, right, bottom; map y grows upwards, so top is the larger number.
    EXPECT_EQ(control.extent(), (Rectangle{0, 10, 30, 0}));
    const Point origin = control.toMapPoint(0, 0);
    EXPECT_DOUBLE_EQ(origin.x, 0);
    EXPECT_DOUBLE_EQ(origin.y, 10);
    EXPECT_DOUBLE_EQ(control.toMapDistance(10), 1.0);

    // A square window shows the wide extent whole, grown upwards and downwards.
    control.setSize(QSize(300, 300));
    // A square window needs 30 units of height for 30 of width. The 20 units missing are split
    // evenly about the centre y = 5, giving 20 and -10.
    EXPECT_EQ(control.extent(), (Rectangle{0, 20, 30, -10}));
    const Point middle = control.toMapPoint(150, 150);
    EXPECT_DOUBLE_EQ(middle.x, 15);
    EXPECT_DOUBLE_EQ(middle.y, 5);
    for (const QPointF &p : {QPointF(0, 0), QPointF(17.5, 250), QPointF(299, 1), QPointF(123.25, 77.75)}) {
        const Point m = control.toMapPoint(p.x(), p.y());
        const QPointF back = control.fromMapPoint(m);
        EXPECT_NEAR(back.x(), p.x(), 1e-9);
        EXPECT_NEAR(back.y(), p.y(), 1e-9);
    }
}

TEST_F(TwoSquaresControl, RubberBandOfAClickIsEmptyAndLeavesTheExtent) {
    const Rectangle before = control.extent();
    // A click, a level drag and an upright drag, each without width, height or both. setExtent()
    // ignores an empty rectangle, so a stray click cannot shrink the view to nothing.
    for (const auto &[from, to] : {std::pair{QPointF(50, 50), QPointF(50, 50)}, std::pair{QPointF(50, 50), QPointF(80, 50)},
                                   std::pair{QPointF(50, 50), QPointF(50, 20)}}) {
        const Rectangle band = control.bandRectangle(from, to);
        EXPECT_TRUE(band.isEmpty());
        control.setExtent(band);
        EXPECT_EQ(control.extent(), before);
    }
    // A drag from either corner gives the same rectangle, top above bottom.
    const Rectangle band = control.bandRectangle(QPointF(110, 60), QPointF(10, 10));
    // Pixel (110, 60) is map point (11, 4) and pixel (10, 10) is (1, 9); the corners are sorted
    // whichever comes first.
    EXPECT_EQ(band, (Rectangle{1, 9, 11, 4}));
    EXPECT_EQ(control.bandRectangle(QPointF(10, 10), QPointF(110, 60)), band);
    control.setExtent(band);
    // The band is 10 x 5 and the window 3:1, so the height stays and the width grows to 15, from
    // -1.5 to 13.5.
    EXPECT_DOUBLE_EQ(control.extent().height(), 5);
    EXPECT_DOUBLE_EQ(control.extent().width(), 15); // grown to the window's shape around its centre
    EXPECT_DOUBLE_EQ(control.extent().centre().x, 6);
}

TEST_F(TwoSquaresControl, PanKeepsThePointUnderThePointer) {
    // This makes 20 pixels to the unit, so pixel (40, 30) is map point (2, 3.5). The pan moves the
    // left edge to -1.25 and the top to 4.5, which puts (2, 3.5) at pixel (65, 20).
    control.setExtent({0, 5, 15, 0});
    const Point grabbed = control.toMapPoint(40, 30);
    control.panBy(25, -10);
    const Point now = control.toMapPoint(65, 20);
    EXPECT_NEAR(now.x, grabbed.x, 1e-9);
    EXPECT_NEAR(now.y, grabbed.y, 1e-9);
    EXPECT_NEAR(control.extent().width(), 15, 1e-9);
}

TEST_F(TwoSquaresControl, FlashInvertsTheShapeOnly) {
    layer->setRenderer(valueMap(kRed, kBlue));
    control.refresh();
    // Shape 0 is the plain square. The checks below use QRgb, with red in the high byte, so red
    // 0xFF0000 inverts to 0x00FFFF.
    const QImage flashed = control.flashImage(Shape{layer, 0});
    EXPECT_EQ(flashed.pixel(50, 50) & 0xFFFFFF, 0x00FFFFu);              // red inverted
    EXPECT_EQ(flashed.pixel(215, 50), control.image().pixel(215, 50)); // the other square
    EXPECT_EQ(flashed.pixel(150, 50), control.image().pixel(150, 50));
    EXPECT_EQ(at(5, 5), kRed); // the back buffer keeps its colours
}

TEST_F(TwoSquaresControl, BitmapExportIsTheScreenImage) {
    layer->setRenderer(valueMap(kRed, kBlue));
    control.refresh();
    const QString file = files.dir.filePath(QStringLiteral("map.bmp"));
    control.exportMap(MapControl::kExportBitmap, file, 1.0);
    QImage saved(file);
    ASSERT_FALSE(saved.isNull());
    // Images of different formats compare unequal, and a loaded file may come back in another one,
    // so both sides are converted.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), control.image().convertToFormat(QImage::Format_RGB32));

    control.exportMap(MapControl::kExportBitmap, file, 2.0);
    EXPECT_EQ(QImage(file).size(), QSize(600, 200));
}

TEST_F(TwoSquaresControl, ExportFailuresNameTheKindOrTheFileAndKeepTheOldFile) {
    const QString file = files.dir.filePath(QStringLiteral("map.bmp"));
    {
        // The enclosing block closes the file, so its content is on disk before the exports try
        // the same path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    try {
        control.exportMap(2, file, 1.0);
        FAIL() << "no error";
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("kind 2"))) << e.message().toStdString();
    }
    const QString unwritable = files.dir.filePath(QStringLiteral("no/such/folder/map.wmf"));
    try {
        control.exportMap(MapControl::kExportMetafile, unwritable, 1.0);
        FAIL() << "no error";
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains(unwritable)) << e.message().toStdString();
    }
    // Like the unknown kind above, a scale of 0 has to be refused before the file is opened for
    // writing; otherwise the old content read below would be gone.
    EXPECT_THROW(control.exportMap(MapControl::kExportBitmap, file, 0), DataError);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

TEST_F(TwoSquaresControl, PrintedPageShowsTheMapAtTheTopLeft) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    layer->setRenderer(valueMap(kRed, kBlue));
    const QString pdf = files.dir.filePath(QStringLiteral("map.pdf"));
    {
        // The PDF is completed when the writer is destroyed, so the writer must go out of scope
        // before pdftoppm reads the file.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        control.printOn(writer);
    }
    QProcess p;
    // With -singlefile pdftoppm writes page.png, with no page number in the name.
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                       files.dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage page(files.dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    // A4 at 30 dpi is 248 pixels wide: the 3:1 map spans it, 83 pixels high.
    const auto near = [](QRgb c, QRgb want) {
        return std::abs(qRed(c) - qRed(want)) < 40 && std::abs(qGreen(c) - qGreen(want)) < 40 && std::abs(qBlue(c) - qBlue(want)) < 40;
    };
    // 248 pixels for 30 units make about 8.27 a unit: (5, 5) falls on pixel (41, 41), while pixel
    // (181, 14) is map point (21.9, 8.3) and (206, 41) is (24.9, 5).
    EXPECT_TRUE(near(page.pixel(41, 41), qRgb(255, 0, 0)));   // the plain square's middle
    EXPECT_TRUE(near(page.pixel(181, 14), qRgb(0, 0, 255)));  // the holed square's ring
    EXPECT_TRUE(near(page.pixel(206, 41), qRgb(255, 255, 255))); // its hole
    EXPECT_TRUE(near(page.pixel(124, 200), qRgb(255, 255, 255))); // below the map
}
