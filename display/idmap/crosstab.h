#pragma once
// The 2 x 2 table of two cross-tabulated roll calls within one party: counts, Yule's Q and
// Pearson's chi-square, and the parties of the Congress in the order of their first
// legislator in the legislator file.

#include "mapclass.h"
#include "records.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace idmap {

struct ListedParty {
    int16_t code = 0;
    QByteArray name; // trimmed
};

// Each legislator marks the first row of the party table with his code that is not listed yet,
// so a code that "party.dat" holds twice can be listed twice; a code it lacks is not listed.
std::vector<ListedParty> listParties(const std::vector<PartyRec> &parties, const std::vector<LegislatorRec> &legislators);

// 64-bit counts, so that no product overflows whatever the party's size.
struct CrossTabCounts {
    long long yeaYea = 0;
    long long nayNay = 0;
    long long yeaNay = 0; // Yea on the roll call shown, Nay on its partner
    long long nayYea = 0; // Nay on the roll call shown, Yea on its partner
};

// Counts rows 1..legislatorCount of gCrossTabByLegislator whose party is `party`, by the class
// the drawing gave each row; not voting and unmatched rows are not counted.
CrossTabCounts countCrossTab(int16_t party, int legislatorCount, const ColourScheme &colours);
void addToCounts(CrossTabCounts &c, MapClass cls);

struct CrossTabFigures {
    std::optional<double> yulesQ; // none: "n/a" (YY x NN + YN x NY is 0)
    float chiSquare = 0.0f;
    QByteArray statsLine; // lblStats
    QByteArray yeaYea, nayYea, yeaNay, nayNay; // pnlYea1, pnlNay1, pnlYea2, pnlNay2
};
CrossTabFigures crossTabFigures(const CrossTabCounts &c);

} // namespace idmap
