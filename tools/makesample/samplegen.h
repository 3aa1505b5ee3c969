#pragma once
// Writes a complete sample data set for tallyscope: reference files in "main/", per-Congress
// legislator, roll-call, vote and description files in "house/" and "senate/", an empty "user/",
// "maps/" and "tallyscope.prf". Legislators get ideal points from a two-dimensional spatial model
// with party clusters, roll calls get cutting lines, and votes are drawn from that model, so the
// maps show sensible pictures. The same options write the same bytes.
//
//     samplegen::Options o;            // newer generation, Congresses 1, 80 and 102-105
//     samplegen::writeDataSet("/tmp/sample", o);

#include <QString>

#include <cstdint>
#include <vector>

namespace samplegen {

struct Options {
    bool newGeneration = true;      // 62/136-byte records (false: 50/110)
    bool allCongresses = false;     // every House and Senate 1..106 (benchmarks)
    std::vector<int> congresses{1, 80, 102, 103, 104, 105};
    uint32_t seed = 1789;
    // Size of a modern Congress; earlier ones are smaller, as they were.
    int houseLegislators = 440;
    int houseRollCalls = 1000;
    int senateLegislators = 100;
    int senateRollCalls = 600;
    // Roll calls whose recorded tallies disagree with the vote matrix (found by the development
    // checks): this many in the first Congress of each chamber below 100.
    int tallyMismatches = 3;
};

// A small set for tests: Congresses 1 and 103, a House of 60 x 80 and a Senate of 20 x 40.
Options smallOptions();

struct Summary {
    std::vector<int> houses;
    std::vector<int> senates;
};

// Writes under root (created when missing). An existing "tallyscope.prf" and the contents of
// "user/" are left as they are. Throws std::runtime_error with the file name when
// a file cannot be written.
Summary writeDataSet(const QString &root, const Options &options);

// The preference record a fresh installation starts with (270 bytes).
QByteArray defaultPrefsRecord();

} // namespace samplegen
