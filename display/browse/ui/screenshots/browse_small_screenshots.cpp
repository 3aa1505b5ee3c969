// The list window's compact layout on a screen of 640 x 480 (this test runs under Xvfb at that
// size): a search of the 103rd House with a queue, saved as a PNG for people to look at, with the
// window and every button on the screen.

#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmViewCalls.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "startup.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

TEST(BrowseSmallScreenshots, CompactListWindowAt640x480) {
    testsupport::RecordingSink sink;
    ResetSharedState();
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    startup::CheckScreenSize(screen->geometry().width());
    ASSERT_TRUE(gSmallScreen) << "the screen is " << screen->geometry().width() << " pixels wide";

    testsupport::TestDataSet data;
    data.applyPrefixes();
    for (int n : data.summary().houses)
        gHouseNumbers[++gHouseCount] = static_cast<int16_t>(n);
    gPrefs.DefaultHouse = -1;
    gPrefs.DefaultView = 'i';

    frmSelectSearch *s = Form<frmSelectSearch>();
    s->lstHouse->item(1)->setSelected(true);
    s->btnStart_Click();
    ASSERT_TRUE(FormLoaded<frmViewCalls>()) << sink.texts().join("|").toStdString();
    frmViewCalls *v = Form<frmViewCalls>();
    for (int r : {2, 5, 11, 17}) {
        v->lstRollCalls->setCurrentRow(r);
        v->lstRollCalls_DblClick();
    }
    v->lstRollCalls->setCurrentRow(17);
    v->raise();
    uitest::saveScreenshot(v, "browse_list_window_640x480.png");

    const QRect area = screen->geometry();
    EXPECT_TRUE(area.contains(v->frameGeometry())) << "the window lies on the screen";
    for (QPushButton *b : v->centralWidget()->findChildren<QPushButton *>()) {
        const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(area.contains(onScreen)) << b->objectName().toStdString();
    }
    UnloadForm<frmViewCalls>();
    UnloadForm<frmSelectSearch>();
}
