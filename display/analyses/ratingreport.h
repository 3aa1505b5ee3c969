#pragma once
// The ratings report of the results window, built from the runs it shows (each run's own
// rating lines, settings and results), never from other windows as they stand later:
//
//     Tallyscope for Windows Legislator Ratings
//     -----------------------------------------      (the file only)
//     House #104, 1995-1996                          (the run's last Congress; none without one)
//     <empty>
//     <empty>
//     Selected Roll Calls
//     -------------------
//     <empty>
//     Yea 7    12-300  DESCRIPTION                   (vote; number at 4; tallies at 10; text at 18)
//     <empty>
//     Legislator Ratings
//     ------------------
//     <empty>
//     SMITH            46.00                         (name; rating text at 18)
//
// A later run of the same window adds, after one empty line, its own block from its Congress
// line on, so each run's ratings stand under the settings that made them.

#include "rating.h"
#include "reportlines.h"

#include <QByteArray>

#include <vector>

namespace ratings {

extern const char kReportTitle[]; // "Tallyscope for Windows Legislator Ratings"

// The report's lines; the printout takes the descriptions as held, the file with their blanks
// removed.
report::Lines reportLines(const std::vector<Run> &runs, bool forPrint);
QByteArray reportBytes(const std::vector<Run> &runs);

struct PrintSummary {
    int rollCallLines = 0;
    int legislatorLines = 0;
    bool cancelled = false;
};

// The printout: fonts by line; after rating line i (i a multiple of 20) the progress moves to
// (i + 1) / nRC of the roll calls' share and the figure to i; after legislator line j the
// printout stops when gCancelRequested is set, and otherwise (j a multiple of 20) moves the
// progress on through the legislators' share. The shares divide 100 in proportion to the two
// sections' lines; several runs share the bar in proportion to their lines. gCancelRequested
// is cleared at the start and at the end. It does not yield.
PrintSummary PrintReport(const std::vector<Run> &runs, report::Printer &printer, Progress &progress);

} // namespace ratings
