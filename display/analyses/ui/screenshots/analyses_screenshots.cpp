// Pictures of the rating and tracking windows after runs on the sample data set, saved as PNGs
// for people to look at: the rating window with mixed settings, its results after a run, the
// tracking window with chosen legislators and its results after a run.

#include "../tests/ratingwindowfixture.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {
void save(QWidget *w, const char *name) {
    w->show();
    w->raise();
    w->activateWindow();
    uitest::saveScreenshot(w, name);
}
} // namespace

TEST(AnalysesScreenshots, RatingAndTrackingAfterRuns) {
    ratingwindowtest::Session s;
    frmViewCalls *v = s.search({1});
    ratingwindowtest::Session::queue(v, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

    v->btnRating_Click();
    ASSERT_TRUE(FormLoaded<frmRating>());
    frmRating *rating = Form<frmRating>();
    for (int i : {1, 4, 5})
        rating->lstRating->item(i)->setSelected(true);
    rating->btnToggle_Click();
    rating->btnOK_Click();
    ASSERT_TRUE(FormLoaded<frmResults>());
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    frmResults *results = Form<frmResults>();
    EXPECT_EQ(results->lstResults->count(), 60);
    EXPECT_FALSE(results->lblInfo->text().isEmpty());
    save(rating, "analyses_rating.png");
    save(results, "analyses_rating_results.png");

    v->btnTrack_Click();
    ASSERT_TRUE(FormLoaded<frmTrack>());
    frmTrack *track = Form<frmTrack>();
    for (int i : {0, 2, 3})
        track->lstTrack->item(i)->setSelected(true);
    track->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmTrackRes>());
    frmTrackRes *trackRes = Form<frmTrackRes>();
    EXPECT_EQ(trackRes->lstTrackRes->count(), 3 * 10 + 2);
    save(track, "analyses_track.png");
    save(trackRes, "analyses_track_results.png");
}
