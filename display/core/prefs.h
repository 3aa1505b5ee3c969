#pragma once
// The preference record (record 1 of "tallyscope.prf", 270 bytes) and the 16-colour palette its
// colour choices index. The record keeps every byte as read, so reserved fields go back to the
// file unchanged.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <initializer_list>

struct PrefsRecord {
    static constexpr int kLength = 270;

    QByteArray raw = QByteArray(kLength, '\0'); // the record as read; reserved fields live here

    char DefaultView = 'i';   // "u" geographic map, "i" ideological map
    char TokenCase = 'u';     // "l" lower-case party symbols, "u" upper case
    int32_t YeaColor = 0;
    int32_t NayColor = 0;
    int32_t NAColor = 0;
    int32_t BackColor = 0;
    int32_t YeaNayColor = 0;
    int32_t NayYeaColor = 0;
    int16_t DefaultHouse = 0; // -1: the House is the default chamber of the search
    int32_t StartColor = 0;
    int32_t EndColor = 0;
    int32_t NoMatchColor = 0;
    int32_t YNSenColor = 0;

    static PrefsRecord decode(const QByteArray &record); // record must hold 270 bytes
    QByteArray encode() const;                            // raw with the named fields written in
};

namespace prefs {
constexpr const char *kFileName = "tallyscope.prf";

// Reads record 1; throws DataError when the file is missing or shorter than one record.
PrefsRecord readFile(const QString &path);
// The colour choices a display paints with. Every one must be a palette index 0..15; a stored
// value outside the palette would paint in no colour the user chose (everything black), so the
// display refuses it: DataError naming the file, the record and the choice.
enum class Colour { Yea, Nay, NotAvailable, Back, YeaNay, NayYea, Start, End, NoMatch, YeaNaySenate };
int32_t colourOf(const PrefsRecord &p, Colour c);
void requirePaletteColours(const PrefsRecord &p, std::initializer_list<Colour> colours);

// Replaces record 1 and keeps whatever follows it; the file is written whole or not at all.
// Returns false with an error text when the write fails (the old file is then unchanged).
bool writeFile(const QString &path, const PrefsRecord &prefs, QString *error);
} // namespace prefs

namespace palette {
constexpr int kCount = 16;
const char *name(int index); // "Black" .. "Bright White"; "" outside 0..15
uint32_t rgb(int index);     // 0xRRGGBB; black outside 0..15
} // namespace palette
