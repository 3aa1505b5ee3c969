#pragma once
// Bookmark files (".bmk", record length 87): saved lists of roll calls. A list starts at record 1
// and ends with the first record whose last-record flag is set; records after it are left-overs of
// longer contents and are not part of the list.
//
//   offset 0 chamber "h"/"s" (1), 1 Congress (2), 3 roll call (2), 5 date (tagged value, 10 with
//   tag 7), 15 description (60), 75 Yea, 77 Nay, 79 last-record flag (-1 / 0), 81 filler (6).
//
// Files are changed only through QSaveFile, so a failed write leaves the old file as it was.

#include "cell.h"
#include "globals.h"
#include "progress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct BookmarkRec {
    QByteArray chamber = "h"; // one letter
    int16_t congress = 0;
    int16_t rollCall = 0;
    Cell date;
    QByteArray description; // the 60 characters as read (blanks kept)
    int16_t yea = 0;
    int16_t nay = 0;
    int16_t lastFlag = 0;
    bool isHouse() const { return chamber != "s"; } // only a lower-case "s" is the Senate
    bool operator==(const BookmarkRec &o) const;
};

namespace bookmarks {
constexpr int kRecordLength = 87;
constexpr int kFlagOffset = 79; // with a tag-7 date

BookmarkRec decode(const QByteArray &slot); // DataError (short description) on a damaged slot
QByteArray encode(const BookmarkRec &rec);  // a full slot, filler 0; DataError when it cannot fit

// The list of a file: records 1.. up to the first flagged one, or every whole record when none is
// flagged (endMarked false). lastRecord is the record number of the list's last record.
struct List {
    std::vector<BookmarkRec> records;
    bool endMarked = false;
    int partialBytes = 0; // bytes of an incomplete record at the end of the file
};
List parseList(const QByteArray &bytes, const QString &path);
List readList(const QString &path); // DataError when missing, unreadable or damaged

// A bookmark for the queue position p, from its table row (chamber from isHouse).
BookmarkRec fromQueuePosition(int position, bool isHouse, bool last);
std::vector<BookmarkRec> fromQueue(bool isHouse);

// Appends the records after the list of an existing file (its old last record loses its flag) or
// creates the file; the new last record is flagged. Refuses records of the other chamber than
// the file's list. Returns false with a message on failure; the file is then unchanged.
bool appendToFile(const QString &path, std::vector<BookmarkRec> recs, QString *error);
// Writes recs as records 1..n of the file (created when missing); records of the file beyond n
// stay as they were. Refuses an empty list.
bool writeList(const QString &path, std::vector<BookmarkRec> recs, QString *error);

// Loading a file as a search result: the rows in file order, the chamber of the list (that of its
// last record), and what was skipped. Records of the other chamber, and records whose Congress or
// roll call the data set does not hold, are skipped; at most limits::kRollCallRows rows.
struct LoadResult {
    std::vector<RollCallRow> rows;
    bool isHouse = true;
    QStringList notes; // what was skipped or not found, one line each
};
LoadResult loadAsSearch(const QString &path, Progress &progress);
// What was read of a file without a last-bookmark mark: "all its 3 records were read", "its one
// record was read".
QString RecordsReadText(int records);
// The notes as one message ("" when there are none).
QString notesMessage(const QString &path, const QStringList &notes);
} // namespace bookmarks
