#pragma once
// What the window tests of the ideological map share: the sample data set, a queue of House
// roll calls in the shared state (as the list window leaves it), the preferences of a fresh
// installation and a message recorder; acting inside a modal dialog comes from uitestsupport.h.

#include "browse/ui/frmInfo.h"
#include "browse/ui/frmJump.h"
#include "core/ui/windowregistry.h"
#include "dataset.h"
#include "globals.h"
#include "idmap/ui/frmCrossTab.h"
#include "idmap/ui/frmFind.h"
#include "idmap/ui/frmIdeological.h"
#include "idmap/ui/frmStatistics.h"
#include "plotclasses.h"
#include "prefs.h"
#include "samplegen.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <memory>

namespace idmapui {

using uitest::settle;
using uitest::whenShown;

inline void closeAll() {
    UnloadForm<frmFind>();
    UnloadForm<frmStatistics>();
    UnloadForm<frmCrossTab>();
    UnloadForm<frmInfo>();
    if (FormLoaded<frmIdeological>()) {
        Form<frmIdeological>()->setProperty("unloading", true);
        Form<frmIdeological>()->close();
    }
    if (FormLoaded<frmJump>())
        delete Form<frmJump>();
    settle();
}

class Session {
public:
    explicit Session(const samplegen::Options &options = samplegen::smallOptions()) {
        ResetSharedState();
        idmap::resetPlotClasses();
        data = std::make_unique<testsupport::TestDataSet>(options);
        data->applyPrefixes();
        gPrefs = PrefsRecord::decode(samplegen::defaultPrefsRecord());
        gIsHouse = true;
    }
    ~Session() {
        closeAll();
        ResetSharedState();
    }

    // Queue position k is table row k: roll call rollCalls[k-1] of `congress`.
    void queue(int congress, const std::vector<int> &rollCalls) {
        const auto records = dataset::readRollCalls(congress, gIsHouse, dataset::readCongressSize(congress, gIsHouse).rollCalls,
                                                    gUseNewData);
        for (int r : rollCalls) {
            const RollCallRec &rec = records[static_cast<size_t>(r - 1)];
            RollCallRow row;
            row.rollCall = static_cast<int16_t>(r);
            row.description = rec.description;
            row.date = rec.date;
            row.yea = rec.yeaTally;
            row.nay = rec.nayTally;
            row.congress = static_cast<int16_t>(congress);
            testsupport::appendToQueue(row);
        }
        gSelCount = gRollCallTableCount;
    }

    // Opens the map at position 1, as the list window's Start does.
    frmIdeological *start() {
        gCurSel = 1;
        IdeologicalMapWindow().show();
        return FormLoaded<frmIdeological>() ? Form<frmIdeological>() : nullptr;
    }

    std::unique_ptr<testsupport::TestDataSet> data;
    testsupport::RecordingSink sink;
};

} // namespace idmapui
