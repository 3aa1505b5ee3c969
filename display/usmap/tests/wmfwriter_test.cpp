#include "usmap/wmfwriter.h"

#include "shapefixture.h"
#include "usmap/mapcontrol.h"
#include "usmap/mapcontrolrenderers.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace usmap::gis;

namespace {

// A metafile read back word by word, as a player reads it.
struct Metafile {
    struct Record {
        uint32_t size = 0; // words
        uint16_t function = 0;
        std::vector<uint16_t> params;
    };
    std::vector<uint16_t> placeable; // 11 words
    std::vector<uint16_t> header;    // 9 words
    std::vector<Record> records;

    explicit Metafile(const QByteArray &bytes) {
        std::vector<uint16_t> w(static_cast<size_t>(bytes.size() / 2));
        for (size_t i = 0; i < w.size(); ++i)
            w[i] = qFromLittleEndian<uint16_t>(bytes.constData() + 2 * i);
        if (w.size() < 20)
            return;
        placeable.assign(w.begin(), w.begin() + 11);
        header.assign(w.begin() + 11, w.begin() + 20);
        size_t at = 20;
        while (at + 3 <= w.size()) {
            Record r;
            r.size = w[at] | (static_cast<uint32_t>(w[at + 1]) << 16);
            r.function = w[at + 2];
            if (r.size < 3 || at + r.size > w.size())
                break;
            r.params.assign(w.begin() + static_cast<long>(at) + 3, w.begin() + static_cast<long>(at + r.size));
            records.push_back(r);
            at += r.size;
        }
    }
    uint32_t dword(const std::vector<uint16_t> &v, size_t i) const { return v[i] | (static_cast<uint32_t>(v[i + 1]) << 16); }
};

int16_t s(uint16_t w) { return static_cast<int16_t>(w); }

QByteArray twoSquaresMetafile(fixture::TwoSquares &files) {
    auto layer = Layer::open(files.shp);
    MapControl control;
    control.addLayer(layer);
    control.setSize(QSize(300, 100));
    auto values = std::make_shared<ValueMapRenderer>();
    values->setField(QStringLiteral("DISTRICT"));
    values->setValueCount(2);
    values->setValue(0, QStringLiteral("0101"));
    values->setValue(1, QStringLiteral("0102"));
    values->symbol(0).colour = 0x0000FF; // red
    values->symbol(1).colour = 0xFF0000; // blue
    values->symbol(1).outline = false;
    layer->setRenderer(values);
    const QString file = files.dir.filePath(QStringLiteral("map.wmf"));
    control.exportMap(MapControl::kExportMetafile, file, 1.0);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

TEST(WmfWriter, HeaderChecksumAndRecordSizesAddUp) {
    fixture::TwoSquares files;
    const QByteArray bytes = twoSquaresMetafile(files);
    ASSERT_EQ(bytes.size() % 2, 0);
    const Metafile m(bytes);
    ASSERT_EQ(m.placeable.size(), 11u);

    // Placeable header: key, bounds (0, 0) to 300 x 100 pixels in 16 units each, 96 x 16 to the
    // inch, and the XOR of the ten words before the checksum.
    EXPECT_EQ(m.dword(m.placeable, 0), 0x9AC6CDD7u);
    EXPECT_EQ(m.placeable[2], 0);
    EXPECT_EQ(s(m.placeable[3]), 0);
    EXPECT_EQ(s(m.placeable[4]), 0);
    EXPECT_EQ(s(m.placeable[5]), 4800);
    EXPECT_EQ(s(m.placeable[6]), 1600);
    EXPECT_EQ(m.placeable[7], 1536);
    uint16_t x = 0;
    for (int i = 0; i < 10; ++i)
        x ^= m.placeable[static_cast<size_t>(i)];
    EXPECT_EQ(m.placeable[10], x);

    // Metafile header: a memory metafile of 9 header words, version 3, its size in words.
    EXPECT_EQ(m.header[0], 1);
    EXPECT_EQ(m.header[1], 9);
    EXPECT_EQ(m.header[2], 0x0300);
    EXPECT_EQ(m.dword(m.header, 3), static_cast<uint32_t>((bytes.size() - 22) / 2));

    // The records fill the file exactly, the largest is announced, the last is the end.
    uint32_t words = 9, largest = 0;
    for (const auto &r : m.records) {
        EXPECT_EQ(r.size, 3 + r.params.size());
        words += r.size;
        largest = std::max(largest, r.size);
    }
    EXPECT_EQ(words, m.dword(m.header, 3));
    EXPECT_EQ(m.dword(m.header, 6), largest);
    ASSERT_FALSE(m.records.empty());
    EXPECT_EQ(m.records.back().function, WmfWriter::kEof);
    EXPECT_EQ(m.records.back().size, 3u);

    // Objects: every selected or deleted slot lies inside the announced table.
    for (const auto &r : m.records) {
        if (r.function == WmfWriter::kSelectObject || r.function == WmfWriter::kDeleteObject) {
            EXPECT_LT(r.params[0], m.header[5]);
        }
    }

    // One polygon record per shape: the plain square's four corners where the screen has them
    // (16 units to the pixel), the holed square as a ring and its hole.
    std::vector<const Metafile::Record *> polygons;
    for (const auto &r : m.records)
        if (r.function == WmfWriter::kPolyPolygon)
            polygons.push_back(&r);
    ASSERT_EQ(polygons.size(), 2u);
    const auto &plain = polygons[0]->params;
    ASSERT_EQ(plain[0], 1);
    ASSERT_EQ(plain[1], 4);
    std::set<std::pair<int, int>> corners;
    for (int i = 0; i < 4; ++i)
        corners.insert({s(plain[2 + 2 * i]), s(plain[3 + 2 * i])});
    EXPECT_EQ(corners, (std::set<std::pair<int, int>>{{0, 0}, {0, 1600}, {1600, 0}, {1600, 1600}}));
    const auto &holed = polygons[1]->params;
    EXPECT_EQ(holed[0], 2);
    EXPECT_EQ(holed[1], 4);
    EXPECT_EQ(holed[2], 4);
    EXPECT_EQ(holed.size(), 3u + 2 * 8);
}

TEST(WmfWriter, AnotherReaderFindsOnePolygonPerShapeInItsColour) {
    const QString wmf2svg = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
    if (wmf2svg.isEmpty())
        GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    fixture::TwoSquares files;
    ASSERT_FALSE(twoSquaresMetafile(files).isEmpty());
    const QString svg = files.dir.filePath(QStringLiteral("map.svg"));
    QProcess p;
    p.start(wmf2svg, {QStringLiteral("-o"), svg, files.dir.filePath(QStringLiteral("map.wmf"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());

    const QRegularExpression shape(QStringLiteral(R"(<(path|polygon)\s[^>]*>)"), QRegularExpression::DotMatchesEverythingOption);
    std::vector<QString> shapes;
    for (auto it = shape.globalMatch(text); it.hasNext();)
        shapes.push_back(it.next().captured(0));
    ASSERT_EQ(shapes.size(), 2u) << text.toStdString();
    EXPECT_TRUE(shapes[0].contains(QStringLiteral("fill:red"))) << shapes[0].toStdString();
    EXPECT_TRUE(shapes[1].contains(QStringLiteral("fill:blue"))) << shapes[1].toStdString();
    EXPECT_TRUE(shapes[1].contains(QStringLiteral("evenodd")));
    EXPECT_EQ(shapes[0].count(QLatin1Char('Z')), 1); // one ring
    EXPECT_EQ(shapes[1].count(QLatin1Char('Z')), 2); // the ring and its hole in one shape
}

// Objects go into the lowest free slot, as players number them.
TEST(WmfWriter, ObjectSlotsAreReused) {
    WmfWriter w(100, 100, 96);
    const int a = w.createBrush(WmfWriter::kBrushSolid, 0, 0);
    const int b = w.createPen(WmfWriter::kPenSolid, 0, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    w.deleteObject(a);
    EXPECT_EQ(w.createFont(12, false, QStringLiteral("Arial")), 0);
    EXPECT_EQ(w.createBrush(WmfWriter::kBrushNull, 0, 0), 2);
    const Metafile m(w.finish());
    EXPECT_EQ(m.header[5], 3); // three slots in use at most
}
