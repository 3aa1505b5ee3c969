#pragma once
// A hand-made self-drawn map: two states side by side, five districts, and the members who sit
// for them, built in code with the record layer's encoders.
//
// On Congress 1's default view (f = 4, left -32, top 1000) over 621 x 480 pixels a map unit is a
// quarter pixel: pixel x = (x + 32) / 4, pixel y = (1000 - y) / 4.
//
//   State 1 (region 1): x 0..800, y 0..600, split at x 268 and 532 into districts 1, 2, 3.
//   State 2 (region 2): x 800..1600, y 0..600, split at y 300 into district 1 (north) and 2.
//   Region 3: a single point (2000, 800). Region 4: a square x 1800..2200, y 0..400 from 1791.
//   Region 5: a line y 600, x 1800..2200, from 1790. Regions 6..63 hold no points.
//   City box (1000, 100)-(1400, 252), in state 2's district 2.

#include "bytecursor.h"
#include "dataerror.h"
#include "globals.h"
#include "idmap/plotclasses.h"
#include "records.h"
#include "testsupport.h"
#include "usmap/mapfiles.h"
#include "usmap/mapstate.h"
#include "usmap/mapview.h"
#include "usmap/mapvotes.h"

#include <QPoint>

#include <vector>

namespace handmap {

struct RegionSpec {
    QByteArray name;
    int firstYear = 1789;
    std::vector<QPoint> points;
};

// The bytes of "mapindex.dat" and "map.dat" for the regions given (the rest up to 63 empty).
inline std::pair<QByteArray, QByteArray> regionFiles(const std::vector<RegionSpec> &specs, int records = 63) {
    QByteArray index, points;
    int next = 1;
    for (int r = 0; r < records; ++r) {
        const RegionSpec s = r < static_cast<int>(specs.size()) ? specs[static_cast<size_t>(r)]
                                                                : RegionSpec{"EMPTY " + QByteArray::number(r + 1), 1789, {}};
        QByteArray slot(usmap::kMapIndexLength, '\0');
        ByteWriter w(slot);
        w.text(s.name, 22);
        w.i16(static_cast<int16_t>(s.firstYear));
        w.i16(static_cast<int16_t>(s.points.empty() ? 0 : next));
        w.i16(static_cast<int16_t>(s.points.size()));
        index += slot;
        for (const QPoint &p : s.points) {
            QByteArray rec(usmap::kMapDatLength, '\0');
            ByteWriter pw(rec);
            pw.i16(static_cast<int16_t>(p.x()));
            pw.i16(static_cast<int16_t>(p.y()));
            points += rec;
            ++next;
        }
    }
    return {index, points};
}

inline std::vector<QPoint> box(int x1, int y1, int x2, int y2) {
    return {QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2), QPoint(x1, y1)};
}

inline std::vector<RegionSpec> twoStates() {
    return {
        {"STATE ONE", 1789, box(0, 0, 800, 600)},
        {"STATE TWO", 1789, box(800, 0, 1600, 600)},
        {"A POINT", 1789, {QPoint(2000, 800)}},
        {"FROM 1791", 1791, box(1800, 0, 2200, 400)},
        {"FROM 1790", 1790, {QPoint(1800, 600), QPoint(2200, 600)}},
    };
}

inline usmap::RegionTable regions(const std::vector<RegionSpec> &specs = twoStates()) {
    const auto [index, points] = regionFiles(specs);
    return usmap::decodeRegions(QStringLiteral("main/mapindex.dat"), index, QStringLiteral("main/map.dat"), points);
}

inline usmap::MapPoint pt(int group, int sequence, int x, int y, int spare = 0) {
    usmap::MapPoint p;
    p.group = static_cast<int16_t>(group);
    p.spare = static_cast<int16_t>(spare);
    p.sequence = static_cast<int16_t>(sequence);
    p.x = static_cast<int16_t>(x);
    p.y = static_cast<int16_t>(y);
    return p;
}

// The district lines: two verticals in state 1, one horizontal in state 2.
inline std::vector<usmap::MapPoint> fiveDistricts() {
    return {pt(1, 1, 268, 0), pt(1, 2, 268, 600), pt(1, 1, 532, 0), pt(1, 2, 532, 600),
            pt(2, 1, 800, 300), pt(2, 2, 1600, 300)};
}

// Seeds of the five districts, the north half of state 2 also serving a shared area.
const QPoint kS1D1(132, 400), kS1D2(400, 400), kS1D3(668, 400), kS2D1(1200, 452), kS2D2(1200, 148);
const QPoint kOutsideAll(2000, -400); // on the surface, in no district

inline idmap::CityMark cityBox() { return {1, 1000, 100, 1400, 252}; }

inline usmap::CongressMap congressMap() {
    usmap::CongressMap m;
    m.congress = 1;
    m.districts = fiveDistricts();
    m.cities = {cityBox()};
    return m;
}

inline usmap::Seeds seeds(int areaCount, QPoint a, QPoint b = {}, QPoint c = {}) {
    usmap::Seeds s;
    s.areaCount = static_cast<int16_t>(areaCount);
    s.at = {a, b, c};
    return s;
}

struct Member {
    const char *name;
    int state;
    int district;
    char vote;
    usmap::Seeds seeds;
    bool coordinates = true;
    int32_t id = 0;
    int party = 100;
};

inline LegislatorRec legislator(const Member &m) {
    LegislatorRec l;
    l.name = QByteArray(m.name).leftJustified(12, ' ', true);
    l.stateCode = static_cast<int16_t>(m.state);
    l.district = static_cast<int16_t>(m.district);
    l.partyCode = static_cast<int16_t>(m.party);
    l.coord1 = m.coordinates ? 0.25f : 0.0f;
    l.coord2 = m.coordinates ? -0.5f : 0.0f;
    l.id = m.id;
    usmap::setSeeds(l, m.seeds);
    return l;
}

inline std::vector<StateRec> states() {
    std::vector<StateRec> out;
    for (const auto &[name, abbrev] : {std::pair<const char *, const char *>{"STATE ONE", "S1"}, {"STATE TWO", "S2"},
                                       {"STATE THREE", "S3"}}) {
        StateRec s;
        s.name = QByteArray(name).leftJustified(15, ' ');
        s.abbrev = abbrev;
        out.push_back(s);
    }
    return out;
}

inline usmap::MapVoteData voteData(const std::vector<Member> &members) {
    usmap::MapVoteData d;
    d.congress = 1;
    d.rollCall = 1;
    d.legislatorPath = QStringLiteral("house/1.lcr");
    d.statePath = QStringLiteral("main/state.dat");
    d.states = states();
    for (const Member &m : members) {
        d.legislators.push_back(legislator(m));
        d.votes.push_back(m.vote);
    }
    d.house.legislators = static_cast<int16_t>(members.size());
    d.house.rollCalls = 1;
    return d;
}

// Yea red (4), Nay blue (1), not voting grey (8), Yea-Nay green (2), Nay-Yea magenta (5),
// no match cyan (3).
inline idmap::ColourScheme colours() {
    idmap::ColourScheme c;
    c.yea = 4;
    c.nay = 1;
    c.notVoting = 8;
    c.yeaNay = 2;
    c.nayYea = 5;
    c.noMatch = 3;
    return c;
}

inline usmap::MapVotes mapVotes(const std::vector<Member> &members, const idmap::ColourScheme &c = colours()) {
    NullProgress none;
    return usmap::computeMapVotes(voteData(members), c, none);
}

// The five districts, one member each, who vote Yea, Nay, Yea, not voting, Nay.
inline std::vector<Member> fiveMembers() {
    return {
        {"ADAMS, A.", 1, 1, '1', seeds(1, kS1D1)},
        {"BAKER, B.", 1, 2, '4', seeds(1, kS1D2)},
        {"CLARK, C.", 1, 3, '2', seeds(1, kS1D3)},
        {"DAVIS, D.", 2, 1, '9', seeds(1, kS2D1)},
        {"EVANS, E.", 2, 2, '6', seeds(1, kS2D2)},
    };
}

// Resets the shared state around a test.
class SharedState {
public:
    SharedState() { reset(); }
    ~SharedState() { reset(); }

private:
    static void reset() {
        ResetSharedState();
        usmap::ResetMapState();
        idmap::resetPlotClasses();
    }
};

} // namespace handmap
