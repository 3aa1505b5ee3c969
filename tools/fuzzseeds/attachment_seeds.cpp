// Seeds of the attachment readers: the sample's sound and text attachments, cut short, and wave
// headers of the other shapes a sound file takes.
#include "fuzzseeds.h"

#include "sampleattachments.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace {

std::string le16(int v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)}; }
std::string le32(uint32_t v) { return le16(static_cast<int>(v & 0xffff)) + le16(static_cast<int>(v >> 16)); }

std::string chunk(const std::string &id, const std::string &body) {
    return id + le32(static_cast<uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}

std::string format(int channels, uint32_t rate, int bits) {
    const int align = channels * ((bits + 7) / 8);
    return le16(1) + le16(channels) + le32(rate) + le32(rate * static_cast<uint32_t>(align)) + le16(align) + le16(bits);
}

std::string riff(const std::string &chunks) { return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

} // namespace

// fuzz_attach_readers: the whole file, read as a sound header and as a text.
FUZZ_SEEDS(fuzz_attach_readers) {
    const std::string sound = samplegen::sampleSound(20, 440).toStdString();
    if (sound.size() < 44)
        throw std::runtime_error("the sample sound is too short");
    seeds.add("sample-sound", sound);
    // Chunks of even and odd size (padded) before the sound data, and a format chunk with an
    // extension.
    seeds.add("chunks-before-the-data", riff(chunk("fmt ", format(1, 22050, 16)) +
                                             chunk("LIST", "INFO" + chunk("ISFT", std::string("ab", 3))) +
                                             chunk("JUNK", "xyz") + chunk("data", std::string(40, '\x10'))));
    seeds.add("stereo-8-bit-extended-format",
              riff(chunk("fmt ", format(2, 8000, 8) + le16(0)) + chunk("data", std::string(31, '\x80'))));
    seeds.add("data-before-format", riff(chunk("data", std::string(8, '\0')) + chunk("fmt ", format(1, 11025, 16))));
    // The data chunk announces more than the file holds, and a header cut inside the format chunk.
    seeds.add("data-past-the-end", sound.substr(0, 60));
    seeds.add("header-short", sound.substr(0, 30));
    seeds.add("empty", std::string());

    const QString root = QString::fromStdString(seeds.scratch("attachments"));
    seeds.scratch("attachments/house");
    seeds.scratch("attachments/senate");
    samplegen::writeAttachments(root, {103}, {103});
    const std::string longText = fuzzseeds::readFile((root + "/house/103_2.txt").toStdString());
    const std::string senateText = fuzzseeds::readFile((root + "/senate/103s.txt").toStdString());
    if (longText.empty() || senateText.empty())
        throw std::runtime_error("the sample has no text attachments");
    seeds.add("text-long", longText.substr(0, 1500));
    seeds.add("text-senate", senateText);
    // Line ends of every kind and the bytes that code page 1252 leaves undefined.
    seeds.add("text-line-ends", "one\r\ntwo\nthree\rfour\r\n\r\n\x81\x8d\x8f\x90\x9d \x93quoted\x94 caf\xe9\r");
}
