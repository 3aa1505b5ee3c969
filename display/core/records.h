#pragma once
// Fixed-length records of the data set, decoded field by field at their stored offsets
// (little-endian, no padding). Fixed texts are kept as their raw ANSI bytes at full width;
// use trimmedText() where a trimmed text is wanted.
//
// decode*() throw DataError with a short description when a field does not fit its slot;
// RecordFile adds the file name and record number.

#include "cell.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// Older generation of a legislator (".lcr", 50 bytes).
struct LegislatorRec {
    QByteArray name;           // text of 12: surname, a comma, initials
    int16_t stateCode = 0;     // record number in "state.dat"
    int16_t district = 0;
    int16_t partyCode = 0;
    float coord1 = 0.0f;       // ideal point, dimension 1
    float coord2 = 0.0f;       // dimension 2; both 0: not plotted
    int32_t id = 0;            // identifies the person across Congresses
    int16_t id2 = 0;           // "ID2" in listings
    std::array<int16_t, 9> extra{}; // extra[3], extra[4]: fill point of the district on the self-drawn map
    bool operator==(const LegislatorRec &) const;
};

// Newer generation (62 bytes).
struct LegislatorRecNew {
    QByteArray name;
    int16_t stateCode = 0;
    int16_t district = 0;
    int16_t partyCode = 0;
    float coord1 = 0.0f;
    float coord2 = 0.0f;
    int32_t id = 0;
    int16_t id2 = 0;
    std::array<int16_t, 11> extra{};
    std::array<uint32_t, 2> tail{}; // two 4-byte values the display program does not use
    bool operator==(const LegislatorRecNew &) const;
};

// Older generation of a roll call (".rif", 110 bytes).
struct RollCallRec {
    int16_t issueCode = 0;
    int16_t clausenCode = 0;
    int16_t peltzman1 = 0;
    int16_t peltzman2 = 0;
    QByteArray description;    // text of 60
    Cell date;                 // tag 7 in the data set
    int16_t yeaTally = 0;      // recorded tallies
    int16_t nayTally = 0;
    int16_t yeaCount = 0;      // votes of the scaled legislators
    int16_t nayCount = 0;
    int16_t naCount = 0;
    float spread1 = 0.0f;
    float mid1 = 0.0f;
    float spread2 = 0.0f;
    float mid2 = 0.0f;
    bool operator==(const RollCallRec &) const;
};

// Newer generation (136 bytes).
struct RollCallRecNew {
    int16_t issueCode1 = 0;
    int16_t issueCode2 = 0;
    int16_t clausenCode = 0;
    int16_t peltzman1 = 0;
    int16_t peltzman2 = 0;
    QByteArray description;
    Cell date;
    int16_t yeaTally = 0;
    int16_t nayTally = 0;
    int16_t yeaCount = 0;
    int16_t nayCount = 0;
    int16_t naCount = 0;
    float spread1 = 0.0f;
    float mid1 = 0.0f;
    float spread2 = 0.0f;
    float mid2 = 0.0f;
    std::array<int16_t, 4> moreIntegers{};
    std::array<uint32_t, 4> tail{};
    bool operator==(const RollCallRecNew &) const;
};

// "state.dat", 19 bytes, record number = state code.
struct StateRec {
    QByteArray name;   // text of 15
    QByteArray abbrev; // text of 2
    int16_t value = 0;
    bool operator==(const StateRec &) const;
};

// "party.dat", 33 bytes.
struct PartyRec {
    int16_t code = 0;
    QByteArray name; // text of 31
    bool operator==(const PartyRec &) const;
};

// "token.dat", 33 bytes, record number = TokenIndexForParty.
struct TokenRec {
    QByteArray letter; // text of 1
    int16_t value = 0;
    QByteArray name;   // text of 30
    bool operator==(const TokenRec &) const;
};

// "houses.dat", 10 bytes, record number = Congress.
struct HouseRec {
    int16_t legislators = 0;
    int16_t rollCalls = 0;
    std::array<int16_t, 3> mapRecords{}; // record counts of the Congress's map files
    bool operator==(const HouseRec &) const;
};

// "senates.dat", 4 bytes, record number = Congress.
struct SenateRec {
    int16_t legislators = 0;
    int16_t rollCalls = 0;
    bool operator==(const SenateRec &) const;
};

namespace records {
constexpr int kLegislatorLength = 50;
constexpr int kLegislatorNewLength = 62;
constexpr int kRollCallLength = 110;
constexpr int kRollCallNewLength = 136;
constexpr int kStateLength = 19;
constexpr int kPartyLength = 33;
constexpr int kTokenLength = 33;
constexpr int kHouseLength = 10;
constexpr int kSenateLength = 4;

LegislatorRec decodeLegislator(const QByteArray &slot);
LegislatorRecNew decodeLegislatorNew(const QByteArray &slot);
RollCallRec decodeRollCall(const QByteArray &slot);
RollCallRecNew decodeRollCallNew(const QByteArray &slot);
StateRec decodeState(const QByteArray &slot);
PartyRec decodeParty(const QByteArray &slot);
TokenRec decodeToken(const QByteArray &slot);
HouseRec decodeHouse(const QByteArray &slot);
SenateRec decodeSenate(const QByteArray &slot);

// Encoders give a full slot of the record length; bytes a record does not use are 0.
QByteArray encode(const LegislatorRec &r);
QByteArray encode(const LegislatorRecNew &r);
QByteArray encode(const RollCallRec &r);
QByteArray encode(const RollCallRecNew &r);
QByteArray encode(const StateRec &r);
QByteArray encode(const PartyRec &r);
QByteArray encode(const TokenRec &r);
QByteArray encode(const HouseRec &r);
QByteArray encode(const SenateRec &r);
} // namespace records

// Record lengths of the two generations; any nonzero flag selects the newer one.
int32_t LegislatorRecordLength(int useNewData);
int32_t RollCallRecordLength(int useNewData);

LegislatorRec ConvertLegislatorRecord(const LegislatorRecNew &r);
RollCallRec ConvertRollCallRecord(const RollCallRecNew &r);
