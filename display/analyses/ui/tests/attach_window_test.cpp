// The attachment window: the text (missing, typed, saved, refused, a failed save), the question
// about an edited text, pictures (scaled down, never enlarged, damaged, too large) and the frames
// the openers show.
#include "analyses/attachstate.h"
#include "analyses/attachtext.h"
#include "attachfixture.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

using attachtest::Session;

namespace {

QByteArray golden(const char *name) {
    return testsupport::readFile(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/golden/" + name);
}

// Types at the end of the box, as a user does.
void typeInto(QPlainTextEdit *box, const QString &text) {
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

TEST(AttachWindow, MissingTextStartsEmptyAndTypingCreatesIt) {
    Session s;
    const QString file = s.path("house/103_50.txt");
    ASSERT_FALSE(QFile::exists(file));
    s.viewer.openTextAttachment(103, true, 2, 50);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "View Attachments");
    EXPECT_TRUE(w->fraText->isVisible());
    EXPECT_FALSE(w->fraPicture->isVisible() || w->fraAudio->isVisible());
    EXPECT_EQ(w->fraText->title(), "Text Attachment - House #103 Roll Call #50");
    EXPECT_TRUE(w->txtAttach->isVisible());
    EXPECT_FALSE(w->txtAttachSB->isVisible());
    EXPECT_TRUE(w->txtAttach->toPlainText().isEmpty());
    EXPECT_TRUE(w->btnSave->isEnabled());
    EXPECT_EQ(gAttachPicture, 0);

    // Save without typing: the message, nothing written, the window stays.
    w->btnSave_Click();
    EXPECT_EQ(s.sink.texts(), QStringList{"You havn't entered or changed anything."});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(s.window() && s.window()->isVisible());

    typeInto(w->txtAttach, "x");
    w->btnSave_Click();
    uitest::settle();
    EXPECT_EQ(testsupport::readFile(file), QByteArray("x\r\n"));
    EXPECT_EQ(s.window(), nullptr); // a successful save closes the window, without a message
    EXPECT_EQ(s.sink.messages.size(), 1u);
}

TEST(AttachWindow, TypedTextIsSavedIn1252) {
    Session s;
    s.viewer.openTextAttachment(102, true, 1, 0); // the 102nd House has none yet
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fraText->title(), "Text Attachment - House #102");
    typeInto(w->txtAttach, QStringLiteral("Caf\u00e9 notes\nA second line"));
    w->btnSave_Click();
    EXPECT_EQ(testsupport::readFile(s.path("house/102.txt")), golden("typed_two_lines.txt"));
    EXPECT_TRUE(s.sink.messages.empty());
}

TEST(AttachWindow, ShortAndLongTextsInTheirBoxesAndSavedUnchanged) {
    Session s;
    // Every byte 0x20-0xFF and a tab: through the box and back, byte for byte.
    QByteArray line = "\t";
    for (int b = 0x20; b <= 0xFF; ++b)
        line += static_cast<char>(b);
    const QByteArray file = "first\r\n" + line + "\r\n\r\nlast\r\n"; // 291 characters
    testsupport::writeFile(s.path("senate/105_7s.txt"), file);
    s.viewer.openTextAttachment(105, false, 2, 7);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fraText->title(), "Text Attachment - Senate #105 Roll Call #7");
    EXPECT_TRUE(w->txtAttach->isVisible());
    EXPECT_FALSE(w->txtAttachSB->isVisible());
    EXPECT_EQ(w->txtAttach->document()->blockCount(), 4);
    // Saved unchanged: the same file again (the test is against the empty boxes of the load).
    w->btnSave_Click();
    EXPECT_TRUE(s.sink.messages.empty());
    EXPECT_EQ(testsupport::readFile(s.path("senate/105_7s.txt")), file);

    // 800 characters stay in the plain box, 801 go to the one with the scroll bar.
    testsupport::writeFile(s.path("house/103_8.txt"), QByteArray(399, 'a') + "\r\n" + QByteArray(399, 'b') + "\r\n");
    testsupport::writeFile(s.path("house/103_9.txt"), QByteArray(399, 'a') + "\r\n" + QByteArray(400, 'b'));
    s.viewer.openTextAttachment(103, true, 2, 8);
    w = s.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->txtAttach->isVisible());
    EXPECT_FALSE(w->txtAttachSB->isVisible());
    s.viewer.openTextAttachment(103, true, 2, 9);
    EXPECT_FALSE(w->txtAttach->isVisible());
    EXPECT_TRUE(w->txtAttachSB->isVisible());
    EXPECT_TRUE(w->txtAttach->toPlainText().isEmpty()); // the box not used is emptied
    EXPECT_EQ(frmAttach::boxText(w->txtAttachSB), QString(399, 'a') + "\r\n" + QString(400, 'b'));
    EXPECT_EQ(w->fraText->title(), "Text Attachment - House #103 Roll Call #9");
    // Save writes the long box's text under the name the opener formed.
    w->btnSave_Click();
    EXPECT_EQ(testsupport::readFile(s.path("house/103_9.txt")), QByteArray(399, 'a') + "\r\n" + QByteArray(400, 'b') + "\r\n");
}

TEST(AttachWindow, FailedSaveKeepsTheOldFileTheWindowAndTheText) {
    Session s;
    const QString file = s.path("house/103.txt");
    const QByteArray old = testsupport::readFile(file);
    ASSERT_FALSE(old.isEmpty());
    s.viewer.openTextAttachment(103, true, 1, 0);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    typeInto(w->txtAttach, " More notes.");
    const QString edited = frmAttach::boxText(w->txtAttach);
    {
        testsupport::FileSizeLimit full(64); // the disk fills up part-way
        w->btnSave_Click();
    }
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.texts()[0].startsWith("An error (")) << s.sink.texts()[0].toStdString();
    EXPECT_TRUE(s.sink.texts()[0].endsWith(") has occurred while saving.")) << s.sink.texts()[0].toStdString();
    EXPECT_TRUE(s.sink.texts()[0].contains(w->textFile() + ": ")) << "which file: " << s.sink.texts()[0].toStdString();
    EXPECT_EQ(testsupport::readFile(file), old);
    ASSERT_EQ(s.window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(frmAttach::boxText(w->txtAttach), edited);

    // A character 1252 cannot hold is refused, naming it; nothing is written.
    typeInto(w->txtAttach, QStringLiteral(" \u03A9"));
    w->btnSave_Click();
    ASSERT_EQ(s.sink.messages.size(), 2u);
    EXPECT_TRUE(s.sink.texts()[1].contains(QStringLiteral("\u201C\u03A9\u201D, U+03A9"))) << s.sink.texts()[1].toStdString();
    EXPECT_TRUE(s.sink.texts()[1].endsWith(") has occurred while saving."));
    EXPECT_EQ(testsupport::readFile(file), old);
    EXPECT_EQ(s.window(), w);

    // Once mended, the save goes through.
    QTextCursor c = w->txtAttach->textCursor();
    c.movePosition(QTextCursor::End);
    c.deletePreviousChar();
    c.deletePreviousChar();
    w->btnSave_Click();
    EXPECT_EQ(s.sink.messages.size(), 2u);
    EXPECT_EQ(testsupport::readFile(file), attach::fileBytes(edited));
}

TEST(AttachWindow, EditedTextIsNotThrownAwayUnasked) {
    Session s;
    const QString file = s.path("house/103_1.txt");
    const QByteArray old = testsupport::readFile(file);
    s.viewer.openTextAttachment(103, true, 2, 1);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    typeInto(w->txtAttach, " Edited.");
    const QString edited = frmAttach::boxText(w->txtAttach);

    // Picture, then Cancel: the text stays as it is, under its caption.
    s.sink.askAnswer = MessageSink::Answer::Cancel;
    s.viewer.openPictureAttachment(103, true, 2, 1);
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_EQ(s.sink.messages[0].kind, "ask");
    EXPECT_EQ(s.sink.messages[0].text, "Save the changes to this text attachment?");
    EXPECT_TRUE(w->fraText->isVisible());
    EXPECT_FALSE(w->fraPicture->isVisible());
    EXPECT_EQ(frmAttach::boxText(w->txtAttach), edited);
    EXPECT_EQ(w->fraText->title(), "Text Attachment - House #103 Roll Call #1");
    // Done, Esc and closing ask the same; Cancel keeps the window.
    w->btnDone_Click();
    QTest::keyClick(w->txtAttach, Qt::Key_Escape);
    w->close();
    uitest::settle();
    EXPECT_EQ(s.sink.messages.size(), 4u);
    ASSERT_EQ(s.window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(testsupport::readFile(file), old);

    // No: the picture opens and the file is as it was.
    s.sink.askAnswer = MessageSink::Answer::No;
    s.viewer.openPictureAttachment(103, true, 2, 1);
    EXPECT_TRUE(w->fraPicture->isVisible());
    EXPECT_FALSE(w->fraText->isVisible());
    EXPECT_FALSE(w->btnSave->isEnabled());
    EXPECT_EQ(testsupport::readFile(file), old);

    // Yes: saved as Save does; another text opener then goes on in the same window.
    s.viewer.openTextAttachment(103, true, 2, 1);
    typeInto(w->txtAttach, " Kept.");
    s.sink.askAnswer = MessageSink::Answer::Yes;
    s.viewer.openTextAttachment(103, false, 1, 0);
    EXPECT_EQ(testsupport::readFile(file), attach::fileBytes(attach::joinLines(old) + " Kept."));
    EXPECT_EQ(w->fraText->title(), "Text Attachment - Senate #103");
    // Done with Yes saves and closes.
    typeInto(w->txtAttach, " And more.");
    const QString senate = frmAttach::boxText(w->txtAttach);
    w->btnDone_Click();
    uitest::settle();
    EXPECT_EQ(s.window(), nullptr);
    EXPECT_EQ(testsupport::readFile(s.path("senate/103s.txt")), attach::fileBytes(senate));
}

TEST(AttachWindow, PicturesScaledDownNeverEnlarged) {
    Session s;
    s.viewer.openPictureAttachment(103, true, 1, 0);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
    EXPECT_EQ(gAttachPicture, 1);
    EXPECT_EQ(w->fraPicture->title(), "Picture Attachment - House #103");
    EXPECT_TRUE(w->fraPicture->isVisible());
    EXPECT_FALSE(w->fraText->isVisible() || w->fraAudio->isVisible());
    EXPECT_FALSE(w->btnSave->isEnabled());
    // The 480 x 320 picture is larger than the box: scaled to fit, its shape kept.
    QPixmap shown = w->imgAttach->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(shown.width(), w->imgAttach->width());
    EXPECT_LE(shown.height(), w->imgAttach->height());
    EXPECT_TRUE(shown.width() == w->imgAttach->width() || shown.height() == w->imgAttach->height());
    EXPECT_NEAR(double(shown.width()) / shown.height(), 1.5, 0.02);
    // Roll call 3's 160 x 120 picture stays as it is.
    s.viewer.openPictureAttachment(103, true, 2, 3);
    EXPECT_EQ(gAttachPicture, 2);
    EXPECT_EQ(w->fraPicture->title(), "Picture Attachment - House #103 Roll Call #3");
    EXPECT_EQ(w->imgAttach->pixmap().size(), QSize(160, 120));
    // Every sample picture loads.
    for (auto [congress, isHouse, kind, rollCall] : {std::tuple{103, true, 2, 1}, {103, false, 2, 1}}) {
        s.viewer.openPictureAttachment(congress, isHouse, kind, rollCall);
        EXPECT_FALSE(w->imgAttach->pixmap().isNull()) << rollCall;
    }
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
}

TEST(AttachWindow, DamagedPictureGivesTheMessageAndAnEmptyBox) {
    Session s;
    // A bitmap whose header claims 9000 x 9000 pixels (over 300 MB in memory) with a few bytes of
    // them: the reader's allocation limit refuses it (without one it is read, the rest left blank).
    QByteArray huge = testsupport::readFile(s.path("house/103_3.bmp")).left(54 + 300);
    huge[18] = '\x28', huge[19] = '\x23', huge[20] = 0, huge[21] = 0;
    huge[22] = '\x28', huge[23] = '\x23', huge[24] = 0, huge[25] = 0;
    testsupport::writeFile(s.path("house/103_4.bmp"), huge);
    testsupport::writeFile(s.path("house/103_5.bmp"), "BM this is no bitmap");

    // In a new window.
    s.viewer.openPictureAttachment(103, true, 2, 5);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.texts()[0].startsWith("An error (")) << s.sink.texts()[0].toStdString();
    EXPECT_TRUE(s.sink.texts()[0].endsWith(") has occurred while viewing attachments."));
    EXPECT_TRUE(s.sink.texts()[0].contains("103_5.bmp"));
    EXPECT_TRUE(w->imgAttach->pixmap().isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->fraPicture->title(), "Picture Attachment - House #103 Roll Call #5");

    // In an open window showing a good picture: never the old picture under the new caption.
    s.viewer.openPictureAttachment(103, true, 2, 3);
    ASSERT_FALSE(w->imgAttach->pixmap().isNull());
    s.viewer.openPictureAttachment(103, true, 2, 4);
    ASSERT_EQ(s.sink.messages.size(), 2u);
    EXPECT_TRUE(s.sink.texts()[1].endsWith(") has occurred while viewing attachments."));
    EXPECT_TRUE(w->imgAttach->pixmap().isNull());
    EXPECT_EQ(w->fraPicture->title(), "Picture Attachment - House #103 Roll Call #4");
}

TEST(AttachWindow, OpenersShowOneFrameAndReuseTheWindow) {
    Session s;
    s.viewer.openTextAttachment(103, true, 2, 1);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    s.viewer.openAudioAttachment(103, true, 2, 1);
    EXPECT_EQ(s.window(), w);
    EXPECT_TRUE(w->fraAudio->isVisible());
    EXPECT_FALSE(w->fraText->isVisible() || w->fraPicture->isVisible());
    EXPECT_FALSE(w->btnSave->isEnabled());
    EXPECT_EQ(w->fraAudio->title(), "Audio Attachment - House #103 Roll Call #1");
    EXPECT_EQ(w->lblStart->text(), "0.0");
    EXPECT_EQ(w->lblLen->text(), "1.00");
    EXPECT_EQ(w->hsbAudio->value(), 0);
    EXPECT_EQ(gAttachPicture, 0);
    s.viewer.openPictureAttachment(103, false, 2, 1);
    EXPECT_EQ(gAttachPicture, 2);
    EXPECT_TRUE(w->fraPicture->isVisible());
    EXPECT_FALSE(w->fraAudio->isVisible());
    s.viewer.openTextAttachment(103, false, 2, 1);
    EXPECT_EQ(gAttachPicture, 0);
    EXPECT_TRUE(w->fraText->isVisible());
    EXPECT_TRUE(w->btnSave->isEnabled());
    EXPECT_TRUE(frmAttach::boxText(w->txtAttach).startsWith("Roll call 1 of the 103rd Senate"));
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
    // Done unloads it.
    w->btnDone_Click();
    uitest::settle();
    EXPECT_EQ(s.window(), nullptr);
}

// The user minimized the window: each opener brings it back in sight with its own frame.
TEST(AttachWindow, AMinimizedWindowComesBackForEachOpener) {
    Session s;
    s.viewer.openTextAttachment(103, true, 1, 0);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char *what;
        std::function<void()> open;
        QGroupBox *frame;
    } cases[] = {
        {"picture", [&] { s.viewer.openPictureAttachment(103, true, 2, 1); }, w->fraPicture},
        {"sound", [&] { s.viewer.openAudioAttachment(103, true, 2, 1); }, w->fraAudio},
        {"text", [&] { s.viewer.openTextAttachment(103, true, 2, 1); }, w->fraText},
    };
    for (const Case &c : cases) {
        w->showMinimized();
        uitest::settle();
        ASSERT_TRUE(w->isMinimized()) << c.what;
        c.open();
        uitest::settle();
        EXPECT_EQ(s.window(), w) << c.what;
        EXPECT_FALSE(w->isMinimized()) << c.what;
        EXPECT_TRUE(c.frame->isVisible()) << c.what;
    }
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
}
