#pragma once
// A hand-made data set in a temporary folder: the record files a test needs, written with the
// record layer's encoders, and the shared directory prefixes pointed at it.

#include "globals.h"
#include "oledate.h"
#include "plotclasses.h"
#include "records.h"
#include "testsupport.h"

#include <QDate>

#include <map>
#include <tuple>
#include <vector>

namespace idmaptest {

inline LegislatorRec legislator(const char *name, int state, int party, float x, float y, int32_t id = 0,
                                int district = 1) {
    LegislatorRec l;
    l.name = QByteArray(name).leftJustified(12, ' ', true);
    l.stateCode = static_cast<int16_t>(state);
    l.district = static_cast<int16_t>(district);
    l.partyCode = static_cast<int16_t>(party);
    l.coord1 = x;
    l.coord2 = y;
    l.id = id;
    return l;
}

inline RollCallRec rollCall(const char *description, int yea, int nay, int na, float a, float b, float c, float d) {
    RollCallRec r;
    r.description = QByteArray(description).leftJustified(60, ' ', true);
    r.date = Cell::date(oledate::fromDate(QDate(1993, 7, 3)));
    r.yeaTally = static_cast<int16_t>(yea);
    r.nayTally = static_cast<int16_t>(nay);
    r.yeaCount = static_cast<int16_t>(yea);
    r.nayCount = static_cast<int16_t>(nay);
    r.naCount = static_cast<int16_t>(na);
    r.spread1 = a;
    r.spread2 = b;
    r.mid1 = c;
    r.mid2 = d;
    return r;
}

class Fixture : public testsupport::HandDataSet {
public:
    Fixture() {
        ResetSharedState();
        idmap::resetPlotClasses();
        applyPrefixes();
        gUseNewData = false;
    }
    ~Fixture() { ResetSharedState(); }

    void write(const QString &path, const QByteArray &bytes) { testsupport::writeFile(path, bytes); }

    // 60 states, each "State n" / "Sn" ("S1".."S9" padded), so any state code below 61 exists.
    void writeStates(int count = 60) {
        std::vector<StateRec> s;
        for (int i = 1; i <= count; ++i) {
            StateRec r;
            r.name = QByteArray("State ") + QByteArray::number(i);
            r.abbrev = i < 10 ? QByteArray("S") + QByteArray::number(i) : QByteArray::number(i);
            s.push_back(r);
        }
        write(gMainDir + "state.dat", testsupport::encodeAll(s));
    }
    // 38 symbols: record n has the letter 'A' + n - 1.
    void writeTokens() {
        std::vector<TokenRec> t;
        for (int i = 1; i <= 38; ++i) {
            TokenRec r;
            r.letter = QByteArray(1, char('A' + (i - 1) % 26));
            r.name = "Party " + QByteArray::number(i);
            t.push_back(r);
        }
        write(gMainDir + "token.dat", testsupport::encodeAll(t));
    }
    void writeParties(const std::vector<std::pair<int, const char *>> &parties) {
        std::vector<PartyRec> p;
        for (const auto &[code, name] : parties) {
            PartyRec r;
            r.code = static_cast<int16_t>(code);
            r.name = name;
            p.push_back(r);
        }
        // The file holds its 100 records, the unused ones blank, as the data set's does.
        p.resize(qMax<size_t>(p.size(), 100));
        write(gMainDir + "party.dat", testsupport::encodeAll(p));
    }
    // houses.dat / senates.dat with the given sizes at record = Congress (others zero).
    void writeSizes(bool house, const std::vector<std::tuple<int, int, int>> &sizes) {
        std::map<int, std::pair<int, int>> byCongress;
        for (const auto &[congress, legislators, rollCalls] : sizes)
            byCongress[congress] = {legislators, rollCalls};
        write(gMainDir + (house ? "houses.dat" : "senates.dat"), testsupport::congressSizes(house, byCongress));
    }
    // One vote string per legislator, each as long as the Congress's roll-call count.
    void writeVotes(const QString &path, const std::vector<QByteArray> &rows) {
        QByteArray all;
        for (const QByteArray &r : rows)
            all += r;
        write(path, all);
    }
    void writeCodes(const char *file, const QByteArray &text) { write(gMainDir + file, text); }

    // Puts rows into the roll-call table and the queue: queue position k is table row k.
    static void queue(const std::vector<std::pair<int, int>> &congressAndRollCall, const QByteArray &description = "A ROLL CALL") {
        gRollCallTableCount = 0;
        for (const auto &[congress, rc] : congressAndRollCall) {
            RollCallRow row;
            row.rollCall = static_cast<int16_t>(rc);
            row.description = description;
            row.date = Cell::date(oledate::fromDate(QDate(1993, 7, 3)));
            row.congress = static_cast<int16_t>(congress);
            testsupport::appendToQueue(row);
        }
        gSelCount = gRollCallTableCount;
    }
};

} // namespace idmaptest
