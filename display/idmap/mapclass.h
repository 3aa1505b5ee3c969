#pragma once
// What a legislator did on the roll call shown, as the maps classify him. Every count, filter
// and cross-tab figure works on this class; the colour is only how it is painted, so two
// preference colours that happen to be equal cannot change a result.

#include "prefs.h"

#include <cstdint>

namespace idmap {

// After the cross-tab rules a legislator is in one of six classes; outside cross-tab mode only
// the first three occur. Yea and Nay in cross-tab mode mean Yea-Yea and Nay-Nay (the legislator
// keeps the plain vote colour).
enum class MapClass : uint8_t {
    Yea,       // painted YeaColor
    Nay,       // NayColor
    NotVoting, // NAColor
    YeaNay,    // Yea on the roll call shown, Nay on its partner: YeaNayColor
    NayYea,    // Nay on the roll call shown, Yea on its partner: NayYeaColor
    NoMatch,   // the partner Congress has no legislator with his identifier: NoMatchColor
};

// The six palette numbers the maps paint with, taken from the preferences.
struct ColourScheme {
    int yea = 0;
    int nay = 0;
    int notVoting = 0;
    int yeaNay = 0;
    int nayYea = 0;
    int noMatch = 0;

    static ColourScheme fromPrefs(const PrefsRecord &prefs);
    int colourOf(MapClass c) const;
};

// Vote class of a vote digit (votes::classify): "1"-"3" Yea, "4"-"6" Nay, anything else not voting.
MapClass classOfVote(char digit);

// The cross-tab rule: the class of the current vote combined with the partner's vote digit.
//   partner "1"-"3" and current Nay -> NayYea; partner "4"-"6" and current Yea -> YeaNay;
//   partner "0" and "7"-"9" -> NotVoting; a partner vote that agrees leaves the class.
// A "0" is a legislator who was no member when the partner roll call was taken: he did not vote
// on it, and counting him as Yea-Yea or Nay-Nay would make up a vote he never cast.
MapClass crossTabClass(MapClass current, char partnerDigit);

} // namespace idmap
