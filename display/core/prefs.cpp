/*
 * Converts the preference record between its stored bytes and named fields, replaces it in its
 * file, and holds the palette the colour fields index. decode keeps the whole record in raw, and
 * encode starts from raw and overwrites only the named fields, so both must agree on offsets,
 * widths and order. Reading accepts whatever numbers the colour fields hold; requirePaletteColours
 * is the separate step that rejects bad ones, so a display has to call it before painting.
 */
#include "prefs.h"

#include "bytecursor.h"
#include "dataerror.h"
#include "recordfile.h"
#include "wholefile.h"

#include <QFile>

PrefsRecord PrefsRecord::decode(const QByteArray &record) {
    PrefsRecord p;
    // Extra bytes are cut off before the length check, so a longer input is accepted and only a
    // shorter one throws.
    p.raw = record.left(kLength);
    if (p.raw.size() < kLength)
        throw DataError(QStringLiteral("the preference record holds %1 bytes, not %2").arg(p.raw.size()).arg(kLength));
    ByteReader in(p.raw);
    // Offsets count from the start of the record. Two bytes and four 32-bit colours fill 60 to 77;
    // bytes 78 to 115 are skipped and live only in raw.
    in.seek(60);
    p.DefaultView = static_cast<char>(in.u8());
    p.TokenCase = static_cast<char>(in.u8());
    p.YeaColor = in.i32();
    p.NayColor = in.i32();
    p.NAColor = in.i32();
    p.BackColor = in.i32();
    in.seek(116);
    p.YeaNayColor = in.i32();
    p.NayYeaColor = in.i32();
    p.DefaultHouse = in.i16();
    // The fields from 116 end at 125, so bytes 126 to 143 are skipped here, and those from 160 on
    // are not decoded either.
    in.seek(144);
    p.StartColor = in.i32();
    p.EndColor = in.i32();
    p.NoMatchColor = in.i32();
    p.YNSenColor = in.i32();
    return p;
}

QByteArray PrefsRecord::encode() const {
    QByteArray out = raw.left(kLength);
    // raw is a public member and may be short; zero bytes fill it up so that the writes below fall
    // inside the record.
    if (out.size() < kLength)
        out.append(QByteArray(kLength - out.size(), '\0'));
    ByteWriter w(out);
    w.seek(60);
    w.u8(static_cast<uint8_t>(DefaultView));
    w.u8(static_cast<uint8_t>(TokenCase));
    w.i32(YeaColor);
    w.i32(NayColor);
    w.i32(NAColor);
    w.i32(BackColor);
    w.seek(116);
    w.i32(YeaNayColor);
    w.i32(NayYeaColor);
    w.i16(DefaultHouse);
    w.seek(144);
    w.i32(StartColor);
    w.i32(EndColor);
    w.i32(NoMatchColor);
    w.i32(YNSenColor);
    return out;
}

namespace prefs {

PrefsRecord readFile(const QString &path) {
    RecordFile file(path, PrefsRecord::kLength);
    return file.read(1, PrefsRecord::decode);
}

int32_t colourOf(const PrefsRecord &p, Colour c) {
    switch (c) {
    case Colour::Yea: return p.YeaColor;
    case Colour::Nay: return p.NayColor;
    case Colour::NotAvailable: return p.NAColor;
    case Colour::Back: return p.BackColor;
    case Colour::YeaNay: return p.YeaNayColor;
    case Colour::NayYea: return p.NayYeaColor;
    case Colour::Start: return p.StartColor;
    case Colour::End: return p.EndColor;
    case Colour::NoMatch: return p.NoMatchColor;
    case Colour::YeaNaySenate: return p.YNSenColor;
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers can warn
    // when a new Colour has no case here.
    return 0;
}

namespace {
const char *choiceName(Colour c) {
    switch (c) {
    case Colour::Yea: return "Yea colour";
    case Colour::Nay: return "Nay colour";
    case Colour::NotAvailable: return "Not Available colour";
    case Colour::Back: return "background colour";
    case Colour::YeaNay: return "Yea-Nay cross tab colour";
    case Colour::NayYea: return "Nay-Yea cross tab colour";
    case Colour::Start: return "starting data colour";
    case Colour::End: return "ending data colour";
    case Colour::NoMatch: return "no cross tab match colour";
    case Colour::YeaNaySenate: return "Yea-Nay Senate colour";
    }
    return "";
}
} // namespace

void requirePaletteColours(const PrefsRecord &p, std::initializer_list<Colour> colours) {
    // Stops at the first bad choice in the caller's order, so a message names one colour. Choices
    // not in the list are not checked.
    for (Colour c : colours) {
        const int32_t v = colourOf(p, c);
        // Valid values are 0 to 15; 16 is already refused, as is any negative number.
        if (v < 0 || v >= palette::kCount)
            throw DataError(QStringLiteral("Record 1 of the file \"%1\" is damaged: its %2 %3 is not one of the %4 palette "
                                           "colours (0 to %5).")
                                .arg(QString::fromLatin1(kFileName), QString::fromLatin1(choiceName(c)))
                                .arg(v)
                                .arg(palette::kCount)
                                .arg(palette::kCount - 1));
    }
}

bool writeFile(const QString &path, const PrefsRecord &p, QString *error) {
    QByteArray content = p.encode();
    QFile old(path);
    // The old content has to be read before the file is replaced, or what follows record 1 would
    // be lost. With no old file, the new one holds just the 270 bytes.
    if (old.open(QIODevice::ReadOnly)) {
        const QByteArray rest = old.readAll();
        // A file of 300 bytes keeps its last 30 behind the new record.
        if (rest.size() > PrefsRecord::kLength)
            content.append(rest.mid(PrefsRecord::kLength));
    }
    return WriteWholeFile(path, content, error);
}

} // namespace prefs

namespace palette {

// The order must match the table in rgb: index 9 is "Light Blue" here and 0x0000FF there.
const char *name(int i) {
    static const char *names[kCount] = {"Black",       "Blue",         "Green",       "Cyan",
                                        "Red",         "Magenta",      "Yellow",      "White",
                                        "Gray",        "Light Blue",   "Light Green", "Light Cyan",
                                        "Light Red",   "Light Magenta", "Light Yellow", "Bright White"};
    return i >= 0 && i < kCount ? names[i] : "";
}

uint32_t rgb(int i) {
    static const uint32_t colours[kCount] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                             0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                             0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // 0 is also the colour of index 0, so the result alone does not tell a bad index from black.
    return i >= 0 && i < kCount ? colours[i] : 0;
}

} // namespace palette
