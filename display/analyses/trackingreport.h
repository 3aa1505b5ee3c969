#pragma once
// The tracking report of the results window, built from the runs it shows (each run's chosen
// legislator lines, the Congresses of the Track behind them and its result lines):
//
//     Tallyscope for Windows Legislator Tracking
//     ------------------------------------------     (the file only)
//     Senate #101, 1989-1990                         (one line per chosen Congress)
//     <empty>
//     <empty>
//     Selected Legislators
//     --------------------
//     <empty>
//     <each chosen line, tabs and all>
//     <empty>
//     Tracked Roll Calls
//     ------------------
//     <empty>
//     <each result line of the run, the one-blank separators included>
//
// A later run adds, after one empty line, its own block from its Congress lines on.

#include "reportlines.h"
#include "trackingrun.h"

#include <vector>

namespace tracker {

extern const char kReportTitle[]; // "Tallyscope for Windows Legislator Tracking"

report::Lines reportLines(const std::vector<Run> &runs);
QByteArray reportBytes(const std::vector<Run> &runs);

struct PrintSummary {
    int resultLines = 0;
    bool cancelled = false;
};

// The printout: fonts by line; after result line i the printout stops when gCancelRequested is
// set, and otherwise (i a multiple of 15) sets the progress to i / (result lines) x 100 and
// yields. Several runs share the bar in proportion to their result lines. gCancelRequested is
// cleared at the start and at the end.
PrintSummary PrintReport(const std::vector<Run> &runs, report::Printer &printer, Progress &progress);

} // namespace tracker
