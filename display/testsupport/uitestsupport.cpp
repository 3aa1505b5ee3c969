/*
 * Drains the Qt event queue between tests and writes window grabs as image files into a folder it
 * creates on demand.
 */
#include "uitestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace uitest {

void settle() {
    QApplication::processEvents();
    // processEvents() does not carry out deleteLater() requests made outside an event loop, so
    // they are sent explicitly; the second pass handles whatever the destructors post.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QString screenshotDir() {
    const QByteArray env = qgetenv("TALLY_SCREENSHOT_DIR");
    const QString dir = env.isEmpty() ? QDir::currentPath() + "/screenshots" : QString::fromLocal8Bit(env);
    QDir().mkpath(dir);
    return dir;
}

void saveScreenshot(QWidget *w, const char *name) {
    QTest::qWait(80); // let the window system map and paint it
    const QString file = screenshotDir() + QLatin1Char('/') + QLatin1String(name);
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull()) << name;
    ASSERT_TRUE(shot.save(file)) << file.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 0) << name;
}

} // namespace uitest
