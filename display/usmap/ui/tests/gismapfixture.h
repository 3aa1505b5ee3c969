#pragma once
// The GIS maps of the window tests: four squares per layer written with shapelib into the data
// set's maps folder, keyed to members of the sample's 103rd House and Senate, with a state list
// of our own and the votes of one roll call set by hand, so each square's colour is known.
//
// House ("cd104", 2 x 2 squares of 1000 map units, full extent (0, 2000, 2000, 0)):
//   0 "0605"  district 5 of state H (map code 6), its member votes Yea
//   1 other   another district of H, its member votes Nay
//   2 other   a district of a second state (map code 7), its member does not vote
//   3 "0699"  no member
// Senate ("states", the same squares): states A, B, C with two senators each voting
// Yea + Yea, Yea + Nay, not voting + Yea, and a state of map code 11 whose senators vote Yea.

#include "bytecursor.h"
#include "codepage.h"
#include "dataset.h"
#include "globals.h"
#include "records.h"
#include "shapewriter.h"
#include "testsupport.h"
#include "usmap/statelist.h"

#include <QDir>
#include <QFileInfo>
#include <QPointF>
#include <QStringList>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace gismap {

constexpr double kSide = 1000;

struct Square {
    QString key;
    QString name;
};

// Squares 0 .. 3 of the 2 x 2 block: 0 bottom left, 1 bottom right, 2 top left, 3 top right.
inline QPointF squareCentre(int i) { return {kSide * (i % 2) + kSide / 2, kSide * (i / 2) + kSide / 2}; }

inline void writeSquares(const QString &file, const QString &keyField, const QString &nameField,
                         const std::vector<Square> &squares) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    std::vector<shapewriter::Feature> features;
    for (size_t i = 0; i < squares.size(); ++i) {
        const QPointF c = squareCentre(static_cast<int>(i));
        const double l = c.x() - kSide / 2, b = c.y() - kSide / 2;
        shapewriter::Feature f;
        f.parts = {{{l, b}, {l, b + kSide}, {l + kSide, b + kSide}, {l + kSide, b}}};
        f.values = {squares[i].key, squares[i].name};
        features.push_back(std::move(f));
    }
    shapewriter::write(file, shapewriter::kPolygons, {keyField, nameField}, features);
}

// Writes one vote digit of legislator record `record` (from 1) on roll call `rollCall`.
inline void setVote(int congress, bool isHouse, int record, int rollCall, char digit) {
    const QString path = dataset::congressFile(congress, isHouse, QStringLiteral(".vot"));
    QByteArray bytes = testsupport::readFile(path);
    const int rollCalls = dataset::readCongressSize(congress, isHouse).rollCalls;
    const int at = (record - 1) * rollCalls + rollCall - 1;
    if (at < 0 || at >= bytes.size())
        throw std::runtime_error("no such vote");
    bytes[at] = digit;
    testsupport::writeFile(path, bytes);
}

// Moves legislator record `record` (from 1) to another state.
inline void setStateCode(int congress, bool isHouse, int record, int stateCode) {
    const QString path = dataset::congressFile(congress, isHouse, QStringLiteral(".lcr"));
    QByteArray bytes = testsupport::readFile(path);
    const int at = (record - 1) * LegislatorRecordLength(gUseNewData) + 12;
    if (at < 0 || at + 2 > bytes.size())
        throw std::runtime_error("no such legislator");
    bytes[at] = static_cast<char>(stateCode & 0xFF);
    bytes[at + 1] = static_cast<char>((stateCode >> 8) & 0xFF);
    testsupport::writeFile(path, bytes);
}

struct Maps {
    int congress = 103;
    int rollCall = 1;
    std::vector<Square> house, senate;
    // Legislator records (from 1) of each square's members, in record order.
    std::vector<std::vector<int>> houseMembers, senateMembers;
    std::map<int, int> mapCodeOf; // state code -> map code
    QByteArray abbrevOfH;         // the postal abbreviation of state H
    int stateH = 0;
};

inline QString keyText(int value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

// Writes "maps/cd104.shp" and "maps/states.shp" (with .shx and .dbf), "main/state list.dat" and
// the votes of roll call `rollCall` of the 103rd House and Senate as described above.
inline Maps writeSquareMaps(int rollCall = 1) {
    Maps m;
    m.rollCall = rollCall;
    const int congress = m.congress;
    const auto house = dataset::readLegislators(congress, true, dataset::readCongressSize(congress, true).legislators, gUseNewData);
    const auto senate =
        dataset::readLegislators(congress, false, dataset::readCongressSize(congress, false).legislators, gUseNewData);

    // State H: the first with a member of district 5 and another district; a second state with a
    // district of its own.
    std::map<int, std::map<int, std::vector<int>>> seats; // state -> district -> records
    for (size_t k = 0; k < house.size(); ++k)
        seats[house[k].stateCode][house[k].district].push_back(static_cast<int>(k) + 1);
    int other = 0, otherDistrict = 0, secondState = 0, secondDistrict = 0;
    for (const auto &[state, districts] : seats) {
        if (!m.stateH && districts.count(5) && districts.at(5).size() == 1 && districts.size() >= 2) {
            m.stateH = state;
            for (const auto &[d, records] : districts)
                if (d != 5 && records.size() == 1 && !other) {
                    other = records.front();
                    otherDistrict = d;
                }
        }
    }
    for (const auto &[state, districts] : seats)
        if (state != m.stateH && !secondState)
            for (const auto &[d, records] : districts)
                if (records.size() == 1 && !secondState) {
                    secondState = state;
                    secondDistrict = d;
                }
    if (!m.stateH || !other || !secondState)
        throw std::runtime_error("the sample's 103rd House has no state with a district 5 and another seat");

    // Senate: four states of two senators each, none of them H or the second state. The small
    // sample has one senator a state: the partner of each is moved to the state of the first.
    std::vector<int> senateStates;
    std::map<int, std::vector<int>> senators;
    {
        std::vector<int> free;
        for (size_t k = 0; k < senate.size(); ++k)
            if (senate[k].stateCode != m.stateH && senate[k].stateCode != secondState)
                free.push_back(static_cast<int>(k) + 1);
        for (size_t i = 0; i + 1 < free.size() && senateStates.size() < 4; i += 2) {
            const int state = senate[size_t(free[i] - 1)].stateCode;
            setStateCode(congress, false, free[i + 1], state);
            senateStates.push_back(state);
        }
        const auto moved =
            dataset::readLegislators(congress, false, dataset::readCongressSize(congress, false).legislators, gUseNewData);
        for (size_t k = 0; k < moved.size(); ++k)
            senators[moved[k].stateCode].push_back(static_cast<int>(k) + 1);
        for (int state : senateStates)
            if (senators[state].size() != 2)
                throw std::runtime_error("a Senate state of the squares has not two senators");
        if (senateStates.size() < 4)
            throw std::runtime_error("the sample's 103rd Senate has fewer than ten senators");
    }

    // The state list: H 6, the second state 7, the fourth Senate state 11, the others from 20.
    m.mapCodeOf[m.stateH] = 6;
    m.mapCodeOf[secondState] = 7;
    m.mapCodeOf[senateStates[3]] = 11;
    const dataset::StateTable states;
    // Every state with members first, then others of "state.dat" up to fifty.
    std::vector<int> codes;
    for (const auto *chamber : {&house, &senate})
        for (const LegislatorRec &l : *chamber)
            if (std::find(codes.begin(), codes.end(), l.stateCode) == codes.end() && states.has(l.stateCode))
                codes.push_back(l.stateCode);
    std::sort(codes.begin(), codes.end());
    for (int code = 1; code <= states.count(); ++code)
        if (std::find(codes.begin(), codes.end(), code) == codes.end() && !trimmedText(states.state(code).name).isEmpty())
            codes.push_back(code);
    QByteArray list;
    int next = 20, written = 0;
    for (int code : codes) {
        if (written == usmap::kStateListRecords)
            break;
        const StateRec s = states.state(code);
        if (!m.mapCodeOf.count(code))
            m.mapCodeOf[code] = next++;
        usmap::StateListRec r;
        r.name = trimmedText(s.name).left(15).leftJustified(15, ' ');
        r.abbrev = s.abbrev.left(2).leftJustified(2, ' ');
        r.accession = static_cast<int16_t>(written + 1);
        r.mapCode = static_cast<int16_t>(m.mapCodeOf[code]);
        r.stateCode = static_cast<int16_t>(code);
        r.label = trimmedText(s.name).left(8).leftJustified(8, ' ');
        list += usmap::encodeStateListRec(r);
        if (code == m.stateH)
            m.abbrevOfH = trimmedText(s.abbrev);
        ++written;
    }
    while (written < usmap::kStateListRecords) {
        usmap::StateListRec r;
        r.name = QByteArray("NOWHERE").leftJustified(15, ' ');
        r.abbrev = "ZZ";
        r.accession = static_cast<int16_t>(++written);
        r.mapCode = static_cast<int16_t>(90 + written % 9);
        r.stateCode = 0;
        r.label = QByteArray("NOWHERE ");
        list += usmap::encodeStateListRec(r);
    }
    testsupport::writeFile(dataset::mainFile(QStringLiteral("state list.dat")), list);

    // The House layer and its votes.
    const int five = seats[m.stateH][5].front();
    m.house = {{QStringLiteral("0605"), QStringLiteral("H five")},
               {keyText(otherDistrict + 600, 4), QStringLiteral("H other")},
               {keyText(secondDistrict + 100 * 7, 4), QStringLiteral("second")},
               {QStringLiteral("0699"), QStringLiteral("nobody")}};
    m.houseMembers = {{five}, {other}, {seats[secondState][secondDistrict].front()}, {}};
    setVote(congress, true, five, rollCall, '1');
    setVote(congress, true, other, rollCall, '6');
    setVote(congress, true, m.houseMembers[2].front(), rollCall, '9');
    writeSquares(gMapsDir + QStringLiteral("cd104.shp"), QStringLiteral("DISTRICT"), QStringLiteral("NAME"), m.house);

    // The Senate layer and its votes.
    const char digits[4][2] = {{'1', '2'}, {'3', '4'}, {'0', '1'}, {'1', '1'}};
    for (int i = 0; i < 4; ++i) {
        const int state = senateStates[size_t(i)];
        m.senate.push_back({keyText(m.mapCodeOf[state], 2), codepage::toUnicode(trimmedText(states.state(state).name))});
        m.senateMembers.push_back(senators[state]);
        for (int j = 0; j < 2; ++j)
            setVote(congress, false, senators[state][size_t(j)], rollCall, digits[i][j]);
    }
    writeSquares(gMapsDir + QStringLiteral("states.shp"), QStringLiteral("STATE_FIPS"), QStringLiteral("STATE_NAME"),
                 m.senate);
    return m;
}

} // namespace gismap
