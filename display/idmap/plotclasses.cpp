/*
 * Keeps a private stamp of class and colour for the rows of the two shared tables. The setters
 * store a stamp; the readers compare it with what the shared row holds now and use its class only
 * while the two agree, otherwise they judge by the colour preferences. setCrossTabRow fills the
 * shared row too, but setPlottedClass leaves gPlotted to its caller, who must put the same record
 * and colour there.
 */
#include "plotclasses.h"

#include "globals.h"

#include <vector>

namespace idmap {
namespace {
struct Stamp {
    bool set = false;
    int record = 0;
    int colour = 0;
    int16_t party = 0;
    MapClass cls = MapClass::NotVoting;
};
std::vector<Stamp> &plottedStamps() {
    // Rows count from 1, hence one slot more than kPlotted; slot 0 stays unset.
    static std::vector<Stamp> v(limits::kPlotted + 1);
    return v;
}
std::vector<Stamp> &crossTabStamps() {
    static std::vector<Stamp> v(limits::kPlotted + 1);
    return v;
}
bool inTable(int i) { return i >= 1 && i <= limits::kPlotted; }

MapClass classByColour(int colour, const ColourScheme &s) {
    // The order of the tests is the order in which the drawing assigned the colours.
    if (colour == s.yea) return MapClass::Yea;
    if (colour == s.nay) return MapClass::Nay;
    if (colour == s.notVoting) return MapClass::NotVoting;
    if (colour == s.yeaNay) return MapClass::YeaNay;
    if (colour == s.nayYea) return MapClass::NayYea;
    return MapClass::NoMatch;
}
} // namespace

void setPlottedClass(int row, int record, int colour, MapClass c) {
    if (!inTable(row))
        return;
    plottedStamps()[static_cast<size_t>(row)] = {true, record, colour, 0, c};
}

void setCrossTabRow(int record, int16_t party, MapClass c, int colour) {
    if (!inTable(record))
        return;
    gCrossTabByLegislator[record].party = party;
    gCrossTabByLegislator[record].colour = static_cast<int16_t>(colour);
    crossTabStamps()[static_cast<size_t>(record)] = {true, record, colour, party, c};
}

MapClass plottedClass(int row, const ColourScheme &colours) {
    const PlottedLegislator &p = gPlotted[row];
    if (inTable(row)) {
        const Stamp &s = plottedStamps()[static_cast<size_t>(row)];
        // Rejects a stamp from an earlier drawing once the row holds another legislator or colour.
        if (s.set && s.record == p.record && s.colour == p.colour)
            return s.cls;
    }
    return classByColour(p.colour, colours);
}

std::optional<MapClass> crossTabRowClass(int record, const ColourScheme &colours) {
    const CrossTabEntry &e = gCrossTabByLegislator[record];
    const Stamp &s = crossTabStamps()[static_cast<size_t>(record)];
    // A recorded NotVoting or NoMatch is returned as it is; without a matching stamp such a row
    // gives nullopt, unless its colour equals one of the four tested below.
    if (s.set && s.colour == e.colour && s.party == e.party)
        return s.cls;
    // Written by a map that keeps colours only: the four colours of the table, in the order the
    // cross-tab window tests them.
    if (e.colour == colours.yea) return MapClass::Yea;
    if (e.colour == colours.nay) return MapClass::Nay;
    if (e.colour == colours.yeaNay) return MapClass::YeaNay;
    if (e.colour == colours.nayYea) return MapClass::NayYea;
    return std::nullopt;
}

void resetPlotClasses() {
    plottedStamps().assign(limits::kPlotted + 1, Stamp());
    crossTabStamps().assign(limits::kPlotted + 1, Stamp());
}

} // namespace idmap
