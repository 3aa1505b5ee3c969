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

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {
QString shotDir() {
    const QByteArray env = qgetenv("TALLY_SCREENSHOT_DIR");
    const QString dir = env.isEmpty() ? QDir::currentPath() + "/screenshots" : QString::fromLocal8Bit(env);
    QDir().mkpath(dir);
    return dir;
}

void save(QWidget *w, const char *name) {
    QTest::qWait(50); // let the window system map and paint it
    const QString file = shotDir() + QLatin1Char('/') + QLatin1String(name);
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull()) << name;
    ASSERT_TRUE(shot.save(file)) << file.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 0) << name;
}
} // namespace

TEST(CoreScreenshots, MainWaitPreferencesAbout) {
    testsupport::RecordingSink sink;
    testsupport::TestDataSet data;
    ResetSharedState();
    startup::setDataRoot(data.root());

    frmTallyStartup *main = Form<frmTallyStartup>();
    ASSERT_TRUE(main->startupSucceeded());
    save(main, "core_main_window.png");

    ShowWait();
    frmWait *wait = Form<frmWait>();
    wait->pnlInfo->setText("Saving, please wait...");
    wait->pnlNum->setText("220");
    wait->setPercent(50);
    save(wait, "core_wait_window.png");
    HideWait();

    main->mnuEditPrefs_Click();
    save(Form<frmPreferences>(), "core_preferences.png");

    frmNewAbout *about = Form<frmNewAbout>();
    about->show();
    save(about, "core_about.png");
    about->cmdOK_Click();

    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
    UnloadForm<frmPreferences>();
    delete main; // without asking to quit
    startup::setDataRoot(QString());
}
