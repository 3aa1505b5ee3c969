// The list window's commands through the neighbour interfaces and the output services.
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmViewCalls.h"
#include "core/ui/neighbours.h"
#include "windowfixture.h"

#include "browse/bookmarks.h"
#include "dataset.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

struct FakeMap : neighbours::IdeologicalMap {
    void show() override {
        ++shows;
        loaded = true;
        shownAt = gCurSel;
        crossTab = gCrossTabMode;
    }
    void close() override {
        ++closes;
        loaded = false;
    }
    bool isLoaded() const override { return loaded; }
    int shows = 0, closes = 0, shownAt = 0;
    bool loaded = false, crossTab = false;
};

struct FakeAnalyses : neighbours::Analyses {
    void showRating() override { ++ratings; }
    void showTrack(bool, const std::vector<int> &, const std::vector<TrackedLine> &l) override {
        lines = l;
        ++tracks;
    }
    int ratings = 0, tracks = 0;
    std::vector<TrackedLine> lines;
};

struct FakeAttachments : neighbours::Attachments {
    void openTextAttachment(int congress, bool isHouse, int kind, int) override {
        calls << QStringLiteral("text %1 %2 %3").arg(congress).arg(isHouse ? "House" : "Senate").arg(kind);
    }
    void openAudioAttachment(int congress, bool isHouse, int kind, int) override {
        calls << QStringLiteral("audio %1 %2 %3").arg(congress).arg(isHouse ? "House" : "Senate").arg(kind);
    }
    void openPictureAttachment(int congress, bool isHouse, int kind, int) override {
        calls << QStringLiteral("picture %1 %2 %3").arg(congress).arg(isHouse ? "House" : "Senate").arg(kind);
    }
    QStringList calls;
};

frmViewCalls *listOf103() {
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->lstHouse->clearSelection();
    s->lstHouse->item(1)->setSelected(true);
    s->btnStart_Click();
    return Form<frmViewCalls>();
}

TEST(ListCommands, StartAndCrossTabOpenTheChosenMap) {
    windowtest::Session session;
    FakeMap map;
    neighbours::setIdeologicalMap(&map);
    frmViewCalls *v = listOf103();
    v->lstRollCalls->setCurrentRow(0);
    v->lstRollCalls_DblClick();
    v->lstRollCalls->setCurrentRow(1);
    v->lstRollCalls_DblClick();
    gCurSel = 2;
    v->btnStart_Click();
    EXPECT_EQ(map.shows, 1);
    EXPECT_EQ(map.shownAt, 1);
    EXPECT_FALSE(map.crossTab);
    v->btnStart_Click(); // an open map is reloaded at the first queued roll call
    EXPECT_EQ(map.closes, 1);
    EXPECT_EQ(map.shows, 2);
    v->mnuCrossTab_Click();
    EXPECT_TRUE(map.crossTab);
    EXPECT_TRUE(gCrossTabMode);
    EXPECT_TRUE(v->mnuCrossTab->isChecked());
    // Start over the open cross-tab map replaces it by a plain one.
    v->btnStart_Click();
    EXPECT_EQ(map.shows, 4);
    EXPECT_FALSE(map.crossTab);
    EXPECT_FALSE(gCrossTabMode);
    EXPECT_FALSE(v->mnuCrossTab->isChecked());
    // Cross Tab over the open plain map keeps its mode.
    v->btnCrossTab_Click();
    EXPECT_EQ(map.shows, 5);
    EXPECT_TRUE(map.crossTab);
    EXPECT_TRUE(gCrossTabMode);

    // No geographic map registered here: its message, and no cross-tab mode left behind.
    gCrossTabMode = false;
    v->mnuCrossTab->setChecked(false);
    v->mnuUS->setEnabled(true);
    v->mnuUS_Click();
    v->btnCrossTab_Click();
    EXPECT_TRUE(session.sink.texts().last().contains("geographic map"));
    EXPECT_FALSE(gCrossTabMode);
    EXPECT_FALSE(v->mnuCrossTab->isChecked());
    neighbours::setIdeologicalMap(nullptr);
}

TEST(ListCommands, TrackRatingAndTextAttachmentGoToTheAnalyses) {
    windowtest::Session session;
    frmViewCalls *v = listOf103();
    v->btnRating_Click();
    EXPECT_TRUE(session.sink.texts().last().contains("rating window"));
    FakeAnalyses analyses;
    neighbours::setAnalyses(&analyses);
    // Track reads its Congresses' sizes itself and leaves the current Congress as it was (a map
    // may be showing another one).
    gCongress = 1;
    gLegislatorCount = 17;
    v->btnTrack_Click();
    EXPECT_EQ(gCongress, 1);
    EXPECT_EQ(gLegislatorCount, 17);
    gCongress = 103;
    gLegislatorCount = 60;
    v->btnTrack_Click(); // a second Track starts from an empty list
    EXPECT_EQ(analyses.tracks, 2);
    ASSERT_EQ(analyses.lines.size(), static_cast<size_t>(gTrackedCount));
    EXPECT_EQ(analyses.lines[59].record, 60);
    EXPECT_EQ(analyses.lines[59].congress, 103);
    EXPECT_EQ(gTrackedCount, 60); // the sample House of the 103rd Congress
    EXPECT_EQ(gTrackedLegislators[1].congress, 103);
    v->btnRating_Click();
    EXPECT_EQ(analyses.ratings, 1);
    // One Congress searched: its own attachments (the sample House 103 has all three).
    EXPECT_TRUE(v->mnuText->isEnabled() && v->mnuText->isChecked());
    EXPECT_TRUE(v->mnuAudio->isEnabled() && v->mnuAudio->isChecked());
    EXPECT_TRUE(v->mnuPicture->isEnabled() && v->mnuPicture->isChecked());
    FakeAttachments attachments;
    neighbours::setAttachments(&attachments);
    // A map has moved gCongress and the chamber on meanwhile: the list still opens its own.
    gCongress = 1;
    gIsHouse = false;
    v->mnuText_Click();
    v->mnuAudio_Click();
    v->mnuPicture_Click();
    EXPECT_EQ(attachments.calls, (QStringList{"text 103 House 1", "audio 103 House 1", "picture 103 House 1"}));
    // The text mark follows the list's Congress's file.
    QFile::remove(session.data->path("house/103.txt"));
    v->mnuText->setChecked(false);
    v->mnuText_Click();
    EXPECT_FALSE(v->mnuText->isChecked());
    testsupport::writeFile(session.data->path("house/103.txt"), "notes");
    v->mnuText_Click();
    EXPECT_TRUE(v->mnuText->isChecked());
    neighbours::setAttachments(nullptr);
    neighbours::setAnalyses(nullptr);
}

TEST(ListCommands, SpreadsheetExportsEveryQueuedRollCall) {
    windowtest::Session session;
    frmViewCalls *v = listOf103();
    v->mnuSpreadsheet_Click(); // an empty queue: only a beep
    EXPECT_TRUE(session.requests.empty());
    for (int r : {0, 4, 9}) {
        v->lstRollCalls->setCurrentRow(r);
        v->lstRollCalls_DblClick();
    }
    session.answer = session.data->path("user/queue.prn");
    v->btnSpreadsheet->click();
    ASSERT_FALSE(session.requests.empty());
    EXPECT_EQ(session.requests.back().title, QString("Tallyscope Spreadsheet Output"));
    const QByteArray file = testsupport::readFile(session.answer);
    ASSERT_FALSE(file.isEmpty()) << session.sink.texts().join("|").toStdString();
    // Three header blocks, then lines ending in three roll-call and vote pairs.
    EXPECT_EQ(file.count("Roll Call #"), 3);
    const QList<QByteArray> lines = file.split('\n');
    const QByteArray last = lines[lines.size() - 2].trimmed();
    EXPECT_TRUE(last.contains(", 1,")) << last.toStdString();
    EXPECT_EQ(last.split(',').size(), 10 + 6);
}

// The lines of a ".prn" file, without their CR LF.
QList<QByteArray> prnLines(const QString &path) {
    QByteArray file = testsupport::readFile(path);
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        l.chop(1); // the CR
    return lines;
}

// Legislators and vote rows of a House as its own files give them.
int legislatorsOf(int congress) { return dataset::readCongressSize(congress, true).legislators; }

TEST(ListCommands, SpreadsheetOfAQueueOfOneCongressAfterSearchingTwo) {
    windowtest::Session session;
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->lstHouse->clearSelection();
    s->lstHouse->item(0)->setSelected(true);
    s->lstHouse->item(1)->setSelected(true);
    s->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmViewCalls>());
    frmViewCalls *v = Form<frmViewCalls>();
    ASSERT_EQ(gCongress, 103); // the last Congress searched
    // Only roll calls of the first House, the 1st, are queued.
    for (int r : {1, 3}) {
        ASSERT_EQ(gRollCallTable[r + 1].congress, 1);
        v->lstRollCalls->setCurrentRow(r);
        v->lstRollCalls_DblClick();
    }
    session.answer = session.data->path("user/first.prn");
    v->mnuSpreadsheet_Click();
    const QList<QByteArray> lines = prnLines(session.answer);
    ASSERT_FALSE(lines.isEmpty()) << session.sink.texts().join("|").toStdString();
    EXPECT_EQ(lines[2], QByteArray("\"House #1, 1789-1790\""));
    EXPECT_EQ(lines[6], QByteArray("\"House #1, 1789-1790\""));
    // Two header blocks, the titles, then one line per legislator of the 1st House with the votes
    // of its own matrix (row length: its own roll-call count).
    ASSERT_EQ(lines.size(), 8 + 1 + legislatorsOf(1));
    const int rollCalls = dataset::readCongressSize(1, true).rollCalls;
    const QByteArray votes = testsupport::readFile(gHouseDir + "1.vot");
    for (int k = 1; k <= legislatorsOf(1); ++k) {
        const QByteArray &line = lines[8 + k];
        const QByteArray expectedEnd = QByteArray::number(gSelRollCalls[1]) + ',' +
                                       votes[(k - 1) * rollCalls + gSelRollCalls[1] - 1] + ',' +
                                       QByteArray::number(gSelRollCalls[2]) + ',' +
                                       votes[(k - 1) * rollCalls + gSelRollCalls[2] - 1];
        EXPECT_TRUE(line.startsWith("1,")) << line.toStdString();
        EXPECT_TRUE(line.endsWith(expectedEnd)) << line.toStdString();
    }
    EXPECT_EQ(session.sink.messages.back().title, QString("Tallyscope Output"));
}

TEST(ListCommands, SpreadsheetAfterABookmarkSearch) {
    windowtest::Session session;
    std::vector<BookmarkRec> marks;
    for (int r : {2, 5, 7}) {
        BookmarkRec b;
        b.chamber = "h";
        b.congress = 103;
        b.rollCall = static_cast<int16_t>(r);
        b.date = dataset::readRollCall(103, true, r, gUseNewData).date;
        b.description = "BOOKMARKED ROLL CALL";
        marks.push_back(b);
    }
    const QString file = session.data->path("user/three.bmk");
    QString error;
    ASSERT_TRUE(bookmarks::writeList(file, marks, &error)) << error.toStdString();
    frmSelectSearch *s = Form<frmSelectSearch>();
    s->optBookmark->setChecked(true);
    s->optBookmark_Click();
    session.answer = file;
    s->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmViewCalls>()) << session.sink.texts().join("|").toStdString();
    EXPECT_EQ(gSelCongressCount, 0);
    EXPECT_EQ(gCongress, 0); // a bookmark load chooses no Congress
    frmViewCalls *v = Form<frmViewCalls>();
    v->btnAll_Click();
    session.answer = session.data->path("user/marks.prn");
    v->mnuSpreadsheet_Click();
    const QList<QByteArray> lines = prnLines(session.answer);
    ASSERT_FALSE(lines.isEmpty()) << session.sink.texts().join("|").toStdString();
    EXPECT_EQ(lines[2], QByteArray("\"House #103, 1993-1994\""));
    ASSERT_EQ(lines.size(), 12 + 1 + legislatorsOf(103));
    EXPECT_TRUE(lines.back().contains(", 2,")) << lines.back().toStdString();
    EXPECT_TRUE(lines.back().contains(",5,")) << lines.back().toStdString();
}

TEST(ListCommands, AMixedQueueOfTwentyThousandIsRefusedInAShortMessage) {
    windowtest::Session session;
    gIsHouse = true;
    for (int i = 1; i <= limits::kRollCallRows; ++i) {
        RollCallRow row;
        row.rollCall = static_cast<int16_t>(1 + (i - 1) / 2 % 40);
        row.description = "A ROLL CALL";
        row.congress = static_cast<int16_t>(i % 2 == 1 ? 1 : 103);
        gRollCallTable[i] = row;
    }
    gRollCallTableCount = limits::kRollCallRows;
    frmViewCalls *v = Form<frmViewCalls>();
    v->btnAll_Click();
    ASSERT_EQ(v->lstSelected->count(), limits::kRollCallRows);
    session.answer = session.data->path("user/mixed.prn");
    v->mnuSpreadsheet_Click();
    ASSERT_EQ(session.sink.messages.size(), 1u);
    const QString text = session.sink.messages[0].text;
    EXPECT_LT(text.size(), 400) << text.toStdString();
    EXPECT_EQ(text, "An error (the queue holds roll calls of other Congresses than House #1, 1789-1790: #1 (Congress "
                    "103), #2 (Congress 103), #3 (Congress 103) and 9997 more; export the roll calls of one Congress "
                    "at a time) has occurred while saving.");
    EXPECT_FALSE(QFile::exists(session.answer));
}

} // namespace
