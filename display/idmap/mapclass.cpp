/*
 * Translates vote digits into map classes and classes into palette numbers. A digit goes through
 * classOfVote(), in cross-tab mode its class is then combined with the partner's digit by
 * crossTabClass(), and colourOf() comes last, so no decision rests on a colour.
 */
#include "mapclass.h"

#include "votematrix.h"

namespace idmap {

ColourScheme ColourScheme::fromPrefs(const PrefsRecord &p) {
    ColourScheme s;
    s.yea = p.YeaColor;
    s.nay = p.NayColor;
    s.notVoting = p.NAColor;
    s.yeaNay = p.YeaNayColor;
    s.nayYea = p.NayYeaColor;
    s.noMatch = p.NoMatchColor;
    return s;
}

int ColourScheme::colourOf(MapClass c) const {
    switch (c) {
    case MapClass::Yea: return yea;
    case MapClass::Nay: return nay;
    case MapClass::NotVoting: return notVoting;
    case MapClass::YeaNay: return yeaNay;
    case MapClass::NayYea: return nayYea;
    case MapClass::NoMatch: return noMatch;
    }
    // Reached only by a value outside the enumeration.
    return notVoting;
}

MapClass classOfVote(char digit) {
    switch (votes::classify(digit)) {
    case votes::VoteClass::Yea: return MapClass::Yea;
    case votes::VoteClass::Nay: return MapClass::Nay;
    case votes::VoteClass::NotVoting: break;
    }
    return MapClass::NotVoting;
}

MapClass crossTabClass(MapClass current, char partnerDigit) {
    // A partner Yea changes only a current Nay: Yea stays Yea, and NotVoting stays NotVoting.
    if (partnerDigit >= '1' && partnerDigit <= '3')
        return current == MapClass::Nay ? MapClass::NayYea : current;
    if (partnerDigit >= '4' && partnerDigit <= '6')
        return current == MapClass::Yea ? MapClass::YeaNay : current;
    if (partnerDigit == '0' || (partnerDigit >= '7' && partnerDigit <= '9'))
        return MapClass::NotVoting;
    // A character that is no digit leaves the class as it was.
    return current;
}

} // namespace idmap
