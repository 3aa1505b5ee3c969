// Record layer: every record of the sample set reads back in both generations, the newer records
// convert to the older ones, tagged values and dates decode as stored, and damaged files give
// errors that name the file.

#include "bytecursor.h"
#include "cell.h"
#include "dataset.h"
#include "globals.h"
#include "oledate.h"
#include "recordfile.h"
#include "records.h"
#include "testsupport.h"
#include "votematrix.h"

#include <gtest/gtest.h>

#include <QDir>

using testsupport::TestDataSet;

namespace {

// The two option sets differ in newGeneration alone, so data sets built from them can be compared
// record by record.
samplegen::Options generation(bool newer) {
    samplegen::Options o = samplegen::smallOptions();
    o.newGeneration = newer;
    return o;
}

} // namespace

// Each record gets non-default values, is encoded and decoded, and is compared whole, so a field
// that one side drops or misplaces shows up. A layout mistake shared by encode and decode would
// still pass here, which is why the next test checks raw bytes.
TEST(Records, EncodeDecodeRoundTripsEveryType) {
    LegislatorRecNew ln;
    // Twelve characters, the full stored width. encode pads a shorter name with blanks, and the
    // padded text would no longer equal the original.
    ln.name = "SMITH, J.R. ";
    ln.stateCode = 71;
    ln.district = 12;
    ln.partyCode = 200;
    ln.coord1 = -0.25f;
    ln.coord2 = 0.75f;
    ln.id = 14873;
    ln.id2 = 7112;
    // The values run from -300 to 700, so both signs are stored and no two entries are alike.
    for (int i = 0; i < 11; ++i)
        ln.extra[static_cast<size_t>(i)] = static_cast<int16_t>(i * 100 - 300);
    ln.tail = {0xDEADBEEFu, 7u};
    EXPECT_EQ(records::decodeLegislatorNew(records::encode(ln)), ln);
    const LegislatorRec lo = ConvertLegislatorRecord(ln);
    EXPECT_EQ(records::decodeLegislator(records::encode(lo)), lo);
    // In the older record extra starts at byte 32, so extra[8] takes bytes 48 and 49, the end of
    // its 50. The value here is 8 * 100 - 300 = 500.
    EXPECT_EQ(lo.extra[8], ln.extra[8]);

    RollCallRecNew rn;
    rn.issueCode1 = 14;
    rn.issueCode2 = 29;
    rn.clausenCode = 1;
    rn.peltzman1 = 1;
    rn.peltzman2 = 2;
    rn.description = QByteArray("TO PASS H.R. 1, A BILL ON TAX.").leftJustified(60, ' ');
    rn.date = Cell::date(35493);
    // The Yea tally and the Yea count differ by one so that swapping the two fields cannot go
    // unnoticed.
    rn.yeaTally = 250;
    rn.nayTally = 180;
    rn.yeaCount = 249;
    rn.nayCount = 180;
    rn.naCount = 6;
    rn.spread1 = 0.1f;
    rn.mid1 = -0.2f;
    rn.spread2 = 0.3f;
    rn.mid2 = 0.4f;
    rn.moreIntegers = {1, 2, 3, 4};
    rn.tail = {5, 6, 7, 8};
    EXPECT_EQ(records::decodeRollCallNew(records::encode(rn)), rn);
    const RollCallRec ro = ConvertRollCallRecord(rn);
    EXPECT_EQ(ro.issueCode, 14); // the second issue code is only in the newer record
    EXPECT_EQ(records::decodeRollCall(records::encode(ro)), ro);

    // Texts are passed already padded to their stored widths (15 for the state name, 31 for the
    // party name, 30 for the token name), because the comparison includes the trailing blanks.
    StateRec st{"CALIFORNIA     ", "CA", 6};
    EXPECT_EQ(records::decodeState(records::encode(st)), st);
    PartyRec pa{200, QByteArray("Republican").leftJustified(31, ' ')};
    EXPECT_EQ(records::decodeParty(records::encode(pa)), pa);
    TokenRec to{"R", 2, QByteArray("Republican").leftJustified(30, ' ')};
    EXPECT_EQ(records::decodeToken(records::encode(to)), to);
    HouseRec ho{440, 1000, {1, 2, 3}};
    EXPECT_EQ(records::decodeHouse(records::encode(ho)), ho);
    SenateRec se{100, 600};
    EXPECT_EQ(records::decodeSenate(records::encode(se)), se);
}

// Pins the byte layout against literal offsets. Files already written depend on these positions,
// so inserting or widening a field must fail here even if encode and decode agree with each other.
TEST(Records, FieldOffsetsAreTheStoredOnes) {
    LegislatorRec r;
    r.name = "AB";
    // The two bytes differ so that their order is visible: 0x0102 is stored low byte first, 02 at
    // offset 12 and 01 at 13.
    r.stateCode = 0x0102;
    r.coord1 = 1.0f;
    r.id = 0x01020304;
    r.extra[3] = 0x0A0B;
    const QByteArray b = records::encode(r);
    ASSERT_EQ(b.size(), 50);
    EXPECT_EQ(b.left(12), QByteArray("AB          "));
    EXPECT_EQ(b[12], '\x02');
    EXPECT_EQ(b[13], '\x01');
    // The explicit length is needed because the literal contains zero bytes; without it QByteArray
    // would stop at the first one.
    EXPECT_EQ(b.mid(18, 4), QByteArray("\x00\x00\x80\x3f", 4)); // 1.0f little-endian
    EXPECT_EQ(b.mid(26, 4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(b.mid(38, 2), QByteArray("\x0b\x0a", 2));

    RollCallRec rc;
    rc.date = Cell::date(1.5);
    rc.yeaTally = 7;
    rc.mid2 = 2.0f;
    const QByteArray c = records::encode(rc);
    ASSERT_EQ(c.size(), 110);
    // Two different sevens: bytes 68-69 hold the date's tag, the 8-byte serial follows at 70-77,
    // and the Yea tally, also set to 7, comes at 78.
    EXPECT_EQ(c.mid(68, 2), QByteArray("\x07\x00", 2));
    EXPECT_EQ(c.mid(78, 2), QByteArray("\x07\x00", 2));
    EXPECT_EQ(c.mid(100, 4), QByteArray("\x00\x00\x00\x40", 4));
    // mid2 ends at 104, and the six bytes left up to 110 are written as zeros.
    EXPECT_EQ(c.mid(104), QByteArray(6, '\0'));

    RollCallRecNew rn;
    rn.issueCode2 = 3;
    // Serial 0 is a real date, so it must be written with the date tag 7 and not as an empty
    // value.
    rn.date = Cell::date(0);
    rn.naCount = 9;
    rn.mid2 = 2.0f;
    const QByteArray d = records::encode(rn);
    ASSERT_EQ(d.size(), 136);
    // The second issue code takes two bytes near the start and pushes later fields back by two:
    // the date tag moves from 68 to 70 and mid2 from 100 to 102.
    EXPECT_EQ(d.mid(2, 2), QByteArray("\x03\x00", 2));
    EXPECT_EQ(d.mid(70, 2), QByteArray("\x07\x00", 2));
    EXPECT_EQ(d.mid(88, 2), QByteArray("\x09\x00", 2));
    EXPECT_EQ(d.mid(102, 4), QByteArray("\x00\x00\x00\x40", 4));
}

// Any non-zero flag selects the newer length, so callers may pass -1 or 1 for true.
TEST(Records, LengthsFollowTheFlag) {
    EXPECT_EQ(LegislatorRecordLength(0), 50);
    EXPECT_EQ(LegislatorRecordLength(-1), 62);
    EXPECT_EQ(LegislatorRecordLength(1), 62);
    EXPECT_EQ(RollCallRecordLength(0), 110);
    EXPECT_EQ(RollCallRecordLength(-1), 136);
    EXPECT_EQ(RollCallRecordLength(7), 136);
}

// The same seed in both generations: every newer record, converted, equals the older record.
TEST(Records, SampleSetReadsBackInBothGenerations) {
    // Both sets exist at once, but the file paths come from shared directory prefixes.
    // applyPrefixes must therefore run before each switch from one set to the other, or the reads
    // would go to the wrong folder.
    TestDataSet newer(generation(true));
    TestDataSet older(generation(false));
    for (bool house : {true, false}) {
        for (int congress : samplegen::smallOptions().congresses) {
            newer.applyPrefixes();
            const auto sizeN = dataset::readCongressSize(congress, house);
            // With empty sets the comparison loops below would pass without checking anything.
            ASSERT_GT(sizeN.legislators, 0);
            ASSERT_GT(sizeN.rollCalls, 0);
            const auto legN = dataset::readLegislators(congress, house, sizeN.legislators, true);
            const auto rcN = dataset::readRollCalls(congress, house, sizeN.rollCalls, true);
            // The same roll calls without conversion, so that the converting reader can be checked
            // against ConvertRollCallRecord.
            const auto rcRaw = dataset::readRollCallsNew(congress, house, sizeN.rollCalls);
            VoteMatrix votesN(dataset::congressFile(congress, house, ".vot"), sizeN.legislators, sizeN.rollCalls);

            older.applyPrefixes();
            const auto sizeO = dataset::readCongressSize(congress, house);
            EXPECT_EQ(sizeO.legislators, sizeN.legislators);
            EXPECT_EQ(sizeO.rollCalls, sizeN.rollCalls);
            const auto legO = dataset::readLegislators(congress, house, sizeO.legislators, false);
            const auto rcO = dataset::readRollCalls(congress, house, sizeO.rollCalls, false);
            VoteMatrix votesO(dataset::congressFile(congress, house, ".vot"), sizeO.legislators, sizeO.rollCalls);

            ASSERT_EQ(legN.size(), legO.size());
            for (size_t i = 0; i < legN.size(); ++i)
                ASSERT_EQ(legN[i], legO[i]) << "legislator " << i + 1 << " of " << congress;
            ASSERT_EQ(rcN.size(), rcO.size());
            for (size_t i = 0; i < rcN.size(); ++i) {
                ASSERT_EQ(rcN[i], rcO[i]) << "roll call " << i + 1 << " of " << congress;
                ASSERT_EQ(ConvertRollCallRecord(rcRaw[i]), rcN[i]);
                ASSERT_TRUE(rcN[i].date.isDate());
            }
            // Legislators and roll calls are numbered from 1 in the vote matrix, unlike the
            // zero-based vectors above.
            for (int k = 1; k <= sizeN.legislators; ++k)
                for (int r = 1; r <= sizeN.rollCalls; ++r)
                    ASSERT_EQ(votesN.vote(k, r), votesO.vote(k, r));
        }
    }
    // Asking for more legislators than the file holds is an error, not a read past its end.
    newer.applyPrefixes();
    EXPECT_THROW(dataset::readLegislators(103, true, 61, true), DataError);
}

// State names come back with their padding, hence trimmedText; the two-letter abbreviations fill
// their field and are compared as they are.
TEST(Records, ReferenceFilesRead) {
    TestDataSet ds;
    ds.applyPrefixes();
    dataset::StateTable states;
    EXPECT_EQ(trimmedText(states.state(71).name), QByteArray("CALIFORNIA"));
    EXPECT_EQ(states.state(71).abbrev, QByteArray("CA"));
    EXPECT_EQ(states.state(40).abbrev, QByteArray("VA"));
    EXPECT_EQ(dataset::readTokens().size(), 38u);
    EXPECT_EQ(dataset::readParties().size(), 100u);
}

// ---------------------------------------------------------------------------------------------
// Tagged values.

namespace {
// Low byte first, two's complement for negatives: -5 gives FB FF.
QByteArray le16(int v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF)); }
// Copies the double as it lies in memory, so the result is little-endian on a little-endian host.
QByteArray le64(double v) {
    QByteArray b(8, '\0');
    memcpy(b.data(), &v, 8);
    return b;
}
} // namespace

TEST(TaggedValue, HandMadeSlots) {
    // nextField is both the reader's expected position and the number of bytes the value occupies
    // when written back.
    struct Case {
        const char *name;
        QByteArray bytes;
        Cell::Tag tag;
        double number;
        QByteArray text;
        int nextField; // where the reader stands afterwards
    };
    // Sizes follow from the tag: a date takes 2 + 8 = 10 bytes, a text 2 + 2 for its length + 3
    // characters = 7, an integer 2 + 2 = 4, a byte 2 + 1 = 3. The empty value is the tag alone, so
    // the "xx" behind it must stay unread.
    const Case cases[] = {
        {"empty", le16(0) + "xx", Cell::Tag::Empty, 0, {}, 2},
        {"date", le16(7) + le64(35493.25), Cell::Tag::Date, 35493.25, {}, 10},
        {"text", le16(8) + le16(3) + "ABC", Cell::Tag::Text, 0, "ABC", 7},
        {"integer", le16(2) + le16(-5), Cell::Tag::Integer, -5, {}, 4},
        {"byte", le16(17) + "\x09", Cell::Tag::Byte, 9, {}, 3},
        {"truth", le16(11) + le16(-1), Cell::Tag::Boolean, -1, {}, 4},
    };
    for (const Case &c : cases) {
        ByteReader in(c.bytes);
        const Cell cell = Cell::read(in);
        EXPECT_EQ(cell.tag(), c.tag) << c.name;
        // A value without a number reports 0 and one without text reports an empty array, so both
        // accessors can be called whatever the tag is.
        EXPECT_EQ(cell.number(), c.number) << c.name;
        EXPECT_EQ(cell.textValue(), c.text) << c.name;
        EXPECT_EQ(in.position(), c.nextField) << c.name;
        // Written back, the value takes the same bytes.
        QByteArray out;
        ByteWriter w(out);
        cell.write(w);
        EXPECT_EQ(out, c.bytes.left(c.nextField)) << c.name;
    }
    // Eight bytes follow the unknown tag, enough for the widest number above, so the error comes
    // from the tag and not from running out of data.
    const QByteArray unknown = le16(9) + le64(1);
    ByteReader in(unknown);
    EXPECT_THROW(Cell::read(in), DataError);
}

// The date has no fixed width, so the reader must go on from where the value ended. With a date
// tag the Yea tally is at 68 + 2 + 8 = 78; with an empty tag it is at 68 + 2 = 70.
TEST(TaggedValue, FieldsAfterANonDateTagMove) {
    // A roll call whose date is an empty tag: the tallies follow the 2-byte tag directly.
    QByteArray slot(110, '\0');
    ByteWriter w(slot);
    w.seek(68);
    w.i16(0);
    w.i16(321); // Yea tally, now at offset 70
    const RollCallRec r = records::decodeRollCall(slot);
    EXPECT_TRUE(r.date.isEmpty());
    EXPECT_EQ(r.yeaTally, 321);
}

TEST(TaggedValue, TextRunningPastTheSlotIsAnErrorNamingTheFile) {
    QByteArray slot(110, '\0');
    ByteWriter w(slot);
    w.seek(68);
    w.i16(8);
    w.i16(60); // 60 text bytes from offset 72 would end at 132 > 110
    // Two copies of the bad slot make a two-record file. Records are numbered from 1, so read(2)
    // takes the second and the message must say "Record 2".
    const RecordFile f = RecordFile::fromBytes("house/103.rif", slot + slot, 110);
    try {
        f.read(2, records::decodeRollCall);
        FAIL() << "no error";
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains("house/103.rif")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("Record 2")) << e.message().toStdString();
    }
    // A short text that fits moves the fields after it but stays inside the slot.
    QByteArray fits(110, '\0');
    ByteWriter w2(fits);
    w2.seek(68);
    w2.i16(8);
    w2.i16(4);
    w2.bytes("1997");
    // Tag, length and four characters end at 68 + 2 + 2 + 4 = 76, so the tally lies there and not
    // at its usual 78.
    w2.i16(55);
    const RollCallRec r = records::decodeRollCall(fits);
    EXPECT_EQ(r.date.textValue(), QByteArray("1997"));
    EXPECT_EQ(r.yeaTally, 55);
}

// ---------------------------------------------------------------------------------------------
// Dates.

TEST(OleDate, Table) {
    struct Case {
        double serial;
        QDate date;
        int msecs;
        const char *longText;
        const char *shortText;
    };
    // The whole part counts days from December 30, 1899 and the fraction is the time of day:
    // 35437.75 is January 7, 1997 at 0.75 * 24 = 18:00. For -1.25 the whole part is -1, December
    // 29, and the 0.25 is 06:00; rounding down to -2 would give December 28.
    const Case cases[] = {
        {-40477, QDate(1789, 3, 4), 0, "March 4, 1789", "3/4/1789"},
        {0, QDate(1899, 12, 30), 0, "December 30, 1899", "12/30/1899"},
        {2, QDate(1900, 1, 1), 0, "January 1, 1900", "1/1/1900"},
        {35493, QDate(1997, 3, 4), 0, "March 4, 1997", "3/4/1997"},
        {35437.75, QDate(1997, 1, 7), 18 * 3600 * 1000, "January 7, 1997", "1/7/1997"},
        // Before the epoch the fraction still counts forward from midnight.
        {-1.25, QDate(1899, 12, 29), 6 * 3600 * 1000, "December 29, 1899", "12/29/1899"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(oledate::toDate(c.serial), c.date) << c.serial;
        EXPECT_EQ(oledate::toDateTime(c.serial).time().msecsSinceStartOfDay(), c.msecs) << c.serial;
        EXPECT_EQ(oledate::formatLong(c.serial), QByteArray(c.longText)) << c.serial;
        EXPECT_EQ(oledate::formatShort(c.serial), QByteArray(c.shortText)) << c.serial;
        // The way back must rebuild the same serial. Below zero the fraction is taken away from
        // the day, -1 - 0.25 = -1.25, and not added.
        EXPECT_DOUBLE_EQ(oledate::fromDateTime(QDateTime(c.date, QTime::fromMSecsSinceStartOfDay(c.msecs))),
                         c.serial);
    }
    // A serial beyond the calendar gives an invalid date, and a NaN gives empty text, so callers
    // get a result they can test instead of a wrong day.
    EXPECT_FALSE(oledate::toDate(1e12).isValid());
    EXPECT_EQ(oledate::formatLong(std::nan("")), QByteArray());
}

// ---------------------------------------------------------------------------------------------
// Damaged and missing files.

class DamagedFiles : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so ds is a fresh sample set and damage done
    // in one test does not reach the next.
    void SetUp() override {
        ds.applyPrefixes();
        sink = std::make_unique<testsupport::RecordingSink>();
    }
    // Runs f and requires a DataError whose message contains the file. Other exception types are
    // not caught here and fail the test by escaping. ADD_FAILURE lets the test continue, so
    // several checks can stand in a row.
    void expectErrorNaming(const std::function<void()> &f, const QString &file) {
        try {
            f();
            ADD_FAILURE() << "no error for " << file.toStdString();
        } catch (const DataError &e) {
            EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
        }
    }
    TestDataSet ds;
    std::unique_ptr<testsupport::RecordingSink> sink;
};

TEST_F(DamagedFiles, TruncatedLegislatorFile) {
    const QString path = dataset::congressFile(103, true, ".lcr");
    QByteArray bytes = testsupport::readFile(path);
    // One byte less leaves the last record incomplete. The expected count is read from houses.dat,
    // not worked out from this file's length, so the reader still asks for all records.
    testsupport::writeFile(path, bytes.left(bytes.size() - 1));
    const auto size = dataset::readCongressSize(103, true);
    expectErrorNaming([&] { dataset::readLegislators(103, true, size.legislators, true); }, path);
}

TEST_F(DamagedFiles, ShortVoteMatrix) {
    const QString path = dataset::congressFile(103, true, ".vot");
    const auto size = dataset::readCongressSize(103, true);
    // The matrix holds one byte per legislator and roll call, so the product minus one is the
    // smallest possible shortage.
    testsupport::writeFile(path, testsupport::readFile(path).left(size.legislators * size.rollCalls - 1));
    expectErrorNaming([&] { VoteMatrix(path, size.legislators, size.rollCalls); }, path);
    VoteMatrix whole(dataset::congressFile(1, true, ".vot"), dataset::readCongressSize(1, true).legislators,
                     dataset::readCongressSize(1, true).rollCalls);
    // Both indexes start at 1, so 0 is out of range, as is one more than the last roll call.
    EXPECT_THROW(whole.vote(0, 1), DataError);
    EXPECT_THROW(whole.vote(1, whole.rollCalls() + 1), DataError);
}

TEST_F(DamagedFiles, StateCodeOutOfRange) {
    // The table itself loads from an intact file; it is the lookup that throws, and it must still
    // name state.dat.
    dataset::StateTable states;
    expectErrorNaming([&] { states.state(99); }, gMainDir + "state.dat");
    expectErrorNaming([&] { states.state(0); }, gMainDir + "state.dat");
}

TEST_F(DamagedFiles, SizeRecordPastTheEndOfHousesDat) {
    // Sizes are looked up by Congress number, in houses.dat for the House and senates.dat for the
    // Senate. 107 lies past the last one written, 103, and 0 lies before the first.
    expectErrorNaming([&] { dataset::readCongressSize(107, true); }, gMainDir + "houses.dat");
    expectErrorNaming([&] { dataset::readCongressSize(0, false); }, gMainDir + "senates.dat");
}

// Congress 55 is not in the sample set. The exists check guards against an open mode that would
// leave an empty file behind after the failed read.
TEST_F(DamagedFiles, MissingFileIsNamedAndNotCreated) {
    const QString path = dataset::congressFile(55, true, ".lcr");
    expectErrorNaming([&] { dataset::readLegislators(55, true, 1, true); }, path);
    EXPECT_FALSE(QFile::exists(path));
}
