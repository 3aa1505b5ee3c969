#pragma once
// A hand-made data set in a temporary folder: the record files a test needs, written with the
// record layer's encoders, and the shared directory prefixes pointed at it.

#include "globals.h"
#include "oledate.h"
#include "plotclasses.h"
#include "records.h"
#include "testsupport.h"

#include <QDate>
#include <QTemporaryDir>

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

class Fixture {
public:
    Fixture() {
        ResetSharedState();
        idmap::resetPlotClasses();
        root = dir.path();
        gHouseDir = root + "/house/";
        gSenateDir = root + "/senate/";
        gMainDir = root + "/main/";
        gUserDir = root + "/user/";
        gMapsDir = root + "/maps/";
        gUseNewData = false;
    }
    ~Fixture() { ResetSharedState(); }

    template <class Rec>
    static QByteArray encodeAll(const std::vector<Rec> &recs) {
        QByteArray out;
        for (const Rec &r : recs)
            out += records::encode(r);
        return out;
    }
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
        write(gMainDir + "state.dat", encodeAll(s));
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
        write(gMainDir + "token.dat", encodeAll(t));
    }
    void writeParties(const std::vector<std::pair<int, const char *>> &parties) {
        std::vector<PartyRec> p;
        for (const auto &[code, name] : parties) {
            PartyRec r;
            r.code = static_cast<int16_t>(code);
            r.name = name;
            p.push_back(r);
        }
        write(gMainDir + "party.dat", encodeAll(p));
    }
    // houses.dat / senates.dat with the given sizes at record = Congress (others zero).
    void writeSizes(bool house, const std::vector<std::tuple<int, int, int>> &sizes) {
        int top = 0;
        for (const auto &s : sizes)
            top = std::max(top, std::get<0>(s));
        QByteArray out;
        for (int c = 1; c <= top; ++c) {
            int leg = 0, rc = 0;
            for (const auto &s : sizes)
                if (std::get<0>(s) == c) {
                    leg = std::get<1>(s);
                    rc = std::get<2>(s);
                }
            if (house) {
                HouseRec h;
                h.legislators = static_cast<int16_t>(leg);
                h.rollCalls = static_cast<int16_t>(rc);
                out += records::encode(h);
            } else {
                SenateRec s;
                s.legislators = static_cast<int16_t>(leg);
                s.rollCalls = static_cast<int16_t>(rc);
                out += records::encode(s);
            }
        }
        write(gMainDir + (house ? "houses.dat" : "senates.dat"), out);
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
        int k = 0;
        for (const auto &[congress, rc] : congressAndRollCall) {
            ++k;
            RollCallRow &row = gRollCallTable[k];
            row.rollCall = static_cast<int16_t>(rc);
            row.description = description;
            row.date = Cell::date(oledate::fromDate(QDate(1993, 7, 3)));
            row.congress = static_cast<int16_t>(congress);
            gSelRollCalls[k] = static_cast<int16_t>(rc);
            gSelRowIndex[k] = static_cast<int16_t>(k);
        }
        gRollCallTableCount = static_cast<int16_t>(k);
        gSelCount = static_cast<int16_t>(k);
    }

    QTemporaryDir dir;
    QString root;
};

} // namespace idmaptest
