// The start file "ZANSTART_KVELST.DAT" over arbitrary bytes, with a small valid data file
// "votes.dat" beside it: the program starts up or refuses with a RunError; nothing else.
#include "fuzzrun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    static const bool dataWritten = [] {
        const std::string &data = fuzzrun::smallSet().dataFile;
        fuzzrun::write("votes.dat", data.data(), data.size());
        return true;
    }();
    (void)dataWritten;
    fuzzrun::write("ZANSTART_KVELST.DAT", reinterpret_cast<const char *>(bytes), size);
    fuzzrun::startUp();
    return 0;
}
