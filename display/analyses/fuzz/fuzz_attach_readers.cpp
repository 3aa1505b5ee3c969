// The attachment readers over arbitrary bytes: a sound header either reads with figures that lie
// inside the file or throws DataError; a text file's bytes always come back as they were.

#include "analyses/attachtext.h"
#include "analyses/wavheader.h"
#include "dataerror.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    const QByteArray data(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
    try {
        const attach::WaveHeader h = attach::parseWaveHeader(data, "fuzz.wav");
        if (h.dataOffset + h.dataBytes > data.size() || h.lengthMs < 0 || h.blockAlign < 1 || h.sampleRate < 1)
            std::abort();
    } catch (const DataError &) {
    }
    // Every byte has a character and back.
    const QString text = attach::decodeAnsi(data);
    if (attach::firstUnencodable(text) != -1 || attach::encodeAnsi(text) != data)
        std::abort();
    // Joined lines are saved without refusal, and a saved text reads back the same.
    const QString joined = attach::joinLines(data);
    const QByteArray saved = attach::fileBytes(joined);
    if (attach::joinLines(saved) != joined)
        std::abort();
    return 0;
}
