/*
 * Builds the table of legislators with their votes, indexes it by area and by state, and copies
 * parts of it to shared globals on request. loadGisVotes reads the data and passes it on to
 * computeGisVotes, which classes the votes, joins the state fields and hands the rows to the
 * GisVotes constructor. Both indexes hold positions in the row vector, so they are right only
 * while the rows stay as they were when indexed. Publishing is a separate call, to be made once
 * loading has succeeded.
 */
#include "gisvotes.h"

#include "globals.h"
#include "progress.h"
#include "bytecursor.h"

namespace usmap {

GisColours GisColours::fromPrefs(const PrefsRecord &p) {
    return {static_cast<int>(p.YeaColor), static_cast<int>(p.NayColor), static_cast<int>(p.NAColor),
            static_cast<int>(p.YNSenColor)};
}

int GisColours::colourOf(idmap::MapClass c) const {
    switch (c) {
    case idmap::MapClass::Yea:
        return yea;
    case idmap::MapClass::Nay:
        return nay;
    default:
        return notVoting;
    }
}

std::optional<int> areaKey(const QString &text) {
    const QString t = text.trimmed();
    // Nine digits at most: every key fits an int.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    int v = 0;
    for (const QChar c : t) {
        // Compared with the plain digits because QChar::isDigit also accepts those of other
        // scripts, for which the subtraction below would give a wrong number.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

GisVotes::GisVotes(std::vector<idmap::AreaLegislator> rows, bool isHouse) : m_rows(std::move(rows)), m_isHouse(isHouse) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const idmap::AreaLegislator &a = m_rows[i];
        // No state-list record for his state: no area of the map is his.
        if (a.stateMapCode <= 0)
            continue;
        // District 5 of the state with map code 6 gives 5 + 600 = 605, the number areaKey reads
        // from "0605". The keys keep states apart only while districts stay below 100.
        const int key = m_isHouse ? a.district + 100 * a.stateMapCode : a.stateMapCode;
        // Appending in row order keeps each list in record order, which areaFill needs to find the
        // first two members who voted.
        m_areas[key].push_back(static_cast<int>(i));
        m_states[a.stateMapCode].push_back(static_cast<int>(i));
    }
}

namespace {
const std::vector<int> &found(const std::unordered_map<int, std::vector<int>> &index, int key) {
    // One empty list shared by all misses lets the lookups return a reference in every case. A
    // reference to a real list is good only as long as the GisVotes it came from.
    static const std::vector<int> none;
    const auto it = index.find(key);
    return it == index.end() ? none : it->second;
}
} // namespace

const std::vector<int> &GisVotes::membersOf(int key) const { return found(m_areas, key); }
const std::vector<int> &GisVotes::delegationOf(int stateMapCode) const { return found(m_states, stateMapCode); }

GisVotes computeGisVotes(const MapVoteData &data, const std::vector<StateListRec> &stateList,
                         const GisColours &colours) {
    // The roll call's own votes, even from data read for a cross-tab.
    MapVoteData plain;
    // The data are copied only when the flag has to change; otherwise they are passed on as they
    // are.
    if (data.crossTab) {
        plain = data;
        plain.crossTab = false;
    }
    // The last four entries take the not-voting colour, in step with the default branch of
    // colourOf, which sets the row colours below.
    const idmap::ColourScheme scheme{colours.yea,       colours.nay,       colours.notVoting,
                                     colours.notVoting, colours.notVoting, colours.notVoting};
    NullProgress none;
    const MapVotes v = computeMapVotes(data.crossTab ? plain : data, scheme, none);
    std::vector<idmap::AreaLegislator> rows;
    rows.reserve(v.members.size());
    int plotted = 0;
    for (const MapMember &m : v.members) {
        idmap::AreaLegislator a;
        a.name = trimmedText(m.name);
        a.party = m.party;
        a.district = m.district;
        a.stateCode = m.stateCode;
        for (const StateListRec &s : stateList)
            if (s.stateCode == m.stateCode) {
                a.stateMapCode = s.mapCode;
                a.stateLabel = s.abbrev;
                a.stateListField = s.label;
                break;
            }
        a.cls = m.cls;
        a.colour = colours.colourOf(m.cls);
        // Coordinates affect only this count: a member without them still gets a row.
        if (m.hasCoordinates)
            ++plotted;
        rows.push_back(std::move(a));
    }
    GisVotes out(std::move(rows), data.isHouse);
    out.congress = data.congress;
    out.rollCall = data.rollCall;
    out.legislatorCount = data.house.legislators;
    out.rollCallCount = data.house.rollCalls;
    out.plottedCount = plotted;
    out.notShown = v.notShown;
    out.legislatorPath = data.legislatorPath;
    return out;
}

GisVotes loadGisVotes(int position, bool isHouse, const GisColours &colours) {
    const MapVoteData data = readMapVoteData(gisVoteRequest(position, isHouse));
    return computeGisVotes(data, readStateList(), colours);
}

void publishGisVotes(const GisVotes &v) {
    // The rows are copied, so the GisVotes stays usable for colouring and tips after publishing.
    idmap::areaLegislators() = v.rows();
    gCongress = static_cast<int16_t>(v.congress);
    gLegislatorCount = static_cast<int16_t>(v.legislatorCount);
    gRollCallCount = static_cast<int16_t>(v.rollCallCount);
}

} // namespace usmap
