#include "importfile.h"

#include "cell.h"
#include "codepage.h"
#include "dataerror.h"
#include "messages.h"
#include "recordfile.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace usmap {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString openingError(const QString &reason) { return ErrorWhile(reason, QStringLiteral("opening the file you requested")); }

// The lines of the text: CR LF, LF and a lone CR each end a line; a last line without an end
// counts, an end at the very end adds no empty line.
QStringList splitLines(const QString &text) {
    QStringList lines;
    QString current;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << current;
            current.clear();
            open = false;
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open)
        lines << current;
    return lines;
}

struct Item {
    QString text;
    int line = 0;
};

QString where(const QString &path, int line) { return QStringLiteral("line %1 of \"%2\"").arg(line).arg(path); }

double numberOf(const Item &item, const QString &path, const QString &what) {
    bool ok = false;
    const double v = item.text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw DataError(openingError(
            QStringLiteral("%1: %2 \"%3\" is not a number").arg(where(path, item.line), what, item.text)));
    return v;
}

int16_t keyOf(const Item &item, const QString &path, const QString &what) {
    const double v = numberOf(item, path, what);
    if (v != std::floor(v))
        throw DataError(openingError(
            QStringLiteral("%1: %2 \"%3\" is not a whole number").arg(where(path, item.line), what, item.text)));
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw DataError(openingError(QStringLiteral("%1: %2 \"%3\" is outside -32768 to 32767")
                                         .arg(where(path, item.line), what, item.text)));
    return static_cast<int16_t>(v);
}
} // namespace

QString importNumber(double value) {
    const QString digits = QString::fromLatin1(Cell::doubleValue(value).toText());
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString previewLine(const ImportRow &row) {
    return (importNumber(row.key1) + QLatin1Char(',') + importNumber(row.key2) + QLatin1Char(',') +
            importNumber(row.value))
        .trimmed();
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
    const QStringList lines = splitLines(codepage::toUnicode(bytes));
    if (lines.isEmpty())
        throw DataError(openingError(QStringLiteral("the file \"%1\" is empty: it has no title line").arg(path)));
    set.title = lines[0].trimmed();

    qsizetype n = 1;
    for (; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line == QLatin1String("-"))
            break;
        set.description << line;
    }
    if (n >= lines.size())
        throw DataError(openingError(
            QStringLiteral("the file \"%1\" has no line \"-\" ending its description").arg(path)));

    // The data: comma- or line-separated items, three to a row. Blank lines hold no items.
    std::vector<Item> items;
    for (++n; n < lines.size(); ++n) {
        if (lines[n].trimmed().isEmpty())
            continue;
        for (const QString &part : lines[n].split(QLatin1Char(',')))
            items.push_back({part.trimmed(), static_cast<int>(n) + 1});
    }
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
        out.push_back({S::Body, QString()});
        for (const QString &line : box)
            out.push_back({S::Body, line});
        out.push_back({S::Body, QString()});
    }
    out.pop_back(); // the data box ends the document
    return out;
}

} // namespace usmap
