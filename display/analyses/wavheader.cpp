/*
 * Reads the header of a RIFF/WAVE file and reports the PCM format, where the sound data lie and
 * how long they play. Bytes in memory and a file on disk both go through parseWave as a QIODevice,
 * which walks the chunks until it reaches the data chunk. The format chunk must come before it,
 * because the length is worked out from it. Input that doesn't fit ends in a DataError that starts
 * with the given name.
 */
#include "wavheader.h"

#include "dataerror.h"

#include <QBuffer>
#include <QFile>

namespace attach {

namespace {

// Little-endian, whatever the host. The caller guarantees four bytes at this place. The top byte
// is widened before the shift, because a byte of 0x80 or more shifted by 24 would not fit a signed
// int.
uint32_t u32(const QByteArray &b, int64_t at) {
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t u16(const QByteArray &b, int64_t at) {
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

[[noreturn]] void fail(const QString &name, const QString &why) { throw DataError(name + QStringLiteral(": ") + why); }

constexpr uint16_t kPcm = 1;
// WAVE_FORMAT_EXTENSIBLE: the format is the sub-format GUID after the 22 extra bytes. Writers use
// it for PCM of more than 16 bits, more than two channels or rates above 48 kHz.
constexpr uint16_t kExtensible = 0xFFFE;
// The GUID of PCM as a sub-format, as it lies in the file.
const char kPcmSubFormat[16] = {'\x01', '\x00', '\x00', '\x00', '\x00', '\x00', '\x10', '\x00',
                                '\x80', '\x00', '\x00', '\xAA', '\x00', '\x38', '\x9B', '\x71'};

// Walks the chunks by seeking, so a long chunk before the sound data costs nothing.
WaveHeader parseWave(QIODevice &in, const QString &name) {
    const int64_t fileSize = in.size();
    // Returns exactly n bytes or an empty array, never a short block, so callers need only test
    // isEmpty before picking out fields.
    const auto readAt = [&](int64_t at, int64_t n) {
        if (at + n > fileSize || !in.seek(at))
            return QByteArray();
        QByteArray b = in.read(n);
        return b.size() == n ? b : QByteArray();
    };
    const QByteArray riff = readAt(0, 12);
    if (riff.isEmpty())
        fail(name, QStringLiteral("the file is too short for a wave file"));
    if (riff.left(4) != "RIFF" || riff.mid(8, 4) != "WAVE")
        fail(name, QStringLiteral("not a wave file (no RIFF/WAVE header)"));

    WaveHeader h;
    bool haveFormat = false;
    int64_t at = 12;
    // Each round moves on by at least the 8 bytes of a chunk header, so even empty chunks lead to
    // the end of the file, where readAt returns nothing and the walk fails.
    for (;;) {
        const QByteArray chunk = readAt(at, 8);
        if (chunk.isEmpty())
            fail(name, haveFormat ? QStringLiteral("the file has no sound data chunk")
                                  : QStringLiteral("the file has no format chunk"));
        const QByteArray id = chunk.left(4);
        // Held in 64 bits so that body + size can't wrap for a size near 4 GB.
        const int64_t size = u32(chunk, 4);
        const int64_t body = at + 8;
        if (id == "fmt ") {
            const QByteArray fmt = size >= 16 ? readAt(body, 16) : QByteArray();
            if (fmt.isEmpty())
                fail(name, QStringLiteral("the format chunk is short"));
            const uint16_t format = u16(fmt, 0);
            if (format == kExtensible) {
                // The 24 bytes after the basic 16 are 8 bytes of extension fields and the 16-byte
                // GUID, hence the minimum of 40 and the offset 8 below.
                const QByteArray ext = size >= 40 ? readAt(body + 16, 24) : QByteArray();
                if (ext.isEmpty())
                    fail(name, QStringLiteral("the extensible format chunk is short"));
                if (ext.mid(8, 16) != QByteArray(kPcmSubFormat, 16))
                    fail(name, QStringLiteral("the sound is not PCM (extensible format of another kind)"));
            } else if (format != kPcm) {
                fail(name, QStringLiteral("the sound is not PCM (format %1)").arg(format));
            }
            h.channels = u16(fmt, 2);
            h.sampleRate = u32(fmt, 4);
            h.blockAlign = u16(fmt, 12);
            h.bitsPerSample = u16(fmt, 14);
            // A sample takes whole bytes: 24-bit stereo needs 2 * ((24 + 7) / 8) = 6 bytes a
            // frame. Refusing zeros here also keeps the two divisions for lengthMs from dividing
            // by zero.
            if (h.channels < 1 || h.sampleRate < 1 || h.bitsPerSample < 1 || h.bitsPerSample > 32 ||
                h.blockAlign != h.channels * ((h.bitsPerSample + 7) / 8))
                fail(name, QStringLiteral("the format chunk is inconsistent (%1 channels, %2 Hz, %3 bits, %4 bytes a frame)")
                               .arg(h.channels)
                               .arg(h.sampleRate)
                               .arg(h.bitsPerSample)
                               .arg(h.blockAlign));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                fail(name, QStringLiteral("the sound data come before the format chunk"));
            if (body + size > fileSize)
                fail(name, QStringLiteral("the sound data run past the end of the file (%1 bytes announced, %2 present)")
                               .arg(size)
                               .arg(fileSize - body));
            h.dataOffset = body;
            h.dataBytes = size;
            // Whole frames are counted first, and multiplying before the last division keeps the
            // milliseconds: 88200 bytes at 4 a frame and 44100 Hz are 22050 frames, or 500 ms.
            h.lengthMs = size / h.blockAlign * 1000 / h.sampleRate;
            return h;
        }
        at = body + size + (size & 1); // chunks are padded to an even size
    }
}

} // namespace

WaveHeader parseWaveHeader(const QByteArray &bytes, const QString &name) {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return parseWave(in, name);
}

WaveHeader readWaveHeader(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(path, f.errorString());
    return parseWave(f, path);
}

} // namespace attach
