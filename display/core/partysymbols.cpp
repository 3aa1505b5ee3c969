/*
 * Finds a party's symbol record by binary search in a constant table, after settling party 100 by
 * Congress and state. That code is answered before the search, so it has no row in the table.
 */
#include "partysymbols.h"

#include <algorithm>
#include <iterator>

namespace {
struct Entry {
    int party;
    int record;
};
// Sorted by party code for the binary search.
constexpr Entry kTable[] = {
    {1, 1},     {9, 16},    {10, 25},   {11, 17},   {12, 18},   {13, 19},   {14, 25},   {22, 30},
    {25, 20},   {26, 33},   {28, 25},   {29, 6},    {34, 25},   {36, 25},   {37, 10},   {40, 24},
    {41, 25},   {43, 32},   {44, 32},   {46, 8},    {48, 8},    {101, 7},   {104, 25},  {105, 25},
    {108, 14},  {110, 25},  {112, 21},  {114, 29},  {117, 9},   {118, 9},   {119, 25},  {200, 2},
    {202, 25},  {203, 10},  {204, 10},  {206, 10},  {208, 14},  {212, 11},  {213, 23},  {214, 20},
    {215, 25},  {300, 12},  {301, 12},  {302, 12},  {303, 12},  {304, 12},  {305, 12},  {306, 12},
    {307, 12},  {308, 12},  {310, 27},  {326, 34},  {328, 4},   {329, 4},   {331, 4},   {333, 25},
    {336, 25},  {337, 25},  {340, 13},  {347, 37},  {353, 24},  {354, 24},  {355, 35},  {356, 35},
    {370, 23},  {380, 36},  {401, 15},  {402, 14},  {403, 14},  {500, 3},   {522, 35},  {537, 22},
    {555, 29},  {603, 4},   {985, 23},  {1060, 24}, {1111, 38}, {1116, 21}, {1275, 30}, {1346, 29},
    {3333, 25}, {4000, 27}, {4444, 10}, {5000, 28}, {6000, 31}, {7000, 29}, {7777, 31}, {8000, 30},
    {8888, 30}, {9000, 26},
};

// After the unbroken run 40 to 49, codes 50 and 52 are left out: from Congress 25 on, state 52
// gives record 5 and state 53 record 3.
bool southernForParty100(int state) {
    return (state >= 40 && state <= 49) || state == 51 || state == 53 || state == 54;
}
} // namespace

int TokenIndexForParty(int partyCode, int stateCode, int congress) {
    if (partyCode == 100) {
        if (congress < 25)
            return 5;
        return southernForParty100(stateCode) ? 3 : 5;
    }
    // The search stops at the first code not below the one sought, which need not be equal: 15
    // lands on the row for 22.
    const auto it = std::lower_bound(std::begin(kTable), std::end(kTable), partyCode,
                                     [](const Entry &e, int p) { return e.party < p; });
    // The end test must come first, since a code above 9000 leaves no row to read.
    if (it != std::end(kTable) && it->party == partyCode)
        return it->record;
    return kNoPartySymbol;
}
