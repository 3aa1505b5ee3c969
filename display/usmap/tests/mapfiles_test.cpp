// The readers of the map files and the pen rule, on files written in code.
#include "handmap.h"
#include "usmap/penrule.h"

#include <gtest/gtest.h>

#include <functional>

using namespace usmap;
using handmap::pt;

namespace {

// The records are joined with no header or count between or before them, so the length of the
// result is the number of points times the record size. A reader has to be told the expected count
// from elsewhere.
QByteArray pointBytes(const std::vector<MapPoint> &points) {
    QByteArray out;
    for (const MapPoint &p : points)
        out += encodeMapPoint(p);
    return out;
}

// The last three numbers go into mapRecords in the order .ctr, .cit, .cds, which is also the order
// in which the error for a negative count prints them. The casts cut to 16 bits, so arguments have
// to fit an int16_t.
HouseRec house(int legislators, int rollCalls, int ctr, int cit, int cds) {
    HouseRec h;
    h.legislators = static_cast<int16_t>(legislators);
    h.rollCalls = static_cast<int16_t>(rollCalls);
    h.mapRecords = {static_cast<int16_t>(ctr), static_cast<int16_t>(cit), static_cast<int16_t>(cds)};
    return h;
}

// Turns the outcome of a call into text, so one comparison covers refusal and success alike: a
// normal return gives "(no error)". An exception of another type than DataError passes through and
// fails the test.
QString messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const DataError &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

class MapFiles : public ::testing::Test {
protected:
    // The prefixes have to be applied before a test reads, because readCongressMap gets only the
    // number of the Congress and finds the files of this set by itself.
    void SetUp() override { set.applyPrefixes(); }
    void write(const QString &relative, const QByteArray &bytes) { testsupport::writeFile(set.path(relative), bytes); }
    // Members are built in the order of their declaration, so state exists before set and is
    // destroyed after it.
    handmap::SharedState state;
    testsupport::HandDataSet set;
};

} // namespace

// A segment is given as start point, end point, state code and the number, counted from 1, of the
// record it ends at. {d, e, 6, 5} thus runs from d to e, belongs to code 6 and ends at the fifth
// record.
TEST(PenRule, SegmentsOfEachCase) {
    const QPoint a(0, 0), b(10, 0), c(10, 10), d(0, 10), e(5, 5);
    struct Case {
        const char *what;
        std::vector<MapPoint> points;
        PenGroups groups;
        std::vector<PenSegment> segments;
    };
    // The signed case tells the two readings apart. Signed, -3, -2, 32767 rise and -32768 falls,
    // which gives a-b and b-c. Read as unsigned, -2 would be 65534, so the step to 32767 would
    // fall and the one to 32768 would rise: b-c would be lost and c-d drawn. In the inset case the
    // last two records share sequence 2, so even without the group test nothing joins them.
    const std::vector<Case> cases = {
        {"the first record only moves", {pt(5, 1, 0, 0), pt(5, 2, 10, 0), pt(5, 3, 10, 10)}, PenGroups::PenUp,
         {{a, b, 5, 2}, {b, c, 5, 3}}},
        {"a single record draws nothing", {pt(5, 1, 0, 0)}, PenGroups::PenUp, {}},
        {"a group-99 record is a gap: nothing ends at it, the next segment starts from it",
         {pt(5, 1, 0, 0), pt(5, 2, 10, 0), pt(99, 3, 10, 10), pt(5, 4, 0, 10)},
         PenGroups::PenUp,
         {{a, b, 5, 2}, {c, d, 5, 4}}},
        {"equal sequences are not joined", {pt(5, 1, 0, 0), pt(5, 1, 10, 0), pt(5, 2, 10, 10)}, PenGroups::PenUp,
         {{b, c, 5, 3}}},
        {"a falling sequence starts a new polyline",
         {pt(5, 1, 0, 0), pt(5, 2, 10, 0), pt(5, 3, 10, 10), pt(6, 1, 0, 10), pt(6, 2, 5, 5)},
         PenGroups::PenUp,
         {{a, b, 5, 2}, {b, c, 5, 3}, {d, e, 6, 5}}},
        {"sequences compare signed", {pt(5, -3, 0, 0), pt(5, -2, 10, 0), pt(5, 32767, 10, 10), pt(5, -32768, 0, 10)},
         PenGroups::PenUp,
         {{a, b, 5, 2}, {b, c, 5, 3}}},
        {"inset outlines join without the group test", {pt(99, 1, 0, 0), pt(99, 2, 10, 0), pt(3, 2, 10, 10)},
         PenGroups::Ignored,
         {{a, b, 99, 2}}},
        {"the same records with the group test", {pt(99, 1, 0, 0), pt(99, 2, 10, 0), pt(3, 2, 10, 10)},
         PenGroups::PenUp,
         {}},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.what);
        // Whole vectors are compared, so a surplus segment or another order fails as well as a
        // wrong point.
        EXPECT_EQ(penSegments(t.points, t.groups), t.segments);
    }
}

TEST(Regions, FirstYearDecidesTheCongress) {
    // Congress n is drawn when the first year is at most 2n + 1788, the second year of Congress n.
    const RegionTable regions = handmap::regions();
    ASSERT_EQ(regions.size(), 63u);
    // The table counts from 0 while the error messages count records from 1: regions[4] is region
    // 5. For Congress 1 the limit is 2 + 1788 = 1790, so a first year of 1791 is too late by one;
    // for Congress 2 it is 1792.
    const Region &from1790 = regions[4], &from1791 = regions[3];
    EXPECT_TRUE(from1790.existsIn(1));
    EXPECT_FALSE(from1791.existsIn(1));
    EXPECT_TRUE(from1791.existsIn(2));
    // The name keeps its full width of 22 characters with the trailing blanks, so code that shows
    // or compares it has to allow for them.
    EXPECT_EQ(regions[0].name, QByteArray("STATE ONE").leftJustified(22, ' '));
    EXPECT_EQ(regions[0].points, handmap::box(0, 0, 800, 600));
    // A region of one point and one of none both decode without an error, so code that draws
    // outlines has to cope with both.
    EXPECT_EQ(regions[2].points.size(), 1u);
    EXPECT_TRUE(regions[62].points.empty());
}

TEST(Regions, DamagedIndexFilesAreRefusedWithTheirMessages) {
    const auto good = handmap::regionFiles(handmap::twoStates());
    // The bytes are handed over directly and the two paths serve as names in the messages, so no
    // file is needed here.
    auto decode = [](const QByteArray &index, const QByteArray &points) {
        return messageOf([&] { decodeRegions("main/mapindex.dat", index, "main/map.dat", points); });
    };
    // 62 records are 62 x 28 = 1736 bytes and 64 are 1792. A file that is too long is refused just
    // like one that is too short.
    EXPECT_EQ(decode(handmap::regionFiles(handmap::twoStates(), 62).first, good.second),
              "The file \"main/mapindex.dat\" is 1736 bytes long; it must hold exactly 63 records of 28 bytes.");
    EXPECT_EQ(decode(handmap::regionFiles(handmap::twoStates(), 64).first, good.second),
              "The file \"main/mapindex.dat\" is 1792 bytes long; it must hold exactly 63 records of 28 bytes.");
    // Region 4's square needs points 12 to 16: cut map.dat after point 15.
    EXPECT_EQ(decode(good.first, good.second.left(15 * kMapDatLength)),
              "Record 4 of the file \"main/mapindex.dat\" is damaged: it names the points 12 to 16 of the file "
              "\"main/map.dat\", which holds 15.");
    // Gives a sound index in which only region 6 is replaced, so an error can come from these two
    // numbers alone.
    auto regionsWith = [](int firstPoint, int count) {
        QByteArray index = handmap::regionFiles(handmap::twoStates()).first;
        QByteArray slot(kMapIndexLength, '\0');
        // The fields are written one after the other, so their order is the layout of the record:
        // 22 bytes of name, then first year, first point and point count at 2 bytes each, 28 in
        // all.
        ByteWriter w(slot);
        w.text("BAD", 22);
        w.i16(1789);
        w.i16(static_cast<int16_t>(firstPoint));
        w.i16(static_cast<int16_t>(count));
        index.replace(5 * kMapIndexLength, kMapIndexLength, slot); // region 6
        return index;
    };
    // First points count from 1. The range 0 to 1 ends well below the 18 points of the file and is
    // still refused, because there is no point 0.
    EXPECT_EQ(decode(regionsWith(0, 2), good.second),
              "Record 6 of the file \"main/mapindex.dat\" is damaged: it names the points 0 to 1 of the file "
              "\"main/map.dat\", which holds 18.");
    // With first point 1 and count -1 there is no sensible range to print, so the message names
    // the count instead.
    EXPECT_EQ(decode(regionsWith(1, -1), good.second),
              "Record 6 of the file \"main/mapindex.dat\" is damaged: its point count -1 is negative.");
    // A region without points needs no first point.
    EXPECT_EQ(decode(regionsWith(0, 0), good.second), "(no error)");
}

TEST_F(MapFiles, ReadsACongressAndItsCityBoxes) {
    // The counts 2, 0 and 6 announce the records of the three point files. With a .cit count of 0
    // no such file has to be written.
    write("main/houses.dat", records::encode(house(5, 2, 2, 0, 6)));
    write("house/1.cds", pointBytes(handmap::fiveDistricts()));
    write("house/1.ctr", pointBytes({pt(1, 1, 132, 400, 1), pt(2, 14, 1200, 148, 2)}));
    // The lines of a Congress have to stand together: the fourth line is for Congress 1 again, but
    // it follows one for Congress 2 and adds no box.
    write("main/city.dat", "1, 0, 1000, 100, 1400, 252\r\n1, 0, 10, 20, 30, 40\r\n2, 0, 1, 1, 2, 2\r\n"
                           "1, 0, 5, 5, 6, 6\r\n");
    const CongressMap m = readCongressMap(1);
    EXPECT_EQ(m.districts, handmap::fiveDistricts());
    ASSERT_EQ(m.fillPoints.size(), 2u);
    EXPECT_EQ(m.fillPoints[1].sequence, 14); // the inset number
    ASSERT_EQ(m.cities.size(), 2u);          // the line after Congress 2 is never seen
    EXPECT_EQ(m.cities[1].x1, 10);
    EXPECT_TRUE(m.warnings.isEmpty());
}

TEST_F(MapFiles, ShortAndMissingPointFilesLeaveTheirRecordsOutWithAWarning) {
    write("main/houses.dat", records::encode(house(5, 2, 3, 0, 8)));
    write("house/1.cds", pointBytes(handmap::fiveDistricts()) + QByteArray(4, '\0')); // 6 records and a piece
    write("main/city.dat", "");
    // Too few records are not an error: the call returns what is there and adds a warning, whereas
    // a record with a value out of range throws.
    const CongressMap m = readCongressMap(1);
    EXPECT_EQ(m.districts, handmap::fiveDistricts());
    EXPECT_TRUE(m.fillPoints.empty());
    // The list is compared in order, .cds before .ctr. The 4 spare bytes do not count as a record,
    // hence 6 of 8.
    EXPECT_EQ(m.warnings, QStringList({
                              "The file \"" + set.path("house/1.cds") +
                                  "\" holds 6 of its 8 records: the missing ones are left out of the map.",
                              "The file \"" + set.path("house/1.ctr") +
                                  "\" is missing: its 3 records are left out of the map.",
                          }));
    // A count of 0 needs no file.
    EXPECT_TRUE(readPointFile(set.path("house/9.cit"), 0, PointFileKind::Insets).warning.isEmpty());
}

TEST_F(MapFiles, EveryBreachedLimitNamesFileAndRecord) {
    const QString ctr = set.path("house/1.ctr"), cds = set.path("house/1.cds");
    struct Case {
        const char *what;
        QString path;
        std::vector<MapPoint> points;
        int count;
        PointFileKind kind;
        QString message;
    };
    // The cases stand on the edges of the ranges. Inset numbers 0 and 14 pass, as the error names
    // record 3; state code 85 passes before 86 fails, and 99 passes in the district file only. In
    // the first case the count 501 is refused for itself: the file is empty, yet the message is
    // about the limit and not about missing records.
    const std::vector<Case> cases = {
        {"fill points over 500", ctr, {}, 501, PointFileKind::FillPoints,
         "The file \"" + ctr + "\" is to hold 501 fill points; the map takes at most 500."},
        {"an inset above 14", ctr, {pt(1, 0, 1, 1), pt(1, 14, 1, 1), pt(1, 15, 1, 1)}, 3, PointFileKind::FillPoints,
         "Record 3 of the file \"" + ctr + "\" is damaged: its inset number 15 is outside 0 to 14."},
        {"a negative inset", ctr, {pt(1, -1, 1, 1)}, 1, PointFileKind::FillPoints,
         "Record 1 of the file \"" + ctr + "\" is damaged: its inset number -1 is outside 0 to 14."},
        {"a fill point's state code above 85", ctr, {pt(85, 0, 1, 1), pt(86, 0, 1, 1)}, 2, PointFileKind::FillPoints,
         "Record 2 of the file \"" + ctr + "\" is damaged: its state code 86 is outside 1 to 85."},
        {"a district line's state code 0", cds, {pt(99, 1, 1, 1), pt(0, 2, 1, 1)}, 2, PointFileKind::Districts,
         "Record 2 of the file \"" + cds + "\" is damaged: its state code 0 is outside 1 to 85 (and not 99)."},
        {"a district line's state code 86", cds, {pt(86, 1, 1, 1)}, 1, PointFileKind::Districts,
         "Record 1 of the file \"" + cds + "\" is damaged: its state code 86 is outside 1 to 85 (and not 99)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::writeFile(c.path, pointBytes(c.points));
        EXPECT_EQ(messageOf([&] { readPointFile(c.path, c.count, c.kind); }), c.message);
    }
    // Inset outlines take any group: the inset drawing stops at one outside 0..14.
    testsupport::writeFile(ctr, pointBytes({pt(15, 1, 1, 1)}));
    EXPECT_EQ(readPointFile(ctr, 1, PointFileKind::Insets).points.size(), 1u);

    // One negative count is enough to refuse the whole record, and the message gives all three
    // counts.
    write("main/houses.dat", records::encode(house(5, 2, 0, -1, 0)));
    EXPECT_EQ(messageOf([] { readCongressMap(1); }),
              "Record 1 of the file \"" + set.path("main/houses.dat") +
                  "\" is damaged: it gives the map files 0, -1 and 0 records.");
}

TEST(Seeds, FieldsAtTheirFileOffsets) {
    LegislatorRec l;
    l.name = QByteArray(12, ' ');
    setSeeds(l, handmap::seeds(3, {11, -12}, {13, 14}, {15, 16}));
    const QByteArray slot = records::encode(l);
    // Reading starts at byte 36 with the area count; the x and y of the three seeds follow as
    // 16-bit values, so the second seed, 13 and 14, lies at bytes 42 and 44.
    ByteReader in(slot, 36);
    EXPECT_EQ(in.i16(), 3);
    for (int v : {11, -12, 13, 14, 15, 16})
        EXPECT_EQ(in.i16(), v);
    const Seeds s = seedsOf(records::decodeLegislator(slot));
    EXPECT_EQ(s.areaCount, 3);
    EXPECT_EQ(s.at[1], QPoint(13, 14));
    // The newer record keeps the same offsets.
    LegislatorRecNew n;
    n.name = QByteArray(12, ' ');
    // In this record the same bytes belong to the array extra: extra[2] lies at 36 and holds the
    // area count, extra[3] and extra[4] at 38 and 40 hold the first seed. The low byte comes
    // first.
    n.extra[2] = 2;
    n.extra[3] = 7;
    n.extra[4] = 8;
    EXPECT_EQ(records::encode(n).mid(36, 6), QByteArray("\x02\x00\x07\x00\x08\x00", 6));
    EXPECT_EQ(seedsOf(ConvertLegislatorRecord(n)).at[0], QPoint(7, 8));
}
