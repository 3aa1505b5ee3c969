/*
 * Lays out the roll-call information report, once as the bytes of a text file and once as lines
 * for printing. FromSharedState gathers the figures from the globals, parts builds the fixed
 * layout, and ReportBytes and PrintLines both start from it, so a change of layout reaches both.
 * They differ in the details, which only printing breaks into pieces, and in the two name columns,
 * which only printing splits into lines.
 */
#include "inforeport.h"

#include "globals.h"
#include "shownrollcall.h"
#include "textformat.h"

#include <QList>

#include <cmath>

namespace inforeport {

QByteArray FormatPRE(double v) {
    const bool negative = v < 0;
    // Rounding comes before the split so that it can carry: 0.9996 becomes 1000 thousandths and
    // prints as "1.0".
    const long long thousandths = std::llround(std::fabs(v) * 1000.0);
    // A value that rounds to zero gets no sign: -0.0004 prints as ".0", -0.125 as "-.125".
    QByteArray out = negative && thousandths != 0 ? "-" : "";
    if (thousandths / 1000 > 0)
        out += QByteArray::number(thousandths / 1000);
    // 0.005 needs the padding to give ".005". Trailing zeros then go, but one digit always stays:
    // 0.25 gives ".25", 2 gives "2.0".
    QByteArray frac = QByteArray::number(thousandths % 1000).rightJustified(3, '0');
    while (frac.size() > 1 && frac.endsWith('0'))
        frac.chop(1);
    return out + '.' + frac;
}

QByteArray WithoutEnclosingParentheses(const QByteArray &t) {
    // Takes off one pair only, so "((x))" becomes "(x)". The size test keeps a lone parenthesis
    // away from a negative length.
    if (t.size() >= 2 && t.startsWith('(') && t.endsWith(')'))
        return t.mid(1, t.size() - 2);
    return t;
}

namespace {
QByteArray figureLine(const char *tag, int value) {
    return QByteArray(tag).leftJustified(9, ' ') + text::printListNumber(value);
}

// The details stand apart from the other lines because the two outputs treat them differently.
struct Parts {
    std::vector<QByteArray> head;  // lines 1-25
    QByteArray details;            // line 26
    std::vector<QByteArray> tail;  // lines 27-31
};

Parts parts(const InfoReport &r) {
    Parts p;
    const QByteArray hyphens21(21, '-');
    p.head = {"Tallyscope for Windows Roll Call Information",
              QByteArray(42, '-'),
              text::longDate(r.date) + ": Roll Call #" + text::decimal(r.rollCall),
              r.description,
              text::congressLine(r.congress, r.isHouse),
              "",
              "",
              "Roll Call Information",
              hyphens21,
              "",
              figureLine("Yea: ", r.yea),
              figureLine("Nay: ", r.nay),
              figureLine("N/A: ", r.notVoting),
              figureLine("Errors: ", r.errors),
              QByteArray("PRE: ").leftJustified(9, ' ') + (r.preAvailable ? FormatPRE(r.pre) : QByteArray("n/a")),
              "",
              "",
              "Details",
              "-------",
              ""};
    for (const QByteArray &f : r.fields)
        p.head.push_back(f);
    p.details = r.details;
    p.tail = {"", "", "Legislators Not Shown", hyphens21, ""};
    return p;
}
} // namespace

QByteArray ReportBytes(const InfoReport &r) {
    const Parts p = parts(r);
    QByteArray out;
    for (const QByteArray &l : p.head)
        out += l + text::kCrLf;
    out += p.details + text::kCrLf;
    for (const QByteArray &l : p.tail)
        out += l + text::kCrLf;
    // The columns go out as they are, with the CRs between their names.
    out += r.column1 + text::kCrLf;
    out += r.column2 + text::kCrLf;
    return out;
}

std::vector<QByteArray> PrintPieces(const QByteArray &t) {
    std::vector<QByteArray> pieces;
    const qsizetype n = t.size();
    for (qsizetype start = 0; start < n; start += 80) {
        QByteArray piece = t.mid(start, 80);
        const qsizetype last = start + 79; // 0-based position 80 x i
        // The bounds test must stay first, as it keeps t[last] from reading past the end of a
        // short last piece. With the hyphen a piece can be 81 characters long.
        if (last >= n || t[last] != ' ')
            piece += '-';
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<QByteArray> PrintLines(const InfoReport &r) {
    const Parts p = parts(r);
    std::vector<QByteArray> lines = p.head;
    // Empty details give no piece and so no line here, whereas ReportBytes still writes an empty
    // one.
    for (const QByteArray &piece : PrintPieces(p.details))
        lines.push_back(piece);
    for (const QByteArray &l : p.tail)
        lines.push_back(l);
    for (const QByteArray *column : {&r.column1, &r.column2}) {
        QList<QByteArray> names = column->split('\r');
        // Names end in CR, so "A\rB\r" splits into A, B and an empty rest, which is dropped. An
        // empty column also splits into one empty item; it is dropped and replaced by a blank
        // line, so each column takes at least one line.
        if (!names.isEmpty() && names.back().isEmpty())
            names.removeLast();
        if (names.isEmpty())
            lines.push_back(QByteArray());
        for (const QByteArray &name : names)
            lines.push_back(name);
    }
    return lines;
}

InfoReport FromSharedState(const QByteArray (&fields)[5], const QByteArray &details, const QByteArray &column1,
                           const QByteArray &column2) {
    InfoReport r;
    // Date, number and description follow gCurSel, while the counts and PRE are taken from the
    // globals as they stand. Those must already belong to the same roll call when this is called.
    const shown::RollCall current = shown::rollCallOrQueued(gCurSel);
    r.date = current.date;
    r.rollCall = current.rollCall;
    r.description = current.description;
    r.isHouse = gIsHouse;
    r.congress = gCongress;
    r.yea = gYeaCount;
    r.nay = gNayCount;
    r.notVoting = gNACount;
    r.errors = gClassErrors;
    r.pre = gPRE;
    r.preAvailable = gPREAvailable;
    for (int i = 0; i < 5; ++i)
        r.fields[i] = fields[i];
    r.details = details;
    r.column1 = column1;
    r.column2 = column2;
    return r;
}

} // namespace inforeport
