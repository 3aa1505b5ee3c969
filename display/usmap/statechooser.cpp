/*
 * Builds the rows of the state or region chooser and turns the rows picked there into a
 * StateSelection for the maps. Each row carries its 1-based place in the source list, so a choice
 * can be traced back however the rows were sorted. States are selected by their map code; regions
 * must first be matched by name to a state record.
 */
#include "statechooser.h"

#include "bytecursor.h"
#include "codepage.h"

#include <algorithm>

namespace usmap {

QString ChooserRow::text() const { return codepage::toUnicode(name); }

StateChooserList StateChooserList::forStates(const std::vector<StateListRec> &stateList) {
    StateChooserList list;
    list.m_mode = ChooserMode::States;
    list.m_rows.reserve(stateList.size());
    for (size_t i = 0; i < stateList.size(); ++i) {
        const StateListRec &s = stateList[i];
        list.m_rows.push_back({trimmedText(s.name), static_cast<int>(i) + 1, s.accession, s.mapCode});
    }
    return list;
}

StateChooserList StateChooserList::forRegions(const RegionTable &regions) {
    StateChooserList list;
    list.m_mode = ChooserMode::Regions;
    list.m_rows.reserve(regions.size());
    for (size_t r = 0; r < regions.size(); ++r)
        list.m_rows.push_back({regions[r].name, static_cast<int>(r) + 1, 0, 0});
    return list;
}

std::vector<ChooserRow> StateChooserList::rows(ChooserSort sort) const {
    // Sorts a copy, so the list keeps its source order for the next call. The sorts are stable,
    // leaving equal keys in that order, and regions that are not sorted by name stay as the table
    // has them. Names compare by their stored bytes.
    std::vector<ChooserRow> out = m_rows;
    if (sort == ChooserSort::Alphabetical)
        std::stable_sort(out.begin(), out.end(), [](const ChooserRow &a, const ChooserRow &b) { return a.name < b.name; });
    else if (m_mode == ChooserMode::States)
        std::stable_sort(out.begin(), out.end(),
                         [](const ChooserRow &a, const ChooserRow &b) { return a.accession < b.accession; });
    return out;
}

namespace {
QString upperTrimmed(const QByteArray &ansi) { return codepage::toUnicode(trimmedText(ansi)).toUpper(); }
} // namespace

int matchRegionToState(const QByteArray &regionName, const std::vector<StateRec> &states) {
    const QString region = upperTrimmed(regionName);
    if (region.isEmpty())
        return 0;
    std::vector<QString> names;
    names.reserve(states.size());
    for (const StateRec &s : states)
        names.push_back(upperTrimmed(s.name));
    // An exact match is looked for over all states before any partial one, so a longer name cannot
    // displace it.
    for (size_t k = 0; k < names.size(); ++k)
        if (!names[k].isEmpty() && names[k] == region)
            return static_cast<int>(k) + 1;
    int best = 0;
    qsizetype bestLength = 0;
    for (size_t k = 0; k < names.size(); ++k)
        if (names[k].size() > bestLength && region.contains(names[k])) {
            best = static_cast<int>(k) + 1;
            bestLength = names[k].size();
        }
    return best;
}

StateSelection gisSelection(const std::vector<ChooserRow> &chosen) {
    StateSelection s;
    // The selection is on even when no row was chosen, leaving an empty code list.
    s.on = true;
    for (const ChooserRow &row : chosen)
        s.mapCodes.push_back(row.mapCode);
    return s;
}

StateSelection regionSelection(const std::vector<ChooserRow> &chosen, const std::vector<StateRec> &states) {
    StateSelection s;
    s.on = true;
    for (const ChooserRow &row : chosen) {
        const int k = matchRegionToState(row.name, states);
        // A region that matches no state adds neither a region mark nor a state code.
        if (k == 0)
            continue;
        // The source number is used as an index into regions, so it is checked against the limit
        // first. Two regions matching one state add its code twice.
        if (row.source >= 1 && row.source <= maplimits::kRegions)
            s.regions[static_cast<size_t>(row.source)] = true;
        s.stateCodes.push_back(static_cast<int16_t>(k));
    }
    return s;
}

StateSelection regionSelection(const std::vector<ChooserRow> &chosen, const dataset::StateTable &table) {
    std::vector<StateRec> states;
    states.reserve(static_cast<size_t>(table.count()));
    // The table counts from 1 and the vector from 0; matchRegionToState() adds the 1 back, so its
    // result is again the table's record number.
    for (int k = 1; k <= table.count(); ++k)
        states.push_back(table.state(k));
    return regionSelection(chosen, states);
}

} // namespace usmap
