#pragma once
// A hand-made data set for the rating and tracking tests: per Congress a legislator file (older
// record generation) and a vote matrix given as one vote string per legislator, the Congress
// sizes beside them.

#include "globals.h"
#include "records.h"
#include "testsupport.h"

#include <QByteArray>
#include <QFileInfo>

#include <map>
#include <utility>
#include <vector>

namespace ratingtest {

inline QByteArray golden(const char *name) {
    return testsupport::readFile(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/golden/" + name);
}

class Fixture : public testsupport::HandDataSet {
public:
    explicit Fixture(bool isHouse = true) : m_isHouse(isHouse) {
        ResetSharedState();
        applyPrefixes();
        gUseNewData = false;
        gIsHouse = isHouse;
    }
    ~Fixture() { ResetSharedState(); }

    QString dir() const { return m_isHouse ? gHouseDir : gSenateDir; }
    QString file(int congress, const char *ext) const {
        return dir() + QString::number(congress) + (m_isHouse ? "" : "s") + ext;
    }

    // Congress `congress` with one legislator per vote string (all as long as the roll-call
    // count); names "L1", "L2", ... unless given.
    void congress(int congress, const std::vector<QByteArray> &votes, const std::vector<QByteArray> &names = {}) {
        const int rollCalls = votes.empty() ? 0 : static_cast<int>(votes.front().size());
        std::vector<LegislatorRec> legislators;
        QByteArray matrix;
        for (size_t k = 0; k < votes.size(); ++k) {
            LegislatorRec l;
            const QByteArray name = k < names.size() ? names[k] : "L" + QByteArray::number(static_cast<int>(k) + 1);
            l.name = name.leftJustified(12, ' ', true);
            l.stateCode = 1;
            l.district = static_cast<int16_t>(k + 1);
            l.partyCode = 100;
            legislators.push_back(l);
            matrix += votes[k];
        }
        testsupport::writeFile(file(congress, ".lcr"), testsupport::encodeAll(legislators));
        testsupport::writeFile(file(congress, ".vot"), matrix);
        setSize(congress, static_cast<int>(votes.size()), rollCalls);
    }
    // The sizes record of a Congress (written with the others).
    void setSize(int congress, int legislators, int rollCalls) {
        m_sizes[congress] = {legislators, rollCalls};
        testsupport::writeFile(gMainDir + (m_isHouse ? "houses.dat" : "senates.dat"),
                               testsupport::congressSizes(m_isHouse, m_sizes));
    }

private:
    bool m_isHouse;
    std::map<int, std::pair<int, int>> m_sizes;
};

// A vote string of `count` votes, all `fill`, with the given (roll call, digit) pairs set.
inline QByteArray votes(int count, char fill, const std::vector<std::pair<int, char>> &set = {}) {
    QByteArray v(count, fill);
    for (const auto &[rc, digit] : set)
        v[rc - 1] = digit;
    return v;
}

} // namespace ratingtest
