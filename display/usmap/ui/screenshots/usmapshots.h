#pragma once
// What the screenshot tests of the geographic map share.

#include "../tests/usmapfixture.h"

#include <algorithm>

namespace usmapshots {

// Shows the window on top and saves its picture.
inline void save(QWidget *w, const char *name) {
    w->show();
    w->raise();
    uitest::saveScreenshot(w, name);
}

// A roll call of the House with a sizeable minority, so that the picture shows both colours.
inline int contestedRollCall(int congress) {
    const auto records = dataset::readRollCalls(congress, true, dataset::readCongressSize(congress, true).rollCalls, gUseNewData);
    for (size_t r = 0; r < records.size(); ++r) {
        const RollCallRec &rc = records[r];
        if (std::min(rc.yeaCount, rc.nayCount) * 4 > rc.yeaCount + rc.nayCount)
            return static_cast<int>(r) + 1;
    }
    return 1;
}

} // namespace usmapshots
