/*
 * Holds the table of the fifty states and works out what changes with the Congress: whether a
 * state is seated, how many House members it has and whether they share one area. Lookups are
 * linear searches that return pointers into the constant table. CongressMap calls houseSeats first
 * and passes over states with none.
 */
#include "samplestates.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace samplegen {

// State codes as the roll-call data sets number them; the South is 40-49, 51, 53 and 54.
const std::array<State, kStateCount> kStates = {{
    {1, "CONNECTICUT", "CT", 9, 1, 5, 4, 6, false},
    {2, "MAINE", "ME", 23, 16, 0, 6, 3, false},
    {3, "MASSACHUSETTS", "MA", 25, 1, 8, 11, 14, false},
    {4, "NEW HAMPSHIRE", "NH", 33, 1, 3, 3, 2, false},
    {5, "RHODE ISLAND", "RI", 44, 1, 1, 2, 2, false},
    {6, "VERMONT", "VT", 50, 2, 0, 3, 1, false},
    {11, "DELAWARE", "DE", 10, 1, 1, 1, 1, false},
    {12, "NEW JERSEY", "NJ", 34, 1, 4, 5, 14, false},
    {13, "NEW YORK", "NY", 36, 1, 6, 33, 43, false},
    {14, "PENNSYLVANIA", "PA", 42, 1, 8, 24, 30, false},
    {21, "ILLINOIS", "IL", 17, 15, 0, 9, 25, false},
    {22, "INDIANA", "IN", 18, 14, 0, 11, 11, false},
    {23, "MICHIGAN", "MI", 26, 24, 0, 4, 18, false},
    {24, "OHIO", "OH", 39, 8, 0, 21, 23, false},
    {25, "WISCONSIN", "WI", 55, 30, 0, 3, 10, false},
    {31, "IOWA", "IA", 19, 29, 0, 2, 8, false},
    {32, "KANSAS", "KS", 20, 37, 0, 0, 6, false},
    {33, "MINNESOTA", "MN", 27, 35, 0, 0, 9, false},
    {34, "MISSOURI", "MO", 29, 17, 0, 7, 11, false},
    {35, "NEBRASKA", "NE", 31, 39, 0, 0, 4, false},
    {36, "NORTH DAKOTA", "ND", 38, 51, 0, 0, 2, false},
    {37, "SOUTH DAKOTA", "SD", 46, 51, 0, 0, 2, false},
    {40, "VIRGINIA", "VA", 51, 1, 10, 13, 10, true},
    {41, "ALABAMA", "AL", 1, 16, 0, 7, 9, true},
    {42, "ARKANSAS", "AR", 5, 24, 0, 2, 6, true},
    {43, "FLORIDA", "FL", 12, 29, 0, 1, 8, true},
    {44, "GEORGIA", "GA", 13, 1, 3, 8, 10, true},
    {45, "LOUISIANA", "LA", 22, 12, 0, 4, 8, true},
    {46, "MISSISSIPPI", "MS", 28, 15, 0, 5, 6, true},
    {47, "NORTH CAROLINA", "NC", 37, 1, 5, 8, 12, true},
    {48, "SOUTH CAROLINA", "SC", 45, 1, 5, 6, 6, true},
    {49, "TEXAS", "TX", 48, 29, 0, 2, 22, true},
    {51, "KENTUCKY", "KY", 21, 2, 0, 10, 8, true},
    {52, "MARYLAND", "MD", 24, 1, 6, 6, 7, false},
    {53, "OKLAHOMA", "OK", 40, 60, 0, 0, 6, true},
    {54, "TENNESSEE", "TN", 47, 4, 0, 10, 9, true},
    {56, "WEST VIRGINIA", "WV", 54, 38, 0, 0, 6, false},
    {61, "ARIZONA", "AZ", 4, 62, 0, 0, 2, false},
    {62, "COLORADO", "CO", 8, 44, 0, 0, 4, false},
    {63, "IDAHO", "ID", 16, 51, 0, 0, 2, false},
    {64, "MONTANA", "MT", 30, 51, 0, 0, 2, false},
    {65, "NEVADA", "NV", 32, 38, 0, 0, 1, false},
    {66, "NEW MEXICO", "NM", 35, 62, 0, 0, 2, false},
    {67, "UTAH", "UT", 49, 54, 0, 0, 2, false},
    {68, "WYOMING", "WY", 56, 51, 0, 0, 1, false},
    {71, "CALIFORNIA", "CA", 6, 31, 0, 2, 30, false},
    {72, "OREGON", "OR", 41, 36, 0, 0, 4, false},
    {73, "WASHINGTON", "WA", 53, 51, 0, 0, 7, false},
    {81, "ALASKA", "AK", 2, 86, 0, 0, 1, false},
    {82, "HAWAII", "HI", 15, 86, 0, 0, 2, false},
}};

// The pointer refers to the static table and stays valid for the whole run; an unknown code gives
// null.
const State *stateByCode(int code) {
    for (const State &s : kStates)
        if (s.code == code)
            return &s;
    return nullptr;
}

// The District of Columbia (11) has no row, so its code gives null and mapRegions has to deal with
// it before calling here.
const State *stateByFips(int fips) {
    for (const State &s : kStates)
        if (s.fips == fips)
            return &s;
    return nullptr;
}

bool stateSeated(const State &s, int congress) { return congress >= s.admitted; }

// Gives 0 before admission and at least 1 afterwards, so the count also tells whether the state is
// seated.
int houseSeats(const State &s, int congress) {
    if (!stateSeated(s, congress))
        return 0;
    // Seats move linearly between three dates; states admitted late start with at least one.
    auto lerp = [](double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); };
    double v;
    // Both branches give seats1850 at the 31st, so the count does not jump there. New York (6, 33,
    // 43) has 19.5 at the 16th, rounded to 20, and 38 at the 56th; from the 81st on the clamp
    // holds it at 43.
    if (congress <= 31)
        v = lerp(s.seats1790, s.seats1850, (congress - 1) / 30.0);
    else
        v = lerp(s.seats1850, s.seats1950, (congress - 31) / 50.0);
    // Nevada enters at the 38th with 0.14 of a seat, which would round to none for a state already
    // admitted.
    return std::max(1, static_cast<int>(std::lround(v)));
}

// Places run from 1 (Delaware) to 50 (Hawaii); 0 means the postal abbreviation is not in the list.
// mapRegions uses the place to order states of the same first year, such as North Dakota (39) and
// South Dakota (40).
int accessionOrder(const State &s) {
    static const char *const order[kStateCount] = {
        "DE", "PA", "NJ", "GA", "CT", "MA", "MD", "SC", "NH", "VA", "NY", "NC", "RI", "VT", "KY", "TN", "OH",
        "LA", "IN", "MS", "IL", "AL", "ME", "MO", "AR", "MI", "FL", "TX", "IA", "WI", "CA", "MN", "OR", "KS",
        "WV", "NV", "NE", "CO", "ND", "SD", "MT", "WA", "ID", "WY", "UT", "OK", "NM", "AZ", "AK", "HI",
    };
    for (int i = 0; i < kStateCount; ++i)
        if (std::strcmp(order[i], s.abbrev) == 0)
            return i + 1;
    return 0;
}

bool electsAtLarge(const State &s, int congress) {
    // The 1st House: New Hampshire, New Jersey, Pennsylvania and Georgia chose their members
    // state-wide.
    if (congress != 1)
        return false;
    // These are state codes, not FIPS codes: 44 is Georgia here but Rhode Island's FIPS code, and
    // 12 is New Jersey here but Florida's FIPS code.
    return s.code == 4 || s.code == 12 || s.code == 14 || s.code == 44;
}

} // namespace samplegen
