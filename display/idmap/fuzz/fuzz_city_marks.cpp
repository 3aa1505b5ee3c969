// "city.dat" over arbitrary bytes: the Congress looked for (one byte), then the file. The reader
// either gives the marks of that Congress or throws DataError naming the file; nothing else.

#include "dataerror.h"
#include "findtarget.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    if (size < 1)
        return 0;
    const int congress = bytes[0];
    const QByteArray file(reinterpret_cast<const char *>(bytes + 1), static_cast<qsizetype>(size - 1));
    try {
        for (const idmap::CityMark &m : idmap::parseCityMarks(file, "fuzz/city.dat", congress))
            if (m.congress != congress)
                std::abort(); // a mark of another Congress
    } catch (const DataError &) {
    }
    return 0;
}
