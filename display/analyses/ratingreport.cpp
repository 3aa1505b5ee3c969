/*
 * Lays out the ratings report through small add helpers that serve both the file and the paper.
 * reportLines collects the title and one block per run in a single Lines, which reportBytes turns
 * into file bytes. PrintReport feeds the same helpers into short-lived Lines objects instead, so
 * that it can move the progress bar and look for a cancel between lines. The look of a line is set
 * in the helpers, but the order of the sections is written out in both functions and has to be
 * kept alike in them.
 */
#include "ratingreport.h"

#include "globals.h"
#include "textformat.h"

#include <cmath>

namespace ratings {

const char kReportTitle[] = "Tallyscope for Windows Legislator Ratings";

namespace {
const QByteArray kRollCallHeading("Selected Roll Calls");
const QByteArray kLegislatorHeading("Legislator Ratings");

void addTitle(report::Lines &out) {
    out.font(report::Font::Title).text(kReportTitle);
    out.fileOnly(report::dashes(kReportTitle));
}

void addRunHead(report::Lines &out, const Run &run) {
    out.font(report::Font::Congress);
    if (run.lastCongress > 0)
        out.text(text::congressLine(run.lastCongress, run.setup.isHouse));
    // Both lines still carry the Congress font, and they stand even when lastCongress is 0 and no
    // Congress line was added.
    out.empty().empty();
    out.font(report::Font::Body).text(kRollCallHeading).text(report::dashes(kRollCallHeading)).empty();
}

void addRatingLine(report::Lines &out, const Line &l, bool forPrint) {
    // A four-digit roll call takes columns 4 to 9, so the tallies still fit at 10; with five
    // digits the row is already past 10 and they move to a new line.
    out.row()
        .put(voteText(l.positiveYea))
        .at(4, report::number(l.rollCall))
        .at(10, QByteArray::number(l.yea) + '-' + QByteArray::number(l.nay))
        .at(18, forPrint ? l.description : report::trimBlanks(l.description));
}

void addLegislatorHead(report::Lines &out) {
    out.empty().text(kLegislatorHeading).text(report::dashes(kLegislatorHeading)).empty();
}

void addLegislatorLine(report::Lines &out, const Legislator &l) { out.row().put(l.name).at(18, ratingText(l)); }

void print(report::Printer &printer, const report::Lines &lines) {
    for (const report::Line &line : lines.lines())
        if (!line.fileOnly)
            report::printLine(printer, line);
}
} // namespace

report::Lines reportLines(const std::vector<Run> &runs, bool forPrint) {
    report::Lines out;
    addTitle(out);
    bool first = true;
    for (const Run &run : runs) {
        if (!first)
            out.font(report::Font::Body).empty();
        first = false;
        addRunHead(out, run);
        for (const Line &l : run.setup.lines)
            addRatingLine(out, l, forPrint);
        addLegislatorHead(out);
        for (const Legislator &l : run.legislators)
            addLegislatorLine(out, l);
    }
    return out;
}

QByteArray reportBytes(const std::vector<Run> &runs) { return reportLines(runs, false).fileBytes(); }

PrintSummary PrintReport(const std::vector<Run> &runs, report::Printer &printer, Progress &progress) {
    const report::CancelFlagScope cancelScope;
    PrintSummary summary;
    progress.setCaption(QStringLiteral("Printing, please wait..."));

    double total = 0;
    for (const Run &run : runs)
        total += static_cast<double>(run.setup.lines.size() + run.legislators.size());

    report::Lines head;
    addTitle(head);
    print(printer, head);

    double before = 0; // lines of the earlier runs
    bool first = true;
    for (const Run &run : runs) {
        const double nRC = static_cast<double>(run.setup.lines.size());
        const double nLeg = static_cast<double>(run.legislators.size());
        // This run's part of the bar; a single run has all of it.
        const double start = total > 0 ? before / total * 100.0 : 0.0;
        // start is a percentage but width a fraction of 1: with runs of 30 and 10 lines, the
        // second starts at 75 and has width 0.25.
        const double width = total > 0 ? (nRC + nLeg) / total : 0.0;
        // In the default rounding mode nearbyint takes halves to the even number, so the two
        // shares still add up to 100: 1 roll call and 7 legislators give 12.5 and 87.5, hence 12
        // and 88.
        const double rcShare = nRC + nLeg > 0 ? std::nearbyint(100.0 * nRC / (nRC + nLeg)) : 0.0;
        const double legShare = nRC + nLeg > 0 ? std::nearbyint(100.0 * nLeg / (nRC + nLeg)) : 0.0;
        before += nRC + nLeg;

        report::Lines block;
        if (!first)
            block.font(report::Font::Body).empty();
        first = false;
        addRunHead(block, run);
        print(printer, block);

        for (size_t i = 0; i < run.setup.lines.size(); ++i) {
            // A new Lines starts in Font::Body, the font addRunHead ends with, so printing line by
            // line gives the same fonts as one long Lines.
            report::Lines one;
            addRatingLine(one, run.setup.lines[i], true);
            print(printer, one);
            ++summary.rollCallLines;
            if (i % 20 == 0) {
                progress.setPercent(start + width * ((static_cast<double>(i) + 1) / nRC * rcShare));
                progress.setFigure(QString::number(i));
            }
        }

        report::Lines legHead;
        legHead.font(report::Font::Body);
        addLegislatorHead(legHead);
        print(printer, legHead);
        for (size_t j = 0; j < run.legislators.size(); ++j) {
            report::Lines one;
            addLegislatorLine(one, run.legislators[j]);
            print(printer, one);
            ++summary.legislatorLines;
            // Tested after the line is printed and counted. A cancel requested during the roll
            // calls takes effect here, after the run's first legislator line.
            if (gCancelRequested || progress.cancelled()) {
                summary.cancelled = true;
                printer.endJob();
                return summary;
            }
            if (j % 20 == 0) {
                progress.setPercent(start + width * (rcShare + (static_cast<double>(j) + 1) / nLeg * legShare));
                progress.setFigure(QString::number(j));
            }
        }
    }
    printer.endJob();
    return summary;
}

} // namespace ratings
