// The rating and tracking reports: files against golden files written by hand, and the
// printouts' fonts, columns, progress and cancel flag through a recording printer.
#include "analyses/ratingreport.h"
#include "analyses/trackingreport.h"

#include "globals.h"
#include "ratingfixture.h"

#include <gtest/gtest.h>

using ratingtest::votes;

namespace {

struct PrintedLine {
    PrintFont font;
    std::vector<report::Piece> pieces;
    QByteArray text() const {
        QByteArray out;
        for (const report::Piece &p : pieces)
            out += p.text;
        return out;
    }
};

class RecordingPrinter : public report::Printer {
public:
    void setFont(const PrintFont &f) override { font = f; }
    void printLine(const std::vector<report::Piece> &pieces) override {
        lines.push_back({font, pieces});
        if (onLine)
            onLine(static_cast<int>(lines.size()));
    }
    void endJob() override { ++ended; }
    PrintFont font;
    std::vector<PrintedLine> lines;
    std::function<void(int)> onLine;
    int ended = 0;
};

// Roll calls 7 (12-300), 1234 (201-199, a description with a leading blank), 15 (99-1000) and
// 20 (1000-1000, whose tallies run to column 18) of House 104; three legislators, one with
// the byte 0xC9 in his name and one without a counted vote.
class RatingReportData : public ratingtest::Fixture {
public:
    RatingReportData() {
        congress(104,
                 {votes(1300, '0', {{7, '1'}, {1234, '1'}, {15, '6'}, {20, '2'}}),
                  votes(1300, '0', {{7, '4'}, {1234, '5'}, {15, '3'}, {20, '9'}}), votes(1300, '0')},
                 {"JONES, A", "CL\xC9MENT, B", "NOVOTE, C"});
        auto add = [this](int rc, bool yea, int y, int n, const char *d) {
            ratings::Line l;
            l.positiveYea = yea;
            l.congress = 104;
            l.rollCall = rc;
            l.yea = y;
            l.nay = n;
            l.description = d;
            setup.lines.push_back(l);
        };
        add(7, true, 12, 300, "TAX CUT ACT");
        add(1234, false, 201, 199, " LEADING BLANK DESC");
        add(15, true, 99, 1000, "MEDIUM ACT");
        add(20, true, 1000, 1000, "WRAPPED TALLIES");
        setup.isHouse = true;
        setup.congresses = {104};
        setup.useNewData = false;
    }
    ratings::Run run() {
        NullProgress none;
        return ratings::Compute(setup, none);
    }
    ratings::Setup setup;
};

TEST(RatingReport, OneRunByteForByte) {
    RatingReportData data;
    gCongress = 1; // another window's Congress does not reach the report
    const std::vector<ratings::Run> runs{data.run()};
    EXPECT_EQ(ratings::reportBytes(runs), ratingtest::golden("rating_report.txt"));
}

TEST(RatingReport, TwoRunsEachUnderItsOwnSettings) {
    RatingReportData data;
    std::vector<ratings::Run> runs{data.run()};
    for (ratings::Line &l : data.setup.lines)
        l.positiveYea = false;
    runs.push_back(data.run());
    EXPECT_EQ(ratings::reportBytes(runs), ratingtest::golden("rating_two_runs.txt"));
}

TEST(RatingReport, PrintoutFontsColumnsAndProgress) {
    RatingReportData data;
    const std::vector<ratings::Run> runs{data.run()};
    RecordingPrinter printer;
    testsupport::RecordingProgress progress;
    gCancelRequested = true; // left by a search dialog: it must not cut the printout
    const ratings::PrintSummary s = ratings::PrintReport(runs, printer, progress);
    EXPECT_FALSE(gCancelRequested);
    EXPECT_FALSE(s.cancelled);
    EXPECT_EQ(s.rollCallLines, 4);
    EXPECT_EQ(s.legislatorLines, 3);
    EXPECT_EQ(printer.ended, 1);

    // The file's lines but the dash line under the title; the description as stored.
    ASSERT_EQ(printer.lines.size(), 19u);
    EXPECT_EQ(printer.lines[0].text(), QByteArray("Tallyscope for Windows Legislator Ratings"));
    EXPECT_TRUE(printer.lines[0].font.bold && printer.lines[0].font.underline);
    EXPECT_EQ(printer.lines[0].font.pointSize, 16);
    EXPECT_EQ(printer.lines[0].font.family, QStringLiteral("Arial"));
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(printer.lines[size_t(i)].font.pointSize, 14) << i;
        EXPECT_FALSE(printer.lines[size_t(i)].font.bold);
    }
    EXPECT_EQ(printer.lines[1].text(), QByteArray("House #104, 1995-1996"));
    for (size_t i = 4; i < printer.lines.size(); ++i)
        EXPECT_EQ(printer.lines[i].font.pointSize, 12) << i;
    const PrintedLine &blank = printer.lines[8];
    ASSERT_EQ(blank.pieces.size(), 4u);
    EXPECT_EQ(blank.pieces[3].column, 18);
    EXPECT_EQ(blank.pieces[3].text, QByteArray(" LEADING BLANK DESC"));
    EXPECT_EQ(blank.pieces[1].column, 4);
    EXPECT_EQ(blank.pieces[1].text, QByteArray(" 1234 "));
    EXPECT_EQ(printer.lines[11].pieces.front().column, 18); // the wrapped description
    EXPECT_EQ(printer.lines[18].text(), QByteArray("NOVOTE, Cn/a"));
    EXPECT_EQ(printer.lines[18].pieces[1].column, 18);

    // Fewer than 20 lines in each section: one step each, at its first line. Shares 57 and 43.
    EXPECT_EQ(progress.captions, QStringList{"Printing, please wait..."});
    ASSERT_EQ(progress.percents.size(), 2u);
    EXPECT_DOUBLE_EQ(progress.percents[0], 1.0 / 4 * 57);
    EXPECT_DOUBLE_EQ(progress.percents[1], 57 + 1.0 / 3 * 43);
    EXPECT_EQ(progress.figures, (QStringList{"0", "0"}));
    EXPECT_EQ(progress.yields, 0);
}

TEST(RatingReport, ACancelRequestWhilePrintingStopsAfterThatLegislator) {
    RatingReportData data;
    const std::vector<ratings::Run> runs{data.run()};
    RecordingPrinter printer;
    printer.onLine = [](int n) {
        if (n == 17) // the first legislator line
            gCancelRequested = true;
    };
    NullProgress none;
    const ratings::PrintSummary s = ratings::PrintReport(runs, printer, none);
    EXPECT_TRUE(s.cancelled);
    EXPECT_EQ(s.legislatorLines, 1);
    EXPECT_EQ(printer.lines.size(), 17u);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_FALSE(gCancelRequested);
}

TEST(RatingReport, AnEmptyRunPrintsItsHeadingsOnly) {
    ratingtest::Fixture f;
    ratings::Run empty;
    RecordingPrinter printer;
    testsupport::RecordingProgress progress;
    ratings::PrintReport({empty}, printer, progress);
    EXPECT_TRUE(progress.percents.empty());
    ASSERT_EQ(printer.lines.size(), 10u); // title, two empty lines, both headings with dashes and empty lines
    EXPECT_EQ(ratings::reportBytes({empty}),
              QByteArray("Tallyscope for Windows Legislator Ratings\r\n-----------------------------------------\r\n\r\n\r\n"
                         "Selected Roll Calls\r\n-------------------\r\n\r\n\r\nLegislator Ratings\r\n------------------\r\n\r\n"));
}

// Three Senates chosen as 101, 99, 100; legislators of 101 and 99 tracked, and one of 100,
// of which no roll call is queued.
class TrackingReportData : public ratingtest::Fixture {
public:
    TrackingReportData() : ratingtest::Fixture(false) {
        congress(101, {votes(6, '0', {{3, '1'}, {5, '7'}}), votes(6, '0', {{3, '5'}, {5, '2'}})});
        congress(99, {votes(3, '1'), votes(3, '0')});
        congress(100, {votes(4, '1')});
        sheet.isHouse = false;
        sheet.congresses = {101, 99, 100};
        sheet.legislators = {{"ADAMS, J      \tMA\tFederalist", 101, 1},
                             {"BYRD, R       \tWV\t" + QByteArray("Democrat").leftJustified(31), 101, 2},
                             {"CLAY, H       \tKY\tWhig", 99, 1},
                             {"DOLE, B       \tKS\tRepublican", 99, 2},
                             {"EVANS, D      \tWA\tRepublican", 100, 1}};
        queue = {{101, 3, 50, 48, "BUDGET RESOLUTION"}, {99, 2, 70, 30, "TREATY"}, {101, 5, 60, 40, "NOMINATION"}};
    }
    tracker::Sheet sheet;
    std::vector<tracker::QueuedRollCall> queue;
};

TEST(TrackingReport, ThreeSenatesWithSeparators) {
    TrackingReportData data;
    const tracker::Run run = tracker::Track(data.sheet, {0, 1, 3, 4}, data.queue, false);
    EXPECT_EQ(tracker::numsCaption(run), QByteArray("2\r1\r2"));
    EXPECT_EQ(tracker::reportBytes({run}), ratingtest::golden("tracking_three_senates.txt"));
}

TEST(TrackingReport, NoLegislatorChosen) {
    TrackingReportData data;
    const tracker::Run run = tracker::Track(data.sheet, {}, data.queue, false);
    EXPECT_EQ(tracker::reportBytes({run}), ratingtest::golden("tracking_none_chosen.txt"));
}

TEST(TrackingReport, PrintoutTabStopsProgressAndTheStaleCancelFlag) {
    TrackingReportData data;
    const tracker::Run run = tracker::Track(data.sheet, {0, 1, 3, 4}, data.queue, false);
    RecordingPrinter printer;
    testsupport::RecordingProgress progress;
    gCancelRequested = true;
    const tracker::PrintSummary s = tracker::PrintReport({run}, printer, progress);
    EXPECT_FALSE(gCancelRequested);
    EXPECT_EQ(s.resultLines, 8);
    EXPECT_EQ(printer.ended, 1);
    ASSERT_EQ(printer.lines.size(), 25u); // the file's 26 lines but the dash line
    EXPECT_EQ(printer.lines[1].font.pointSize, 14);
    EXPECT_EQ(printer.lines[5].font.pointSize, 14); // the second of the two empty lines
    EXPECT_EQ(printer.lines[6].font.pointSize, 12);
    const PrintedLine &adams = printer.lines[9];
    ASSERT_EQ(adams.pieces.size(), 3u);
    EXPECT_EQ(adams.pieces[1].column, 17);
    EXPECT_EQ(adams.pieces[1].text, QByteArray("MA"));
    EXPECT_EQ(adams.pieces[2].column, 25);
    const PrintedLine &vote = printer.lines[17];
    ASSERT_EQ(vote.pieces.size(), 3u);
    EXPECT_EQ(vote.pieces[0].text, QByteArray("Yea"));
    EXPECT_EQ(vote.pieces[1].column, 9);
    EXPECT_EQ(vote.pieces[2].column, 17);
    // Fewer than 15 result lines: the progress is set once, to 0, with one pass of events.
    ASSERT_EQ(progress.percents.size(), 1u);
    EXPECT_EQ(progress.percents[0], 0.0);
    EXPECT_EQ(progress.yields, 1);

    // A request made while printing stops after the line it followed: here the second.
    RecordingPrinter cut;
    cut.onLine = [](int n) {
        if (n == 19)
            gCancelRequested = true;
    };
    NullProgress none;
    const tracker::PrintSummary c = tracker::PrintReport({run}, cut, none);
    EXPECT_TRUE(c.cancelled);
    EXPECT_EQ(c.resultLines, 2);
    EXPECT_FALSE(gCancelRequested);

    // An empty run divides nothing.
    const tracker::Run empty = tracker::Track(data.sheet, {}, data.queue, false);
    testsupport::RecordingProgress quiet;
    RecordingPrinter p2;
    tracker::PrintReport({empty}, p2, quiet);
    EXPECT_TRUE(quiet.percents.empty());
}

} // namespace
