/*
 * Turns the file names of a chamber's directory into a sorted list of Congress numbers and copies
 * it into the shared tables, which start at row 1. A scan overwrites just the rows it fills, so
 * the returned count, not the table, tells where the valid numbers end.
 */
#include "congressscan.h"

#include "globals.h"

#include <QDir>

namespace {
// "103.lcr" -> 103 (House), "103s.lcr" -> 103 (Senate); 0 when the name is no Congress.
int congressOfName(const QString &name, bool isHouse) {
    const QString suffix = isHouse ? QStringLiteral(".lcr") : QStringLiteral("s.lcr");
    if (!name.endsWith(suffix) || name.size() == suffix.size())
        return 0;
    // The House pattern also lists Senate files: "103s.lcr" leaves "103s" here, and the digit test
    // below turns it away.
    const QString digits = name.left(name.size() - suffix.size());
    // Four digits at most, so toInt cannot overflow.
    if (digits.size() > 4)
        return 0;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    return digits.toInt();
}
} // namespace

CongressScan scanCongresses(const QString &directory, bool isHouse, int limit) {
    CongressScan scan;
    const QDir dir(directory.isEmpty() ? QStringLiteral(".") : directory);
    const QStringList names = dir.entryList({isHouse ? QStringLiteral("*.lcr") : QStringLiteral("*s.lcr")},
                                            QDir::Files | QDir::Readable, QDir::Unsorted);
    std::vector<int> found;
    for (const QString &name : names) {
        const int n = congressOfName(name, isHouse);
        // Zero stands for a refused name, so a file called "0.lcr" is dropped too.
        if (n >= 1)
            found.push_back(n);
    }
    // Bubble sort as the program always did: equal numbers keep their order and both stay.
    for (size_t i = found.size(); i >= 1; --i)
        for (size_t j = 1; j < i; ++j)
            if (found[j - 1] > found[j])
                std::swap(found[j - 1], found[j]);
    // The cut follows the sort, so the highest numbers go: of 253 found with a limit of 250, the
    // lowest 250 stay and 3 are reported.
    if (static_cast<int>(found.size()) > limit) {
        scan.skippedBeyondLimit = static_cast<int>(found.size()) - limit;
        found.resize(static_cast<size_t>(limit));
    }
    scan.numbers = std::move(found);
    return scan;
}

namespace {
template <class Table>
int fill(Table &table, const QString &dir, bool isHouse, int *overflow) {
    const CongressScan scan = scanCongresses(dir, isHouse, Table::capacity);
    int i = 0;
    for (int n : scan.numbers)
        table[++i] = static_cast<int16_t>(n);
    if (overflow)
        *overflow = scan.skippedBeyondLimit;
    return i;
}
} // namespace

int ScanHouses(int *overflow) { return fill(gHouseNumbers, gHouseDir, true, overflow); }
int ScanSenates(int *overflow) { return fill(gSenateNumbers, gSenateDir, false, overflow); }
