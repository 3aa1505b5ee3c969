/*
 * Converts bookmark records to and from their 87-byte slots and moves whole lists between the
 * disk, the selection queue and search rows. Saving works on a copy in memory: appendToFile or
 * writeList flags the last record, lays the records over the file's present bytes with place, and
 * commit is the one step that writes. Loading runs through readList, parseList and decode, after
 * which loadAsSearch checks each bookmark against the data set. Damage travels as DataError on the
 * reading side; the two save functions turn it into a message and false.
 */
#include "bookmarks.h"

#include "bytecursor.h"
#include "codepage.h"
#include "dataerror.h"
#include "dataset.h"
#include "recordfile.h"
#include "wholefile.h"

#include <QDir>
#include <QFileInfo>

#include <map>

// The end flag counts too, so the same roll call saved in the middle of a list and at its end
// compares unequal.
bool BookmarkRec::operator==(const BookmarkRec &o) const {
    return chamber == o.chamber && congress == o.congress && rollCall == o.rollCall && date == o.date &&
           description == o.description && yea == o.yea && nay == o.nay && lastFlag == o.lastFlag;
}

namespace bookmarks {

// The fields must be read in file order: the date is a tagged value whose size can vary, so what
// follows it has no offset of its own.
BookmarkRec decode(const QByteArray &slot) {
    ByteReader in(slot);
    BookmarkRec r;
    r.chamber = in.bytes(1);
    r.congress = in.i16();
    r.rollCall = in.i16();
    r.date = Cell::read(in);
    r.description = in.bytes(60);
    r.yea = in.i16();
    r.nay = in.i16();
    r.lastFlag = in.i16();
    return r;
}

QByteArray encode(const BookmarkRec &r) {
    // 5 bytes stand before the date and 66 after it (the description and three 16-bit numbers), so
    // the date may take up to 87 - 71 = 16 bytes. A tag-7 date takes 10 and leaves the 6 bytes of
    // filler.
    if (5 + r.date.storedSize() + 66 > kRecordLength)
        throw DataError(QStringLiteral("the date of roll call %1 does not fit a bookmark").arg(r.rollCall));
    QByteArray slot(kRecordLength, '\0');
    ByteWriter out(slot);
    out.text(r.chamber.left(1), 1);
    out.i16(r.congress);
    out.i16(r.rollCall);
    r.date.write(out);
    out.text(r.description, 60);
    out.i16(r.yea);
    out.i16(r.nay);
    out.i16(r.lastFlag);
    return slot.left(kRecordLength);
}

List parseList(const QByteArray &bytes, const QString &path) {
    List list;
    // 200 bytes, for example, give 2 whole records and 26 partial bytes. An empty file gives an
    // empty list, not an error.
    const int whole = static_cast<int>(bytes.size() / kRecordLength);
    list.partialBytes = static_cast<int>(bytes.size() % kRecordLength);
    for (int n = 1; n <= whole; ++n) {
        BookmarkRec rec;
        try {
            rec = decode(bytes.mid(static_cast<qsizetype>(n - 1) * kRecordLength, kRecordLength));
        } catch (const DataError &e) {
            throw DataError(QStringLiteral("Record %1 of the bookmark file \"%2\" is damaged: %3.").arg(n).arg(path, e.message()));
        }
        list.records.push_back(rec);
        // Any non-zero flag ends the list, not just the -1 that is written here. Records behind it
        // are never decoded, so damaged left-overs do not make the file unreadable.
        if (rec.lastFlag != 0) {
            list.endMarked = true;
            list.partialBytes = 0; // bytes after the list are not part of it
            break;
        }
    }
    return list;
}

List readList(const QString &path) { return parseList(readWholeFile(path), path); }

// p counts from 1 and is not checked here. It leads through gSelRowIndex to the table row, while
// the roll-call number comes from the queue's own gSelRollCalls.
BookmarkRec fromQueuePosition(int p, bool isHouse, bool last) {
    const RollCallRow &row = gRollCallTable[gSelRowIndex[p]];
    BookmarkRec r;
    r.chamber = isHouse ? "h" : "s";
    r.congress = row.congress;
    r.rollCall = gSelRollCalls[p];
    r.date = row.date;
    // Cut or padded to exactly 60 characters, the form decode returns, so a queue record can be
    // compared with one read back.
    r.description = row.description.left(60).leftJustified(60, ' ');
    r.yea = row.yea;
    r.nay = row.nay;
    r.lastFlag = last ? -1 : 0;
    return r;
}

std::vector<BookmarkRec> fromQueue(bool isHouse) {
    // An empty queue gives an empty vector, which appendToFile and writeList refuse.
    std::vector<BookmarkRec> recs;
    for (int p = 1; p <= gSelCount; ++p)
        recs.push_back(fromQueuePosition(p, isHouse, p == gSelCount));
    return recs;
}

namespace {
// Gives the reason to the caller, when it asked for one; always false.
bool fail(QString *error, const QString &why) {
    if (error)
        *error = why;
    return false;
}

QString chamberName(bool isHouse) { return isHouse ? QStringLiteral("House") : QStringLiteral("Senate"); }

bool commit(const QString &path, const QByteArray &bytes, QString *error) {
    QString why;
    if (!WriteWholeFile(path, bytes, &why))
        return fail(error, QStringLiteral("The bookmark file \"%1\" cannot be written: %2").arg(path, why));
    return true;
}

// Overwrites whatever flags the records arrive with. A flag left in the middle would cut the list
// short at the next read.
void flagLast(std::vector<BookmarkRec> &recs) {
    for (size_t i = 0; i < recs.size(); ++i)
        recs[i].lastFlag = (i + 1 == recs.size()) ? -1 : 0;
}

// Puts the encoded records into the file's bytes from record `first` on; bytes beyond stay.
bool place(QByteArray &bytes, int first, const std::vector<BookmarkRec> &recs, QString *error) {
    try {
        // With first = 3 and two records the bytes must reach 4 x 87 = 348; a shorter array is
        // filled up with zeros.
        const qsizetype need = static_cast<qsizetype>(first - 1 + static_cast<int>(recs.size())) * kRecordLength;
        if (bytes.size() < need)
            bytes.resize(need, '\0');
        // encode returns exactly 87 bytes, so each replacement keeps the length and the records
        // behind stay in place. If it throws half-way, earlier records are already in bytes; the
        // callers then return without committing.
        for (size_t i = 0; i < recs.size(); ++i)
            bytes.replace(static_cast<qsizetype>(first - 1 + static_cast<int>(i)) * kRecordLength, kRecordLength,
                          encode(recs[i]));
    } catch (const DataError &e) {
        return fail(error, e.message());
    }
    return true;
}
} // namespace

bool appendToFile(const QString &path, std::vector<BookmarkRec> recs, QString *error) {
    if (recs.empty())
        return fail(error, QStringLiteral("There are no roll calls in the selection queue to save as bookmarks."));
    flagLast(recs);
    QByteArray bytes;
    // The record after which the new ones go; it stays 0 for a missing file or an empty list.
    int last = 0;
    if (QFileInfo::exists(path)) {
        List list;
        try {
            bytes = readWholeFile(path);
            list = parseList(bytes, path);
        } catch (const DataError &e) {
            return fail(error, e.message());
        }
        if (!list.records.empty()) {
            const bool fileHouse = list.records.back().isHouse();
            // Only the first new record is compared, so recs has to be of one chamber throughout.
            if (fileHouse != recs.front().isHouse())
                return fail(error, QStringLiteral("The bookmark file \"%1\" holds %2 roll calls; roll calls of the %3 "
                                                  "cannot be added to it.")
                                       .arg(path, chamberName(fileHouse), chamberName(recs.front().isHouse())));
            // Example: a list of 2 in a file of 5 records gets one more. Record 2 loses its flag,
            // record 3 is replaced and flagged, and 4 and 5 remain as left-overs behind the new
            // end.
            last = static_cast<int>(list.records.size());
            // The old last record loses its flag in the same write that adds the new records.
            BookmarkRec old = list.records.back();
            old.lastFlag = 0;
            if (!place(bytes, last, {old}, error))
                return false;
        }
        // An incomplete record after a list without an end mark is dropped by the append.
        if (!list.endMarked && list.partialBytes > 0)
            bytes.truncate(static_cast<qsizetype>(last) * kRecordLength);
    }
    // The && keeps the disk untouched when a record cannot be encoded.
    return place(bytes, last + 1, recs, error) && commit(path, bytes, error);
}

bool writeList(const QString &path, std::vector<BookmarkRec> recs, QString *error) {
    if (recs.empty())
        return fail(error, QStringLiteral("The bookmark list is empty: there is nothing to save."));
    flagLast(recs);
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        try {
            // The whole file is written anew, so the old bytes are needed to keep the records
            // beyond n. They are not parsed: a file with a damaged list can still be overwritten.
            bytes = readWholeFile(path);
        } catch (const DataError &e) {
            return fail(error, e.message());
        }
    }
    return place(bytes, 1, recs, error) && commit(path, bytes, error);
}

LoadResult loadAsSearch(const QString &path, Progress &progress) {
    LoadResult result;
    // A DataError from here reaches the caller. A bookmark that merely does not fit the data set
    // costs a note, and the rest still loads.
    const List list = readList(path);
    progress.setFigure(QString::number(gCongress));
    if (list.records.empty()) {
        result.notes << QStringLiteral("The file holds no bookmark.");
        progress.setPercent(100.0);
        return result;
    }
    if (!list.endMarked)
        result.notes << QStringLiteral("The file has no last-bookmark mark: %1.")
                            .arg(RecordsReadText(static_cast<int>(list.records.size())));
    // Settled before the sizes are opened, since it decides both which file that is and how long
    // its records are.
    result.isHouse = list.records.back().isHouse();

    // The Congress sizes of the list's chamber, read once.
    const QString sizesPath = dataset::mainFile(result.isHouse ? QStringLiteral("houses.dat") : QStringLiteral("senates.dat"));
    RecordFile sizes(sizesPath, result.isHouse ? records::kHouseLength : records::kSenateLength);
    std::map<int, int> rollCallsOf; // Congress -> roll calls (-1: not in the data set)
    // Looks each Congress up once and keeps the answer, -1 included, so a long list of one
    // Congress costs a single record read. The range test comes first because the number is
    // straight from the bookmark and serves as a record number.
    const auto rollCalls = [&](int congress) {
        auto it = rollCallsOf.find(congress);
        if (it != rollCallsOf.end())
            return it->second;
        int n = -1;
        if (congress >= 1 && congress <= sizes.recordCount() &&
            QFileInfo::exists(dataset::congressFile(congress, result.isHouse, QStringLiteral(".rif")))) {
            const QByteArray slot = sizes.record(congress);
            n = result.isHouse ? records::decodeHouse(slot).rollCalls : records::decodeSenate(slot).rollCalls;
        }
        rollCallsOf[congress] = n;
        return n;
    };

    int otherChamber = 0;
    for (size_t i = 0; i < list.records.size(); ++i) {
        const BookmarkRec &b = list.records[i];
        // Counts skipped records as well, so a note names the record's true number in the file.
        const int recNo = static_cast<int>(i) + 1;
        if (b.isHouse() != result.isHouse) {
            ++otherChamber;
            continue;
        }
        const int n = rollCalls(b.congress);
        if (n < 0) {
            result.notes << QStringLiteral("Bookmark %1: the %2 %3 is not in the data set.")
                                .arg(recNo)
                                .arg(chamberName(result.isHouse))
                                .arg(b.congress);
            continue;
        }
        if (b.rollCall < 1 || b.rollCall > n) {
            result.notes << QStringLiteral("Bookmark %1: the %2 %3 has no roll call %4.")
                                .arg(recNo)
                                .arg(chamberName(result.isHouse))
                                .arg(b.congress)
                                .arg(b.rollCall);
            continue;
        }
        // Tested after the skips, so the note appears only when a further usable bookmark is
        // really left out; a list that fits exactly gets none.
        if (static_cast<int>(result.rows.size()) >= limits::kRollCallRows) {
            result.notes << QStringLiteral("Only the first %1 bookmarks could be listed.").arg(limits::kRollCallRows);
            break;
        }
        RollCallRow row;
        row.rollCall = b.rollCall;
        row.description = b.description.trimmed();
        row.date = b.date;
        row.yea = b.yea;
        row.nay = b.nay;
        row.congress = b.congress;
        result.rows.push_back(row);
    }
    if (otherChamber > 0)
        result.notes << QStringLiteral("%1 bookmark(s) of the %2 were skipped: the list is of the %3.")
                            .arg(otherChamber)
                            .arg(chamberName(!result.isHouse), chamberName(result.isHouse));
    progress.setPercent(100.0);
    return result;
}

QString RecordsReadText(int records) {
    return records == 1 ? QStringLiteral("its one record was read")
                        : QStringLiteral("all its %1 records were read").arg(records);
}

QString notesMessage(const QString &path, const QStringList &notes) {
    if (notes.isEmpty())
        return QString();
    // 15 notes give 12 lines and "... and 3 more.", which keeps the message box to a bounded
    // height.
    QStringList shown = notes.mid(0, 12);
    if (notes.size() > 12)
        shown << QStringLiteral("... and %1 more.").arg(notes.size() - 12);
    return QStringLiteral("The bookmark file \"%1\":\n").arg(path) + shown.join(QLatin1Char('\n'));
}

} // namespace bookmarks
