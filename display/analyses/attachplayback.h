#pragma once
// The figures the audio frame shows while a sound plays: the position bar in percent and the
// position in seconds derived from it, from the player's position and the sound's length.
//
//     const attach::PlaybackFigures f = attach::playbackFigures(player.position(), lengthMs);
//     if (f.changed) { hsbAudio->setValue(f.percent); lblCur->setText(f.current); }

#include <QString>

#include <cstdint>

namespace attach {

constexpr int kPositionBarMax = 100; // the bar's range is 0..100
constexpr int kStatusIntervalMs = 50; // status reports while a sound plays

// The length or a position in seconds with two decimals: 1500 ms gives "1.50".
QString secondsText(double milliseconds);

struct PlaybackFigures {
    bool changed = false; // false for a length of 0: bar and position stay as they are
    int percent = 0;      // elapsed / length x 100 rounded half to even, at most 100
    QString current;      // percent / 100000 x length, as secondsText
};
PlaybackFigures playbackFigures(double elapsedMs, double lengthMs);

// Rounds to the nearest whole number, halves to the even one (27.5 gives 28, 26.5 gives 26).
double roundHalfEven(double x);

} // namespace attach
