#pragma once
// A print to a PDF file is written whole or not at all. Qt's PDF engine truncates the target when
// the painter starts and reports success even when its writes failed (a full disk), so a failed
// print would leave a broken file where the user's old one was. While a PdfPrintGuard lives, the
// printer writes into a temporary file beside the target; commit() checks that file (the painter
// ended, a PDF header, its trailer at the end, every byte on the disk) and only then puts it in
// place. Otherwise the old file keeps its bytes and no temporary file is left. A printer that
// prints to a real printer, or any other device, passes through unchanged.
//
//     PdfPrintGuard guard(device);
//     QString why;
//     QPainter p;
//     if (!guard.ready(&why) || !p.begin(&device)) ... report why (or "cannot be started") ...
//     ... draw ...
//     if (!guard.commit(p.end(), &why)) ShowError(ErrorWhile(why, "printing"));

#include "core/dataerror.h"

#include <QString>

class QPagedPaintDevice;
class QPixmap;
class QPrinter;

// Thrown by the line printers when the device refuses the next page.
class PrintStopped : public DataError {
public:
    using DataError::DataError;
};

class PdfPrintGuard {
public:
    explicit PdfPrintGuard(QPagedPaintDevice &device);
    ~PdfPrintGuard();
    PdfPrintGuard(const PdfPrintGuard &) = delete;
    PdfPrintGuard &operator=(const PdfPrintGuard &) = delete;

    // False, with the reason naming the file, when the temporary file cannot be made beside the
    // target (a missing or read-only folder); nothing may be printed then.
    bool ready(QString *error) const;
    // After the painter has ended (`painterEnded` = what QPainter::end() returned). True when the
    // file is in place (or the device is no PDF file); false with the reason naming the file.
    bool commit(bool painterEnded, QString *error);
    // The file the user asked for ("" when the device is no PDF file).
    const QString &target() const { return m_target; }
    // The reason a print stopped part-way (PrintStopped), naming the PDF file: Qt's PDF engine
    // refuses the next page once a write of the file failed, so a full disk shows as a printer
    // that cannot go on.
    QString stoppedBecause(const QString &why) const;

private:
    QPrinter *m_printer = nullptr;
    QString m_target;
    QString m_temporary;
    QString m_setupError;
    bool m_done = false;
};

// A picture of a window (a map as it stands on screen) on one page, scaled to fit, through a
// PdfPrintGuard. False after the error message "... has occurred while <activity>." was shown.
bool PrintPictureOn(QPagedPaintDevice &device, const QPixmap &picture, const QString &activity);
