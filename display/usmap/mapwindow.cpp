/*
 * Turns a position of the selection queue into what the map window shows or works on. queueEntry()
 * checks the position and copies the roll call's row out of the shared table; the line builders
 * format that entry, and congressOf() adds the chamber's sizes to it. The shared Congress globals
 * change only in publishCongress(), so a caller runs it before opening a window that reads them.
 */
#include "mapwindow.h"

#include "codepage.h"
#include "globals.h"
#include "idmap/header.h"
#include "oledate.h"
#include "textformat.h"

#include <QFileInfo>

namespace usmap {

bool usesGisMap(int congress, bool isHouse) { return !isHouse || congress > 102; }

QueueEntry queueEntry(int position) {
    // The empty queue is tested first, so position 0 of an empty queue reports the empty message
    // and not the range one.
    if (gSelCount < 1)
        throw idmap::QueueError(QString::fromLatin1(idmap::queue_messages::kEmpty));
    if (position < 1 || position > gSelCount)
        throw idmap::QueueError(QString::fromLatin1(idmap::queue_messages::kOutOfRange));
    const int row = gSelRowIndex[position];
    // Positions and table rows both count from 1. The stored row is checked as well, because a
    // queue entry pointing past the table would otherwise index outside it.
    if (row < 1 || row > gRollCallTableCount)
        throw idmap::QueueError(QString::fromLatin1(idmap::queue_messages::kOutOfRange));
    const RollCallRow &r = gRollCallTable[row];
    QueueEntry e;
    e.position = position;
    e.row = row;
    e.rollCall = gSelRollCalls[position];
    e.congress = r.congress;
    e.description = r.description;
    e.date = r.date;
    return e;
}

QByteArray rollCallLine(const QueueEntry &e, int queueLength) {
    return "House #" + QByteArray::number(e.congress) + " Roll Call #" + QByteArray::number(e.rollCall) + "  " +
           text::shortDate(e.date) + "  (" + QByteArray::number(e.position) + "/" + QByteArray::number(queueLength) +
           ")";
}

namespace {
QByteArray positionText(const QueueEntry &e, int queueLength) {
    return "  (" + QByteArray::number(e.position) + "/" + QByteArray::number(queueLength) + ")";
}

// "m/d/yy": month and day without leading zeros, the year's last two digits.
QByteArray twoDigitYearDate(const Cell &date) {
    // Text, empty and null cells hold no day number to convert, so shortDate() decides what they
    // look like.
    if (date.isText() || date.isEmpty() || date.tag() == Cell::Tag::Null)
        return text::shortDate(date);
    const QDate d = oledate::toDate(date.number());
    if (!d.isValid())
        return QByteArray();
    // Adding 100 before the second remainder keeps a negative year's result in 0 to 99. 1995 gives
    // 95; 2005 gives 5, padded to "05" below.
    const int yy = ((d.year() % 100) + 100) % 100;
    return QByteArray::number(d.month()) + '/' + QByteArray::number(d.day()) + '/' +
           QByteArray::number(yy).rightJustified(2, '0');
}
} // namespace

QByteArray gisInfoLine(const QueueEntry &e, int queueLength) {
    return QByteArray::number(e.congress) + " Roll Call #" + QByteArray::number(e.rollCall) + "  " +
           text::shortDate(e.date) + positionText(e, queueLength);
}

QByteArray gisComboLine(const QueueEntry &e, int queueLength, bool isHouse) {
    return QByteArray(isHouse ? "H #" : "S #") + QByteArray::number(e.congress) + " RC #" +
           QByteArray::number(e.rollCall) + "  " + twoDigitYearDate(e.date) + positionText(e, queueLength);
}

QString mapCaption(const CaptionSource &s) {
    const QString head = QStringLiteral("US Map Display - ");
    // The cross-tab flag counts only while imported data are active; alone it leaves the roll
    // call's own description in the caption.
    if (s.importActive && s.importCrossTab)
        return head + s.importTitle + QStringLiteral(", ") + codepage::toUnicode(s.crossTabDescription);
    if (s.importActive)
        return head + s.importTitle;
    return head + codepage::toUnicode(s.description);
}

// Expects a position within 1 to length. At 1 of 1 both are false, at 1 of 2 only next is true.
NavigationState navigationState(int position, int length) { return {position != 1, position != length}; }

AttachmentFiles attachmentFiles(int congress, bool isHouse, int rollCall) {
    const auto exists = [&](const char *ext) {
        // isFile() keeps a directory of the same name from counting as an attachment.
        return QFileInfo(dataset::rollCallFile(congress, rollCall, isHouse, QString::fromLatin1(ext))).isFile();
    };
    return {exists(".txt"), exists(".wav"), exists(".bmp")};
}

CongressOfEntry congressAt(int position, bool isHouse) { return congressOf(queueEntry(position), isHouse); }

// Works from the entry passed in, not the queue, so the result still belongs to the drawn roll
// call after the queue has moved on.
CongressOfEntry congressOf(const QueueEntry &entry, bool isHouse) {
    CongressOfEntry c;
    c.entry = entry;
    c.congress = c.entry.congress;
    const dataset::CongressSize size = dataset::readCongressSize(c.congress, isHouse);
    c.legislators = size.legislators;
    c.rollCalls = size.rollCalls;
    return c;
}

void publishCongress(const CongressOfEntry &c) {
    // The three values are narrowed to 16 bits, so each must stay within 32767.
    gCongress = static_cast<int16_t>(c.congress);
    gLegislatorCount = static_cast<int16_t>(c.legislators);
    gRollCallCount = static_cast<int16_t>(c.rollCalls);
}

std::vector<QByteArray> membersWithoutCoordinates(int congress, bool isHouse, int legislators, bool useNewData) {
    std::vector<QByteArray> names;
    for (const LegislatorRec &l : dataset::readLegislators(congress, isHouse, legislators, useNewData))
        if (l.coord1 == 0.0f && l.coord2 == 0.0f)
            names.push_back(l.name);
    return names;
}

} // namespace usmap
