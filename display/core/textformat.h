#pragma once
// Text output conventions of every report and listing: lines end in CR LF, numbers as decimal
// text, print-list numbers, Tab(n) columns, the coordinate pattern and the three roll-call header
// lines. Texts are bytes in the ANSI code page, so a column is a byte.

#include "cell.h"

#include <QByteArray>

namespace text {

extern const char kCrLf[];

// Decimal text: no blanks, a minus sign when negative.
QByteArray decimal(long long value);
// An item of a print list: a blank (or the minus sign) in front, a blank behind: " 250 ", "-3 ".
QByteArray printListNumber(long long value);
// " .000" for a value of 0 or more, ".000" for a negative one; three decimals, no zero before
// the point: 0.25 -> " .250", 1.5 -> " 1.500", -0.25 -> "-.250".
QByteArray coordinate(double value);

// Builds a text file line by line with Tab(n) columns counted from 1.
class TextWriter {
public:
    TextWriter &put(const QByteArray &item);
    TextWriter &put(const char *item) { return put(QByteArray(item)); }
    // Pads with blanks so the next item starts at column n; a line already beyond column n is
    // ended and the new line padded to n; exactly at n adds nothing.
    TextWriter &tab(int column);
    TextWriter &endLine();
    TextWriter &line(const QByteArray &whole) { return put(whole).endLine(); }
    // The column the next item would start at.
    int column() const { return static_cast<int>(m_current.size()) + 1; }
    // Every line written so far, each with CR LF, followed by the unfinished line as it stands.
    QByteArray bytes() const { return m_done + m_current; }

private:
    QByteArray m_done;
    QByteArray m_current;
};

// "House #105, 1997-1998" / "Senate #105, 1997-1998".
QByteArray congressLine(int congress, bool isHouse);
int firstYear(int congress);  // 1789 + 2(N - 1)
int secondYear(int congress); // 1790 + 2(N - 1)
// The three header lines of a roll call: date "mmmm d, yyyy" + ": Roll Call #" + number, the
// description as held, and the Congress line. An empty date gives an empty date text.
struct HeaderLines {
    QByteArray dateLine;
    QByteArray description;
    QByteArray congress;
};
HeaderLines rollCallHeader(const Cell &date, int rollCall, const QByteArray &description, int congress,
                           bool isHouse);
// Header of queue position p, from gRollCallTable row gSelRowIndex(p).
HeaderLines rollCallHeaderForPosition(int position, int congress, bool isHouse);
// A date cell as "mmmm d, yyyy" ("" when it holds no date).
QByteArray longDate(const Cell &date);
QByteArray shortDate(const Cell &date);

} // namespace text
