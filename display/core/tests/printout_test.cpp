// The printed listing: what is printed in which font, progress and yielding, the shared cancel
// flag, and failures that print nothing.

#include "dataerror.h"
#include "globals.h"
#include "listing.h"
#include "outputfixture.h"
#include "printout.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QFile>

using outputfixture::House;

namespace {
struct RecordingPrinter : LinePrinter {
    void setFont(const PrintFont &f) override { current = f; }
    void printLine(const QString &text) override {
        lines << text;
        fonts.push_back(current);
    }
    void endJob() override { ++jobsEnded; }
    PrintFont current;
    QStringList lines;
    std::vector<PrintFont> fonts;
    int jobsEnded = 0;
};

// A handler that runs while the printout yields and asks it to stop.
struct CancelOnYield : testsupport::RecordingProgress {
    void yield() override {
        RecordingProgress::yield();
        gCancelRequested = true;
    }
};

// The listing's lines from the column titles on, as printed text.
QStringList listingRows(const House &h) {
    NullProgress none;
    QStringList rows = QString::fromLatin1(listing::buildListing(h.congress, static_cast<int>(h.members.size()), none))
                           .split(QStringLiteral("\r\n"));
    rows.removeLast(); // after the last CR LF
    return rows.mid(4);
}
} // namespace

TEST(Printout, TitleHeaderAndTheListingRowsInTheirFonts) {
    House h;
    h.standardMembers();
    h.write();
    RecordingPrinter printer;
    testsupport::RecordingProgress progress;
    const PrintSummary s = PrintRollCall(105, 4, printer, progress);

    QStringList expected = {"Tallyscope for Windows Roll Call Output", "March 4, 1997: Roll Call #2",
                            "TO AMEND THE FARM ACT OF 1996 ON PRICE SUPPORTS; AS AMENDED.", "House #105, 1997-1998", ""};
    expected += listingRows(h); // the titles, then the rows; the 9-digit identifier wraps onto two lines
    ASSERT_EQ(printer.lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(printer.lines[i], expected[i]) << i;
    EXPECT_EQ(printer.lines[7], QString::fromLatin1("105 123456712    2   1   NEW HAMPSHIRE   200    MU\xD1OZ, R      .000    1.500  1"))
        << "the 1252 name is printed as its character";

    const PrintFont &title = printer.fonts[0];
    EXPECT_EQ(title.family, "Arial");
    EXPECT_EQ(title.pointSize, 16);
    EXPECT_TRUE(title.bold && title.underline);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(printer.fonts[i].family, "Arial");
        EXPECT_EQ(printer.fonts[i].pointSize, 14);
        EXPECT_FALSE(printer.fonts[i].bold || printer.fonts[i].underline);
    }
    for (size_t i = 5; i < printer.fonts.size(); ++i) {
        EXPECT_EQ(printer.fonts[i].family, "Courier New");
        EXPECT_EQ(printer.fonts[i].pointSize, 10);
        EXPECT_TRUE(printer.fonts[i].fixedPitch);
    }
    EXPECT_EQ(printer.jobsEnded, 1);
    EXPECT_EQ(s.legislatorLines, 4);
    EXPECT_FALSE(s.cancelled);
    EXPECT_EQ(progress.captions, QStringList{"Printing, please wait..."});
    EXPECT_TRUE(progress.figures.isEmpty()) << "the printout leaves the running figure alone";
}

TEST(Printout, ProgressAndYieldEveryTwentyLegislators) {
    for (int count : {0, 19, 25, 40}) {
        House h;
        h.plainMembers(count);
        h.write();
        RecordingPrinter printer;
        testsupport::RecordingProgress progress;
        PrintRollCall(105, count, printer, progress);
        EXPECT_EQ(printer.lines.size(), 6 + count) << count;
        EXPECT_EQ(printer.jobsEnded, 1) << count;
        EXPECT_EQ(progress.yields, count / 20) << count;
        std::vector<double> expected;
        for (int k = 20; k <= count; k += 20)
            expected.push_back(100.0 * k / count);
        EXPECT_EQ(progress.percents, expected) << count;
    }
}

TEST(Printout, CancelFlag) {
    House h;
    h.plainMembers(60);
    h.write();
    {
        // A request left over from an earlier dialog does not cut this printout short.
        gCancelRequested = true;
        RecordingPrinter printer;
        testsupport::RecordingProgress progress;
        const PrintSummary s = PrintRollCall(105, 60, printer, progress);
        EXPECT_EQ(s.legislatorLines, 60);
        EXPECT_FALSE(s.cancelled);
        EXPECT_FALSE(gCancelRequested);
    }
    {
        // A request made while it runs (during its yield after row 20) stops it after that row;
        // what was printed is printed, and the flag is cleared.
        RecordingPrinter printer;
        CancelOnYield progress;
        const PrintSummary s = PrintRollCall(105, 60, printer, progress);
        EXPECT_EQ(s.legislatorLines, 20);
        EXPECT_TRUE(s.cancelled);
        EXPECT_EQ(printer.lines.size(), 6 + 20);
        EXPECT_EQ(printer.jobsEnded, 1);
        EXPECT_FALSE(gCancelRequested);
    }
}

TEST(Printout, DamagedDataPrintsNothing) {
    House h;
    h.standardMembers();
    h.votes.chop(1);
    h.write();
    gCancelRequested = true;
    RecordingPrinter printer;
    NullProgress none;
    EXPECT_THROW(PrintRollCall(105, 4, printer, none), DataError);
    EXPECT_TRUE(printer.lines.isEmpty());
    EXPECT_EQ(printer.jobsEnded, 0);
    EXPECT_FALSE(gCancelRequested);
}
