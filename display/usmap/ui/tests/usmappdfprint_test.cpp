// The geographic map's print commands write a PDF file whole or not at all: on a full disk the
// print error names the file and an existing PDF keeps its bytes; a print that works replaces it;
// neither leaves a temporary file beside it.
#include "usmapfixture.h"

#include "core/ui/dialogs.h"
#include "core/ui/outputcommands.h"
#include "usmap/ui/frmImport.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace usmapui;

namespace {

const QByteArray kOldPdf = "%PDF-1.4\n% the user's earlier printout\ntrailer\nstartxref\n0\n%%EOF\n";

QStringList filesIn(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System); }

// Prints through the window's own command with the print dialog accepted, first on a full disk.
void expectWholeOrNothing(Session &s, const std::function<void()> &print, qint64 diskLeft = 2048) {
    QTemporaryDir out;
    const QString pdf = out.path() + "/print.pdf";
    testsupport::writeFile(pdf, kOldPdf);
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter().setOutputFileName(pdf);
    dialogs::SetPrintDialogHook([](QPrinter &) { return true; });

    s.sink.messages.clear();
    {
        testsupport::FileSizeLimit full(diskLeft); // every file stops growing there
        print();
    }
    ASSERT_EQ(s.sink.messages.size(), 1u) << s.sink.texts().join('|').toStdString();
    const QString &text = s.sink.messages[0].text;
    EXPECT_EQ(s.sink.messages[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(text.startsWith("An error (")) << text.toStdString();
    EXPECT_TRUE(text.contains(pdf)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(") has occurred while printing.")) << text.toStdString();
    EXPECT_EQ(testsupport::readFile(pdf), kOldPdf) << "the old PDF keeps its bytes";
    EXPECT_EQ(filesIn(out.path()), QStringList{"print.pdf"}) << "no temporary file is left";
    EXPECT_EQ(ProgramPrinter().outputFileName(), pdf);

    s.sink.messages.clear();
    print();
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join('|').toStdString();
    const QByteArray bytes = testsupport::readFile(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_GT(bytes.size(), kOldPdf.size());
    EXPECT_EQ(filesIn(out.path()), QStringList{"print.pdf"});

    dialogs::SetPrintDialogHook(nullptr);
    ProgramPrinter().setOutputFileName(QString());
}

} // namespace

TEST(USMapPdfPrint, SelfDrawnMapAndImportPrintoutOnAFullDisk) {
    Session s;
    s.queue(102, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->gisMode());
    {
        SCOPED_TRACE("self-drawn map");
        expectWholeOrNothing(s, [w] { w->mnuPrintMap_Click(); });
    }
    s.geographic.showImport();
    ASSERT_TRUE(FormLoaded<frmImport>());
    {
        SCOPED_TRACE("import printout");
        expectWholeOrNothing(s, [] { Form<frmImport>()->PrintOn(ProgramPrinter()); });
    }
}

TEST(USMapPdfPrint, GisMapOnAFullDisk) {
    Session s;
    s.queue(103, {5});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->gisMode());
    // The fixture's four squares make a small PDF: the disk is fuller.
    expectWholeOrNothing(s, [w] { w->mnuPrintMap_Click(); }, 256);
}
