// Pictures of the core windows on the sample data set, saved as PNGs for people to look at:
// the main window, the wait window, the preference dialog and the About box.

#include "core/ui/frmNewAbout.h"
#include "core/ui/frmPreferences.h"
#include "core/ui/frmTallyStartup.h"
#include "core/ui/frmWait.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "startup.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

using uitest::saveScreenshot;

TEST(CoreScreenshots, MainWaitPreferencesAbout) {
    testsupport::RecordingSink sink;
    testsupport::TestDataSet data;
    ResetSharedState();
    startup::setDataRoot(data.root());

    frmTallyStartup *main = Form<frmTallyStartup>();
    ASSERT_TRUE(main->startupSucceeded());
    saveScreenshot(main, "core_main_window.png");

    ShowWait();
    frmWait *wait = Form<frmWait>();
    wait->pnlInfo->setText("Saving, please wait...");
    wait->pnlNum->setText("220");
    wait->setPercent(50);
    saveScreenshot(wait, "core_wait_window.png");
    HideWait();

    main->mnuEditPrefs_Click();
    saveScreenshot(Form<frmPreferences>(), "core_preferences.png");

    frmNewAbout *about = Form<frmNewAbout>();
    about->show();
    saveScreenshot(about, "core_about.png");
    about->cmdOK_Click();

    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
    UnloadForm<frmPreferences>();
    delete main; // without asking to quit
    startup::setDataRoot(QString());
}
