#pragma once
// The lists of the state chooser and the selection its chosen rows make. On the GIS map it
// lists the 50 states of "state list.dat", on the self-drawn map the 63 regions of
// "mapindex.dat"; either alphabetically or by the states' accession to the Union (the regions
// have no accession: that order is their file order).
//
//     usmap::StateChooserList list = usmap::StateChooserList::forStates(usmap::readStateList());
//     for (const usmap::ChooserRow &row : list.rows(usmap::ChooserSort::Accession)) lstState << row.text;
//     usmap::StateSelection s = usmap::gisSelection(chosenRows);          // GIS: map codes
//     usmap::StateSelection s = usmap::regionSelection(chosenRows, states); // self-drawn
//
// Every row keeps its source (the state's record or the region), whatever the sort, so a chosen
// row always selects what it names.

#include "dataset.h"
#include "mapfiles.h"
#include "records.h"
#include "statelist.h"
#include "stateselection.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace usmap {

enum class ChooserMode {
    States,  // the GIS map: "state list.dat"
    Regions, // the self-drawn map: "mapindex.dat"
};

enum class ChooserSort {
    Alphabetical, // optAlpha
    Accession,    // optUnion; regions: file order
};

struct ChooserRow {
    QByteArray name;       // as listed: states trimmed, regions 22 characters as stored
    int source = 0;        // states: record of "state list.dat" (1..50); regions: region 1..63
    int16_t accession = 0; // states only
    int16_t mapCode = 0;   // states only
    QString text() const;  // the name for the list box (from the data set's code page)
};

class StateChooserList {
public:
    StateChooserList() = default;
    static StateChooserList forStates(const std::vector<StateListRec> &stateList);
    static StateChooserList forRegions(const RegionTable &regions);

    ChooserMode mode() const { return m_mode; }
    bool empty() const { return m_rows.empty(); }
    // Alphabetical: by name as text (byte order), equal names in file order. Accession: states by
    // their accession number (as numbers; equal numbers in file order), regions in file order.
    std::vector<ChooserRow> rows(ChooserSort sort) const;

private:
    ChooserMode m_mode = ChooserMode::States;
    std::vector<ChooserRow> m_rows; // file order
};

// The state of "state.dat" a region names: the record whose trimmed name equals the region's
// trimmed name (both upper-cased), else the record with the longest name the region's name
// contains (the first such record on a tie); blank records never match. 0: none.
int matchRegionToState(const QByteArray &regionName, const std::vector<StateRec> &states);

// GIS: State Only on, with the map codes of the chosen rows.
StateSelection gisSelection(const std::vector<ChooserRow> &chosen);
// Self-drawn: State Only on; each chosen row that names a state flags its own region and adds
// the state's code. A row that names no state adds nothing.
StateSelection regionSelection(const std::vector<ChooserRow> &chosen, const std::vector<StateRec> &states);
// The same against every record of "state.dat".
StateSelection regionSelection(const std::vector<ChooserRow> &chosen, const dataset::StateTable &states);

} // namespace usmap
