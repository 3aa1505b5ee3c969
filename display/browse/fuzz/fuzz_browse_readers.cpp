// The readers of the search over arbitrary bytes: code files, bookmark files and description
// pairs. Each either reads or throws DataError; nothing else.

#include "browse/bookmarks.h"
#include "browse/codefile.h"
#include "browse/descriptions.h"
#include "dataerror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    if (size < 2)
        return 0;
    const int choice = bytes[0] % 3;
    const QByteArray data(reinterpret_cast<const char *>(bytes + 1), static_cast<qsizetype>(size - 1));
    try {
        switch (choice) {
        case 0:
            (void)codefile::parse(data, "fuzz.dat");
            break;
        case 1:
            (void)bookmarks::parseList(data, "fuzz.bmk");
            break;
        case 2: {
            // The first byte splits the input into the index and the data file.
            const qsizetype split = qMin<qsizetype>(data.size(), (static_cast<uint8_t>(data[0]) % 16) * 4);
            const DescriptionFiles pair(data.mid(1, split), data.mid(1 + split), "fuzz.din", "fuzz.dbn");
            for (int r = 0; r <= pair.indexCount() + 1; ++r) {
                try {
                    (void)pair.entry(r);
                    (void)pair.view(r);
                } catch (const DataError &) {
                }
            }
            break;
        }
        }
    } catch (const DataError &) {
    }
    return 0;
}
