/*
 * Drives the map widget as a user would, with synthetic mouse events and real repaints, and checks
 * the result in map units and in pixels. The tracking and panning calls run inside the mouse-down
 * handler and block there until the button is released. The rest of a gesture must therefore be
 * queued on timers before the press is sent, and the checks after the press see the finished
 * gesture. Pixel checks compare the image shown with the control's back buffer.
 */
#include "usmap/ui/MapControlWidget.h"

#include "core/dataerror.h"
#include "core/ui/outputcommands.h"
#include "usmap/mapcontrolrenderers.h"
#include "usmap/tests/shapefixture.h"

#include <QFile>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace usmap::gis;

namespace {

// mapUS at 300 x 100 pixels over the two squares (10 pixels to the map unit), red and blue.
class MapUS : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.control().addLayer(layer));
        auto values = std::make_shared<ValueMapRenderer>();
        values->setField(QStringLiteral("DISTRICT"));
        values->setValueCount(2);
        values->setValue(0, QStringLiteral("0101"));
        values->setValue(1, QStringLiteral("0102"));
        // Colours are set with red in the low byte, while the images are read as 0xRRGGBB:
        // 0x0000FF here is read back as 0xFF0000.
        values->symbol(0).colour = 0x0000FF;
        values->symbol(1).colour = 0xFF0000;
        layer->setRenderer(values);
        map.resize(300, 100);
        map.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
        map.refresh();
    }
    // Runs `steps` one after another from the event loop that the mouse-down handler starts.
    static void later(std::vector<std::function<void()>> steps) {
        // Delays of 10, 20, 30 ms and so on keep the steps in order. The steps may capture a
        // test's locals by reference, because the press does not return before the release step
        // has run.
        int delay = 10;
        for (auto &s : steps) {
            QTimer::singleShot(delay, s);
            delay += 10;
        }
    }

    // The order of these members matters: the files must exist before the layer opens them, and
    // the map, destroyed first, goes while both are still there.
    fixture::TwoSquares files;
    std::shared_ptr<Layer> layer = Layer::open(files.shp);
    MapControlWidget map;
};

} // namespace

TEST_F(MapUS, TracksTheDraggedRectangleAndShowsTheBand) {
    Rectangle band{-1, -1, -1, -1};
    QRgb onBandEdge = 0;
    QObject::connect(&map, &MapControlWidget::mouseDown, [&](int button, int, double x, double y) {
        EXPECT_EQ(button, 1);
        EXPECT_DOUBLE_EQ(x, 10);
        EXPECT_DOUBLE_EQ(y, 10);
        band = map.trackRectangle();
    });
    later({[&] { QTest::mouseMove(&map, QPoint(110, 60)); },
           [&] { onBandEdge = map.shownImage().pixel(60, 10); },
           [&] { QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(110, 60)); }});
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(10, 10));
    // Left, top, right, bottom, with y growing upwards from 0 to 10: pixel (10, 10) is (1, 9) and
    // pixel (110, 60) is (11, 4).
    EXPECT_EQ(band, (Rectangle{1, 9, 11, 4}));
    EXPECT_EQ(onBandEdge & 0xFFFFFF, 0x000000u); // the band's top edge over the red square
    EXPECT_EQ(map.shownImage(), map.control().image());
    // Zoomed to it, grown to the window's shape (x from -1.5 to 13.5, 20 pixels to the unit):
    // the plain square's right edge (x = 10) is at pixel 230.
    map.setExtent(band);
    EXPECT_EQ(map.extent(), (Rectangle{-1.5, 9, 13.5, 4}));
    EXPECT_EQ(map.control().image().pixel(220, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(map.control().image().pixel(240, 50) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(MapUS, AClickWithoutADragGivesAnEmptyRectangle) {
    Rectangle band{1, 2, 3, 4};
    QObject::connect(&map, &MapControlWidget::mouseDown, [&](int, int, double, double) { band = map.trackRectangle(); });
    later({[&] { QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(50, 50)); }});
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(band.isEmpty());
    const Rectangle before = map.control().extent();
    // An empty rectangle leaves the extent as it was, so a handler can pass on the result of a
    // plain click unchecked.
    map.control().setExtent(band);
    EXPECT_EQ(map.control().extent(), before);
    // Called when no button is held, it returns at once.
    EXPECT_TRUE(map.trackRectangle().isEmpty());
}

TEST_F(MapUS, PanMovesTheMapWithThePointer) {
    // 15 by 5 units fit the window's shape exactly, at 20 pixels to the unit. Pixel (50, 50) is
    // (2.5, 2.5), and the drag must bring that point to pixel (80, 40), which makes the left edge
    // -1.5 and the top 4.5.
    map.control().setExtent({0, 5, 15, 0});
    map.refresh();
    const Point grabbed = map.control().toMapPoint(50, 50);
    QObject::connect(&map, &MapControlWidget::mouseDown, [&](int, int, double, double) { map.pan(); });
    later({[&] { QTest::mouseMove(&map, QPoint(80, 40)); },
           [&] { QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(80, 40)); }});
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(50, 50));
    const Point now = map.control().toMapPoint(80, 40);
    EXPECT_NEAR(now.x, grabbed.x, 1e-9);
    EXPECT_NEAR(now.y, grabbed.y, 1e-9);
    // The back buffer was redrawn at the new extent: the red square moved 30 right, 10 up.
    EXPECT_EQ(map.control().image(), map.control().render());
}

TEST_F(MapUS, FlashedShapeGetsItsColourBack) {
    std::set<QRgb> seen;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { seen.insert(map.shownImage().pixel(50, 50) & 0xFFFFFF); });
    sample.start(10);
    // The sampling timer can fire only because the flashing lets events through before it returns.
    map.flashShape(layer->records().shape(), 3);
    sample.stop();
    EXPECT_EQ(seen, (std::set<QRgb>{0x00FFFF, 0xFF0000})); // red inverted and back while it flashes
    EXPECT_EQ(map.shownImage(), map.control().image());
    EXPECT_EQ(map.shownImage().pixel(50, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(map.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(50, 50) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(MapUS, PointerResizeAndMouseMoves) {
    map.setMousePointer(MapControlWidget::kHourglassPointer);
    EXPECT_EQ(map.cursor().shape(), Qt::WaitCursor);
    map.setMousePointer(MapControlWidget::kDefaultPointer);
    EXPECT_EQ(map.cursor().shape(), Qt::ArrowCursor);

    map.resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(map.control().size(), QSize(300, 300));
    EXPECT_EQ(map.control().image().size(), QSize(300, 300));

    std::vector<std::pair<double, double>> moves;
    QObject::connect(&map, &MapControlWidget::mouseMove, [&](int, int, double x, double y) { moves.push_back({x, y}); });
    QTest::mouseMove(&map, QPoint(150, 150));
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), (std::pair<double, double>{150, 150}));
    // The window is now 30 units high about the same centre, y from 20 down to -10, so pixel row
    // 150 is y = 5.
    const Point p = map.control().toMapPoint(moves.back().first, moves.back().second);
    EXPECT_DOUBLE_EQ(p.x, 15);
    EXPECT_DOUBLE_EQ(p.y, 5);
}

TEST_F(MapUS, PrintsIntoTheFileOrSaysWhyNot) {
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = files.dir.filePath(QStringLiteral("map.pdf"));
    map.printMap(QStringLiteral("Tallyscope Print Output"), pdf, false);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_EQ(ProgramPrinter().docName(), QStringLiteral("Tallyscope Print Output"));
    EXPECT_EQ(ProgramPrinter().pageLayout().orientation(), QPageLayout::Portrait);

    const QString nowhere = files.dir.filePath(QStringLiteral("no/such/folder/map.pdf"));
    EXPECT_THROW(map.printMap(QStringLiteral("Tallyscope Print Output"), nowhere, true), DataError);
    EXPECT_FALSE(QFile::exists(nowhere));
}
