// The preference record over arbitrary bytes: decoding, the palette check of every colour choice,
// the palette itself, and encoding, which writes back every byte of a record as it was read.

#include "dataerror.h"
#include "prefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    const QByteArray record(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
    PrefsRecord p;
    try {
        p = PrefsRecord::decode(record);
    } catch (const DataError &) {
        if (size >= static_cast<size_t>(PrefsRecord::kLength))
            std::abort(); // a whole record is always read
        return 0;
    }
    if (p.encode() != record.left(PrefsRecord::kLength))
        std::abort(); // the record goes back to the file as it came
    using prefs::Colour;
    for (Colour c : {Colour::Yea, Colour::Nay, Colour::NotAvailable, Colour::Back, Colour::YeaNay, Colour::NayYea,
                     Colour::Start, Colour::End, Colour::NoMatch, Colour::YeaNaySenate}) {
        const int32_t v = prefs::colourOf(p, c);
        bool refused = false;
        try {
            prefs::requirePaletteColours(p, {c});
        } catch (const DataError &) {
            refused = true;
        }
        if (refused != (v < 0 || v >= palette::kCount))
            std::abort();
        (void)palette::name(v);
        (void)palette::rgb(v);
    }
    return 0;
}
