/*
 * Lays out the tracking report as a list of lines and delivers it either as the bytes of a file or
 * as a printout. Both ways share the helpers for the title and for each run's headings, so the two
 * keep the same layout. The printout skips lines marked for the file only, and it builds and
 * prints its lines in small batches so that it can report progress and stop between two result
 * lines.
 */
#include "trackingreport.h"

#include "globals.h"
#include "textformat.h"

namespace tracker {

const char kReportTitle[] = "Tallyscope for Windows Legislator Tracking";

namespace {
const QByteArray kLegislatorHeading("Selected Legislators");
const QByteArray kRollCallHeading("Tracked Roll Calls");

void addTitle(report::Lines &out) {
    out.font(report::Font::Title).text(kReportTitle);
    out.fileOnly(report::dashes(kReportTitle));
}

// From the Congress lines to the empty line under the second section's dashes.
void addRunHead(report::Lines &out, const Run &run) {
    out.font(report::Font::Congress);
    for (int c : run.congresses)
        out.text(text::congressLine(c, run.isHouse));
    out.empty().empty();
    out.font(report::Font::Body).text(kLegislatorHeading).text(report::dashes(kLegislatorHeading)).empty();
    for (const QByteArray &line : run.chosenLines)
        out.tabbed(line);
    out.empty().text(kRollCallHeading).text(report::dashes(kRollCallHeading)).empty();
}

void print(report::Printer &printer, const report::Lines &lines) {
    for (const report::Line &line : lines.lines())
        if (!line.fileOnly)
            report::printLine(printer, line);
}
} // namespace

report::Lines reportLines(const std::vector<Run> &runs) {
    report::Lines out;
    addTitle(out);
    bool first = true;
    for (const Run &run : runs) {
        if (!first)
            out.font(report::Font::Body).empty();
        first = false;
        addRunHead(out, run);
        for (const QByteArray &line : run.lines)
            out.tabbed(line);
    }
    return out;
}

QByteArray reportBytes(const std::vector<Run> &runs) { return reportLines(runs).fileBytes(); }

PrintSummary PrintReport(const std::vector<Run> &runs, report::Printer &printer, Progress &progress) {
    // A named object, so its scope lasts until either return below.
    const report::CancelFlagScope cancelScope;
    PrintSummary summary;
    progress.setCaption(QStringLiteral("Printing, please wait..."));
    // Counted ahead because it is the divisor of the progress. With no result lines it stays 0,
    // but the division sits inside the loop over those lines and is then not reached.
    long long total = 0;
    for (const Run &run : runs)
        total += static_cast<long long>(run.lines.size());

    report::Lines head;
    addTitle(head);
    print(printer, head);
    long long i = 0; // result lines printed so far, over every run
    bool first = true;
    for (const Run &run : runs) {
        // A fresh list for each batch, since print sends everything its list holds.
        report::Lines block;
        if (!first)
            block.font(report::Font::Body).empty();
        first = false;
        addRunHead(block, run);
        print(printer, block);
        for (const QByteArray &line : run.lines) {
            report::Lines one;
            one.tabbed(line);
            print(printer, one);
            // Counted before the cancel check: the line at which the printout stops has been
            // printed and belongs in the summary.
            ++summary.resultLines;
            if (gCancelRequested || progress.cancelled()) {
                summary.cancelled = true;
                printer.endJob();
                return summary;
            }
            // i is still the number of lines before this one. With 45 lines in all, the 1st sets
            // 0, the 16th 33.3 and the 31st 66.7; the bar is not set to 100 here.
            if (i % 15 == 0) {
                progress.setPercent(static_cast<double>(i) / static_cast<double>(total) * 100.0);
                progress.yield();
            }
            ++i;
        }
    }
    printer.endJob();
    return summary;
}

} // namespace tracker
