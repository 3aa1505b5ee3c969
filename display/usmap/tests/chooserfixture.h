/*
 * Builds the chooser's test data from one table of states. fiftyStates feeds stateList, which pads
 * the texts to their stored widths, and stateListBytes encodes those records into the image of a
 * file. stateDat is built separately, but its named records sit at the state codes the table gives
 * the same states, except for Guam, which the table does not have.
 */
#pragma once
// Hand-made lists of the state chooser: the 50 states of "state list.dat" in alphabetical file
// order with their accession numbers, state map codes and state codes, and a "state.dat" whose
// names overlap (Virginia and West Virginia, Kansas and Arkansas) with blank records between.

#include "records.h"
#include "usmap/statelist.h"

#include <QByteArray>

#include <vector>

namespace chooserfixture {

// The numbers are plain int so that the table below can be written without casts; stateList
// narrows them to the 16-bit fields.
struct StateLine {
    const char *name;
    const char *abbrev;
    int accession;
    int mapCode;
    int stateCode;
};

// Admission order: Delaware 1, Pennsylvania 2, ... Virginia 10, New York 11, ... Hawaii 50.
inline const std::vector<StateLine> &fiftyStates() {
    // Static, so the reference returned stays valid and can serve as the default argument of
    // stateList.
    static const std::vector<StateLine> lines = {
        {"Alabama", "AL", 22, 1, 41},        {"Alaska", "AK", 49, 2, 81},         {"Arizona", "AZ", 48, 4, 61},
        {"Arkansas", "AR", 25, 5, 42},       {"California", "CA", 31, 6, 71},     {"Colorado", "CO", 38, 8, 62},
        {"Connecticut", "CT", 5, 9, 1},      {"Delaware", "DE", 1, 10, 11},       {"Florida", "FL", 27, 12, 43},
        {"Georgia", "GA", 4, 13, 44},        {"Hawaii", "HI", 50, 15, 82},        {"Idaho", "ID", 43, 16, 63},
        {"Illinois", "IL", 21, 17, 21},      {"Indiana", "IN", 19, 18, 22},       {"Iowa", "IA", 29, 19, 31},
        {"Kansas", "KS", 34, 20, 32},        {"Kentucky", "KY", 15, 21, 51},      {"Louisiana", "LA", 18, 22, 45},
        {"Maine", "ME", 23, 23, 2},          {"Maryland", "MD", 7, 24, 52},       {"Massachusetts", "MA", 6, 25, 3},
        {"Michigan", "MI", 26, 26, 23},      {"Minnesota", "MN", 32, 27, 33},     {"Mississippi", "MS", 20, 28, 46},
        {"Missouri", "MO", 24, 29, 34},      {"Montana", "MT", 41, 30, 64},       {"Nebraska", "NE", 37, 31, 35},
        {"Nevada", "NV", 36, 32, 65},        {"New Hampshire", "NH", 9, 33, 4},   {"New Jersey", "NJ", 3, 34, 12},
        {"New Mexico", "NM", 47, 35, 66},    {"New York", "NY", 11, 36, 13},      {"North Carolina", "NC", 12, 37, 47},
        {"North Dakota", "ND", 39, 38, 36},  {"Ohio", "OH", 17, 39, 24},          {"Oklahoma", "OK", 46, 40, 53},
        {"Oregon", "OR", 33, 41, 72},        {"Pennsylvania", "PA", 2, 42, 14},   {"Rhode Island", "RI", 13, 44, 5},
        {"South Carolina", "SC", 8, 45, 48}, {"South Dakota", "SD", 40, 46, 37},  {"Tennessee", "TN", 16, 47, 54},
        {"Texas", "TX", 28, 48, 49},         {"Utah", "UT", 45, 49, 67},          {"Vermont", "VT", 14, 50, 6},
        {"Virginia", "VA", 10, 51, 40},      {"Washington", "WA", 42, 53, 73},    {"West Virginia", "WV", 35, 54, 56},
        {"Wisconsin", "WI", 30, 55, 25},     {"Wyoming", "WY", 44, 56, 68},
    };
    return lines;
}

// Takes the lines as a parameter so that a test can pass its own, for example with equal accession
// numbers or another file order.
inline std::vector<usmap::StateListRec> stateList(const std::vector<StateLine> &lines = fiftyStates()) {
    std::vector<usmap::StateListRec> out;
    for (const StateLine &l : lines) {
        usmap::StateListRec r;
        // The last argument also cuts a longer name to 15 characters, so the record keeps the
        // stored width whatever the line holds.
        r.name = QByteArray(l.name).leftJustified(15, ' ', true);
        r.abbrev = l.abbrev;
        r.accession = static_cast<int16_t>(l.accession);
        r.mapCode = static_cast<int16_t>(l.mapCode);
        r.stateCode = static_cast<int16_t>(l.stateCode);
        // The label is simply the abbreviation padded to 8 characters, which is enough to fill the
        // field.
        r.label = QByteArray(l.abbrev).leftJustified(8, ' ');
        out.push_back(r);
    }
    return out;
}

// The slots follow each other with nothing between them, so the default list gives 50 x 33 = 1650
// bytes.
inline QByteArray stateListBytes(const std::vector<usmap::StateListRec> &list = stateList()) {
    QByteArray out;
    for (const usmap::StateListRec &r : list)
        out += usmap::encodeStateListRec(r);
    return out;
}

// "state.dat" of 85 records: the codes given, blank records everywhere else (record 1 too).
inline std::vector<StateRec> stateDat() {
    // The code of a state is its record number, counted from 1: code 22 is index 21, and 85 is the
    // last element.
    std::vector<StateRec> out(85);
    for (StateRec &s : out) {
        s.name = QByteArray(15, ' ');
        s.abbrev = "  ";
    }
    // Kansas (32) stands before Arkansas (42) and Virginia (40) before West Virginia (56). A
    // search that stopped at the first name contained in a region's name would pick the shorter,
    // wrong state, so this order exercises the rule of the longest name. The abbreviations stay
    // blank even in these records.
    const std::vector<std::pair<int, const char *>> named = {
        {22, "INDIANA"}, {32, "KANSAS"}, {40, "VIRGINIA"}, {42, "ARKANSAS"}, {56, "WEST VIRGINIA"}, {85, "GUAM"}};
    for (const auto &[code, name] : named)
        out[static_cast<size_t>(code - 1)].name = QByteArray(name).leftJustified(15, ' ');
    return out;
}

} // namespace chooserfixture
