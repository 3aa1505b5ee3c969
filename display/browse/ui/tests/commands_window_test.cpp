// The list window's commands through the neighbour interfaces and the output services.
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmViewCalls.h"
#include "core/ui/neighbours.h"
#include "windowfixture.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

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

    // The geographic map is not built: its message, and no cross-tab mode left behind.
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
    v->btnTrack_Click();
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

} // namespace
