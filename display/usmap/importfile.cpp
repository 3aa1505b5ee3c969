/*
 * Reads a text file of keyed values into an ImportSet, and formats such a set back into text for
 * preview and printing. The bytes are split once into line views, from which title, description
 * and data are taken in that order. Data items are gathered over all lines before they are grouped
 * by three, so a row may span lines. The checks here throw DataError with text wrapped by
 * openingError, so a caller gets a complete set or none.
 */
#include "importfile.h"

#include "cell.h"
#include "codepage.h"
#include "dataerror.h"
#include "messages.h"
#include "recordfile.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace usmap {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString openingError(const QString &reason) { return ErrorWhile(reason, QStringLiteral("opening the file you requested")); }

// The lines of the file as byte ranges: CR LF, LF and a lone CR each end a line; a last line
// without an end counts, an end at the very end adds no empty line.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes) {
    // The views point into the caller's bytes and copy nothing, so those bytes must outlive them.
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(bytes.sliced(start, i - start));
        // The LF of a CR LF pair is skipped here; otherwise it would end a second, empty line and
        // shift the line numbers in messages.
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.push_back(bytes.sliced(start));
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView v) {
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

QString textOf(QByteArrayView v) { return codepage::toUnicode(v.toByteArray()).trimmed(); }

struct Item {
    QByteArrayView text; // trimmed
    int line = 0;
};

// The path goes in last, so a "%1" or "%2" inside it is not taken for a place marker.
QString where(const QString &path, int line) { return QStringLiteral("line %1 of \"%2\"").arg(line).arg(path); }

// A decimal number in the C form ("12", "-4.5", ".5", "1E3", a leading "+" allowed), finite.
std::optional<double> parseNumber(QByteArrayView text) {
    const char *first = text.data();
    const char *last = first + text.size();
    // std::from_chars accepts no leading plus, so it is stepped over. "+-4" keeps its plus and
    // fails, rather than being read as -4, and a lone "+" fails as well.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // Each test refuses something different: the error code an empty item, the end position
    // trailing text as in "12x", and the last one "inf" and "nan", which std::from_chars accepts.
    if (ec != std::errc() || end != last || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double numberOf(const Item &item, const QString &path, const QString &what) {
    if (const auto v = parseNumber(item.text))
        return *v;
    // The three-argument form of arg fills the markers in one pass, so percent signs in the path
    // or the item do no harm.
    throw DataError(openingError(
        QStringLiteral("%1: %2 \"%3\" is not a number").arg(where(path, item.line), what, textOf(item.text))));
}

int16_t keyOf(const Item &item, const QString &path, const QString &what) {
    const double v = numberOf(item, path, what);
    // The form of the number does not matter, only its value: "3.0" and "1E3" are good keys, "2.5"
    // is not.
    if (v != std::floor(v))
        throw DataError(openingError(QStringLiteral("%1: %2 \"%3\" is not a whole number")
                                         .arg(where(path, item.line), what, textOf(item.text))));
    // The limits are tested on the double because the cast below is defined only for values that
    // fit.
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw DataError(openingError(QStringLiteral("%1: %2 \"%3\" is outside -32768 to 32767")
                                         .arg(where(path, item.line), what, textOf(item.text))));
    return static_cast<int16_t>(v);
}

// Significant digits of the shortest text that reads back as `value`.
int shortestDigits(double value) {
    char buffer[40];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // 17 digits are enough for any double, and being above 15 this answer sends appendNumber to
    // the tagged double.
    if (ec != std::errc())
        return 17;
    const char *p = buffer;
    // Counting stops at the exponent, whose digits are not significant ones.
    const char *stop = std::find(buffer, end, 'e');
    int digits = 0, trailingZeros = 0;
    bool leading = true;
    for (; p != stop; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        if (leading && *p == '0')
            continue;
        leading = false;
        ++digits;
        // Counts the current run of zeros, and any other digit ends it. "1200" has 4 digits and 2
        // trailing zeros, so 2 are significant; "1020" has 3.
        trailingZeros = *p == '0' ? trailingZeros + 1 : 0;
    }
    return digits - trailingZeros;
}

// A double in its general decimal form with 15 significant digits, as a tagged double prints.
void appendNumber(QString &out, double value) {
    if (value == 0)
        value = 0.0; // -0 prints as 0
    // The blank stands where a negative number has its minus sign.
    if (value >= 0)
        out += QLatin1Char(' ');
    char buffer[40];
    // Whole numbers (every key) need no floating-point conversion; a value whose shortest form
    // has at most 15 digits is no tie at the 15th, so the exact "%.15g" equals the tagged
    // double's text. Only the rest goes through the tagged double itself.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        // A whole number below 1e15 has at most 15 digits, so nothing is rounded, and it fits a
        // long long.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        // std::to_chars writes no terminating zero, so the length has to be passed.
        out += QLatin1String(buffer, r.ptr - buffer);
    } else if (shortestDigits(value) <= 15) {
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        out += QLatin1String(buffer, r.ptr - buffer);
    } else {
        out += QLatin1String(Cell::doubleValue(value).toText());
    }
}
} // namespace

QString importNumber(double value) {
    QString out;
    appendNumber(out, value);
    return out;
}

QString previewLine(const ImportRow &row) {
    QString line;
    line.reserve(32);
    appendNumber(line, row.key1);
    line += QLatin1Char(',');
    appendNumber(line, row.key2);
    line += QLatin1Char(',');
    appendNumber(line, row.value);
    // Each number brings its own blank, and trimming drops only the one in front: keys 1 and 605
    // with the value 0.5 give "1, 605, 0.5", and a second key of -4 gives "1,-4, 0.5".
    return line.trimmed();
}

QString ImportSet::detailText() const { return description.join(kCrLf); }

QStringList ImportSet::previewLines() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const ImportRow &r : rows)
        out << previewLine(r);
    return out;
}

QString ImportSet::dataText() const { return previewLines().join(kCrLf); }

ImportSet parseImportFile(const QString &path, const QByteArray &bytes, bool isHouse) {
    ImportSet set;
    set.fileName = path;
    set.isHouse = isHouse;
    const std::vector<QByteArrayView> lines = splitLines(bytes);
    // Only a file of no bytes ends here. One holding a single line break has an empty title and
    // fails below for want of the "-" line.
    if (lines.empty())
        throw DataError(openingError(QStringLiteral("the file \"%1\" is empty: it has no title line").arg(path)));
    set.title = textOf(lines[0]);

    // The loop leaves n on the first "-" line, where the data loop takes over. Blank description
    // lines are kept as empty strings, so the text keeps its layout.
    size_t n = 1;
    for (; n < lines.size(); ++n) {
        const QByteArrayView line = trimmed(lines[n]);
        if (line == "-")
            break;
        set.description << textOf(line);
    }
    if (n >= lines.size())
        throw DataError(openingError(
            QStringLiteral("the file \"%1\" has no line \"-\" ending its description").arg(path)));

    // The data: comma- or line-separated items, three to a row. Blank lines hold no items.
    std::vector<Item> items;
    items.reserve((lines.size() - n) * 3);
    // The increment steps over the "-" line. Since n counts from 0, items store n + 1 as their
    // line number for messages.
    for (++n; n < lines.size(); ++n) {
        const QByteArrayView line = lines[n];
        if (trimmed(line).isEmpty())
            continue;
        qsizetype start = 0;
        for (qsizetype comma; (comma = line.indexOf(',', start)) >= 0; start = comma + 1)
            items.push_back({trimmed(line.sliced(start, comma - start)), static_cast<int>(n) + 1});
        // What follows the last comma is an item even when empty, so a line ending in a comma adds
        // an empty one. It then fails as a number or spoils the count of three.
        items.push_back({trimmed(line.sliced(start)), static_cast<int>(n) + 1});
    }
    // The count is checked before any conversion, because one missing item would shift all later
    // ones into the wrong column. With no items the remainder is 0, so back() is not reached and
    // the set simply has no rows.
    if (items.size() % 3 != 0)
        throw DataError(openingError(QStringLiteral("%1: the data end in the middle of a row (%2 items, not a multiple "
                                                    "of three)")
                                         .arg(where(path, items.back().line))
                                         .arg(items.size())));
    set.rows.reserve(items.size() / 3);
    for (size_t i = 0; i < items.size(); i += 3) {
        ImportRow r;
        r.key1 = keyOf(items[i], path, QStringLiteral("key 1"));
        r.key2 = keyOf(items[i + 1], path, QStringLiteral("key 2"));
        r.value = numberOf(items[i + 2], path, QStringLiteral("the value"));
        // The first value sets both limits; comparing it with their starting values could stretch
        // the range to a number that is not in the data.
        if (set.rows.empty()) {
            set.minValue = r.value;
            set.maxValue = r.value;
        } else {
            set.minValue = std::min(set.minValue, r.value);
            set.maxValue = std::max(set.maxValue, r.value);
        }
        set.rows.push_back(r);
    }
    return set;
}

ImportSet readImportFile(const QString &path, bool isHouse) {
    if (!QFileInfo::exists(path))
        throw DataError(openingError(QStringLiteral("the file \"%1\" does not exist").arg(path)));
    QByteArray bytes;
    // Only errors from reading are wrapped here. parseImportFile wraps its own, so it is called
    // outside the try block, or its messages would be wrapped twice.
    try {
        bytes = readWholeFile(path);
    } catch (const DataError &e) {
        throw DataError(openingError(e.message()));
    }
    return parseImportFile(path, bytes, isHouse);
}

std::vector<PrintLine> importPrintout(const ImportSet &set) {
    using S = PrintLine::Style;
    std::vector<PrintLine> out = {
        {S::Heading, QStringLiteral("Tallyscope for Windows Quantitative Variable Data File")},
        {S::Body, QString()},
        {S::Body, set.title + QStringLiteral(" ('") + set.fileName + QStringLiteral("')")},
        {S::Body, QString()},
    };
    // Each box's text begins with a line break and is followed by an empty line.
    for (const QStringList &box : {set.description, set.previewLines()}) {
        // A description of one line and one data row print as blank, text, blank, blank, row, once
        // the final blank is removed.
        out.push_back({S::Body, QString()});
        for (const QString &line : box)
            out.push_back({S::Body, line});
        out.push_back({S::Body, QString()});
    }
    out.pop_back(); // the data box ends the document
    return out;
}

} // namespace usmap
