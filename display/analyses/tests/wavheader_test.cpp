// The header check of sound attachments and the figures of the position bar.
#include "analyses/attachplayback.h"
#include "analyses/wavheader.h"
#include "dataerror.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Appends the low 16 bits of v with the low byte first, the byte order of RIFF files. Taking an
// int lets a format such as 0xFFFE through; higher bits are dropped.
void le16(QByteArray &b, int v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}
void le32(QByteArray &b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
// The size field holds the body's own length, without the eight header bytes and without the pad
// byte. A 7-byte body therefore announces 7 but takes 8 + 7 + 1 = 16 bytes, which the list chunk
// case uses to check that a reader steps over the pad.
QByteArray chunk(const char *id, const QByteArray &body) {
    // The copy stops at the terminating null, so the id must be exactly four characters long, as
    // "fmt " is with its trailing blank.
    QByteArray c = id;
    le32(c, static_cast<uint32_t>(body.size()));
    c += body;
    if (body.size() % 2)
        c += '\0';
    return c;
}
// Builds the plain 16-byte format body. The byte rate and the frame size are derived from the
// other figures: 2 channels at 44100 and 16 bits give 176400 and 4, while 0 channels give 0 for
// both.
QByteArray fmt(int format, int channels, int rate, int bits) {
    QByteArray f;
    le16(f, format);
    le16(f, channels);
    le32(f, static_cast<uint32_t>(rate));
    le32(f, static_cast<uint32_t>(rate * channels * bits / 8));
    le16(f, channels * bits / 8);
    le16(f, bits);
    return f;
}
// WAVE_FORMAT_EXTENSIBLE: the plain 16 bytes with format 0xFFFE, then cbSize 22, the valid bits,
// the channel mask and the sub-format GUID (PCM's unless `subFormat` is another GUID's first word).
QByteArray extensibleFmt(int channels, int rate, int bits, int subFormat = 1) {
    QByteArray f = fmt(0xFFFE, channels, rate, bits);
    le16(f, 22);
    le16(f, bits);
    // Speaker bits: front centre for mono, front left and right otherwise. The 6-channel case gets
    // the two-speaker mask as well.
    le32(f, channels == 1 ? 0x4 : 0x3);
    le32(f, static_cast<uint32_t>(subFormat));
    // Four bytes of first word and these twelve make the 16-byte GUID. The body is then 40 bytes
    // long, 22 of them after the cbSize field.
    f += QByteArray::fromHex("000010008000" "00aa00389b71");
    return f;
}
QByteArray riff(const QByteArray &chunks) {
    QByteArray r = "RIFF";
    // The RIFF size counts what follows it, that is "WAVE" and the chunks, but not the eight bytes
    // before.
    le32(r, static_cast<uint32_t>(4 + chunks.size()));
    return r + "WAVE" + chunks;
}
// dataBytes counts bytes, not frames or samples. The sound data of such a file starts at byte 44.
QByteArray wave(int channels, int rate, int bits, int dataBytes) {
    return riff(chunk("fmt ", fmt(1, channels, rate, bits)) + chunk("data", QByteArray(dataBytes, '\x01')));
}

} // namespace

// The expected length is data bytes / frame size / rate. The stereo 1.5 s case has 264600 bytes,
// which are 66150 frames of 4 bytes at 44100 a second; 8001 one-byte frames at 8000 a second are
// 1000.125 ms and must come out as 1000.
TEST(WaveHeader, LengthsOfGoodFiles) {
    struct Case {
        const char *what;
        QByteArray file;
        int channels;
        int64_t lengthMs;
    } cases[] = {
        {"mono 16-bit, 1 s", wave(1, 22050, 16, 44100), 1, 1000},
        {"stereo 16-bit, 1.5 s", wave(2, 44100, 16, 44100 * 4 * 3 / 2), 2, 1500},
        {"mono 8-bit, 8001 frames at 8 kHz (rounded down)", wave(1, 8000, 8, 8001), 1, 1000},
        {"stereo 24-bit, 0.25 s", wave(2, 48000, 24, 48000 * 6 / 4), 2, 250},
        {"zero length", wave(1, 22050, 16, 0), 1, 0},
        {"extensible PCM, stereo 24-bit, 0.5 s",
         riff(chunk("fmt ", extensibleFmt(2, 48000, 24)) + chunk("data", QByteArray(48000 * 6 / 2, '\0'))), 2, 500},
        {"extensible PCM, 6 channels 16-bit, 1 s",
         riff(chunk("fmt ", extensibleFmt(6, 8000, 16)) + chunk("data", QByteArray(8000 * 12, '\0'))), 6, 1000},
        {"a list chunk of odd size first",
         riff(chunk("LIST", QByteArray(7, 'x')) + chunk("fmt ", fmt(1, 1, 11025, 16)) + chunk("data", QByteArray(22050, '\0'))),
         1, 1000},
    };
    for (const auto &c : cases) {
        const attach::WaveHeader h = attach::parseWaveHeader(c.file, "x.wav");
        EXPECT_EQ(h.channels, c.channels) << c.what;
        EXPECT_EQ(h.lengthMs, c.lengthMs) << c.what;
    }
    const attach::WaveHeader h = attach::parseWaveHeader(wave(1, 22050, 16, 100), "x.wav");
    // 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data chunk header.
    EXPECT_EQ(h.dataOffset, 44);
    EXPECT_EQ(h.dataBytes, 100);
    EXPECT_EQ(h.bitsPerSample, 16);
    EXPECT_EQ(h.sampleRate, 22050);
}

// The cuts are measured on a file of 44 header bytes and 1000 data bytes. The format body starts
// at byte 20, so 30 bytes keep 10 of its 16; 36 bytes end exactly behind it; 544 bytes keep 500 of
// the 1000 announced.
TEST(WaveHeader, BadFilesAreRefusedNamingTheFile) {
    const QByteArray good = wave(1, 22050, 16, 1000);
    struct Case {
        const char *what;
        QByteArray file;
        const char *reason;
    } cases[] = {
        {"truncated to 10 bytes", good.left(10), "too short"},
        {"truncated inside the format chunk", good.left(30), "format chunk is short"},
        {"truncated before the data chunk", good.left(36), "no sound data chunk"},
        {"data past the end", good.left(44 + 500), "run past the end of the file (1000 bytes announced, 500 present)"},
        {"not RIFF", QByteArray("RIFX") + good.mid(4), "not a wave file"},
        {"not WAVE", good.left(8) + "AVI " + good.mid(12), "not a wave file"},
        {"not PCM", riff(chunk("fmt ", fmt(3, 1, 22050, 32)) + chunk("data", QByteArray(8, '\0'))), "not PCM (format 3)"},
        {"extensible, not PCM", riff(chunk("fmt ", extensibleFmt(1, 22050, 32, 3)) + chunk("data", QByteArray(8, '\0'))),
         "not PCM (extensible"},
        {"extensible without its extra bytes", riff(chunk("fmt ", fmt(0xFFFE, 1, 22050, 16)) + chunk("data", QByteArray(8, '\0'))),
         "extensible format chunk is short"},
        {"no format chunk", riff(chunk("data", QByteArray(8, '\0'))), "before the format chunk"},
        {"format chunk of 14 bytes", riff(chunk("fmt ", fmt(1, 1, 22050, 16).left(14)) + chunk("data", QByteArray(8, '\0'))),
         "format chunk is short"},
        {"no channels", riff(chunk("fmt ", fmt(1, 0, 22050, 16)) + chunk("data", QByteArray(8, '\0'))), "inconsistent"},
        {"empty", QByteArray(), "too short"},
    };
    for (const auto &c : cases) {
        QString message;
        try {
            attach::parseWaveHeader(c.file, "house/103.wav");
            // Reached only when nothing was thrown. This text meets neither expectation below, so
            // an accepted bad file fails the test and shows up as such in its output.
            message = "(accepted)";
        } catch (const DataError &e) {
            message = e.message();
        }
        EXPECT_TRUE(message.startsWith("house/103.wav: ")) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << c.what << ": " << message.toStdString();
    }
}

TEST(WaveHeader, ReadFromAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("103_1.wav");
    // 352800 bytes in frames of 4 are 88200 frames, 2 s at 44100 a second.
    testsupport::writeFile(path, wave(2, 44100, 16, 44100 * 4 * 2));
    EXPECT_EQ(attach::readWaveHeader(path).lengthMs, 2000);
    try {
        attach::readWaveHeader(dir.filePath("missing.wav"));
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const DataError &e) {
        EXPECT_TRUE(e.message().startsWith(dir.filePath("missing.wav") + ": ")) << e.message().toStdString();
    }
}

// The text shown follows from the rounded percentage, not from the elapsed time: 1100 of 4000 ms
// is 27.5, rounded to 28, and 28% of 4 s reads "1.12" rather than "1.10".
TEST(PlaybackFigures, PercentAndPosition) {
    struct Case {
        double elapsed, length;
        bool changed;
        int percent;
        const char *current;
    } cases[] = {
        {1100, 4000, true, 28, "1.12"},  // 20 reports of 55 ms: 27.5 rounds to the even 28
        {1060, 4000, true, 26, "1.04"},  // 26.5 rounds to the even 26
        {0, 4000, true, 0, "0.00"},
        {4000, 4000, true, 100, "4.00"},
        {4500, 4000, true, 100, "4.00"}, // past the end: at most 100
        {750, 1500, true, 50, "0.75"},
        {1100, 0, false, 0, ""},         // length 0 changes nothing
    };
    for (const auto &c : cases) {
        const attach::PlaybackFigures f = attach::playbackFigures(c.elapsed, c.length);
        EXPECT_EQ(f.changed, c.changed) << c.elapsed << " of " << c.length;
        EXPECT_EQ(f.percent, c.percent) << c.elapsed << " of " << c.length;
        // An empty and a null QString compare equal, so the case of length 0 accepts either.
        EXPECT_EQ(f.current, QString::fromLatin1(c.current)) << c.elapsed << " of " << c.length;
    }
    EXPECT_EQ(attach::secondsText(1500), "1.50");
    EXPECT_EQ(attach::secondsText(0), "0.00");
    EXPECT_EQ(attach::secondsText(61234), "61.23");
    // 1.125 is exact in binary, so this is a real tie. It goes up here, where rounding half to
    // even would give "1.12".
    EXPECT_EQ(attach::secondsText(1125), "1.13");
    for (auto [x, r] : {std::pair{27.5, 28.0}, {26.5, 26.0}, {0.5, 0.0}, {1.5, 2.0}, {2.4, 2.0}, {2.6, 3.0}})
        EXPECT_EQ(attach::roundHalfEven(x), r) << x;
}
