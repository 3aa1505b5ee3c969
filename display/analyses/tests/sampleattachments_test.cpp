// The attachments of the sample data set: where they lie, what they hold, the same bytes on
// every run, and an edited text that a new run keeps.
#include "analyses/attachnames.h"
#include "analyses/attachtext.h"
#include "analyses/wavheader.h"
#include "sampleattachments.h"
#include "samplegen.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList attachmentFiles(const QString &dir) {
    return QDir(dir).entryList({"*.txt", "*.bmp", "*.wav"}, QDir::Files, QDir::Name);
}

uint32_t le32(const QByteArray &b, int at) {
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

TEST(SampleAttachments, FilesWhereTheViewerLooks) {
    for (const bool newGeneration : {true, false}) {
        samplegen::Options o = samplegen::smallOptions();
        o.newGeneration = newGeneration;
        const testsupport::TestDataSet data(o);
        EXPECT_EQ(attachmentFiles(data.path("house")),
                  (QStringList{"103.bmp", "103.txt", "103.wav", "103_1.bmp", "103_1.txt", "103_1.wav", "103_2.txt", "103_3.bmp"}));
        EXPECT_EQ(attachmentFiles(data.path("senate")), (QStringList{"103_1s.bmp", "103_1s.txt", "103_1s.wav", "103s.txt"}));
        // The names are the viewer's own.
        data.applyPrefixes();
        EXPECT_TRUE(QFileInfo::exists(attach::fileName({103, false, 2, 1}, attach::Medium::Sound)));
        EXPECT_TRUE(QFileInfo::exists(attach::fileName({103, true, 2, 3}, attach::Medium::Picture)));
        EXPECT_TRUE(QFileInfo::exists(attach::fileName({103, false, 1, 0}, attach::Medium::Text)));
    }
    // The full sample of Congresses 1, 80 and 102-105 has them for the 103rd only.
    QTemporaryDir dir;
    samplegen::writeDataSet(dir.path(), samplegen::Options());
    EXPECT_EQ(attachmentFiles(dir.path() + "/house").size(), 8);
    EXPECT_EQ(attachmentFiles(dir.path() + "/senate").size(), 4);
}

TEST(SampleAttachments, TextsSoundsAndPictures) {
    const testsupport::TestDataSet data;
    const auto text = [&](const char *file) { return attach::readText(data.path(file)); };
    // The House's own text fits the plain box; roll call 2's needs the scroll bar.
    EXPECT_FALSE(attach::needsScrollingBox(text("house/103.txt")));
    EXPECT_TRUE(attach::needsScrollingBox(text("house/103_2.txt")));
    for (const char *file : {"house/103.txt", "house/103_1.txt", "house/103_2.txt", "senate/103s.txt", "senate/103_1s.txt"}) {
        const QByteArray bytes = testsupport::readFile(data.path(file));
        EXPECT_TRUE(bytes.endsWith("\r\n")) << file;
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << file << ": a line feed without its carriage return";
        EXPECT_EQ(attach::fileBytes(attach::readText(data.path(file))), bytes) << file << " is not saved back as it is";
    }
    // é, ’ and — in 1252 (one byte each, never UTF-8).
    const QString own = text("house/103.txt");
    EXPECT_TRUE(own.contains(QChar(0xE9)) && own.contains(QChar(0x2019)) && own.contains(QChar(0x2014)));
    EXPECT_TRUE(testsupport::readFile(data.path("house/103.txt")).contains("\xE9"));
    EXPECT_FALSE(testsupport::readFile(data.path("house/103.txt")).contains("\xC3\xA9"));

    for (const char *file : {"house/103.wav", "house/103_1.wav", "senate/103_1s.wav"}) {
        const attach::WaveHeader h = attach::readWaveHeader(data.path(file));
        EXPECT_EQ(h.channels, 1) << file;
        EXPECT_EQ(h.bitsPerSample, 16) << file;
        EXPECT_GE(h.lengthMs, 1000) << file;
        EXPECT_LE(h.lengthMs, 2000) << file;
        EXPECT_EQ(h.dataOffset + h.dataBytes, QFileInfo(data.path(file)).size()) << file;
    }
    // 24-bit bitmaps: "BM", the sizes in their header agree with the file.
    for (const char *file : {"house/103.bmp", "house/103_1.bmp", "house/103_3.bmp", "senate/103_1s.bmp"}) {
        const QByteArray b = testsupport::readFile(data.path(file));
        ASSERT_GE(b.size(), 54) << file;
        EXPECT_TRUE(b.startsWith("BM")) << file;
        EXPECT_EQ(le32(b, 2), static_cast<uint32_t>(b.size())) << file;
        EXPECT_EQ(le32(b, 10), 54u) << file;
        const uint32_t width = le32(b, 18), height = le32(b, 22);
        EXPECT_EQ(b[28], 24) << file;
        EXPECT_EQ(54 + (width * 3 + 3) / 4 * 4 * height, static_cast<uint32_t>(b.size())) << file;
    }
}

TEST(SampleAttachments, SameBytesEveryRunAndEditedTextsStay) {
    QTemporaryDir a, b;
    samplegen::writeDataSet(a.path(), samplegen::smallOptions());
    samplegen::writeDataSet(b.path(), samplegen::smallOptions());
    for (const char *chamber : {"/house/", "/senate/"})
        for (const QString &f : attachmentFiles(a.path() + chamber))
            EXPECT_EQ(testsupport::readFile(a.path() + chamber + f), testsupport::readFile(b.path() + chamber + f)) << f.toStdString();

    // The user edits a text and spoils a picture; a new run keeps the text and mends the picture.
    testsupport::writeFile(a.path() + "/house/103.txt", "My own notes\r\n");
    testsupport::writeFile(a.path() + "/senate/103_1s.txt", "");
    testsupport::writeFile(a.path() + "/house/103.bmp", "spoilt");
    samplegen::writeDataSet(a.path(), samplegen::smallOptions());
    EXPECT_EQ(testsupport::readFile(a.path() + "/house/103.txt"), QByteArray("My own notes\r\n"));
    EXPECT_EQ(testsupport::readFile(a.path() + "/senate/103_1s.txt"), QByteArray());
    EXPECT_EQ(testsupport::readFile(a.path() + "/house/103.bmp"), testsupport::readFile(b.path() + "/house/103.bmp"));
    // A text the user removed comes back.
    QFile::remove(a.path() + "/house/103_2.txt");
    samplegen::writeDataSet(a.path(), samplegen::smallOptions());
    EXPECT_EQ(testsupport::readFile(a.path() + "/house/103_2.txt"), testsupport::readFile(b.path() + "/house/103_2.txt"));
}

TEST(SampleAttachments, SoundIsAToneFromSilence) {
    const QByteArray wav = samplegen::sampleSound(1000, 441);
    const attach::WaveHeader h = attach::parseWaveHeader(wav, "tone.wav");
    EXPECT_EQ(h.sampleRate, 22050);
    EXPECT_EQ(h.lengthMs, 1000);
    const auto sample = [&](int i) {
        return static_cast<int16_t>(static_cast<unsigned char>(wav[44 + 2 * i]) | (static_cast<unsigned char>(wav[45 + 2 * i]) << 8));
    };
    EXPECT_EQ(sample(0), 0); // the fade starts from silence
    // 441 Hz at 22050 Hz is 50 samples a period; at full level the wave swings to +-9000.
    int16_t low = 0, high = 0;
    for (int i = 2000; i < 2050; ++i) {
        low = std::min(low, sample(i));
        high = std::max(high, sample(i));
    }
    EXPECT_NEAR(low, -9000, 400);
    EXPECT_NEAR(high, 9000, 400);
}
