#pragma once
// The sample data set as makesample writes it (Houses 1, 80 and 102 drawn by the program, the
// 104th on the GIS map), read back only through the program's own readers: the tests of this
// folder that check the sample's map files judge the files, not the generator's code.

#include "dataset.h"
#include "globals.h"
#include "records.h"
#include "testsupport.h"
#include "usmap/mapfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace samplefixture {

// The self-drawn Houses of the sample set.
inline const std::vector<int> &selfDrawnHouses() {
    static const std::vector<int> houses{1, 80, 102};
    return houses;
}

// One data set per test process: full Houses (the seats are what the maps are checked for),
// few roll calls. Its prefixes are applied on every call, since tests may move them.
inline const testsupport::TestDataSet &sample() {
    static const testsupport::TestDataSet ds([] {
        samplegen::Options o;
        o.congresses = {1, 80, 102, 104};
        o.houseRollCalls = 12;
        o.senateRollCalls = 8;
        return o;
    }());
    ds.applyPrefixes();
    return ds;
}

inline std::vector<LegislatorRec> legislators(int congress) {
    const HouseRec h = dataset::readHouseRec(congress);
    return dataset::readLegislators(congress, true, h.legislators, gUseNewData);
}

// A district as the fills know it: a state's shared area (area count 0) is district -1.
using AreaKey = std::pair<int, int>;
inline AreaKey areaKeyOf(const LegislatorRec &l, const usmap::Seeds &s) {
    return {l.stateCode, s.areaCount == 0 ? -1 : l.district};
}

// The folder the tests save their pictures into: TALLY_SCREENSHOT_DIR, else "screenshots" in
// the build tree that holds the test (the folder with CMakeCache.txt above the executable).
inline QString screenshotDir() {
    const QByteArray env = qgetenv("TALLY_SCREENSHOT_DIR");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QDir d = exe.isEmpty() ? QDir::current() : QFileInfo(exe).dir();
    do {
        if (d.exists(QStringLiteral("CMakeCache.txt")))
            return d.filePath(QStringLiteral("screenshots"));
    } while (d.cdUp());
    return QDir::current().filePath(QStringLiteral("screenshots"));
}

} // namespace samplefixture
