/*
 * Builds the roll call's header lines and a vector of legislator rows first, and only then sets a
 * font and prints, so an error while reading comes before any output. The printing loop passes
 * each row through printListingLine and reports to Progress. Cancelling goes through the global
 * gCancelRequested or Progress::cancelled(), both looked at between rows.
 */
#include "printout.h"

#include "codepage.h"
#include "globals.h"
#include "listing.h"
#include "rollcallvotes.h"
#include "shownrollcall.h"
#include "textformat.h"

#include <QList>

#include <vector>

namespace printout {
const char kTitle[] = "Tallyscope for Windows Roll Call Output";
PrintFont titleFont() { return {QStringLiteral("Arial"), 16, true, true, false}; }
PrintFont headerFont() { return {QStringLiteral("Arial"), 14, false, false, false}; }
PrintFont rowFont() { return {QStringLiteral("Courier New"), 10, false, false, true}; }

namespace {
// A listing line as printed lines: the Tab rule may have wrapped it.
void printListingLine(LinePrinter &printer, const QByteArray &line) {
    // An empty line still splits into one empty part and prints as a blank line; "a\r\nb" prints
    // as "a" and then "b".
    for (const QByteArray &part : line.split('\n')) {
        QByteArray piece = part;
        if (piece.endsWith('\r'))
            piece.chop(1);
        printer.printLine(codepage::toUnicode(piece));
    }
}
} // namespace
} // namespace printout

namespace {
// The flag is false again however the printout ends.
struct ClearCancelOnExit {
    ~ClearCancelOnExit() { gCancelRequested = false; }
};
} // namespace

PrintSummary PrintRollCall(int congress, int legislatorCount, LinePrinter &printer, Progress &progress) {
    gCancelRequested = false;
    const ClearCancelOnExit clearOnExit;
    PrintSummary summary;
    progress.setCaption(QStringLiteral("Printing, please wait..."));

    // checkedRow is called here for the DataError it throws; the row it returns is not used.
    if (!shown::at(gCurSel))
        rollcalloutput::checkedRow(gCurSel);
    const text::HeaderLines header = text::rollCallHeaderForPosition(gCurSel, congress, gIsHouse);
    const int rollCall = shown::rollCallAt(gCurSel);
    const CongressVotes data(congress, legislatorCount);
    std::vector<QByteArray> rows;
    rows.reserve(static_cast<size_t>(data.count()));
    for (int k = 1; k <= data.count(); ++k)
        rows.push_back(listing::legislatorLine(congress, data.legislator(k), data.stateName(k), data.vote(k, rollCall)));

    printer.setFont(printout::titleFont());
    printer.printLine(QString::fromLatin1(printout::kTitle));
    printer.setFont(printout::headerFont());
    printer.printLine(codepage::toUnicode(header.dateLine));
    printer.printLine(codepage::toUnicode(header.description));
    printer.printLine(codepage::toUnicode(header.congress));
    printer.printLine(QString());
    printer.setFont(printout::rowFont());
    printer.printLine(QString::fromLatin1(listing::columnTitles()));

    const int count = static_cast<int>(rows.size());
    for (int k = 1; k <= count; ++k) {
        printout::printListingLine(printer, rows[static_cast<size_t>(k - 1)]);
        ++summary.legislatorLines;
        // With 50 legislators this reports 40 percent at the 20th and 80 at the 40th; the last ten
        // bring no report.
        if (k % 20 == 0) {
            progress.setPercent(static_cast<double>(k) / count * 100.0);
            progress.yield();
        }
        // Tested after the yield, so a request made while events run stops the printout at this
        // same legislator.
        if (gCancelRequested || progress.cancelled()) {
            // A request seen after the last legislator has left nothing unprinted, so it does not
            // count as cancelled.
            summary.cancelled = k < count;
            break;
        }
    }
    printer.endJob();
    return summary;
}
