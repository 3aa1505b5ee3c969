/*
 * Opens a small layer that a fixture writes to disk, a plain square and a square with a hole, and
 * checks what is read from it and which features its searches return. Layer::open gives a shared
 * layer; its records and its searches hand out a Recordset, a cursor that is moved on until eof,
 * and the tests compare the feature numbers met on the way. Errors take two forms: files that
 * cannot be used give a layer that is not valid and carries a text, while a wrong query on a good
 * layer throws DataError. The label point is tested on polygons in memory.
 */
#include "usmap/maplayer.h"

#include "core/dataerror.h"
#include "shapefixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace usmap::gis;

namespace {

// Collects from the current record to the end in the order of the recordset, so a comparison with
// the result checks order as well as content. A recordset already at its end gives an empty list.
std::vector<int> featuresOf(Recordset r) {
    std::vector<int> out;
    for (; !r.eof(); r.moveNext())
        out.push_back(r.shape().index);
    return out;
}

class TwoSquaresLayer : public ::testing::Test {
protected:
    // Has to stay above layer: members are initialised in the order of declaration, and layer is
    // opened from files.shp.
    fixture::TwoSquares files;
    std::shared_ptr<Layer> layer = Layer::open(files.shp);
};

} // namespace

TEST_F(TwoSquaresLayer, ReadsShapesFieldsAndExtent) {
    // Ends the test here with the text of the layer, since the checks below need a layer that was
    // read.
    ASSERT_TRUE(layer->valid()) << layer->error().toStdString();
    EXPECT_EQ(layer->name(), QStringLiteral("cd104"));
    EXPECT_EQ(layer->shapeType(), 23);
    EXPECT_EQ(layer->count(), 2);
    // The order is left, top, right, bottom with y growing upwards: the two squares together cover
    // x from 0 to 30 and y from 0 to 10.
    EXPECT_EQ(layer->extent(), (Rectangle{0, 10, 30, 0}));
    ASSERT_EQ(layer->parts(1).size(), 2u); // the ring and its hole

    Recordset r = layer->records();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.fieldText(QStringLiteral("DISTRICT")), QStringLiteral("0101"));
    EXPECT_EQ(r.fieldText(QStringLiteral("district")), QStringLiteral("0101")); // names without regard to case
    EXPECT_EQ(r.shape().index, 0);
    r.moveNext();
    EXPECT_EQ(r.fieldText(QStringLiteral("NAME")), QStringLiteral("Holed O'Neil"));
    EXPECT_EQ(r.shape().index, 1);
    // A shape refers to the very layer it came from, not to a copy, and holds it by a shared
    // pointer.
    EXPECT_EQ(r.shape().layer.get(), layer.get());
    r.moveNext();
    EXPECT_TRUE(r.eof());
    // Behind the last record there is no current one, and reading a field throws instead of giving
    // an empty text. Callers have to ask eof first.
    EXPECT_THROW(r.fieldText(QStringLiteral("DISTRICT")), DataError);
}

TEST_F(TwoSquaresLayer, UnknownFieldIsAnErrorNamingIt) {
    Recordset r = layer->records();
    // Written out instead of EXPECT_THROW because the text of the error is checked too.
    try {
        r.fieldText(QStringLiteral("STATE_FIPS"));
        FAIL() << "no error";
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("STATE_FIPS"))) << e.message().toStdString();
    }
}

// Inside, in the hole, in the ring around the hole, between and beyond the squares, on a corner.
TEST_F(TwoSquaresLayer, SearchByShapeFindsTheAreasContainingThePoint) {
    // Feature 0 covers 0 to 10 both ways. Feature 1 covers x 20 to 30 and y 0 to 10, with a hole
    // at x 23 to 27 and y 3 to 7. So (21.5, 5) lies in the ring between 20 and 23, and (25, 2.9)
    // just below the hole.
    const struct {
        Point p;
        std::vector<int> found;
    } cases[] = {
        {{5, 5}, {0}},    {{25, 5}, {}},   {{21.5, 5}, {1}}, {{25, 8.5}, {1}},
        {{15, 5}, {}},    {{40, 40}, {}},  {{-1, 5}, {}},    {{25, 2.9}, {1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(featuresOf(layer->searchShape(c.p, kAreaContainsPoint, QString())), c.found);
    }
    EXPECT_TRUE(layer->searchShape({25, 5}, kAreaContainsPoint, QString()).eof());
    // A search method of 3 throws although the point lies in a square, so a caller cannot take a
    // wrong method for a search without hits.
    EXPECT_THROW(layer->searchShape({5, 5}, 3, QString()), DataError);
    // A further expression narrows the search.
    EXPECT_TRUE(layer->searchShape({5, 5}, kAreaContainsPoint, QStringLiteral("DISTRICT = '0102'")).eof());
}

TEST_F(TwoSquaresLayer, SearchByDistanceMeasuresToTheNearestEdge) {
    // The limit itself still counts: at 5 from either square, 5.0 finds both and 4.9 none. (12, 5)
    // is 2 from the edge at x = 10 and 8 from the one at x = 20, so 2.5 reaches only the first. A
    // hole is outside its polygon, so a point in it is measured to the edge of the hole.
    const struct {
        Point p;
        double distance;
        std::vector<int> found;
    } cases[] = {
        {{15, 5}, 4.9, {}},   // 5 from either square
        {{15, 5}, 5.0, {0, 1}},
        {{12, 5}, 2.5, {0}},
        {{5, 5}, 0.0, {0}},   // inside counts as distance 0
        {{25, 5}, 1.9, {}},   // the middle of the hole is 2 from its edges
        {{25, 5}, 2.0, {1}},
        {{33, 14}, 5.0, {1}}, // from the corner (30, 10): 3-4-5
        {{33, 14}, 4.9, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y << " within " << c.distance);
        EXPECT_EQ(featuresOf(layer->searchByDistance(c.p, c.distance, QString())), c.found);
    }
}

TEST_F(TwoSquaresLayer, SearchExpressionFindsExactlyItsRecord) {
    // The accepted form is a field name, one equals sign and a quoted text. Blanks around the
    // parts do not matter, and a doubled quote inside the text stands for a single one.
    const struct {
        const char *expression;
        std::vector<int> found;
    } cases[] = {
        {"DISTRICT = '0102'", {1}},
        {"DISTRICT='0101'", {0}},
        {"  district =  '0101' ", {0}},
        {"DISTRICT = '010'", {}}, // whole texts only
        {"DISTRICT = '9999'", {}},
        {"NAME = 'Holed O''Neil'", {1}},
        {"NAME = 'holed o''neil'", {}}, // texts compare exactly
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(featuresOf(layer->searchExpression(QString::fromLatin1(c.expression))), c.found);
    }
    Recordset r = layer->searchExpression(QStringLiteral("DISTRICT = '0102'"));
    EXPECT_EQ(r.count(), 1);
    // A search result stands on its first hit at once, so the field can be read without moveNext.
    EXPECT_EQ(r.fieldText(QStringLiteral("NAME")), QStringLiteral("Holed O'Neil"));
}

TEST_F(TwoSquaresLayer, OtherExpressionFormsAreErrorsNamingThem) {
    // Each entry leaves the accepted form in one way: a doubled sign, a text without quotes, a
    // second condition, another operator, an open quote, an unknown field, nothing at all. They
    // throw instead of finding no record.
    for (const char *expression : {"DISTRICT == '0101'", "DISTRICT = 0101", "DISTRICT = '0101' OR NAME = 'Plain'",
                                   "DISTRICT LIKE '01%'", "DISTRICT = '0101", "STATE_FIPS = '06'", ""}) {
        SCOPED_TRACE(expression);
        try {
            layer->searchExpression(QString::fromLatin1(expression));
            // Notes the failure and goes on with the next expression; FAIL would leave the test
            // function at once.
            ADD_FAILURE() << "no error";
        } catch (const DataError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(expression))) << e.message().toStdString();
        }
    }
}

TEST(MapLayerFiles, DamagedOrMissingFilesGiveAnInvalidLayerNamingTheFile) {
    {
        // Each block writes files of its own, so the damage done in one does not reach the next.
        fixture::TwoSquares files;
        QFile::remove(files.file(".dbf"));
        const auto layer = Layer::open(files.shp);
        EXPECT_FALSE(layer->valid());
        EXPECT_TRUE(layer->error().contains(files.file(".dbf"))) << layer->error().toStdString();
        // The shapes are still on disk, but without the attribute table the layer offers none of
        // them.
        EXPECT_EQ(layer->count(), 0);
    }
    {
        fixture::TwoSquares files;
        QFile shp(files.shp);
        // ReadWrite keeps the content, so that resize can cut just the end; the block below
        // truncates to replace everything.
        ASSERT_TRUE(shp.open(QIODevice::ReadWrite));
        ASSERT_TRUE(shp.resize(shp.size() - 40)); // the holed square's points cut short
        shp.close();
        const auto layer = Layer::open(files.shp);
        EXPECT_FALSE(layer->valid());
        EXPECT_TRUE(layer->error().contains(files.shp)) << layer->error().toStdString();
    }
    {
        fixture::TwoSquares files;
        QFile shp(files.shp);
        ASSERT_TRUE(shp.open(QIODevice::WriteOnly | QIODevice::Truncate));
        shp.write("not a shape file at all");
        shp.close();
        const auto layer = Layer::open(files.shp);
        EXPECT_FALSE(layer->valid());
        EXPECT_TRUE(layer->error().contains(files.shp)) << layer->error().toStdString();
    }
    {
        // An attribute table of another layer with one record.
        fixture::TwoSquares files;
        QTemporaryDir other;
        // This table is sound in itself. Only the comparison of its one record with the two shapes
        // can reveal that it does not belong here, and shape and record are matched by position.
        shapewriter::write(other.filePath(QStringLiteral("one.shp")), shapewriter::kPolygons, {QStringLiteral("DISTRICT")},
                           {fixture::square(0, 0, 1, {QStringLiteral("0101")})});
        // QFile::copy does not overwrite, so the old table has to go first or the copy fails.
        QFile::remove(files.file(".dbf"));
        ASSERT_TRUE(QFile::copy(other.filePath(QStringLiteral("one.dbf")), files.file(".dbf")));
        const auto layer = Layer::open(files.shp);
        EXPECT_FALSE(layer->valid());
        EXPECT_TRUE(layer->error().contains(QStringLiteral("1 records for the 2 shapes"))) << layer->error().toStdString();
    }
    // Even for a path that does not exist a layer object comes back, not a null pointer, so
    // callers test valid().
    const auto missing = Layer::open(QStringLiteral("/nonexistent/states.shp"));
    EXPECT_FALSE(missing->valid());
    EXPECT_TRUE(missing->error().contains(QStringLiteral("/nonexistent/states.shp")));
}

TEST(ShapeSearch, LabelPointLiesInsideThePolygonNotInItsHole) {
    const Parts holed = {QPolygonF({{20, 0}, {20, 10}, {30, 10}, {30, 0}}), QPolygonF({{23, 3}, {27, 3}, {27, 7}, {23, 7}})};
    const Point p = labelPoint(holed);
    // The middle of the bounds, (25, 5), lies in the hole. At y = 5 the polygon is cut into the
    // stretches 20 to 23 and 27 to 30, equally wide; the result is the middle of the left one, (20
    // + 23) / 2 = 21.5.
    EXPECT_DOUBLE_EQ(p.x, 21.5);
    EXPECT_DOUBLE_EQ(p.y, 5);
    EXPECT_TRUE(polygonContains(holed, p));
    // An L-shaped ring whose bounds' middle lies outside it.
    const Parts ell = {QPolygonF({{0, 0}, {0, 10}, {2, 10}, {2, 2}, {10, 2}, {10, 0}})};
    // At y = 5 the ring covers only x from 0 to 2, while the middle of the bounds is (5, 5). The
    // exact point is left open; it just has to lie inside.
    EXPECT_TRUE(polygonContains(ell, labelPoint(ell)));
}
