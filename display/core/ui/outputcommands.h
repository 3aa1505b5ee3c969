#pragma once
// The roll-call output commands of the map windows and the list window: the library services
// (listing.h, spreadsheet.h, printout.h) with the wait window, the saved message and the error
// boxes around them, so that a window's command handler only picks the file name and calls:
//
//     void frmIdeological::mnuSave_Click() {
//         ... file dialog; cancelled -> return ...
//         SaveDisplayCommand(name, gCongress, gLegislatorCount, false);
//     }
//     void frmIdeological::mnuPrint_Click() { PrintRollCallCommand(gCongress, gLegislatorCount, 1, this); }
//
// Failures are reported as "An error (" + what + ") has occurred while saving." (printing:
// "... while printing."); the wait window is hidden in every case.

#include "printout.h"

#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// The program's single printer. Every print dialog sets it up (dialogs::AskPrint(owner,
// ProgramPrinter())); the geographic map's showPrintDialog() does the same.
QPrinter &ProgramPrinter();
// Gives the program a new printer with the settings of the current one (after a failed print to
// a PDF file, whose engine writes nothing more). The old printer stays valid until the program
// ends, so a caller still holding it is safe; the next ProgramPrinter() returns the new one.
void RenewProgramPrinter();

// SaveDisplay with the wait window. Picture mode goes to the geographic map's export (the
// geographic map not available: the message of neighbours::NotAvailable). Returns true when the
// file was written (after the saved message of a listing, or the picture export).
bool SaveDisplayCommand(const QString &fileName, int congress, int legislatorCount, bool pictureFlag);
// ExportRollCall with the wait window; true when the file was written.
bool ExportRollCallCommand(const QString &fileName, int congress, int legislatorCount, bool allQueued);
// ExportQueue (every queued roll call, from the queue's own Congress) with the wait window.
bool ExportQueueCommand(const QString &fileName);

// The print dialog of the view (1: a print dialog over `owner`, the caller's own; any other view:
// the geographic map's), then the printout on ProgramPrinter(). Cancelling the dialog ends it
// silently. Returns true when the job was printed.
bool PrintRollCallCommand(int congress, int legislatorCount, int view, QWidget *owner = nullptr);
// The printout on a device the caller set up, without a dialog (tests print to a PDF file).
// The wait window grows for the printout and gets its height back afterwards.
bool PrintRollCallOn(QPagedPaintDevice &device, int congress, int legislatorCount);

// Lines on a paged device (QPrinter, QPdfWriter) from the top-left corner of its printable area,
// a new page where the next line does not fit. The painter starts with the first line, so a
// printout that fails before it prints nothing.
class PagedLinePrinter : public LinePrinter {
public:
    explicit PagedLinePrinter(QPagedPaintDevice &device);
    ~PagedLinePrinter() override;
    void setFont(const PrintFont &font) override;
    void printLine(const QString &text) override;
    void endJob() override;
    int pages() const { return m_pages; }

private:
    struct State;
    State *d;
    int m_pages = 0;
};
