/*
 * Holds the helpers that the rating and tracking windows build their controls with, and the common
 * course of saving and printing a report. saveReport and printReport take the finished bytes or a
 * callback, show the user any error themselves and return only success or failure, so callers need
 * no message of their own.
 */
#include "ratingwindows.h"

#include "reportpageprinter.h"

#include "codepage.h"
#include "dataerror.h"
#include "messages.h"
#include "wholefile.h"

#include "core/ui/dialogs.h"
#include "core/ui/frmWait.h"
#include "core/ui/printjob.h"
#include "core/ui/windowregistry.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace ratingwindows {

void paintBackground(QWidget *window) {
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(219, 214, 208));
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

void place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(dialogs::Twips(left), dialogs::Twips(top), dialogs::Twips(width), dialogs::Twips(height));
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption) {
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption) {
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QString labelText(const QByteArray &caption) {
    QByteArray b = caption;
    // Done on the bytes before decoding: "12\r3\r0" becomes three lines.
    b.replace('\r', '\n');
    return codepage::toUnicode(b);
}

bool refuseWhilePrinting(bool printing) {
    if (printing)
        QApplication::beep();
    return printing;
}

bool saveReport(const QString &fileName, const QByteArray &report) {
    QString error;
    if (!WriteWholeFile(fileName, report, &error)) {
        ShowError(ErrorWhile(error, QStringLiteral("saving")));
        return false;
    }
    ShowSavedMessage(fileName);
    return true;
}

bool printReport(QPagedPaintDevice &device, int extraWaitHeight,
                 const std::function<void(ReportPagePrinter &, Progress &)> &print) {
    frmWait *wait = Form<frmWait>();
    // Kept because the wait window may stay loaded after this printout, and would otherwise grow
    // with each one.
    const int height = wait->height();
    wait->pnlInfo->setText(QStringLiteral("Printing, please wait..."));
    wait->resize(wait->width(), height + dialogs::Twips(extraWaitHeight));
    wait->showAndRepaint();
    QString error;
    {
        PdfPrintGuard pdf(device); // outlives the painter of the report printer
        if (pdf.ready(&error)) {
            WaitProgress progress;
            // Lives only in this inner block, so its painter has left the device before commit()
            // below.
            ReportPagePrinter printer(device);
            try {
                print(printer, progress);
            } catch (const PrintStopped &e) {
                // The guard words the reason for a stopped job, while the other errors keep their
                // own text.
                error = pdf.stoppedBecause(e.message());
            } catch (const DataError &e) {
                error = e.message();
            } catch (const std::exception &e) {
                error = QString::fromLocal8Bit(e.what());
            }
        }
        // The report has ended the job when it returned.
        if (error.isEmpty())
            pdf.commit(true, &error);
    }
    HideWait();
    // Form<>() would load a new wait window just to resize it, hence the check first.
    if (FormLoaded<frmWait>())
        Form<frmWait>()->resize(Form<frmWait>()->width(), height);
    if (!error.isEmpty()) {
        ShowError(ErrorWhile(error, QStringLiteral("printing")));
        return false;
    }
    return true;
}

} // namespace ratingwindows
