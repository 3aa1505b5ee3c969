// Seeds of spatialfit's readers: the files of a small synthetic set (synthvotes, the generator
// spatialfit's tests use) and the program's own formats with records they read.
#include "fuzzseeds.h"

#include "fuzzrun.h"

#include <cstdio>

namespace {

std::string replaceLine(const std::string &text, int line, const std::string &with) {
    size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    const size_t end = text.find('\n', start);
    return text.substr(0, start) + with + text.substr(end);
}

std::string fiveI5(int a, int b, int c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%5d%5d%5d", a, b, c);
    return buf;
}

} // namespace

// fuzz_spatialfit_start: the nine records of "ZANSTART_KVELST.DAT" naming "votes.dat".
FUZZ_SEEDS(fuzz_spatialfit_start) {
    const synthvotes::SynthSet &set = fuzzrun::smallSet();
    seeds.add("synthetic", set.startFile);
    seeds.add("three-trials", replaceLine(set.startFile, 4, fiveI5(2, 12, 3)));
    seeds.add("one-dimension", replaceLine(set.startFile, 4, fiveI5(1, 12, 1)));
    seeds.add("two-lines-a-legislator", replaceLine(set.startFile, 7, "(12A1,3X,10I1/10I1)"));
    seeds.add("cut-short", set.startFile.substr(0, set.startFile.find("(12A1")));
}

// fuzz_spatialfit_data: data files for the start file of the same small set.
FUZZ_SEEDS(fuzz_spatialfit_data) {
    const synthvotes::SynthSet &set = fuzzrun::smallSet();
    seeds.add("synthetic", set.dataFile);
    seeds.add("last-record-cut", set.dataFile.substr(0, set.dataFile.size() - 8));
    seeds.add("three-legislators", set.dataFile.substr(0, 3 * (set.dataFile.find('\n') + 1)));
}

// fuzz_spatialfit_format: a format, a line end, the records it reads.
FUZZ_SEEDS(fuzz_spatialfit_format) {
    const synthvotes::SynthSet &set = fuzzrun::smallSet();
    const std::string firstRecord = set.dataFile.substr(0, set.dataFile.find('\n') + 1);
    seeds.add("data", "(12A1,3X,20I1)\n" + firstRecord + firstRecord);
    seeds.add("legislator-line", "(I5,1X,12A1,4I5,F7.3,50F8.3)\n    1 SMITH       1   12    3    4 -0.512   0.250  -1.125\n");
    seeds.add("zan36", "(I5,1X,12A1,200F8.3)\n   12 JONES      0.125  -0.500   1.000\n");
    seeds.add("counts", "(8I5)\n   20    3    7\n    2   12    1\n");
    seeds.add("reals", "(15F8.4)\n 15.0000  0.5000\n  150000  5000\n");
    seeds.add("cutoff", "(F8.4,I5)\n  0.0250    5\n");
    seeds.add("title", "(A64)\nSYNTHETIC 2D SET\n");
    seeds.add("literals", "(7X,'CONSTRAINED',7X,'UNCONSTRAINED'/1X,'OFF OPPOSITE',3X,'OFF SAME'/2X,I5,9X,I5,9X,I5)\n\n\n    1         2         3\n");
    seeds.add("groups", "(22X,4(I2.2,'.'))\n                      12.05.33.07.\n");
    seeds.add("two-lines", "(I5,12F13.4/5X,12F13.4)\n    1       0.5000      -0.2500\n          1.0000\n");
    seeds.add("exponent", "(1X,2I7,2E20.13)\n      12      20 -0.1234567890123E+03  0.5000000000000E+00\n");
    seeds.add("minimum-digits", "(I5.3,I4)\n  007  12\n");
}
