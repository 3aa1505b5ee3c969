#pragma once
// A small House written by hand for the roll-call output tests: four legislators of the 105th
// House with the awkward cases (a negative coordinate, -0.0, an identifier that wraps by the Tab
// rule, a non-ASCII name, quotes and two commas in a name), three roll calls, and the queue set
// to show roll call 2. Larger Congresses for the progress cases come from legislators(n).

#include "globals.h"
#include "oledate.h"
#include "records.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <vector>

namespace outputfixture {

inline LegislatorRec legislator(const QByteArray &name, int16_t state, int16_t district, int16_t party, float x, float y,
                                int32_t id, int16_t id2) {
    LegislatorRec l;
    l.name = name.leftJustified(12, ' ');
    l.stateCode = state;
    l.district = district;
    l.partyCode = party;
    l.coord1 = x;
    l.coord2 = y;
    l.id = id;
    l.id2 = id2;
    return l;
}

inline LegislatorRecNew toNew(const LegislatorRec &o) {
    LegislatorRecNew n;
    n.name = o.name;
    n.stateCode = o.stateCode;
    n.district = o.district;
    n.partyCode = o.partyCode;
    n.coord1 = o.coord1;
    n.coord2 = o.coord2;
    n.id = o.id;
    n.id2 = o.id2;
    n.extra = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    n.tail = {0xdeadbeef, 0x01020304};
    return n;
}

struct House {
    QTemporaryDir dir;
    int congress = 105;
    std::vector<LegislatorRec> members;
    QByteArray votes; // legislator-major, `rollCalls` digits per legislator
    int rollCalls = 3;
    bool newGeneration = false;

    QString root() const { return dir.path() + QLatin1Char('/'); }
    QString file(const QString &name) const { return root() + name; }

    // The four legislators of the golden files.
    void standardMembers() {
        members = {
            legislator("SMITH, J", 1, 2, 100, 0.25f, -0.5f, 10101, 7),
            legislator("MU\xD1OZ, R", 2, 1, 200, -0.0f, 1.5f, 1234567, 12),
            legislator("O'NEILL,T.P", 3, 5, 29, -1.25f, 0.0f, 123456789, 3),
            legislator("LEE, \"R\", E", 1, 0, 328, 0.999f, -0.456f, 99, 0),
        };
        votes = "169" "614" "072" "193";
        rollCalls = 3;
    }

    // n plain legislators, every vote "1".
    void plainMembers(int n) {
        members.clear();
        for (int k = 1; k <= n; ++k)
            members.push_back(legislator("MEMBER" + QByteArray::number(k), 1, 1, 100, 0.1f, 0.2f, 1000 + k, 0));
        votes = QByteArray(n * rollCalls, '1');
    }

    // Writes the files and sets the shared state so that queue position 1 shows roll call 2.
    void write() {
        QByteArray lcr;
        for (const LegislatorRec &l : members)
            lcr += newGeneration ? records::encode(toNew(l)) : records::encode(l);
        testsupport::writeFile(file("house/" + QString::number(congress) + ".lcr"), lcr);
        testsupport::writeFile(file("house/" + QString::number(congress) + ".vot"), votes);
        QByteArray states;
        for (const char *name : {"ALABAMA", "NEW HAMPSHIRE", "NORTH CAROLINA"}) {
            StateRec s;
            s.name = QByteArray(name).leftJustified(15, ' ');
            s.abbrev = "XX";
            states += records::encode(s);
        }
        testsupport::writeFile(file("main/state.dat"), states);

        ResetSharedState();
        testsupport::pointPrefixesAt(dir.path());
        gUseNewData = newGeneration;
        gIsHouse = true;
        gCongress = static_cast<int16_t>(congress);
        gLegislatorCount = static_cast<int16_t>(members.size());
        gRollCallCount = static_cast<int16_t>(rollCalls);
        queue({2});
    }

    // Queue positions 1..n hold these roll calls of the Congress (rows 1..n of the table).
    void queue(const std::vector<int> &rollCallNumbers, int rowCongress = 0) {
        gRollCallTableCount = 0;
        gSelCount = 0;
        for (int r : rollCallNumbers) {
            RollCallRow row;
            row.rollCall = static_cast<int16_t>(r);
            row.description = r == 2 ? QByteArray("TO AMEND THE FARM ACT OF 1996 ON PRICE SUPPORTS; AS AMENDED.")
                                     : ("ROLL CALL " + QByteArray::number(r)).leftJustified(60, ' ');
            row.date = Cell::date(oledate::fromDate(QDate(1997, 3, 2 + r)));
            row.congress = static_cast<int16_t>(rowCongress ? rowCongress : congress);
            testsupport::appendToQueue(row);
        }
        gCurSel = 1;
    }
};

} // namespace outputfixture
