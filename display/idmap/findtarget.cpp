/*
 * Builds attribute searches for the GIS map, converts map coordinates to pixels and reads city
 * marks. gisQueryFor picks a row from the table it is given and leaves the wording of the search
 * to senateQuery or houseQuery. The table behind areaLegislators() is shared by its callers and
 * lives until the program ends.
 */
#include "findtarget.h"

#include "dataerror.h"
#include "recordfile.h"

#include <cmath>

namespace idmap {

GisQuery senateQuery(int stateMapCode) {
    QString v = QString::number(stateMapCode);
    // The value is compared as text, so state 6 must be written '06'.
    if (v.size() == 1)
        v.prepend(QLatin1Char('0'));
    return {QStringLiteral("STATES"), QStringLiteral("STATE_FIPS = '") + v + QLatin1Char('\'')};
}

GisQuery houseQuery(int stateMapCode, int district) {
    // District 5 of state 6 gives 605 and is padded to '0605'; district 3 of state 12 gives 1203
    // and needs no padding.
    QString v = QString::number(district + 100 * stateMapCode);
    if (v.size() == 3)
        v.prepend(QLatin1Char('0'));
    return {QStringLiteral("cd104"), QStringLiteral("DISTRICT = '") + v + QLatin1Char('\'')};
}

std::vector<AreaLegislator> &areaLegislators() {
    static std::vector<AreaLegislator> rows;
    return rows;
}

std::optional<GisQuery> gisQueryFor(const std::vector<AreaLegislator> &rows, bool isHouse, int16_t stateCode,
                                    int16_t district) {
    for (const AreaLegislator &a : rows) {
        if (a.stateCode != stateCode)
            continue;
        // The district plays no part for the Senate: the first row of the state decides.
        if (!isHouse)
            return senateQuery(a.stateMapCode);
        if (a.district == district)
            return houseQuery(a.stateMapCode, a.district);
    }
    return std::nullopt;
}

std::optional<Pixel> mapToScreen(double x, double y, double left, double top, double width, double height,
                                 int pixelWidth, int pixelHeight) {
    // Each of these zeros would end up as a divisor below.
    if (pixelWidth <= 0 || pixelHeight <= 0 || width == 0.0 || height == 0.0)
        return std::nullopt;
    // Signed: a point left of or above the map lies outside it, not mirrored into it.
    const double px = (x - left) / (width / pixelWidth);
    // A negative height means that y grows upwards, so the distance is taken down from the top.
    // With top 50, height -50 and 500 pixels, y = 40 gives 10 / 0.1 = pixel 100.
    const double py = (height < 0 ? top - y : y - top) / (std::fabs(height) / pixelHeight);
    return Pixel{static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
}

std::vector<CityMark> readCityMarks(const QString &path, int congress) {
    return parseCityMarks(readWholeFile(path), path, congress);
}

std::vector<CityMark> parseCityMarks(const QByteArray &all, const QString &path, int congress) {
    // Numbers separated by commas, blanks or line ends.
    std::vector<double> numbers;
    std::vector<CityMark> out;
    int i = 0;
    auto isSep = [](char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    int entry = 0;
    while (i < all.size()) {
        // A run of separators counts as one, so "1,,2" reads as two numbers and entries may span
        // lines.
        while (i < all.size() && isSep(all[i]))
            ++i;
        if (i >= all.size())
            break;
        int j = i;
        while (j < all.size() && !isSep(all[j]))
            ++j;
        bool ok = false;
        const double v = all.mid(i, j - i).toDouble(&ok);
        // entry counts completed entries, so the message adds 1 to name the one being read.
        if (!ok || !std::isfinite(v)) // "nan" and "inf" read as numbers but are none
            throw DataError(QStringLiteral("Entry %1 of the file \"%2\" holds \"%3\", which is not a number.")
                                .arg(entry + 1)
                                .arg(path)
                                .arg(QString::fromLatin1(all.mid(i, j - i))));
        numbers.push_back(v);
        i = j;
        // Six numbers complete an entry; the second of them is read and checked as a number but
        // not kept.
        if (numbers.size() == 6) {
            ++entry;
            // Congress numbers are 16-bit; anything else is damage, never an int of no value.
            if (numbers[0] < 0 || numbers[0] > 32767)
                throw DataError(QStringLiteral("Entry %1 of the file \"%2\" gives %3 as its Congress, which is no Congress number.")
                                    .arg(entry)
                                    .arg(path)
                                    .arg(numbers[0]));
            const int c = static_cast<int>(numbers[0]);
            // This return relies on the ascending order: marks of the wanted Congress placed after
            // a later one would not be found. What follows in the file is not parsed, so damage
            // there goes unreported.
            if (c > congress)
                return out;
            if (c == congress)
                out.push_back({c, numbers[2], numbers[3], numbers[4], numbers[5]});
            numbers.clear();
        }
    }
    // Reached only when the whole file was read; leftover numbers mean that the last entry was cut
    // short.
    if (!numbers.empty())
        throw DataError(QStringLiteral("The last entry of the file \"%1\" holds %2 numbers instead of six.")
                            .arg(path)
                            .arg(numbers.size()));
    return out;
}

} // namespace idmap
