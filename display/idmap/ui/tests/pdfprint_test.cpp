// Printing to a PDF file is whole or not at all, for every print command of the maps and their
// companion windows: on a full disk the print error names the file and an existing PDF keeps its
// bytes; a print that works replaces it with a complete PDF; neither leaves a temporary file.
#include "idmapfixture.h"

#include "browse/ui/frmInfo.h"
#include "core/ui/outputcommands.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

using namespace idmapui;

namespace {

struct PrintCommand {
    const char *name;
    const char *activity; // the end of the print error: "... has occurred while <activity>."
    std::function<bool()> print;
};

const QByteArray kOldPdf = "%PDF-1.4\n% the user's earlier printout\ntrailer\nstartxref\n0\n%%EOF\n";

QStringList filesIn(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System); }

} // namespace

TEST(PdfPrint, FullDiskKeepsTheOldFileAndAWorkingPrintReplacesIt) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuInfo_Click();
    ASSERT_TRUE(FormLoaded<frmInfo>());
    w->mnuStatistics_Click();
    ASSERT_TRUE(FormLoaded<frmStatistics>());

    // Each command prints on the program's printer as it stands when the command runs, as the
    // windows' print commands do.
    const std::vector<PrintCommand> commands = {
        {"roll-call printout", "printing", [&] { return PrintRollCallOn(ProgramPrinter(), gCongress, gLegislatorCount); }},
        {"ideological map", "printing the Ideological map", [&] { return w->PrintMapOn(ProgramPrinter()); }},
        {"statistics", "printing", [&] { return Form<frmStatistics>()->PrintOn(ProgramPrinter()); }},
        {"roll-call information", "printing roll call information",
         [&] { return Form<frmInfo>()->printOn(ProgramPrinter()); }},
    };
    for (const PrintCommand &c : commands) {
        SCOPED_TRACE(c.name);
        QTemporaryDir out;
        const QString pdf = out.path() + "/print.pdf";
        testsupport::writeFile(pdf, kOldPdf);
        ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
        ProgramPrinter().setOutputFileName(pdf);

        s.sink.messages.clear();
        bool printed = true;
        {
            testsupport::FileSizeLimit full(2048); // every file stops growing at 2 KB
            printed = c.print();
        }
        EXPECT_FALSE(printed);
        EXPECT_EQ(s.sink.messages.size(), 1u) << s.sink.texts().join('|').toStdString();
        if (!s.sink.messages.empty()) {
            const QString &text = s.sink.messages[0].text;
            EXPECT_EQ(s.sink.messages[0].kind, QStringLiteral("error"));
            EXPECT_TRUE(text.startsWith("An error (")) << text.toStdString();
            EXPECT_TRUE(text.contains(pdf)) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("(is the disk full?)"))) << text.toStdString();
            EXPECT_TRUE(text.endsWith(QStringLiteral(") has occurred while %1.").arg(c.activity))) << text.toStdString();
        }
        EXPECT_EQ(testsupport::readFile(pdf), kOldPdf) << "the old PDF keeps its bytes";
        EXPECT_EQ(filesIn(out.path()), QStringList{"print.pdf"}) << "no temporary file is left";
        EXPECT_EQ(ProgramPrinter().outputFileName(), pdf);

        s.sink.messages.clear();
        EXPECT_TRUE(c.print());
        EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join('|').toStdString();
        const QByteArray bytes = testsupport::readFile(pdf);
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
        EXPECT_GT(bytes.size(), kOldPdf.size());
        EXPECT_EQ(filesIn(out.path()), QStringList{"print.pdf"});
        EXPECT_EQ(ProgramPrinter().outputFileName(), pdf);
    }
    ProgramPrinter().setOutputFileName(QString());
}

TEST(PdfPrint, AFolderThatCannotTakeTheFileIsReportedBeforePrinting) {
    Session s;
    s.queue(103, {5});
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;
    const QString pdf = out.path() + "/no/such/folder/map.pdf";
    QPrinter &printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    s.sink.messages.clear();
    EXPECT_FALSE(w->PrintMapOn(printer));
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.messages[0].text.contains(pdf)) << s.sink.messages[0].text.toStdString();
    EXPECT_TRUE(s.sink.messages[0].text.endsWith(") has occurred while printing the Ideological map."));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(w->IdToolbar->isVisibleTo(w));
    ProgramPrinter().setOutputFileName(QString());
}
