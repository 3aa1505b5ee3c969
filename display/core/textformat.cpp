/*
 * Turns numbers, dates and roll-call data into the byte strings of the reports. TextWriter keeps
 * the finished lines apart from the line being built, so column() depends on the current line
 * alone and tab() can choose between padding it and starting a new one. The headers are built in
 * layers: the position is resolved to a roll call through shown, and rollCallHeader then joins the
 * results of longDate and congressLine.
 */
#include "textformat.h"

#include "shownrollcall.h"

#include "globals.h"
#include "oledate.h"

#include <cmath>

namespace text {

const char kCrLf[] = "\r\n";

QByteArray decimal(long long v) { return QByteArray::number(v); }

QByteArray printListNumber(long long v) {
    return (v < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(v) + ' ';
}

QByteArray coordinate(double v) {
    const bool negative = v < 0.0; // -0.0 counts as 0 or greater
    // Round half away from zero at three decimals, as the pattern formatter does.
    const long long thousandths = std::llround(std::fabs(v) * 1000.0);
    // Splitting after the rounding lets a carry reach the integer part: 0.9996 becomes 1000
    // thousandths, so whole is 1 and frac is 0.
    const long long whole = thousandths / 1000;
    const long long frac = thousandths % 1000;
    // The sign comes from the value before rounding, so -0.0004 gives "-.000".
    QByteArray out(negative ? "-" : " ");
    if (whole > 0)
        out += QByteArray::number(whole);
    out += '.';
    out += QByteArray::number(frac).rightJustified(3, '0');
    return out;
}

TextWriter &TextWriter::put(const QByteArray &item) {
    m_current += item;
    return *this;
}

TextWriter &TextWriter::tab(int n) {
    if (n < 1)
        n = 1;
    if (column() > n) {
        // endLine() must store the old text before the padding replaces it. "ABCDE" with n = 5
        // stands at column 6, so the new line gets four blanks.
        endLine();
        m_current = QByteArray(n - 1, ' ');
    } else if (column() < n) {
        m_current += QByteArray(n - column(), ' ');
    }
    return *this;
}

TextWriter &TextWriter::endLine() {
    m_done += m_current;
    m_done += kCrLf;
    m_current.clear();
    return *this;
}

int firstYear(int congress) { return 1789 + 2 * (congress - 1); }
int secondYear(int congress) { return 1790 + 2 * (congress - 1); }

QByteArray congressLine(int congress, bool isHouse) {
    return QByteArray(isHouse ? "House #" : "Senate #") + decimal(congress) + ", " + decimal(firstYear(congress)) +
           '-' + decimal(secondYear(congress));
}

QByteArray longDate(const Cell &date) {
    if (date.isEmpty() || date.tag() == Cell::Tag::Null || date.isText())
        return date.isText() ? date.textValue() : QByteArray();
    return oledate::formatLong(date.number());
}

QByteArray shortDate(const Cell &date) {
    if (date.isEmpty() || date.tag() == Cell::Tag::Null || date.isText())
        return date.isText() ? date.textValue() : QByteArray();
    return oledate::formatShort(date.number());
}

HeaderLines rollCallHeader(const Cell &date, int rollCall, const QByteArray &description, int congress,
                           bool isHouse) {
    HeaderLines h;
    h.dateLine = longDate(date) + ": Roll Call #" + decimal(rollCall);
    h.description = description;
    h.congress = congressLine(congress, isHouse);
    return h;
}

HeaderLines rollCallHeaderForPosition(int p, int congress, bool isHouse) {
    const shown::RollCall r = shown::rollCallOrQueued(p);
    return rollCallHeader(r.date, r.rollCall, r.description, congress, isHouse);
}

} // namespace text
