// Pictures of the attachment window on the sample data set, saved as PNGs for people to look at:
// a short text, a long text with its scroll bar, a picture scaled to fit, a small picture, and a
// sound part-way through playing (the bar and the position follow the player).

#include "../tests/attachfixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using attachtest::Session;

namespace {
void save(QWidget *w, const char *name) {
    w->show();
    w->raise();
    uitest::saveScreenshot(w, name);
}
} // namespace

TEST(AttachScreenshots, TextsPicturesAndSound) {
    Session s;
    s.viewer.openTextAttachment(103, true, 1, 0);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->txtAttach->isVisible());
    save(w, "attach_text_short.png");

    s.viewer.openTextAttachment(103, true, 2, 2);
    ASSERT_TRUE(w->txtAttachSB->isVisible());
    save(w, "attach_text_long.png");

    s.viewer.openPictureAttachment(103, true, 1, 0);
    ASSERT_FALSE(w->imgAttach->pixmap().isNull());
    save(w, "attach_picture.png");
    s.viewer.openPictureAttachment(103, true, 2, 3);
    save(w, "attach_picture_small.png");
    s.viewer.openPictureAttachment(103, false, 2, 1);
    save(w, "attach_picture_senate.png");

    s.viewer.openAudioAttachment(103, false, 2, 1); // 2 s
    ASSERT_NE(w->player(), nullptr);
    w->btnPlay_Click();
    QElapsedTimer t;
    t.start();
    while (w->hsbAudio->value() < 40 && t.elapsed() < 5000)
        QTest::qWait(10);
    w->btnStop_Click();
    EXPECT_GE(w->hsbAudio->value(), 40);
    save(w, "attach_sound.png");
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
}
