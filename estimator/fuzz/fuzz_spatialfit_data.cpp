// The data file over arbitrary bytes, read with the start file of a small synthetic set
// (12 names of 12 characters, 20 roll calls, "(12A1,3X,20I1)"): the program starts up or refuses
// with a RunError; nothing else.
#include "fuzzrun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    static const bool startWritten = [] {
        const std::string &start = fuzzrun::smallSet().startFile;
        fuzzrun::write("ZANSTART_KVELST.DAT", start.data(), start.size());
        return true;
    }();
    (void)startWritten;
    fuzzrun::write("votes.dat", reinterpret_cast<const char *>(bytes), size);
    fuzzrun::startUp();
    return 0;
}
