#pragma once
// The header of a sound attachment, read before the player is given the file: a RIFF/WAVE file
// with a PCM "fmt " chunk (plain, or extensible with the PCM sub-format) and a "data" chunk that
// lies inside the file. A missing, short or malformed file, or one in another format, throws
// DataError naming the file, so the viewer can refuse it at once instead of waiting for the
// player's verdict.
//
//     const attach::WaveHeader h = attach::readWaveHeader("house/103.wav");
//     label->setText(attach::secondsText(h.lengthMs));   // "1.50"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace attach {

struct WaveHeader {
    int channels = 0;
    int64_t sampleRate = 0;     // frames a second
    int bitsPerSample = 0;
    int blockAlign = 0;         // bytes a frame
    int64_t dataOffset = 0;     // of the first sample byte
    int64_t dataBytes = 0;
    int64_t lengthMs = 0;       // whole frames / rate, in milliseconds (rounded down)
};

// From the bytes of a whole file; `name` names the file in the messages.
WaveHeader parseWaveHeader(const QByteArray &bytes, const QString &name);
WaveHeader readWaveHeader(const QString &path);

} // namespace attach
