// The ideological map beside the list window of a two-House search: whatever the list window's
// keyword filter does to the table and the current Congress, the map's commands work on the
// roll call it shows, and a queued roll call the filter dropped from the list can still be shown.
#include "idmapfixture.h"

#include "browse/descriptions.h"
#include "browse/ui/frmKeyword.h"
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmViewCalls.h"
#include "codepage.h"
#include "textformat.h"
#include "votematrix.h"
#include "core/ui/dialogs.h"
#include "core/ui/outputcommands.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace idmapui;

namespace {

// The list window of an all-roll-calls search of the sample Houses at these lines (0: the 1st
// House, 1: the 103rd).
frmViewCalls *searchHouses(Session &s, std::initializer_list<int> lines) {
    gHouseCount = 0;
    for (int n : s.data->summary().houses)
        gHouseNumbers[++gHouseCount] = static_cast<int16_t>(n);
    gPrefs.DefaultHouse = -1;
    frmSelectSearch *search = Form<frmSelectSearch>();
    search->optNone->setChecked(true);
    search->optNone_Click();
    search->lstHouse->clearSelection();
    for (int i : lines)
        search->lstHouse->item(i)->setSelected(true);
    search->btnStart_Click();
    return FormLoaded<frmViewCalls>() ? Form<frmViewCalls>() : nullptr;
}

void queueRow(frmViewCalls *v, int row) {
    v->lstRollCalls->setCurrentRow(row - 1);
    v->lstRollCalls_DblClick();
}

// The list window's keyword filter with one keyword.
void filterBy(frmViewCalls *v, const QByteArray &keyword) {
    whenShown<frmKeyword>([keyword](frmKeyword *k) {
        k->txtKeyword->setText(QString::fromLatin1(keyword));
        k->cmbKey2->setCurrentIndex(0);
        k->cmbKey3->setCurrentIndex(0);
        k->btnOK_Click();
    });
    v->btnKeyword_Click();
}

QStringList pdfText(const QString &pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    QStringList out;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            out << line.simplified();
    return out;
}

void closeSearchWindows() {
    UnloadForm<frmViewCalls>();
    UnloadForm<frmSelectSearch>();
    if (FormLoaded<frmKeyword>())
        delete Form<frmKeyword>();
    settle();
}

} // namespace

TEST(ShownRollCall, InfoListingAndPrintoutKeepTheFirstHouseAfterAFilter) {
    Session s;
    frmViewCalls *v = searchHouses(s, {0, 1});
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(gRollCallTable[4].congress, 1);
    queueRow(v, 4); // roll call 4 of the 1st House
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gCongress, 1);
    const int rollCall = gSelRollCalls[1];

    // The filter tests the rows of both Houses; it leaves gCongress at the 103rd.
    filterBy(v, gRollCallTable[4].description.left(12).toLower());
    ASSERT_EQ(gCongress, 103);
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();

    // Info: the details of the 1st House's roll call, the report's Congress line.
    w->mnuInfo_Click();
    ASSERT_TRUE(FormLoaded<frmInfo>()) << s.sink.texts().join("|").toStdString();
    frmInfo *info = Form<frmInfo>();
    const RollCallInfoRec first = ReadRollCallInfo(1, true, rollCall);
    const RollCallInfoRec other = ReadRollCallInfo(103, true, rollCall);
    ASSERT_NE(first.Text, other.Text) << "the fixture tells the two Houses apart";
    EXPECT_EQ(info->lblGField->text(), codepage::toUnicode(first.GField));
    EXPECT_EQ(info->lblLegislator->text(), codepage::toUnicode(first.Legislator));
    const QList<QByteArray> report = info->reportBytes().split('\n');
    ASSERT_GT(report.size(), 5);
    EXPECT_EQ(report[4], QByteArray("House #1, 1789-1790\r"));
    UnloadForm<frmInfo>();

    // The listing: every "H#" is 1, one line per legislator of the 1st House.
    QTemporaryDir dir;
    const QString listing = dir.path() + "/listing.txt";
    ASSERT_TRUE(w->SaveAs(listing)) << s.sink.texts().join("|").toStdString();
    const QList<QByteArray> lines = testsupport::readFile(listing).split('\n');
    const int legislators = dataset::readCongressSize(1, true).legislators;
    ASSERT_EQ(lines.size(), 5 + legislators + 1); // the last line end leaves an empty piece
    EXPECT_EQ(lines[2], QByteArray("House #1, 1789-1790\r"));
    for (int k = 5; k < 5 + legislators; ++k)
        EXPECT_TRUE(lines[k].startsWith("1   ")) << lines[k].toStdString();

    // The printout's Congress line.
    const QString pdf = dir.path() + "/printout.pdf";
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter().setOutputFileName(pdf);
    dialogs::SetPrintDialogHook([](QPrinter &) { return true; });
    w->mnuPrint_Click();
    dialogs::SetPrintDialogHook(nullptr);
    const QStringList printed = pdfText(pdf);
    ASSERT_GE(printed.size(), 4) << s.sink.texts().join("|").toStdString();
    EXPECT_EQ(printed[3], QStringLiteral("House #1, 1789-1790"));
    EXPECT_EQ(gCurSel, 1);
    closeSearchWindows();
}

TEST(ShownRollCall, AQueuedRollCallTheFilterDroppedIsShownAndARefusedJumpChangesNothing) {
    Session s;
    frmViewCalls *v = searchHouses(s, {1});
    ASSERT_NE(v, nullptr);
    for (int row : {1, 2, 3})
        queueRow(v, row);
    const int second = gSelRollCalls[2];
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    // The whole description of #1 as the keyword: #2 and #3 are dropped from the list.
    filterBy(v, gRollCallTable[1].description);
    ASSERT_LT(gRollCallTableCount, 3);
    ASSERT_GT(gSelRowIndex[2], gRollCallTableCount) << "the filter dropped #2 from the list";
    ASSERT_EQ(gSelCount, 3);

    w->JumpTo(2);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    EXPECT_EQ(gCurSel, 2);
    EXPECT_TRUE(w->lblTitle2->text().contains(QStringLiteral("Roll Call #%1  ").arg(second)))
        << w->lblTitle2->text().toStdString();
    EXPECT_TRUE(w->lblTitle2->text().endsWith("(2/3)"));

    // A position the queue no longer backs: refused, and the map, its roll call and gCurSel stay.
    gSelRowIndex[3] = 0;
    w->JumpTo(3);
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_EQ(s.sink.texts()[0], QStringLiteral("You must select a roll call within the range of selected roll calls."));
    EXPECT_EQ(gCurSel, 2);
    EXPECT_TRUE(w->lblTitle2->text().endsWith("(2/3)"));
    EXPECT_EQ(w->header().rollCall, second);
    closeSearchWindows();
}

TEST(ShownRollCall, OutputsAndStatisticsKeepTheShownRollCallAfterTheQueueIsRefilled) {
    Session s;
    frmViewCalls *v = searchHouses(s, {1});
    ASSERT_NE(v, nullptr);
    queueRow(v, 1);
    queueRow(v, 2);
    frmIdeological *w = s.start();
    ASSERT_NE(w, nullptr);
    w->mnuNext_Click();
    ASSERT_EQ(w->header().rollCall, 2);
    w->mnuStatistics_Click();
    ASSERT_TRUE(FormLoaded<frmStatistics>());
    frmStatistics *stats = Form<frmStatistics>();
    const idmap::RollCallStatistics counted = stats->statistics();

    // The modeless list window: Clear, then two other roll calls; position 2 is now #7.
    v->btnClear_Click();
    queueRow(v, 6);
    queueRow(v, 7);
    ASSERT_EQ(gSelRollCalls[2], 7);
    ASSERT_TRUE(w->lblTitle2->text().contains(QStringLiteral("Roll Call #2  "))) << "the map still shows #2";

    const RollCallRow &shownRow = gRollCallTable[2];
    const QByteArray dateLine = text::longDate(shownRow.date) + ": Roll Call #2";
    QTemporaryDir dir;

    // The statistics report names the roll call it counted.
    const QString report = dir.path() + "/stats.txt";
    ASSERT_TRUE(stats->SaveTo(report));
    const QList<QByteArray> statsLines = testsupport::readFile(report).split('\n');
    ASSERT_GT(statsLines.size(), 4);
    EXPECT_EQ(statsLines[2], dateLine + '\r');
    EXPECT_EQ(statsLines[3], shownRow.description + '\r');

    // A fresh statistics window from the map counts the roll call the map shows.
    w->mnuStatistics_Click();
    ASSERT_TRUE(FormLoaded<frmStatistics>()) << s.sink.texts().join("|").toStdString();
    EXPECT_TRUE(Form<frmStatistics>()->describes(103, 2));
    EXPECT_EQ(Form<frmStatistics>()->statistics().codeCounts, counted.codeCounts);

    // The listing: the shown roll call's header and its votes.
    const QString listing = dir.path() + "/listing.txt";
    ASSERT_TRUE(w->SaveAs(listing)) << s.sink.texts().join("|").toStdString();
    const QList<QByteArray> lines = testsupport::readFile(listing).split('\n');
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines[0], dateLine + '\r');
    EXPECT_EQ(lines[1], shownRow.description + '\r');
    const VoteMatrix votes = dataset::openVoteMatrix(103, true, dataset::readCongressSize(103, true).legislators,
                                                     dataset::readCongressSize(103, true).rollCalls);
    EXPECT_EQ(lines[5].at(77), votes.vote(1, 2)) << lines[5].toStdString();

    // The spreadsheet output of the roll call shown.
    const QString sheet = dir.path() + "/sheet.prn";
    ASSERT_TRUE(w->SpreadsheetTo(sheet)) << s.sink.texts().join("|").toStdString();
    const QList<QByteArray> rows = testsupport::readFile(sheet).split('\n');
    ASSERT_GT(rows.size(), 5);
    EXPECT_EQ(rows[0], '"' + dateLine + "\"\r");
    EXPECT_TRUE(rows[5].endsWith(QByteArray(", 2,") + votes.vote(1, 2) + '\r')) << rows[5].toStdString();
    EXPECT_EQ(gSelRollCalls[2], 7);

    // Info: the shown roll call's details and report, not those of #7 now at its position.
    w->mnuInfo_Click();
    ASSERT_TRUE(FormLoaded<frmInfo>()) << s.sink.texts().join("|").toStdString();
    frmInfo *info = Form<frmInfo>();
    const RollCallInfoRec two = ReadRollCallInfo(103, true, 2), seven = ReadRollCallInfo(103, true, 7);
    ASSERT_NE(two.Text, seven.Text) << "the fixture tells the two roll calls apart";
    EXPECT_EQ(info->lblGField->text(), codepage::toUnicode(two.GField));
    EXPECT_EQ(info->lblLegislator->text(), codepage::toUnicode(two.Legislator));
    EXPECT_TRUE(info->reportBytes().contains(dateLine)) << info->reportBytes().toStdString();
    EXPECT_TRUE(info->reportBytes().contains(shownRow.description));
    UnloadForm<frmInfo>();
    closeSearchWindows();
}
