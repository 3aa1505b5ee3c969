#pragma once
// Hand-made legislators of the GIS map: rows of the area table written directly, the
// preference colours the tests paint with, and the state list of the hand-made data set.
//
// Colours: Yea light red (12, packed 0x0000FF), Nay light blue (9, packed 0xFF0000), not voting
// light grey (7, packed 0xC0C0C0), split light magenta (13, packed 0xFF00FF).

#include "idmap/findtarget.h"
#include "dataerror.h"
#include "usmap/gisvotes.h"
#include "usmap/packedcolour.h"
#include "usmap/statelist.h"

#include <vector>

namespace gisfixture {

using idmap::MapClass;

constexpr usmap::PackedColour kYea = 0x0000FF, kNay = 0xFF0000, kNotVoting = 0xC0C0C0, kSplit = 0xFF00FF;

inline usmap::GisColours colours() { return {12, 9, 7, 13}; }

// A legislator of the state with map code `mapCode` (state code mapCode + 40), postal
// abbreviation `abbrev`, party 200 unless given.
inline idmap::AreaLegislator member(const char *name, int mapCode, int district, MapClass cls,
                                    const char *abbrev = "CA", int party = 200) {
    idmap::AreaLegislator a;
    a.name = name;
    a.party = static_cast<int16_t>(party);
    a.district = static_cast<int16_t>(district);
    a.stateCode = static_cast<int16_t>(mapCode + 40);
    a.stateMapCode = static_cast<int16_t>(mapCode);
    a.stateLabel = abbrev;
    a.stateListField = "LABEL   ";
    a.cls = cls;
    a.colour = colours().colourOf(cls);
    return a;
}

inline usmap::GisVotes votes(std::vector<idmap::AreaLegislator> rows, bool isHouse, int congress = 104) {
    usmap::GisVotes v(std::move(rows), isHouse);
    v.congress = congress;
    return v;
}

// Fifty states, record i: name "STATE i", abbreviation i in two digits ("01"), map code i + 5,
// state code i, label "LABEL i".
inline std::vector<usmap::StateListRec> stateList() {
    std::vector<usmap::StateListRec> out;
    for (int i = 1; i <= usmap::kStateListRecords; ++i) {
        usmap::StateListRec r;
        r.name = ("STATE " + QByteArray::number(i)).leftJustified(15, ' ');
        r.abbrev = QByteArray::number(i).rightJustified(2, '0');
        r.accession = static_cast<int16_t>(i);
        r.mapCode = static_cast<int16_t>(i + 5);
        r.stateCode = static_cast<int16_t>(i);
        r.label = ("LABEL " + QByteArray::number(i)).leftJustified(8, ' ');
        out.push_back(r);
    }
    return out;
}

inline QByteArray stateListBytes(const std::vector<usmap::StateListRec> &list = stateList()) {
    QByteArray out;
    for (const usmap::StateListRec &r : list)
        out += usmap::encodeStateListRec(r);
    return out;
}

} // namespace gisfixture
