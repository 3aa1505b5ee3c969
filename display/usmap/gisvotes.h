#pragma once
// The legislators of the GIS map for the roll call shown: one row per legislator record of the
// Congress (the find window's table), each with his vote class and colour and the state-list
// fields of his state, and an index from the map's area keys to their members, built once per
// roll call so that colouring a layer and resting the pointer never scan the whole Congress.
//
//     const usmap::GisColours colours = usmap::GisColours::fromPrefs(gPrefs);
//     const usmap::GisVotes v = usmap::loadGisVotes(gCurSel, gIsHouse, colours); // DataError names the file
//     usmap::publishGisVotes(v);            // areaLegislators(), gCongress and the sizes; never gPlotted
//     for (int k : v.membersOf(*usmap::areaKey("0605"))) ... v.rows()[k] ...
//
// Area of a member: House: district + 100 x state map code ("DISTRICT"); Senate: the state map
// code ("STATE_FIPS"). A legislator whose state is not in the state list belongs to no area.

#include "idmap/findtarget.h"
#include "idmap/mapclass.h"
#include "idmap/plot.h"
#include "mapvotes.h"
#include "prefs.h"
#include "statelist.h"

#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

namespace usmap {

// The preference colours the GIS map paints with (palette numbers 0..15).
struct GisColours {
    int yea = 0;
    int nay = 0;
    int notVoting = 0;
    int split = 0; // YNSenColor: an area whose two members voted Yea and Nay

    static GisColours fromPrefs(const PrefsRecord &prefs);
    int colourOf(idmap::MapClass c) const; // Yea, Nay, else the not-voting colour
};

// A key text of the GIS map as a number: "0605" is 605, "06" is 6. Digits only (blanks around
// them allowed); anything else ("", "x1", "6a") is no key and matches no area.
std::optional<int> areaKey(const QString &text);

class GisVotes {
public:
    GisVotes() = default;
    // Rows in record order; the area index is built from them here.
    GisVotes(std::vector<idmap::AreaLegislator> rows, bool isHouse);

    const std::vector<idmap::AreaLegislator> &rows() const { return m_rows; }
    bool isHouse() const { return m_isHouse; }

    // Indexes into rows() of the members of the area with that key, in record order.
    const std::vector<int> &membersOf(int key) const;
    // Indexes of every legislator of the state with that map code: its whole delegation.
    const std::vector<int> &delegationOf(int stateMapCode) const;
    // The state map code of an area: House key / 100, Senate the key itself.
    int stateOfArea(int key) const { return m_isHouse ? key / 100 : key; }

    int congress = 0;
    int rollCall = 0;
    int legislatorCount = 0;
    int rollCallCount = 0;
    int plottedCount = 0;                    // legislators with a coordinate other than 0
    std::vector<idmap::NotShownRow> notShown; // every legislator without coordinates, in record order
    QString legislatorPath;                  // for messages

private:
    std::vector<idmap::AreaLegislator> m_rows;
    bool m_isHouse = true;
    std::unordered_map<int, std::vector<int>> m_areas;
    std::unordered_map<int, std::vector<int>> m_states;
};

// The rows from votes read into memory (no cross-tab: the GIS map shows the roll call's own
// votes): name trimmed, party, district, state code, and from the first state-list record of
// the legislator's state code its map code, postal abbreviation and label (empty when none).
GisVotes computeGisVotes(const MapVoteData &data, const std::vector<StateListRec> &stateList,
                         const GisColours &colours);

// The queue position's roll call in the chamber given: sizes, legislator and vote files,
// "state.dat" and "state list.dat". A missing, short or damaged file, or more than 1000
// legislators, is a DataError naming it, raised before anything shared is written.
GisVotes loadGisVotes(int position, bool isHouse, const GisColours &colours);

// idmap::areaLegislators() (the find window's rows), gCongress, gLegislatorCount and
// gRollCallCount. gPlotted and gPlottedCount belong to the ideological map's drawing and are
// left alone.
void publishGisVotes(const GisVotes &votes);

} // namespace usmap
