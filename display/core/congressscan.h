#pragma once
// The Congresses present in the House and Senate directories: the numbers of the legislator
// files, ascending. A name that is not a number followed by ".lcr" (House) or by "s.lcr" (Senate)
// is not a Congress and is skipped.

#include <QString>

#include <vector>

struct CongressScan {
    std::vector<int> numbers; // ascending, at most `limit`
    int skippedBeyondLimit = 0; // Congresses found beyond the limit and left out
};

CongressScan scanCongresses(const QString &directory, bool isHouse, int limit);

// Fill gHouseNumbers / gSenateNumbers from gHouseDir / gSenateDir and return the count. Files
// beyond the table's 250 entries are left out; *overflow (when given) tells how many.
int ScanHouses(int *overflow = nullptr);
int ScanSenates(int *overflow = nullptr);
