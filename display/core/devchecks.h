#pragma once
// The hidden development checks of the data set. The tally check compares, for every roll call
// of Congresses 1 to 99 of one chamber, the recorded Yea and Nay tallies of its roll-call record
// with the "1" and "6" digits of its vote matrix, and writes a report of the roll calls that
// disagree ("house/hmatch.txt", "senate/smatch.txt"). "List Tokens" reads the party-symbol file.
//
// The checks only read the data set: a Congress whose files are missing or short is named in
// the report and skipped, never created. They leave gLegislatorCount and gRollCallCount of an
// open display as they were.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace devchecks {

struct TallyCheckOptions {
    int firstCongress = 1;
    int lastCongress = 99;
    // Milliseconds of a clock that never goes back; the default is a monotonic clock, so the
    // elapsed time stays right across midnight. Tests pass their own.
    std::function<int64_t()> clockMs;
};

struct TallyCheckSummary {
    int congressesChecked = 0;
    int rollCallsChecked = 0;
    int mismatches = 0;
    int notChecked = 0;     // Congresses named in the report as not checked
    int64_t seconds = 0;    // the figure of the timing line
};

// "List of Mismatches between RIF and LCR files in Houses 1-99" / "... in Senates 1-99".
QByteArray reportTitle(bool isHouse);
// gHouseDir + "hmatch.txt" / gSenateDir + "smatch.txt".
QString reportPath(bool isHouse);
// 'Mismatch! House #12, roll call #34 has a vote tally of  250 - 180  in its RIF file and  249 - 180  tally in the LCR file.'
QByteArray mismatchLine(bool isHouse, int congress, int rollCall, int yeaTally, int nayTally, int yeaCount, int nayCount);

// The report's bytes (reads only).
QByteArray buildTallyReport(bool isHouse, TallyCheckSummary *summary = nullptr, const TallyCheckOptions &options = {});
// Builds the report and writes it (whole or not at all); DataError when it cannot be written.
TallyCheckSummary RunTallyCheck(bool isHouse, const TallyCheckOptions &options = {});

// Reads records 1 to 120 of "token.dat" (those it holds) and returns how many it read; shows
// and writes nothing. DataError when the file is missing.
int ListTokens();

} // namespace devchecks
