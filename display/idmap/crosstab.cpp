/*
 * Lists the parties that have legislators, counts one party's rows by class, and turns the four
 * counts into statistics and label texts. countCrossTab reads the global gCrossTabByLegislator, so
 * that table must be filled beforehand; crossTabFigures depends on its argument alone.
 */
#include "crosstab.h"

#include "bytecursor.h"
#include "geometry.h"
#include "globals.h"
#include "plotclasses.h"
#include "textformat.h"

namespace idmap {

std::vector<ListedParty> listParties(const std::vector<PartyRec> &parties, const std::vector<LegislatorRec> &legislators) {
    std::vector<bool> listed(parties.size(), false);
    std::vector<ListedParty> out;
    for (const LegislatorRec &l : legislators) {
        for (size_t r = 0; r < parties.size(); ++r) {
            // The flag belongs to the row, not the code: a second legislator of the same party
            // passes over the listed row and marks a later duplicate, if there is one.
            if (parties[r].code == l.partyCode && !listed[r]) {
                listed[r] = true;
                out.push_back({parties[r].code, trimmedText(parties[r].name)});
                break;
            }
        }
    }
    return out;
}

void addToCounts(CrossTabCounts &c, MapClass cls) {
    switch (cls) {
    case MapClass::Yea: ++c.yeaYea; break;
    case MapClass::Nay: ++c.nayNay; break;
    case MapClass::YeaNay: ++c.yeaNay; break;
    case MapClass::NayYea: ++c.nayYea; break;
    default: break;
    }
}

CrossTabCounts countCrossTab(int16_t party, int legislatorCount, const ColourScheme &colours) {
    CrossTabCounts c;
    // Rows beyond kPlotted are not read, whatever count the caller passes.
    const int n = legislatorCount < limits::kPlotted ? legislatorCount : limits::kPlotted;
    for (int k = 1; k <= n; ++k) {
        if (gCrossTabByLegislator[k].party != party)
            continue;
        if (const auto cls = crossTabRowClass(k, colours))
            addToCounts(c, *cls);
    }
    return c;
}

CrossTabFigures crossTabFigures(const CrossTabCounts &c) {
    CrossTabFigures f;
    const long long yy = c.yeaYea, nn = c.nayNay, yn = c.yeaNay, ny = c.nayYea;
    // With yy 30, nn 20, yn 5 and ny 10, d is 600 + 50 = 650 and Q is 550 / 650, about 0.846.
    const long long d = yy * nn + yn * ny;
    if (d != 0)
        f.yulesQ = double(yy * nn - yn * ny) / double(d);

    // In 32-bit floating point, without continuity correction.
    const float a = float(yy + ny), b = float(yy + yn), n = float(yy + ny + yn + nn);
    // The same counts give a = 40, b = 35, n = 65 and e1 = 1400 / 65, about 21.54. The other
    // expected counts follow by subtraction from the totals: 18.46, 13.46 and 11.54.
    const float e1 = n == 0.0f ? 0.0f : a * b / n;
    const float e2 = a - e1, e3 = b - e1, e4 = n - e1 - e2 - e3;
    auto term = [](float observed, float expected) {
        // An expected count of 0 arises when a whole row or column is empty, as with only Yea-Yea
        // votes; its term adds 0 instead of dividing by zero.
        return expected == 0.0f ? 0.0f : (observed - expected) * (observed - expected) / expected;
    };
    f.chiSquare = term(float(ny), e2) + term(float(yy), e1) + term(float(yn), e3) + term(float(nn), e4);

    f.statsLine = "Yule's Q: " + (f.yulesQ ? formatStatistic(*f.yulesQ) : QByteArray("n/a")) +
                  "  Chi-square: " + formatStatistic(f.chiSquare);
    f.yeaYea = "Yea-Yea: " + text::decimal(yy);
    f.nayYea = "Nay-Yea: " + text::decimal(ny);
    f.yeaNay = "Yea-Nay: " + text::decimal(yn);
    f.nayNay = "Nay-Nay: " + text::decimal(nn);
    return f;
}

} // namespace idmap
