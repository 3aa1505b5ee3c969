/*
 * Checks an interval count typed as text, divides the value range of a data set into that many
 * coloured classes, and commits the outcome to the global import tables. StartImport ties the
 * steps together: refusals return as message text before anything is computed, then
 * ClassifyImportData works on locals alone, and commitImport writes last. If classification
 * throws, the tables are therefore untouched. The class table has one row more than there are
 * classes, because the upper break of a class is the lower break of the next row.
 */
#include "importclasses.h"

#include "cell.h"
#include "codepage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace usmap {

const char kNoDataMessage[] = "There's no data to read!";
const char kIntervalsMessage[] = "Two to 50 intervals are allowed.";

std::optional<int> intervalNumber(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double rounded = std::nearbyint(v); // halves to even
    // The range is tested on the double, because converting one that does not fit the integer type
    // is undefined.
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<int> intervalCount(const QString &text) {
    // The limits apply to the rounded number: "1.5" passes as 2 and "50.5" as 50, while "1.4"
    // becomes 1 and is refused.
    const auto n = intervalNumber(text);
    if (!n || *n < kMinIntervals || *n > kMaxIntervals)
        return std::nullopt;
    return n;
}

std::optional<QString> spinInterval(const QString &text, int step) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // The number is tested as typed, not rounded, so 49.5 can go up to 50.5 and 2.5 down to 1.5;
    // intervalCount still rounds both into its range.
    if (step < 0 ? !(v > kMinIntervals) : !(v < kMaxIntervals))
        return std::nullopt;
    const double next = v + (step < 0 ? -1.0 : 1.0);
    const QString digits = QString::fromLatin1(Cell::doubleValue(next).toText());
    // The result can be negative because stepping up is allowed from any number below 50: -3
    // becomes "-2", without the blank.
    return next < 0 ? digits : QLatin1Char(' ') + digits;
}

ImportClassification ClassifyImportData(const ImportSet &set, int n, PackedColour start, PackedColour end) {
    if (n < 1 || n > kMaxClasses)
        throw std::invalid_argument("the class table holds 1 to 57 classes");
    if (set.rows.empty())
        throw std::invalid_argument("a set without rows has no classes");

    ImportClassification out;
    out.classCount = n;
    out.table.resize(static_cast<size_t>(n) + 1);
    const long long s = start, e = end;
    // The step is signed, so the end colour may be the lower number. From 100 to 0 in 4 classes it
    // is -25, giving 100, 75 and 50, and then the end colour 0.
    const long long d = static_cast<long long>(std::nearbyint(static_cast<double>(e - s) / n));
    const auto colourAt = [](long long c) {
        // Rounding the step can carry a colour past the end: with colours 30 apart and 50 classes,
        // 0.6 becomes 1 and class 49 lies 48 above the start. The clamp keeps such a number within
        // 24 bits.
        return static_cast<PackedColour>(std::clamp<long long>(c, 0, 0xFFFFFF));
    };
    const double min = set.minValue;
    double w = (set.maxValue - set.minValue) / n;
    // From -1e308 to 1e308 the difference overflows to infinity. Dividing each end first gives a
    // finite width, 1e308 for two classes.
    if (!std::isfinite(w)) // a range wider than a double holds
        w = set.maxValue / n - set.minValue / n;
    out.table[0] = {colourAt(s), min};
    for (int c = 2; c <= n; ++c)
        out.table[static_cast<size_t>(c - 1)] = {colourAt(s + (c - 1) * d), w * (c - 1) + min};
    // This replaces the interpolated colour, whose rounded steps may miss the end. With a single
    // class it is row 0, which then shows the end colour.
    out.table[static_cast<size_t>(n - 1)].colour = colourAt(e);
    out.table[static_cast<size_t>(n)].lowerBreak = out.table[static_cast<size_t>(n - 1)].lowerBreak + w;
    const double top = out.table[static_cast<size_t>(n)].lowerBreak;

    out.classes.reserve(set.rows.size());
    for (const ImportRow &r : set.rows) {
        // Values from 0 to 10 in 5 classes have the breaks 0, 2, 4, 6, 8 and 10; a value of 4 fits
        // classes 2 and 3 and ends in 3. If all values are equal the width is 0, every class fits,
        // and each row gets class n.
        int cls = 0;
        // No early exit: the last class whose breaks hold the value wins, so a break belongs to
        // the class above it.
        for (int c = 1; c <= n; ++c)
            if (out.table[static_cast<size_t>(c - 1)].lowerBreak <= r.value &&
                r.value <= out.table[static_cast<size_t>(c)].lowerBreak)
                cls = c;
        if (cls == 0 && r.value > top) // the top fell just below the maximum
            cls = n;
        out.classes.push_back(cls);
    }
    return out;
}

void commitImport(const ImportSet &set, const ImportClassification &classes) {
    const size_t count = set.rows.size();
    std::vector<int16_t> key1, key2;
    std::vector<double> values;
    key1.reserve(count);
    key2.reserve(count);
    values.reserve(count);
    // One pass fills the three columns, and the classes are in row order too, so one index means
    // the same row in every import table.
    for (const ImportRow &r : set.rows) {
        key1.push_back(r.key1);
        key2.push_back(r.key2);
        values.push_back(r.value);
    }
    // Everything is built before the first table changes.
    gImportTitle = set.title;
    gImportCount = static_cast<int>(count);
    gImportKey1 = std::move(key1);
    (set.isHouse ? gImportHouseKey2 : gImportSenateKey2) = std::move(key2);
    gImportValue = std::move(values);
    gImportClass = classes.classes;
    // The reset comes before the copy so that a set with fewer classes leaves no rows of a longer
    // one behind.
    gImportClasses.reset();
    for (size_t c = 0; c < classes.table.size(); ++c)
        gImportClasses[static_cast<int>(c) + 1] = classes.table[c];
    gImportClassCount = classes.classCount;
    gImportIsHouse = set.isHouse;
    gImportActive = true;
}

QString StartImport(const ImportSet *staged, const QString &intervalText, const PrefsRecord &prefs) {
    if (!staged || !staged->hasData())
        return QString::fromLatin1(kNoDataMessage);
    const auto n = intervalCount(intervalText);
    if (!n)
        return QString::fromLatin1(kIntervalsMessage);
    commitImport(*staged, ClassifyImportData(*staged, *n, packedFromPalette(prefs.StartColor),
                                             packedFromPalette(prefs.EndColor)));
    return QString();
}

QString importMapCaption(const QString &title, bool crossTab, const QByteArray &description) {
    QString caption = QStringLiteral("US Map Display - ") + title;
    if (crossTab) {
        QByteArray d = description;
        while (d.endsWith(' '))
            d.chop(1);
        caption += QStringLiteral(", ") + codepage::toUnicode(d);
    }
    return caption;
}

} // namespace usmap
