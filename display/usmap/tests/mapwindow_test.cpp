// What the geographic map window decides from the queue: the mode, the queue entry, the
// roll-call line, the caption, the navigation buttons and the attachment files.
#include "handmap.h"

#include "idmap/header.h"
#include "oledate.h"
#include "usmap/mapwindow.h"

#include <gtest/gtest.h>

using namespace handmap;

namespace {
// Builds one queue row by hand. Congress and roll call are narrowed to 16 bits, so keep test
// numbers below 32768; fields not set here keep the defaults of RollCallRow.
RollCallRow row(int congress, int rollCall, const QDate &date, const QByteArray &description = "A ROLL CALL") {
    RollCallRow r;
    r.congress = static_cast<int16_t>(congress);
    r.rollCall = static_cast<int16_t>(rollCall);
    r.date = Cell::date(oledate::fromDate(date));
    r.description = description;
    return r;
}

// Fourteen queued roll calls; position 2 is roll call 23 of the 100th House of 5 March 1987.
void queueOfFourteen() {
    // Positions count from 1, and each row but the second derives its number and day from its
    // position: position 14 becomes roll call 114 of 14 April 1987. The tests below rely on this.
    for (int p = 1; p <= 14; ++p)
        testsupport::appendToQueue(p == 2 ? row(100, 23, QDate(1987, 3, 5), "TO PASS H.R. 2")
                                          : row(100, 100 + p, QDate(1987, 4, p)));
}
} // namespace

TEST(MapWindow, ModeByTheCongressShown) {
    struct Case {
        int congress;
        bool isHouse;
        bool gis;
    };
    // The House changes over between 102 and 103, so both sides of that limit are listed. The
    // Senate gets the GIS map even for the 1st Congress.
    const Case cases[] = {{1, true, false},   {80, true, false},  {102, true, false}, {103, true, true},
                          {105, true, true},  {1, false, true},   {102, false, true}};
    for (const Case &c : cases)
        EXPECT_EQ(usmap::usesGisMap(c.congress, c.isHouse), c.gis) << c.congress << (c.isHouse ? " House" : " Senate");
}

TEST(MapWindow, RollCallLineOfAHandMadeQueue) {
    // The queue and gSelCount are global: the expected (2/14) holds only if the queue is empty
    // before the fourteen rows go in.
    SharedState state;
    queueOfFourteen();
    const usmap::QueueEntry e = usmap::queueEntry(2);
    EXPECT_EQ(e.congress, 100);
    EXPECT_EQ(e.rollCall, 23);
    EXPECT_EQ(e.description, QByteArray("TO PASS H.R. 2"));
    EXPECT_EQ(usmap::rollCallLine(e, gSelCount), QByteArray("House #100 Roll Call #23  3/5/1987  (2/14)"));
    // The last position is still valid, since the range includes gSelCount itself.
    EXPECT_EQ(usmap::rollCallLine(usmap::queueEntry(14), gSelCount),
              QByteArray("House #100 Roll Call #114  4/14/1987  (14/14)"));
}

TEST(MapWindow, GisRollCallLinesWithFourAndTwoDigitYears) {
    SharedState state;
    // The years cover three centuries: the short form cuts 2005 to 05, keeping its zero, and 1789
    // to 89. The 1789 date also lies before the OLE day zero of 30 December 1899, so its serial
    // number is negative.
    const RollCallRow rows[] = {row(104, 23, QDate(1995, 3, 4)), row(104, 7, QDate(2005, 11, 30)),
                                row(1, 2, QDate(1789, 12, 1))};
    for (const RollCallRow &r : rows)
        testsupport::appendToQueue(r);
    struct Case {
        int position;
        bool isHouse;
        const char *info;
        const char *combo;
    };
    const Case cases[] = {
        {1, true, "104 Roll Call #23  3/4/1995  (1/3)", "H #104 RC #23  3/4/95  (1/3)"},
        {2, false, "104 Roll Call #7  11/30/2005  (2/3)", "S #104 RC #7  11/30/05  (2/3)"},
        {3, false, "1 Roll Call #2  12/1/1789  (3/3)", "S #1 RC #2  12/1/89  (3/3)"},
    };
    for (const Case &c : cases) {
        const usmap::QueueEntry e = usmap::queueEntry(c.position);
        // This line names no chamber; just the combo line takes isHouse, for its H or S.
        EXPECT_EQ(usmap::gisInfoLine(e, gSelCount), QByteArray(c.info));
        EXPECT_EQ(usmap::gisComboLine(e, gSelCount, c.isHouse), QByteArray(c.combo));
    }
}

TEST(MapWindow, QueueEntriesOutsideTheQueue) {
    SharedState state;
    try {
        // An empty queue has a message of its own, although position 1 is out of range too.
        usmap::queueEntry(1);
        FAIL() << "an empty queue";
    } catch (const idmap::QueueError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("You must select at least one roll call to view."));
    }
    queueOfFourteen();
    gSelCount = 3; // the list window shortened the queue
    // 0 lies just below the first position and 4 just above the new last one; 14 was valid until
    // the count shrank. The limit is therefore gSelCount, not the number of rows appended.
    for (int position : {0, 4, 14}) {
        try {
            usmap::queueEntry(position);
            FAIL() << "position " << position;
        } catch (const idmap::QueueError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("You must select a roll call within the range of selected roll calls."));
        }
    }
    EXPECT_EQ(usmap::queueEntry(3).rollCall, 103);
}

TEST(MapWindow, CaptionWithAndWithoutImportedData) {
    // One source is changed step by step, so each expected caption depends on the flags set before
    // it.
    usmap::CaptionSource c;
    c.description = "TO PASS H.R. 2";
    c.importTitle = QStringLiteral("Median income");
    c.crossTabDescription = "TO AMEND H.R. 7";
    EXPECT_EQ(usmap::mapCaption(c), QStringLiteral("US Map Display - TO PASS H.R. 2"));
    c.importCrossTab = true; // the box alone changes nothing
    EXPECT_EQ(usmap::mapCaption(c), QStringLiteral("US Map Display - TO PASS H.R. 2"));
    c.importActive = true;
    // Imported data replaces the roll call's description by the import title, and the cross-tab
    // text follows after a comma only while its box is set.
    EXPECT_EQ(usmap::mapCaption(c), QStringLiteral("US Map Display - Median income, TO AMEND H.R. 7"));
    c.importCrossTab = false;
    EXPECT_EQ(usmap::mapCaption(c), QStringLiteral("US Map Display - Median income"));
}

TEST(MapWindow, NavigationButtonsAtEachPosition) {
    struct Case {
        int position, length;
        bool previous, next;
    };
    // Previous needs a position above 1 and next a position below the length, so a queue of one
    // disables both.
    const Case cases[] = {{1, 1, false, false}, {1, 3, false, true}, {2, 3, true, true}, {3, 3, true, false}};
    for (const Case &c : cases) {
        const usmap::NavigationState n = usmap::navigationState(c.position, c.length);
        EXPECT_EQ(n.previous, c.previous) << c.position << "/" << c.length;
        EXPECT_EQ(n.next, c.next) << c.position << "/" << c.length;
    }
}

TEST(MapWindow, AttachmentFilesOfARollCall) {
    SharedState state;
    testsupport::HandDataSet data;
    // attachmentFiles is given no folder, so the prefixes must point to this data set before the
    // lookups.
    data.applyPrefixes();
    testsupport::writeFile(data.path("house/100_23.wav"), "RIFF");
    testsupport::writeFile(data.path("house/100_24.txt"), "notes");
    testsupport::writeFile(data.path("senate/100_23s.bmp"), "BM");
    // Roll call 23 has a sound file in the House and a picture in the Senate, so mixing up the
    // chambers would fail both checks; the text of roll call 24 must not count for 23 either.
    const usmap::AttachmentFiles h23 = usmap::attachmentFiles(100, true, 23);
    EXPECT_TRUE(h23.audio);
    EXPECT_FALSE(h23.picture);
    EXPECT_FALSE(h23.text);
    EXPECT_TRUE(usmap::attachmentFiles(100, true, 24).text);
    const usmap::AttachmentFiles s23 = usmap::attachmentFiles(100, false, 23);
    EXPECT_TRUE(s23.picture);
    EXPECT_FALSE(s23.audio);
}
