// Every record reader of the core over arbitrary bytes: the first byte chooses the reader and a
// record length, the rest is the file. A reader either decodes or throws DataError; nothing else
// (no crash, no read outside the data, no sanitizer report).

#include "cell.h"
#include "bytecursor.h"
#include "dataerror.h"
#include "prefs.h"
#include "recordfile.h"
#include "records.h"

#include <cstddef>
#include <cstdint>

namespace {
template <class Decode>
void readAll(const QByteArray &data, int length, Decode decode) {
    const RecordFile f = RecordFile::fromBytes("fuzz.dat", data, length);
    for (int n = 0; n <= f.recordCount() + 1; ++n) {
        try {
            (void)f.read(n, decode);
        } catch (const DataError &) {
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    if (size < 1)
        return 0;
    const int choice = bytes[0] % 10;
    const QByteArray data(reinterpret_cast<const char *>(bytes + 1), static_cast<qsizetype>(size - 1));
    switch (choice) {
    case 0: readAll(data, records::kLegislatorLength, records::decodeLegislator); break;
    case 1: readAll(data, records::kLegislatorNewLength, records::decodeLegislatorNew); break;
    case 2: readAll(data, records::kRollCallLength, records::decodeRollCall); break;
    case 3: readAll(data, records::kRollCallNewLength, records::decodeRollCallNew); break;
    case 4: readAll(data, records::kStateLength, records::decodeState); break;
    case 5: readAll(data, records::kPartyLength, records::decodeParty); break;
    case 6: readAll(data, records::kTokenLength, records::decodeToken); break;
    case 7: readAll(data, records::kHouseLength, records::decodeHouse); readAll(data, records::kSenateLength, records::decodeSenate); break;
    case 8: readAll(data, PrefsRecord::kLength, PrefsRecord::decode); break;
    case 9: {
        // Tagged values one after another, as a record holds them.
        ByteReader in(data);
        try {
            while (in.position() < in.size())
                (void)Cell::read(in);
        } catch (const DataError &) {
        }
        break;
    }
    }
    return 0;
}
