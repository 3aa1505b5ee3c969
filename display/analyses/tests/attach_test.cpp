// Attachments without a window: file names and captions, the text reader and writer in
// Windows-1252 (every byte back as it was), the 800-character rule, the wave header reader and
// the figures of the position bar.
#include "analyses/attachnames.h"
#include "analyses/attachplayback.h"
#include "analyses/attachtext.h"
#include "analyses/wavheader.h"
#include "dataerror.h"
#include "globals.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using attach::Medium;
using attach::Owner;

namespace {

QByteArray golden(const char *name) {
    return testsupport::readFile(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/golden/" + name);
}

QString messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const DataError &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(AttachmentNames, FileNamesByKindAndChamber) {
    gHouseDir = "house/";
    gSenateDir = "senate/";
    struct Case {
        Owner owner;
        Medium medium;
        const char *file;
    } cases[] = {
        {{105, false, 2, 7}, Medium::Text, "senate/105_7s.txt"},
        {{105, false, 2, 7}, Medium::Picture, "senate/105_7s.bmp"},
        {{105, false, 2, 7}, Medium::Sound, "senate/105_7s.wav"},
        {{105, true, 1, 0}, Medium::Text, "house/105.txt"},
        {{105, true, 1, 9}, Medium::Picture, "house/105.bmp"}, // kind 1 ignores the roll call
        {{103, false, 1, 0}, Medium::Sound, "senate/103s.wav"},
        {{101, true, 2, 12}, Medium::Sound, "house/101_12.wav"},
        {{1, true, 2, 1}, Medium::Text, "house/1_1.txt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(attach::fileName(c.owner, c.medium), QString::fromLatin1(c.file)) << c.file;
}

TEST(AttachmentNames, Captions) {
    EXPECT_EQ(attach::caption({101, true, 2, 12}, Medium::Text), "Text Attachment - House #101 Roll Call #12");
    EXPECT_EQ(attach::caption({103, false, 1, 5}, Medium::Picture), "Picture Attachment - Senate #103");
    EXPECT_EQ(attach::caption({1, true, 1, 0}, Medium::Sound), "Audio Attachment - House #1");
    EXPECT_EQ(attach::caption({105, false, 2, 7}, Medium::Sound), "Audio Attachment - Senate #105 Roll Call #7");
}

TEST(AttachmentText, LinesEndAtCarriageReturns) {
    struct Case {
        QByteArray file;
        QString text;
    } cases[] = {
        {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc"},
        {"a\rb\rc", "a\r\nb\r\nc"},      // lone CRs, no final line end
        {"a\r\nb", "a\r\nb"},            // no final line end
        {"", ""},
        {"\r\n", ""},                    // one empty line
        {"a\r\n\r\n", "a\r\n"},          // an empty last line stays
        {"a\r\r\nb", "a\r\n\r\nb"},      // CR, then CR LF: an empty line between
        {"a\nb\r\nc", "a\nb\r\nc"},      // a line feed alone ends no line
        {"\r\ra", "\r\n\r\na"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(attach::joinLines(c.file), c.text) << c.file.toStdString();
}

TEST(AttachmentText, EightHundredCharactersFitThePlainBox) {
    // CR LF counts two: 399 + 2 + 399 = 800.
    const QByteArray file800 = QByteArray(399, 'x') + "\r\n" + QByteArray(399, 'y') + "\r\n";
    const QString text800 = attach::joinLines(file800);
    EXPECT_EQ(text800.size(), 800);
    EXPECT_FALSE(attach::needsScrollingBox(text800));
    const QString text801 = attach::joinLines(QByteArray(399, 'x') + "\r\n" + QByteArray(400, 'y'));
    EXPECT_EQ(text801.size(), 801);
    EXPECT_TRUE(attach::needsScrollingBox(text801));
}

TEST(AttachmentText, EveryByteComesBackAsItWas) {
    QByteArray line = "\t";
    for (int b = 0x20; b <= 0xFF; ++b)
        line += static_cast<char>(b);
    const QByteArray file = line + "\r\n" + line + "\r\n";
    const QString text = attach::joinLines(file);
    // The bytes 1252 leaves undefined keep their numbers; the others are 1252's characters.
    const QString firstLine = text.left(line.size());
    EXPECT_EQ(firstLine[1 + 0x81 - 0x20], QChar(0x81));
    EXPECT_EQ(firstLine[1 + 0x8D - 0x20], QChar(0x8D));
    EXPECT_EQ(firstLine[1 + 0x8F - 0x20], QChar(0x8F));
    EXPECT_EQ(firstLine[1 + 0x90 - 0x20], QChar(0x90));
    EXPECT_EQ(firstLine[1 + 0x9D - 0x20], QChar(0x9D));
    EXPECT_EQ(firstLine[1 + 0x80 - 0x20], QChar(0x20AC)); // euro sign
    EXPECT_EQ(firstLine[1 + 0x92 - 0x20], QChar(0x2019)); // right single quotation mark
    EXPECT_EQ(firstLine[1 + 0x97 - 0x20], QChar(0x2014)); // em dash
    EXPECT_EQ(firstLine[1 + 0xA0 - 0x20], QChar(0xA0));   // no-break space
    EXPECT_EQ(firstLine[1 + 0xE9 - 0x20], QChar(0xE9));
    EXPECT_EQ(attach::firstUnencodable(text), -1);
    EXPECT_EQ(attach::fileBytes(text), file);

    // Through a file: read, saved unchanged, byte for byte.
    QTemporaryDir dir;
    const QString path = dir.filePath("105_7s.txt");
    testsupport::writeFile(path, file);
    QString error;
    ASSERT_TRUE(attach::writeText(path, attach::readText(path), &error)) << error.toStdString();
    EXPECT_EQ(testsupport::readFile(path), file);
}

TEST(AttachmentText, GoldenThreeLinesSavedUnchanged) {
    // Three one-letter lines show as the letters joined by two CR LF pairs and are saved as three
    // lines, each ended by CR LF.
    const QByteArray file = golden("three_lines.txt");
    QTemporaryDir dir;
    const QString path = dir.filePath("103.txt");
    testsupport::writeFile(path, file);
    const QString text = attach::readText(path);
    EXPECT_EQ(text, QStringLiteral("a\r\nb\r\nc"));
    QString error;
    ASSERT_TRUE(attach::writeText(path, text, &error)) << error.toStdString();
    EXPECT_EQ(testsupport::readFile(path), file);
}

TEST(AttachmentText, CharactersOutside1252AreRefused) {
    struct Case {
        QString text;
        qsizetype index;
        const char *named; // as the message names it
    } cases[] = {
        {QStringLiteral("Omega \u03A9 here"), 6, "\u201C\u03A9\u201D, U+03A9"},
        {QStringLiteral("ok \u20AC then \u0080"), 10, "U+0080"}, // the euro sign has a byte; U+0080 has none
        {QString::fromUtf8("smile \xF0\x9F\x98\x80"), 6, "U+1F600"},
        {QStringLiteral("\u2192"), 0, "U+2192"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("103_2.txt");
    testsupport::writeFile(path, "old text\r\n");
    for (const Case &c : cases) {
        EXPECT_EQ(attach::firstUnencodable(c.text), c.index) << c.named;
        EXPECT_TRUE(messageOf([&] { attach::fileBytes(c.text); }).contains(QString::fromUtf8(c.named)))
            << messageOf([&] { attach::fileBytes(c.text); }).toStdString();
        QString error;
        EXPECT_FALSE(attach::writeText(path, c.text, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.named))) << error.toStdString();
        EXPECT_EQ(testsupport::readFile(path), QByteArray("old text\r\n")); // nothing written
    }
    // Characters that 1252 holds beyond Latin-1 are stored as its bytes.
    EXPECT_EQ(attach::fileBytes(QStringLiteral("\u20AC\u2019\u2014\u0152\u0081")), QByteArray("\x80\x92\x97\x8C\x81\r\n"));
}

TEST(AttachmentText, EditorLineBreaksBecomeCrLf) {
    EXPECT_EQ(attach::toEditorText("a\r\nb\r\n\r\nc"), "a\nb\n\nc");
    EXPECT_EQ(attach::fromEditorText(QStringLiteral("a\u2029b\u2028c\nd\u2029")), "a\r\nb\r\nc\r\nd\r\n");
    const QString text = "one\r\n\r\ntwo\tthree\r\n";
    EXPECT_EQ(attach::fromEditorText(attach::toEditorText(text)), text);
}

TEST(AttachmentText, UnreadableFileNamesIt) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("103.txt"); // a folder where the text should be
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(messageOf([&] { attach::readText(folder); }).startsWith(folder));
}
