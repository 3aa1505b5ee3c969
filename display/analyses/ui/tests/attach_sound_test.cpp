// The sound frame with Qt Multimedia's GStreamer backend, headless: the sample sound plays in real
// time to its end with the bar following the player, stands at 0 and plays again from 0; Done and
// the other frames stop it; a bad file is refused at once, or reported when the player fails.
#include "analyses/attachplayback.h"
#include "attachfixture.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using attachtest::Session;

namespace {

struct Report {
    double elapsed;   // the position the window took for this report
    qint64 position;  // the player's, read right after
    int bar;
    QString current;
};

// Waits (running events) until done() or the time is up.
bool waitFor(const std::function<bool()> &done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

void le16(QByteArray &b, int v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}
void le32(QByteArray &b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
// A PCM wave file with the given header figures and `dataBytes` of silence.
QByteArray pcmWave(int channels, uint32_t rate, int bits, int dataBytes) {
    QByteArray b = "RIFF";
    le32(b, static_cast<uint32_t>(36 + dataBytes));
    b += "WAVEfmt ";
    le32(b, 16);
    le16(b, 1);
    le16(b, channels);
    le32(b, rate);
    le32(b, rate * static_cast<uint32_t>(channels * bits / 8));
    le16(b, channels * bits / 8);
    le16(b, bits);
    b += "data";
    le32(b, static_cast<uint32_t>(dataBytes));
    return b + QByteArray(dataBytes, '\0');
}

// The same as WAVE_FORMAT_EXTENSIBLE with the PCM sub-format, as writers put more than 16 bits.
QByteArray extensiblePcmWave(int channels, uint32_t rate, int bits, int dataBytes) {
    QByteArray b = "RIFF";
    le32(b, static_cast<uint32_t>(60 + dataBytes));
    b += "WAVEfmt ";
    le32(b, 40);
    le16(b, 0xFFFE);
    le16(b, channels);
    le32(b, rate);
    le32(b, rate * static_cast<uint32_t>(channels * bits / 8));
    le16(b, channels * bits / 8);
    le16(b, bits);
    le16(b, 22);
    le16(b, bits);
    le32(b, channels == 1 ? 0x4 : 0x3);
    b += QByteArray::fromHex("0100000000001000800000aa00389b71");
    b += "data";
    le32(b, static_cast<uint32_t>(dataBytes));
    return b + QByteArray(dataBytes, '\0');
}

} // namespace

TEST(AttachSound, PlaysToItsEndWithTheBarFollowingThePlayer) {
    Session s;
    s.viewer.openAudioAttachment(103, true, 1, 0); // the House's own sound, 1.5 s
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
    EXPECT_EQ(w->fraAudio->title(), "Audio Attachment - House #103");
    EXPECT_EQ(w->lblLen->text(), "1.50");
    EXPECT_EQ(w->soundLengthMs(), 1500);
    EXPECT_TRUE(w->btnPlay->isEnabled());

    std::vector<Report> reports;
    // Runs after the window's own handler of each status report.
    QObject::connect(w->tmrStatus, &QTimer::timeout, w, [&] {
        reports.push_back({w->elapsedMs(), w->player()->position(), w->hsbAudio->value(), w->lblCur->text()});
    });
    bool ended = false;
    QObject::connect(w->player(), &QMediaPlayer::mediaStatusChanged, w, [&](QMediaPlayer::MediaStatus st) {
        if (st == QMediaPlayer::EndOfMedia)
            ended = true;
    });

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(w->btnPlay, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return ended; }, 8000)) << "the end of the sound never came";
    const qint64 took = clock.elapsed();
    EXPECT_GE(took, 1200) << "played faster than real time";
    EXPECT_LE(took, 5000);
    uitest::settle();

    // About one report each 50 ms; each shows the player's position, not a count of reports.
    ASSERT_GE(reports.size(), 15u);
    bool advanced = false;
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_LE(reports[i].elapsed, static_cast<double>(reports[i].position)) << "report " << i;
        EXPECT_GE(reports[i].elapsed, static_cast<double>(reports[i].position) - 40) << "report " << i;
        const attach::PlaybackFigures f = attach::playbackFigures(reports[i].elapsed, 1500);
        EXPECT_EQ(reports[i].bar, f.percent) << "report " << i;
        EXPECT_EQ(reports[i].current, f.current) << "report " << i;
        if (i > 0) {
            EXPECT_GE(reports[i].bar, reports[i - 1].bar) << "report " << i;
            advanced = advanced || reports[i].bar > reports[i - 1].bar;
        }
    }
    EXPECT_TRUE(advanced);
    EXPECT_GE(reports.back().bar, 80);

    // At the end: the bar at 0, the count at 0, the sound back at its start; no more reports.
    EXPECT_EQ(w->hsbAudio->value(), 0);
    EXPECT_EQ(w->lblCur->text(), "0.00");
    EXPECT_EQ(w->elapsedMs(), 0.0);
    EXPECT_FALSE(w->tmrStatus->isActive());
    EXPECT_TRUE(waitFor([&] { return w->player()->position() == 0; }, 1000)) << w->player()->position();

    // Play again: it starts from 0.
    reports.clear();
    QTest::mouseClick(w->btnPlay, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return reports.size() >= 3; }, 3000));
    EXPECT_LT(reports.front().position, 400);
    EXPECT_LE(reports.front().bar, 27);

    // Stop halts where it is: the reports stop and the position stays.
    QTest::mouseClick(w->btnStop, Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return w->player()->playbackState() != QMediaPlayer::PlayingState; }, 1000));
    EXPECT_FALSE(w->tmrStatus->isActive());
    const int barAtStop = w->hsbAudio->value();
    QTest::qWait(200);
    EXPECT_EQ(w->hsbAudio->value(), barAtStop);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
}

TEST(AttachSound, DoneAndOtherFramesStopIt) {
    Session s;
    s.viewer.openAudioAttachment(103, false, 2, 1); // Senate roll call 1, 2 s
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblLen->text(), "2.00");
    QPointer<QMediaPlayer> player = w->player();
    w->btnPlay_Click();
    ASSERT_TRUE(waitFor([&] { return player->position() > 100; }, 3000));
    // The picture frame takes its place: the sound stops and its player goes.
    bool stopped = false;
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, [&](QMediaPlayer::PlaybackState st) {
        if (st == QMediaPlayer::StoppedState)
            stopped = true;
    });
    s.viewer.openPictureAttachment(103, false, 2, 1);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(w->tmrStatus->isActive());
    EXPECT_EQ(w->player(), nullptr);
    uitest::settle();
    EXPECT_TRUE(player.isNull());

    s.viewer.openAudioAttachment(103, false, 2, 1);
    player = w->player();
    w->btnPlay_Click();
    ASSERT_TRUE(waitFor([&] { return player->position() > 100; }, 3000));
    stopped = false;
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, [&](QMediaPlayer::PlaybackState st) {
        if (st == QMediaPlayer::StoppedState)
            stopped = true;
    });
    w->btnDone_Click();
    EXPECT_TRUE(stopped);
    uitest::settle();
    EXPECT_EQ(s.window(), nullptr);
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
}

TEST(AttachSound, BadSoundsAreReportedAndOfferNothingToPlay) {
    Session s;
    s.viewer.openAudioAttachment(103, true, 1, 0);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->btnPlay->isEnabled());

    // Missing, short, not a wave file, not PCM: refused at once, before the player sees it.
    testsupport::writeFile(s.path("house/103_6.wav"), "RIFF");
    testsupport::writeFile(s.path("house/103_7.wav"), testsupport::readFile(s.path("house/103_1.txt")));
    QByteArray adpcm = testsupport::readFile(s.path("house/103.wav"));
    adpcm[20] = 2; // format 2, not PCM
    testsupport::writeFile(s.path("house/103_8.wav"), adpcm);
    int expected = 0;
    for (int rollCall : {5, 6, 7, 8}) {
        s.viewer.openAudioAttachment(103, true, 2, rollCall);
        ++expected;
        ASSERT_EQ(static_cast<int>(s.sink.messages.size()), expected) << rollCall;
        const QString m = s.sink.texts().back();
        EXPECT_TRUE(m.startsWith("An error (")) << m.toStdString();
        EXPECT_TRUE(m.endsWith(") has occurred viewing audio attachments.")) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("103_%1.wav").arg(rollCall))) << m.toStdString();
        // Not the previous sound's length and no live Play.
        EXPECT_FALSE(w->btnPlay->isEnabled()) << rollCall;
        EXPECT_FALSE(w->soundReady());
        EXPECT_TRUE(w->lblLen->text().isEmpty()) << w->lblLen->text().toStdString();
        EXPECT_EQ(w->fraAudio->title(), QStringLiteral("Audio Attachment - House #103 Roll Call #%1").arg(rollCall));
        w->btnPlay_Click();
        EXPECT_EQ(w->player(), nullptr) << "a player for a refused sound";
    }

    // A header the check accepts but the player cannot play: its error comes later, once.
    testsupport::writeFile(s.path("house/103_9.wav"), pcmWave(1, 4000000000u, 16, 2000));
    s.viewer.openAudioAttachment(103, true, 2, 9);
    EXPECT_EQ(static_cast<int>(s.sink.messages.size()), expected);
    EXPECT_TRUE(w->btnPlay->isEnabled());
    w->btnPlay_Click();
    ASSERT_TRUE(waitFor([&] { return static_cast<int>(s.sink.messages.size()) > expected; }, 5000))
        << "the player reported no error";
    QTest::qWait(300); // further reports of the same failure give no second message
    ASSERT_EQ(static_cast<int>(s.sink.messages.size()), expected + 1);
    EXPECT_TRUE(s.sink.texts().back().endsWith(") has occurred viewing audio attachments."));
    EXPECT_FALSE(w->btnPlay->isEnabled());
    EXPECT_FALSE(w->tmrStatus->isActive());

    // A good sound afterwards plays again.
    s.viewer.openAudioAttachment(103, true, 2, 1);
    EXPECT_TRUE(w->btnPlay->isEnabled());
    EXPECT_EQ(w->lblLen->text(), "1.00");
    QElapsedTimer clock;
    clock.start();
    QStringList seen;
    QObject::connect(w->player(), &QMediaPlayer::mediaStatusChanged, w, [&](QMediaPlayer::MediaStatus st) {
        seen << QStringLiteral("%1ms status %2 pos %3 dur %4").arg(clock.elapsed()).arg(st).arg(w->player()->position()).arg(w->player()->duration());
    });
    QObject::connect(w->player(), &QMediaPlayer::positionChanged, w, [&](qint64 p) {
        seen << QStringLiteral("%1ms pos %2").arg(clock.elapsed()).arg(p);
    });
    w->btnPlay_Click();
    EXPECT_TRUE(waitFor([&] { return w->player()->position() > 100; }, 3000))
        << seen.join(", ").toStdString() << " status " << w->player()->mediaStatus() << " state " << w->player()->playbackState() << " error "
        << w->player()->errorString().toStdString() << " texts " << s.sink.texts().join("; ").toStdString();
    EXPECT_EQ(static_cast<int>(s.sink.messages.size()), expected + 1);
}

// A 24-bit stereo sound in the extensible header is a PCM wave file too: it plays to its end.
TEST(AttachSound, AnExtensiblePcmSoundPlays) {
    Session s;
    testsupport::writeFile(s.path("house/103_4.wav"), extensiblePcmWave(2, 48000, 24, 48000 * 6 * 6 / 10));
    s.viewer.openAudioAttachment(103, true, 2, 4);
    frmAttach *w = s.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lblLen->text(), "0.60");
    ASSERT_TRUE(w->btnPlay->isEnabled());
    bool ended = false;
    QObject::connect(w->player(), &QMediaPlayer::mediaStatusChanged, w, [&](QMediaPlayer::MediaStatus st) {
        if (st == QMediaPlayer::EndOfMedia)
            ended = true;
    });
    w->btnPlay_Click();
    EXPECT_TRUE(waitFor([&] { return ended; }, 6000)) << "the end of the sound never came";
    EXPECT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("; ").toStdString();
}

TEST(AttachSound, FirstOpenerWithABadSoundShowsNoWindow) {
    Session s;
    testsupport::writeFile(s.path("senate/103_2s.wav"), "not a sound");
    s.viewer.openAudioAttachment(103, false, 2, 2);
    ASSERT_EQ(s.sink.messages.size(), 1u);
    EXPECT_TRUE(s.sink.texts()[0].endsWith(") has occurred viewing audio attachments."));
    ASSERT_NE(s.window(), nullptr);
    EXPECT_FALSE(s.window()->isVisible());
    // The next opener shows it.
    s.viewer.openTextAttachment(103, false, 1, 0);
    EXPECT_TRUE(s.window()->isVisible());
}
