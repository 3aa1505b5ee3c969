#pragma once
// The states of the sample data set: codes, names, admission and House seats by Congress. Shared
// by the generator of the Congress files and the map files of the self-drawn House maps.

#include <array>

namespace samplegen {

struct State {
    int code;        // record number in "state.dat"
    const char *name;
    const char *abbrev;
    int fips;        // stored in the record's integer
    int admitted;    // first Congress with members
    int seats1790, seats1850, seats1950; // House seats at three dates (modern seats follow 1950)
    bool south;
};


constexpr int kStateCount = 50;
extern const std::array<State, kStateCount> kStates;

// Record count of "state.dat" (state codes run to 82, with gaps).
constexpr int kStateRecords = 82;

// nullptr when no state has that code (or FIPS code).
const State *stateByCode(int code);
const State *stateByFips(int fips);

bool stateSeated(const State &s, int congress);
int houseSeats(const State &s, int congress);

// Place in the order of admission to the Union: Delaware 1, Virginia 10, Hawaii 50.
int accessionOrder(const State &s);

// Elects its members at large in this Congress: they share one area of the map.
bool electsAtLarge(const State &s, int congress);

} // namespace samplegen
