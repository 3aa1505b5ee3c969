// The output commands of the map and list windows: listing and export with the wait window and
// the saved message, the picture through the geographic map's interface, the printout to PDF,
// the print dialogs, and the failures.

#include "core/ui/frmWait.h"
#include "core/ui/neighbours.h"
#include "core/ui/outputcommands.h"
#include "core/ui/windowregistry.h"
#include "dataerror.h"
#include "dataset.h"
#include "globals.h"
#include "listing.h"
#include "oledate.h"
#include "testsupport.h"
#include "tests/outputfixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

using outputfixture::House;
using testsupport::readFile;
using testsupport::RecordingSink;

namespace {
// The geographic map's narrow interface, as a test double.
struct FakeMap : neighbours::GeographicMap {
    void show() override {}
    void close() override {}
    bool isLoaded() const override { return true; }
    QSize frameSize() const override { return {800, 600}; }
    void move(const QPoint &) override {}
    void exportPicture(int kind, const QString &fileName, double scale) override {
        // Recorded before the failure is thrown, so `exports` counts the attempts, failed ones
        // included. PictureThroughTheGeographicMap relies on this when it expects two entries.
        exports.push_back({kind, fileName, scale});
        if (failExport)
            throw DataError("the map control cannot write the picture");
    }
    // Counts the calls and returns the prepared answer, false standing for a user who cancels, so
    // a test can tell "not asked" from "asked and cancelled".
    bool showPrintDialog() override {
        ++dialogs;
        return printAnswer;
    }
    bool isGisMode() const override { return true; }
    neighbours::MapSurface *surface() override { return nullptr; }
    neighbours::GisSearch *gis() override { return nullptr; }
    void showImport() override {}

    struct Export {
        int kind;
        QString name;
        double scale;
    };
    std::vector<Export> exports;
    bool failExport = false;
    int dialogs = 0;
    bool printAnswer = true;
};

// Registers the map for the whole program and takes it out again at the end of the scope. Declare
// it after the FakeMap it points to: it is then destroyed first, and the program never holds a
// pointer to a dead map.
struct MapRegistration {
    explicit MapRegistration(neighbours::GeographicMap *m) { neighbours::setGeographicMap(m); }
    ~MapRegistration() { neighbours::setGeographicMap(nullptr); }
};

// FormLoaded() comes first because Form() would make a missing wait window, and the question
// itself would then change what later checks of FormLoaded() see.
bool waitShown() { return FormLoaded<frmWait>() && Form<frmWait>()->isVisible(); }

// Text lines of a PDF (pdftotext keeps the layout), blanks collapsed, empty lines dropped;
// pages are counted by the form feeds between them.
QStringList pdfLines(const QString &pdf, int *pages) {
    QProcess p;
    // Needs the pdftotext program on the search path. Without it the output is empty, which a
    // caller sees as missing lines.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    *pages = static_cast<int>(text.count(QLatin1Char('\f')));
    // A last page without a closing form feed still counts: "a\fb" has one feed and two pages,
    // "a\fb\f" two feeds and two pages. Empty output therefore counts as one page, so the page
    // number alone does not prove that something was printed.
    if (!text.endsWith(QLatin1Char('\f')))
        ++*pages;
    QStringList out;
    for (const QString &line : text.split(QRegularExpression("[\n\f]"))) {
        const QString s = line.simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

// Brings a listing into the same form as pdfLines(), so the two can be compared line by line.
// simplified() also removes the carriage return that splitting at the line feed leaves behind.
QStringList simplifiedLines(const QByteArray &listing) {
    QStringList out;
    for (const QByteArray &line : listing.split('\n')) {
        const QString s = QString::fromLatin1(line).simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

class OutputCommandTest : public ::testing::Test {
protected:
    // The member data must be set before write() puts the files on disk, where the commands under
    // test read them. The `house` object keeps the contents, so a test can damage a file and later
    // restore it.
    void SetUp() override {
        house.standardMembers();
        house.write();
    }
    House house;
    RecordingSink sink;
};
} // namespace

TEST_F(OutputCommandTest, ListingAndExportWithTheSavedMessage) {
    const QString listing = house.file("votes.txt");
    EXPECT_TRUE(SaveDisplayCommand(listing, 105, 4, false));
    NullProgress none;
    // The listing is built a second time directly, with a progress object in place of the wait
    // window, and compared byte for byte: the command may add nothing of its own to the file.
    EXPECT_EQ(readFile(listing), listing::buildListing(105, 4, none));
    const QString sheet = house.file("votes.prn");
    EXPECT_TRUE(ExportRollCallCommand(sheet, 105, 4, false));
    EXPECT_TRUE(QFileInfo::exists(sheet));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].title, "Tallyscope Output");
    EXPECT_EQ(sink.messages[0].text, "Output operation was successful. \rFile saved as " + listing);
    EXPECT_EQ(sink.messages[1].text, "Output operation was successful. \rFile saved as " + sheet);
    EXPECT_FALSE(waitShown());
    // Hiding is not enough: the bar and the text must be back at their starting values, or the
    // next operation would open the window with the progress of this one.
    EXPECT_EQ(Form<frmWait>()->pnlWait->value(), 0);
    EXPECT_EQ(Form<frmWait>()->pnlInfo->text(), "Saving, please wait...");
}

TEST_F(OutputCommandTest, FailuresAreReportedAndLeaveNoFile) {
    // The complete vote file has 12 bytes here; one is cut off, which gives the 11 in the message.
    // Both commands must notice this before they leave an output file behind.
    testsupport::writeFile(house.file("house/105.vot"), house.votes.left(house.votes.size() - 1));
    const QString listing = house.file("votes.txt");
    const QString sheet = house.file("votes.prn");
    EXPECT_FALSE(SaveDisplayCommand(listing, 105, 4, false));
    EXPECT_FALSE(ExportRollCallCommand(sheet, 105, 4, false));
    ASSERT_EQ(sink.messages.size(), 2u);
    for (const auto &m : sink.messages) {
        EXPECT_EQ(m.kind, "error");
        EXPECT_TRUE(m.text.startsWith("An error (The vote file \"" + house.file("house/105.vot") + "\" holds 11 bytes"))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(") has occurred while saving."));
    }
    EXPECT_FALSE(QFileInfo::exists(listing));
    EXPECT_FALSE(QFileInfo::exists(sheet));
    EXPECT_FALSE(waitShown());

    // A queue of two Congresses is refused by the list window's export.
    testsupport::writeFile(house.file("house/105.vot"), house.votes);
    house.queue({1, 2});
    // Row 2 of the queue now belongs to another Congress than the 105 asked for. The last argument
    // of the export below selects the queue, so this row is what gets it refused. The years in the
    // message follow from the number: 1789 + 2 * 104 = 1997.
    gRollCallTable[2].congress = 104;
    sink.messages.clear();
    EXPECT_FALSE(ExportRollCallCommand(sheet, 105, 4, true));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "An error (the queue holds roll calls of other Congresses than House #105, "
                                     "1997-1998: #2 (Congress 104); export the roll calls of one Congress at a time) "
                                     "has occurred while saving.");
    EXPECT_FALSE(QFileInfo::exists(sheet));
}

TEST_F(OutputCommandTest, PictureThroughTheGeographicMap) {
    // An earlier test may have left the wait window loaded. It is unloaded, and its posted
    // deletion carried out, so that the later check can prove that saving a picture does not even
    // make the window.
    UnloadForm<frmWait>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString bmp = house.file("map.bmp");
    EXPECT_FALSE(SaveDisplayCommand(bmp, 105, 4, true));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The geographic map is not available in this version of Tallyscope for Windows.");

    FakeMap map;
    MapRegistration reg(&map);
    sink.messages.clear();
    // The suffix is in capitals on purpose: it has to be recognised as a picture whatever its
    // case, or the command would write a text listing under that name.
    EXPECT_TRUE(SaveDisplayCommand(house.file("map.WMF"), 105, 4, true));
    ASSERT_EQ(map.exports.size(), 1u);
    EXPECT_EQ(map.exports[0].kind, 0);
    EXPECT_EQ(map.exports[0].name, house.file("map.WMF"));
    EXPECT_EQ(map.exports[0].scale, 1.0);
    EXPECT_TRUE(sink.messages.empty()) << "the picture mode shows no message";
    EXPECT_FALSE(FormLoaded<frmWait>()) << "nor the wait window";
    map.failExport = true;
    EXPECT_FALSE(SaveDisplayCommand(bmp, 105, 4, true));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "An error (the map control cannot write the picture) has occurred while saving.");
    // A name without a picture suffix gets the listing even with the flag set.
    sink.messages.clear();
    EXPECT_TRUE(SaveDisplayCommand(house.file("map.txt"), 105, 4, true));
    // Two entries are the WMF and the failed BMP; the text file did not reach the map.
    EXPECT_EQ(map.exports.size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(house.file("map.txt")));
}

TEST(Printout, A440LegislatorHouseToPdf) {
    RecordingSink sink;
    samplegen::Options o;
    o.congresses = {103};
    testsupport::TestDataSet ds(o);
    ResetSharedState();
    // Comes after the reset, so that the reset cannot undo it, and before readCongressSize(),
    // which has to find the files of the Congress.
    ds.applyPrefixes();
    gIsHouse = true;
    gCongress = 103;
    const dataset::CongressSize size = dataset::readCongressSize(103, true);
    gLegislatorCount = static_cast<int16_t>(size.legislators);
    gRollCallCount = static_cast<int16_t>(size.rollCalls);
    ASSERT_EQ(size.legislators, 440);
    RollCallRow row;
    row.rollCall = 5;
    row.description = QByteArray("TO PASS THE BILL").leftJustified(60, ' ');
    row.date = Cell::date(oledate::fromDate(QDate(1993, 2, 4)));
    row.congress = 103;
    // The tables are filled from index 1. The selection holds two different numbers for the same
    // roll call: 5 is its number in the Congress, 1 its row in gRollCallTable.
    gRollCallTable[1] = row;
    gRollCallTableCount = 1;
    gSelRollCalls[1] = 5;
    gSelRowIndex[1] = 1;
    gSelCount = 1;
    gCurSel = 1;

    frmWait *wait = Form<frmWait>();
    // Remembered before the first printout and compared after each one, the failed ones included,
    // so that a height not restored would show even if it changed a little at a time.
    const int height = wait->height();
    gCancelRequested = true; // left over from an earlier dialog: must not cut the printout short
    const QString pdf = ds.root() + "/printout.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(PrintRollCallOn(printer, 103, gLegislatorCount));
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
    EXPECT_FALSE(gCancelRequested);
    EXPECT_FALSE(waitShown());
    EXPECT_EQ(Form<frmWait>()->height(), height) << "the wait window gets its height back";

    int pages = 0;
    const QStringList printed = pdfLines(pdf, &pages);
    EXPECT_GT(pages, 1);
    NullProgress none;
    QStringList expected = simplifiedLines(listing::buildListing(103, gLegislatorCount, none));
    expected.prepend("Tallyscope for Windows Roll Call Output");
    // The title, 3 + 1 further lines that are not blank, and one line for each of the 440 members
    // make 445. As the printed lines must match these one for one, later pages carry no repeated
    // title and no page number.
    EXPECT_EQ(expected.size(), 1 + 3 + 1 + 440);
    ASSERT_EQ(printed.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        ASSERT_EQ(printed[i], expected[i]) << "line " << i;

    // A second printout: the wait window still keeps its height.
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ds.root() + "/again.pdf");
        ASSERT_TRUE(PrintRollCallOn(printer, 103, gLegislatorCount));
    }
    EXPECT_EQ(Form<frmWait>()->height(), height);

    // A disk that fills after the first pages: the printer refuses the next page, and the
    // message names the PDF file, not only the page.
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ds.root() + "/full.pdf");
        // Caps the size of written files at 4096 bytes, which acts like a full disk. It ends with
        // the block, so that the vote file below can be written again.
        const testsupport::FileSizeLimit full(4096);
        EXPECT_FALSE(PrintRollCallOn(printer, 103, gLegislatorCount));
    }
    ASSERT_EQ(sink.messages.size(), 1u);
    // Three layers of text: the reason the printer gave, the name of the PDF file put before it,
    // and the usual error sentence around both.
    EXPECT_TRUE(sink.messages[0].text.startsWith("An error (the PDF file \"" + ds.root() +
                                                 "/full.pdf\" could not be written: the printer cannot start page "))
        << sink.messages[0].text.toStdString();
    EXPECT_TRUE(sink.messages[0].text.endsWith(" (is the disk full?)) has occurred while printing."))
        << sink.messages[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ds.root() + "/full.pdf"));
    sink.messages.clear();

    // A vote file one byte short: the error box, and nothing printed; the file is not blamed on
    // the disk.
    const QString vot = dataset::congressFile(103, true, ".vot");
    // The limit is gone and the printer works, so the failure now comes from reading the data. The
    // message must then begin with the vote file and not name the PDF, since the text about an
    // unwritable PDF is for a print the device stopped.
    testsupport::writeFile(vot, readFile(vot).chopped(1));
    const QString broken = ds.root() + "/broken.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(broken);
        EXPECT_FALSE(PrintRollCallOn(printer, 103, gLegislatorCount));
    }
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith("An error (The vote file")) << sink.messages[0].text.toStdString();
    EXPECT_TRUE(sink.messages[0].text.endsWith(") has occurred while printing."));
    EXPECT_FALSE(QFileInfo::exists(broken) && QFileInfo(broken).size() > 0);
    EXPECT_FALSE(waitShown());
    EXPECT_EQ(Form<frmWait>()->height(), height);
}

TEST_F(OutputCommandTest, PrintDialogsOfTheViews) {
    QTemporaryDir dir;
    // The program's printer is shared by the print commands and keeps its settings between calls.
    // Sent to a PDF file, it lets the test read what would have gone to paper.
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.path() + "/view2.pdf";
    ProgramPrinter().setOutputFileName(pdf);

    // View 2 without a geographic map.
    EXPECT_FALSE(PrintRollCallCommand(105, 4, 2));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The geographic map is not available in this version of Tallyscope for Windows.");

    FakeMap map;
    MapRegistration reg(&map);
    sink.messages.clear();
    // Cancelling must leave no trace: no message, no file, no wait window. The dialog count of 1
    // shows that the command did ask and did not simply give up.
    map.printAnswer = false; // the user cancels the map's print dialog
    EXPECT_FALSE(PrintRollCallCommand(105, 4, 2));
    EXPECT_EQ(map.dialogs, 1);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_FALSE(waitShown());

    map.printAnswer = true;
    EXPECT_TRUE(PrintRollCallCommand(105, 4, 2));
    EXPECT_EQ(map.dialogs, 2);
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
    int pages = 0;
    const QStringList printed = pdfLines(pdf, &pages);
    EXPECT_EQ(pages, 1);
    ASSERT_GE(printed.size(), 2);
    EXPECT_EQ(printed[0], "Tallyscope for Windows Roll Call Output");

    // View 1: the caller's own print dialog; cancelling it ends the printout silently.
    const QString pdf1 = dir.path() + "/view1.pdf";
    ProgramPrinter().setOutputFileName(pdf1);
    bool dialogSeen = false;
    // The print dialog blocks inside the command, so its cancelling is arranged beforehand; the
    // timer fires in the dialog's event loop. `dialogSeen` tells a cancelled dialog from a command
    // that returned false without showing one.
    QTimer::singleShot(50, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            d->reject();
        }
    });
    EXPECT_FALSE(PrintRollCallCommand(105, 4, 1));
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(pdf1));
    EXPECT_EQ(map.dialogs, 2) << "view 1 does not ask the geographic map";
}
