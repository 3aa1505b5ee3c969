#pragma once
// Party code -> record number of the party's symbol in "token.dat" (1..38), or -999 when the
// code has no symbol. Party 100 depends on the Congress and the state.

constexpr int kNoPartySymbol = -999;

int TokenIndexForParty(int partyCode, int stateCode, int congress);
