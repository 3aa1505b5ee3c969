#pragma once
// PrintRollCall: the printed listing of the roll call being shown on a map: a title, the three
// roll-call header lines and then the listing's column titles and legislator lines in a
// fixed-pitch font. This side decides what is printed in which font and drives progress and
// cancel; a LinePrinter puts the lines on paper (core/ui/outputcommands.h has one over a
// QPrinter, which also prints to PDF, and the print dialogs).

#include "progress.h"

#include <QString>

struct PrintFont {
    QString family;       // "Arial", "Courier New"
    double pointSize = 10;
    bool bold = false;
    bool underline = false;
    bool fixedPitch = false; // columns count character cells
};

class LinePrinter {
public:
    virtual ~LinePrinter() = default;
    virtual void setFont(const PrintFont &font) = 0;
    // One line in the current font, below the previous one; a new page first when it does not
    // fit on this one. Throws DataError when the printer fails.
    virtual void printLine(const QString &text) = 0;
    // Ends the job: what was printed goes to the printer.
    virtual void endJob() = 0;
};

namespace printout {
extern const char kTitle[]; // "Tallyscope for Windows Roll Call Output"
PrintFont titleFont();      // Arial 16, bold, underlined
PrintFont headerFont();     // Arial 14
PrintFont rowFont();        // Courier New 10, fixed pitch
} // namespace printout

struct PrintSummary {
    int legislatorLines = 0; // legislators printed
    bool cancelled = false;  // stopped by a cancel request after the last of them
};

// Prints queue position gCurSel. gCancelRequested is cleared when the printout starts, so only
// a request made while it runs stops it: it is tested after every legislator's line, and the
// lines printed so far are printed. Progress every 20 legislators (percent, then one yield: the
// only place the printout lets events run). gCancelRequested is false again at the end.
// Every data file is read before the first line is printed: a missing or short file, or any
// other DataError, ends the printout before anything reaches the printer (endJob is not called).
PrintSummary PrintRollCall(int congress, int legislatorCount, LinePrinter &printer, Progress &progress);
