/*
 * Runs the saves and printouts of roll calls, turning exceptions from the library calls into error
 * boxes and a false result. Listings and exports go through saveWithWait(); a picture goes to the
 * geographic map instead. Printing passes from the dialog to PrintRollCallOn(), where
 * PagedLinePrinter lays lines on pages and PdfPrintGuard puts a finished PDF in place. The print
 * path shares one program printer, which can be replaced after a failure.
 */
#include "outputcommands.h"

#include "printjob.h"

#include "dataerror.h"
#include "dialogs.h"
#include "frmWait.h"
#include "listing.h"
#include "messages.h"
#include "neighbours.h"
#include "spreadsheet.h"
#include "windowregistry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <exception>
#include <memory>
#include <vector>

namespace {
// What went wrong, as the error boxes name it.
QString whatOf(const std::exception &e) {
    // A DataError carries its text as a QString; other exceptions give bytes, read in the local
    // encoding.
    if (const auto *d = dynamic_cast<const DataError *>(&e))
        return d->message();
    return QString::fromLocal8Bit(e.what());
}

// Adapts the geographic map to the interface SaveDisplay() takes; the map is borrowed and must
// outlive this object.
class MapPictureExport : public PictureExport {
public:
    explicit MapPictureExport(neighbours::GeographicMap *map) : m_map(map) {}
    void exportPicture(int kind, const QString &fileName, double scale) override {
        m_map->exportPicture(kind, fileName, scale);
    }

private:
    neighbours::GeographicMap *m_map;
};

// A save with the wait window: the saved message when the file was written, the error box
// otherwise; the wait window is hidden in both cases.
template <class Save>
bool saveWithWait(const QString &fileName, Save save) {
    WaitProgress wait;
    try {
        save(wait);
    } catch (const std::exception &e) {
        // Hidden before the box opens, so that the user answers it with the normal pointer and no
        // wait window.
        HideWait();
        ShowError(ErrorWhile(whatOf(e), QStringLiteral("saving")));
        return false;
    }
    HideWait();
    ShowSavedMessage(fileName);
    return true;
}

QFont qtFont(const PrintFont &f) {
    QFont font(f.family);
    font.setPointSizeF(f.pointSize);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    if (f.fixedPitch) {
        // The style hint guides Qt's choice of a substitute when the family is not installed, so
        // columns keep their alignment.
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}
} // namespace

namespace {
// Returns a reference to the pointer itself, so that RenewProgramPrinter() can exchange the
// printer.
QPrinter *&programPrinter() {
    static QPrinter *printer = nullptr;
    return printer;
}
} // namespace

QPrinter &ProgramPrinter() {
    // Made on first use (it needs the application) and kept for the run.
    QPrinter *&printer = programPrinter();
    if (!printer)
        printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

void RenewProgramPrinter() {
    // Going through ProgramPrinter() makes sure a printer exists, so the pointer retired below is
    // never null.
    const QPrinter &old = ProgramPrinter();
    auto *fresh = new QPrinter(QPrinter::HighResolution);
    fresh->setOutputFormat(old.outputFormat());
    // Only for native output, because naming a printer can switch a PDF printer back to native.
    if (old.outputFormat() == QPrinter::NativeFormat)
        fresh->setPrinterName(old.printerName());
    fresh->setOutputFileName(old.outputFileName());
    fresh->setPageLayout(old.pageLayout());
    fresh->setCopyCount(old.copyCount());
    fresh->setCollateCopies(old.collateCopies());
    fresh->setDuplex(old.duplex());
    fresh->setColorMode(old.colorMode());
    fresh->setPageOrder(old.pageOrder());
    fresh->setPrintRange(old.printRange());
    fresh->setFromTo(old.fromPage(), old.toPage());
    fresh->setDocName(old.docName());
    fresh->setCreator(old.creator());
    fresh->setFullPage(old.fullPage());
    fresh->setResolution(old.resolution());
    // Kept, not deleted: a command may still hold a reference to it.
    static std::vector<std::unique_ptr<QPrinter>> retired;
    // The old printer must be stored before the pointer is overwritten, or it would be lost.
    retired.emplace_back(programPrinter());
    programPrinter() = fresh;
}

// `y` is the top of the next line in device units; `ended` tells a finished job from one abandoned
// part-way.
struct PagedLinePrinter::State {
    explicit State(QPagedPaintDevice &d) : device(d) {}
    QPagedPaintDevice &device;
    QPainter painter;
    QFont font;
    double y = 0;
    bool ended = false;
};

PagedLinePrinter::PagedLinePrinter(QPagedPaintDevice &device) : d(new State(device)) {}

PagedLinePrinter::~PagedLinePrinter() {
    if (d->painter.isActive() && !d->ended) {
        // A printout that failed part-way: nothing of it goes to a printer.
        if (auto *printer = dynamic_cast<QPrinter *>(&d->device))
            printer->abort();
        d->painter.end();
    }
    delete d;
}

void PagedLinePrinter::setFont(const PrintFont &font) {
    // Kept even while the painter is inactive; printLine() applies it when it starts the job.
    d->font = qtFont(font);
    if (d->painter.isActive())
        d->painter.setFont(d->font);
}

void PagedLinePrinter::printLine(const QString &text) {
    if (!d->painter.isActive()) {
        if (!d->painter.begin(&d->device))
            throw DataError(QStringLiteral("the printer cannot be started"));
        d->painter.setPen(Qt::black);
        d->painter.setFont(d->font);
        d->y = 0;
        m_pages = 1;
    }
    // Measured for the device, whose resolution differs from the screen's.
    const QFontMetricsF metrics(d->font, &d->device);
    const double height = metrics.lineSpacing();
    // With a height of 1000 and a spacing of 300, lines start at 0, 300 and 600; the fourth would
    // end at 1200 and opens a new page. The test for y > 0 lets a line taller than the page print
    // at the top instead of leaving a blank page before it.
    if (d->y > 0 && d->y + height > d->device.height()) {
        if (!d->device.newPage())
            throw PrintStopped(QStringLiteral("the printer cannot start page %1").arg(m_pages + 1));
        ++m_pages;
        d->y = 0;
    }
    // drawText() takes the baseline, so the ascent is added to the top of the line.
    d->painter.drawText(QPointF(0, d->y + metrics.ascent()), text);
    d->y += height;
}

void PagedLinePrinter::endJob() {
    // A job without any line is still started here, and counts as one page.
    if (!d->painter.isActive()) {
        if (!d->painter.begin(&d->device))
            throw DataError(QStringLiteral("the printer cannot be started"));
        m_pages = 1;
    }
    d->ended = true;
    if (!d->painter.end())
        throw DataError(QStringLiteral("the printer did not take the job"));
}

bool SaveDisplayCommand(const QString &fileName, int congress, int legislatorCount, bool pictureFlag) {
    // A file name that is not of a picture kind falls through to the listing below, even in
    // picture mode.
    if (pictureFlag && listing::pictureKind(fileName) >= 0) {
        neighbours::GeographicMap *map = neighbours::availableGeographicMap();
        if (!map)
            return false;
        MapPictureExport picture(map);
        // The picture export runs without the wait window and its saved message.
        NullProgress none;
        try {
            SaveDisplay(fileName, congress, legislatorCount, pictureFlag, none, &picture);
        } catch (const std::exception &e) {
            ShowError(ErrorWhile(whatOf(e), QStringLiteral("saving")));
            return false;
        }
        return true;
    }
    return saveWithWait(fileName, [&](Progress &wait) {
        SaveDisplay(fileName, congress, legislatorCount, pictureFlag, wait);
    });
}

bool ExportRollCallCommand(const QString &fileName, int congress, int legislatorCount, bool allQueued) {
    return saveWithWait(fileName, [&](Progress &wait) {
        ExportRollCall(fileName, congress, legislatorCount, allQueued, wait);
    });
}

bool ExportQueueCommand(const QString &fileName) {
    return saveWithWait(fileName, [&](Progress &wait) { ExportQueue(fileName, wait); });
}

bool PrintRollCallOn(QPagedPaintDevice &device, int congress, int legislatorCount) {
    frmWait *wait = Form<frmWait>();
    const int height = wait->height();
    wait->resize(wait->width(), height + 60); // room for the printing caption
    QString error;
    PdfPrintGuard pdf(device); // outlives the painter of the line printer
    // When the guard could not set up its temporary file, `error` is filled here and printing is
    // skipped.
    bool printed = pdf.ready(&error);
    if (printed) {
        WaitProgress progress;
        // Lives only in this block, so after an exception its destructor aborts the job before the
        // guard cleans up.
        PagedLinePrinter printer(device);
        try {
            PrintRollCall(congress, legislatorCount, printer, progress);
        } catch (const PrintStopped &e) {
            printed = false;
            error = pdf.stoppedBecause(e.message());
        } catch (const std::exception &e) {
            printed = false;
            error = whatOf(e);
        }
    }
    // endJob() has ended the painter when PrintRollCall returned.
    if (printed && !pdf.commit(true, &error))
        printed = false;
    HideWait();
    // Looked up again instead of using `wait`, and skipped when the window is no longer loaded.
    if (FormLoaded<frmWait>())
        Form<frmWait>()->resize(Form<frmWait>()->width(), height);
    if (!printed)
        ShowError(ErrorWhile(error, QStringLiteral("printing")));
    // The guard's destructor runs on return; after a failed PDF on the program's printer it renews
    // that printer, and `device` then refers to the retired one.
    return printed;
}

bool PrintRollCallCommand(int congress, int legislatorCount, int view, QWidget *owner) {
    if (view == 1) {
        if (!dialogs::AskPrint(owner, ProgramPrinter()))
            return false;
    } else {
        neighbours::GeographicMap *map = neighbours::availableGeographicMap();
        // A missing map has already been reported by availableGeographicMap(); a cancelled dialog
        // ends without a message.
        if (!map || !map->showPrintDialog())
            return false;
    }
    return PrintRollCallOn(ProgramPrinter(), congress, legislatorCount);
}
