// Bookmark files: the 87-byte slot, appending the queue, loading as a search, the editor's write.
#include "browse/bookmarks.h"
#include "browse/selectionqueue.h"
#include "dataerror.h"
#include "fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One slot written out by hand from the record layout: chamber, Congress, roll call, the date of
// 5 January 1993 (tag 7, serial 33974), the description padded to 60, the tallies, the flag and
// six filler bytes.
QByteArray slot(char chamber, int congress, int rollCall, const QByteArray &description, int yea, int nay, bool last) {
    // The fields land at fixed offsets: chamber 0, Congress 1, roll call 3, date 5, description
    // 15, yea 75, nay 77, flag 79, filler 81 to 86. The tests below patch or cut bytes by these
    // offsets, so a change of order or width here changes them too.
    QByteArray s;
    s += chamber;
    // Numbers go low byte first, so Congress 103 becomes 67 00 and a tally of 300 becomes 2c 01.
    s += char(congress & 0xff);
    s += char(congress >> 8);
    s += char(rollCall & 0xff);
    s += char(rollCall >> 8);
    // Two tag bytes come first, then the serial as an eight-byte little-endian double: ten bytes
    // in all.
    s += QByteArray::fromHex("0700" "00000000c096e040");
    // Cutting before padding gives exactly 60 bytes either way: the 96-character description used
    // below loses its last 36 characters, and "SHORT" gains 55 blanks.
    s += description.left(60).leftJustified(60, ' ');
    s += char(yea & 0xff);
    s += char(yea >> 8);
    s += char(nay & 0xff);
    s += char(nay >> 8);
    s += last ? QByteArray::fromHex("ffff") : QByteArray::fromHex("0000");
    s += QByteArray(6, '\0');
    return s;
}

// Each test starts with a temporary data set, three rows in the shared table and the path of a
// bookmark file that does not exist yet. Queued rows are named by their number in that table, 1 to
// 3.
class BookmarkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset runs first so that it cannot undo what follows: the data set points the shared
        // prefixes at its folder, and the table is filled after that.
        ResetSharedState();
        ds = std::make_unique<fixture::DataSet>();
        fixture::RollCall r;
        // These sizes decide which bookmarks a load accepts: roll calls 1 to 20 in House 103 and
        // 104, and 1 to 10 in Senate 103. The tests of skipped bookmarks depend on 105 and 150
        // being absent.
        ds->addCongress(103, true, std::vector<fixture::RollCall>(20, r), true);
        ds->addCongress(104, true, std::vector<fixture::RollCall>(20, r), true);
        ds->addCongress(103, false, std::vector<fixture::RollCall>(10, r), true);
        // Table rows count from 1. Row 2 is longer than the 60-byte field, and row 3 belongs to
        // another Congress, so a slot has to take its Congress from its own row.
        gRollCallTable[1] = fixture::row(5, "ON PASSAGE", 103, 218, 201);
        gRollCallTable[2] = fixture::row(12, QByteArray("A VERY LONG DESCRIPTION ").repeated(4), 103, 300, 100);
        gRollCallTable[3] = fixture::row(7, "SHORT", 104, 1, 2);
        gRollCallTableCount = 3;
        file = ds->path("user/mine.bmk");
        // An append creates the file but not its folder, as the refusal for "no/such/dir" below
        // shows, so the folder has to exist beforehand.
        QDir().mkpath(gUserDir);
    }
    void queue(SelectionQueue &q, std::initializer_list<int> rows) {
        for (int r : rows)
            q.add("line", r);
    }
    std::unique_ptr<fixture::DataSet> ds;
    QString file;
    NullProgress none;
};

TEST_F(BookmarkTest, ThreeSavedThenTwoAppendedMatchTheHandWrittenSlots) {
    SelectionQueue q;
    queue(q, {1, 2, 3});
    QString error;
    // fromQueue gets only the chamber. The rows come from the shared selection that the queue
    // keeps up to date, and so the queue has to be filled before this call.
    ASSERT_TRUE(bookmarks::appendToFile(file, bookmarks::fromQueue(true), &error)) << error.toStdString();
    const QByteArray three = slot('h', 103, 5, "ON PASSAGE", 218, 201, false) +
                             slot('h', 103, 12, QByteArray("A VERY LONG DESCRIPTION ").repeated(4), 300, 100, false) +
                             slot('h', 104, 7, "SHORT", 1, 2, true);
    EXPECT_EQ(testsupport::readFile(file), three);

    // The second queue leaves only its own two rows in the shared selection, so the file grows
    // from three records to five and the first three are not appended again.
    SelectionQueue q2;
    queue(q2, {3, 1});
    ASSERT_TRUE(bookmarks::appendToFile(file, bookmarks::fromQueue(true), &error));
    const QByteArray five = testsupport::readFile(file);
    ASSERT_EQ(five.size(), 5 * 87);
    // Record 3 closed the list until now. The append has to clear its flag, because a reader stops
    // at the first flagged record and would not reach records 4 and 5.
    const QByteArray flags[] = {"0000", "0000", "0000", "0000", "ffff"};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(five.mid(n * 87 + 79, 2).toHex(), flags[n]) << "record " << n + 1;
    // Only the first two records are compared byte for byte, since the flag of the third has
    // changed.
    EXPECT_EQ(five.left(2 * 87), three.left(2 * 87));
    EXPECT_EQ(five.mid(3 * 87, 87), slot('h', 104, 7, "SHORT", 1, 2, false));
    EXPECT_EQ(five.mid(4 * 87, 87), slot('h', 103, 5, "ON PASSAGE", 218, 201, true));

    // Loaded as a search: five rows in file order, descriptions trimmed (cut at 60).
    const bookmarks::LoadResult loaded = bookmarks::loadAsSearch(file, none);
    ASSERT_EQ(loaded.rows.size(), 5u);
    EXPECT_TRUE(loaded.notes.isEmpty()) << loaded.notes.join("|").toStdString();
    EXPECT_TRUE(loaded.isHouse);
    EXPECT_EQ(loaded.rows[0].description, QByteArray("ON PASSAGE"));
    // The first 60 characters are two whole phrases of 24 and the 12 characters "A VERY LONG ", so
    // trimming takes one more blank and 59 remain.
    EXPECT_EQ(loaded.rows[1].description, QByteArray("A VERY LONG DESCRIPTION ").repeated(4).left(60).trimmed());
    // Record 4 is table row 3, which was queued first the second time: the loaded rows follow the
    // file, not the table.
    EXPECT_EQ(loaded.rows[3].congress, 104);
    EXPECT_EQ(loaded.rows[3].rollCall, 7);
    EXPECT_EQ(loaded.rows[4].yea, 218);
    EXPECT_TRUE(loaded.rows[4].date == gRollCallTable[1].date);
}

TEST_F(BookmarkTest, TheListEndsAtTheFirstFlaggedRecord) {
    // The flag is set on the first record as well as the last, so B and C are in the file but not
    // in the list.
    testsupport::writeFile(file, slot('h', 103, 1, "A", 0, 0, true) + slot('h', 103, 2, "B", 0, 0, false) +
                                     slot('h', 103, 3, "C", 0, 0, true));
    EXPECT_EQ(bookmarks::loadAsSearch(file, none).rows.size(), 1u);
    // Appending goes after the flagged record and overwrites what follows it.
    SelectionQueue q;
    queue(q, {1});
    QString error;
    ASSERT_TRUE(bookmarks::appendToFile(file, bookmarks::fromQueue(true), &error));
    const QByteArray bytes = testsupport::readFile(file);
    // The new record is written at byte 87, over B. C stays where it was, because the append does
    // not shorten the file, and the size remains 261 bytes although the list now has two records.
    EXPECT_EQ(bytes.size(), 3 * 87);
    EXPECT_EQ(bytes.mid(79, 2).toHex(), "0000");
    EXPECT_EQ(bytes.mid(87, 87), slot('h', 103, 5, "ON PASSAGE", 218, 201, true));
}

TEST_F(BookmarkTest, ChamberOfTheListIsThatOfItsLastRecord) {
    testsupport::writeFile(file, slot('h', 103, 1, "A", 0, 0, false) + slot('s', 103, 2, "B", 0, 0, true));
    bookmarks::LoadResult r = bookmarks::loadAsSearch(file, none);
    EXPECT_FALSE(r.isHouse);
    ASSERT_EQ(r.rows.size(), 1u); // the House record is skipped and reported
    EXPECT_EQ(r.rows[0].rollCall, 2);
    // The chamber is the one cause for a note here: roll call 2 lies within the ten roll calls of
    // Senate 103.
    ASSERT_EQ(r.notes.size(), 1);
    EXPECT_TRUE(r.notes[0].contains("1 bookmark(s) of the House were skipped")) << r.notes[0].toStdString();
    // An upper-case "S" counts as the House.
    testsupport::writeFile(file, slot('S', 103, 1, "A", 0, 0, true));
    r = bookmarks::loadAsSearch(file, none);
    EXPECT_TRUE(r.isHouse);
    // The record is looked up in the House sizes, where 103 has a roll call 1, so it is kept and
    // not skipped.
    EXPECT_EQ(r.rows.size(), 1u);
}

TEST_F(BookmarkTest, WithoutAnEndMarkTheLoadStopsAtTheEndOfTheFileAndSaysSo) {
    // Two whole slots and 40 bytes make 214 bytes, which is not a multiple of 87.
    testsupport::writeFile(file, slot('h', 103, 1, "A", 0, 0, false) + slot('h', 103, 2, "B", 0, 0, false) +
                                     QByteArray(40, 'z')); // and a cut-off record
    const bookmarks::LoadResult r = bookmarks::loadAsSearch(file, none);
    EXPECT_EQ(r.rows.size(), 2u);
    ASSERT_FALSE(r.notes.isEmpty());
    EXPECT_EQ(r.notes[0], QString("The file has no last-bookmark mark: all its 2 records were read."));
    // One record alone is counted as one.
    testsupport::writeFile(file + ".one", slot('h', 103, 1, "A", 0, 0, false));
    // value(0) gives an empty string when there are no notes, so a missing note fails the
    // comparison instead of indexing past the end.
    EXPECT_EQ(bookmarks::loadAsSearch(file + ".one", none).notes.value(0),
              QString("The file has no last-bookmark mark: its one record was read."));
    // An append then starts after the last whole record and drops the cut-off bytes.
    SelectionQueue q;
    queue(q, {1});
    QString error;
    ASSERT_TRUE(bookmarks::appendToFile(file, bookmarks::fromQueue(true), &error));
    // The new slot starts at 2 * 87 = 174 and ends at 261, which covers the leftover bytes that
    // ended at 214.
    EXPECT_EQ(testsupport::readFile(file).size(), 3 * 87);
    EXPECT_EQ(bookmarks::readList(file).records.size(), 3u);
    EXPECT_TRUE(bookmarks::readList(file).endMarked);
}

TEST_F(BookmarkTest, RollCallsTheDataSetDoesNotHoldAreSkippedAndReported) {
    // House 104 has 20 roll calls, so 21 is the first number refused and 20 the last one accepted.
    // Congresses 150 and 105 both have no size entry.
    testsupport::writeFile(file, slot('h', 103, 1, "A", 0, 0, false) + slot('h', 150, 1, "NO SUCH CONGRESS", 0, 0, false) +
                                     slot('h', 104, 21, "NO SUCH ROLL CALL", 0, 0, false) +
                                     slot('h', 105, 1, "NOT IN THE SIZE FILE", 0, 0, false) +
                                     slot('h', 104, 20, "LAST", 0, 0, true));
    const bookmarks::LoadResult r = bookmarks::loadAsSearch(file, none);
    ASSERT_EQ(r.rows.size(), 2u);
    // The second row kept is the fifth bookmark. Rows count what was kept, while the notes number
    // the bookmarks by their place in the file.
    EXPECT_EQ(r.rows[1].description, QByteArray("LAST"));
    EXPECT_EQ(r.notes.size(), 3);
    EXPECT_TRUE(r.notes.join("\n").contains("Bookmark 3: the House 104 has no roll call 21."));
    EXPECT_TRUE(r.notes.join("\n").contains("Bookmark 2: the House 150 is not in the data set."));
    EXPECT_FALSE(bookmarks::notesMessage(file, r.notes).isEmpty());
}

TEST_F(BookmarkTest, DamagedFilesAreRefusedNamingThem) {
    QByteArray bad = slot('h', 103, 1, "A", 0, 0, true);
    // Byte 5 is the low byte of the date tag, after the chamber and two 16-bit numbers, so the tag
    // reads 99 instead of 7.
    bad[5] = 99; // unknown date tag
    testsupport::writeFile(file, bad);
    // The exception is caught by hand because its text is checked: it has to name the file and the
    // record. ADD_FAILURE is reached only if nothing was thrown.
    try {
        bookmarks::loadAsSearch(file, none);
        ADD_FAILURE();
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().contains(file));
        EXPECT_TRUE(e.message().contains("Record 1"));
    }
    // A missing file is an error as well, not an empty list.
    EXPECT_THROW(bookmarks::loadAsSearch(ds->path("user/none.bmk"), none), DataError);
}

TEST_F(BookmarkTest, AppendIsRefusedWithoutTouchingTheFile) {
    // The original bytes are kept so that the file can be compared with them after a refusal.
    const QByteArray houseFile = slot('h', 103, 1, "A", 0, 0, true);
    testsupport::writeFile(file, houseFile);
    QString error;
    SelectionQueue q;
    // The queued rows name no chamber; the argument of fromQueue sets it. The same queue therefore
    // gives House records with true and Senate records with false.
    queue(q, {1});
    // A Senate queue into a House file.
    EXPECT_FALSE(bookmarks::appendToFile(file, bookmarks::fromQueue(false), &error));
    EXPECT_TRUE(error.contains("holds House roll calls")) << error.toStdString();
    EXPECT_EQ(testsupport::readFile(file), houseFile);
    // A record that cannot be written (a date too large for the slot) fails before anything is
    // written: the old last record keeps its flag.
    std::vector<BookmarkRec> recs = bookmarks::fromQueue(true);
    // The date has ten bytes in the slot, so 40 characters of text cannot fit. Encoding has to
    // succeed before the old flag is cleared, or a failed append would leave a list without an end
    // mark.
    recs[0].date = Cell::text(QByteArray(40, 'x'));
    EXPECT_FALSE(bookmarks::appendToFile(file, recs, &error));
    EXPECT_EQ(testsupport::readFile(file), houseFile);
    // An empty queue.
    EXPECT_FALSE(bookmarks::appendToFile(file, {}, &error));
    EXPECT_EQ(testsupport::readFile(file), houseFile);
    // A folder that does not exist.
    EXPECT_FALSE(bookmarks::appendToFile(ds->path("no/such/dir/x.bmk"), bookmarks::fromQueue(true), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(BookmarkTest, EditorWriteKeepsTheRecordsBeyondTheNewList) {
    // The records are decoded from hand-written slots, so each brings the flag of its old place:
    // set on the fifth, clear on the others.
    std::vector<BookmarkRec> five;
    for (int i = 1; i <= 5; ++i)
        five.push_back(bookmarks::decode(slot('h', 103, i, "R" + QByteArray::number(i), 0, 0, i == 5)));
    QString error;
    ASSERT_TRUE(bookmarks::writeList(file, five, &error)); // created
    // The flagged record 5 now goes first and the unflagged record 1 last. The checks below show
    // that the flag is set from the position in the new list, not copied from the record.
    ASSERT_TRUE(bookmarks::writeList(file, {five[4], five[0]}, &error));
    const QByteArray bytes = testsupport::readFile(file);
    ASSERT_EQ(bytes.size(), 5 * 87);
    EXPECT_EQ(bytes.mid(0, 87), slot('h', 103, 5, "R5", 0, 0, false));
    EXPECT_EQ(bytes.mid(87, 87), slot('h', 103, 1, "R1", 0, 0, true));
    // Only the first two slots are overwritten. Records 3 to 5 keep their bytes, even the old flag
    // on 5, but the flag on the second slot ends the list before them.
    EXPECT_EQ(bytes.mid(2 * 87), (slot('h', 103, 3, "R3", 0, 0, false) + slot('h', 103, 4, "R4", 0, 0, false) +
                                  slot('h', 103, 5, "R5", 0, 0, true)));
    EXPECT_EQ(bookmarks::readList(file).records.size(), 2u);
    // An empty list has no last record to carry the flag; it is refused and the file stays as it
    // was.
    EXPECT_FALSE(bookmarks::writeList(file, {}, &error));
    EXPECT_EQ(testsupport::readFile(file), bytes);
}

} // namespace
