#pragma once
// What the window tests share: the sample data set with the Congress lists the start-up would
// find, a message recorder, answers for the file dialogs; acting in a modal dialog comes from
// uitestsupport.h.

#include "core/ui/dialogs.h"
#include "browse/ui/frmBookmark.h"
#include "browse/ui/frmInfo.h"
#include "browse/ui/frmJump.h"
#include "browse/ui/frmKeyword.h"
#include "browse/ui/frmQuickInfo.h"
#include "browse/ui/frmSelectSearch.h"
#include "browse/ui/frmSubjectAccess.h"
#include "browse/ui/frmViewCalls.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QWidget>

#include <memory>

namespace windowtest {

using uitest::whenShown;

// Every window of the search back to "not loaded"; the two dialogs that only hide are deleted.
inline void closeAllWindows() {
    UnloadForm<frmSelectSearch>();
    UnloadForm<frmViewCalls>();
    UnloadForm<frmInfo>();
    UnloadForm<frmQuickInfo>();
    UnloadForm<frmBookmark>();
    UnloadForm<frmSubjectAccess>();
    if (FormLoaded<frmKeyword>())
        delete Form<frmKeyword>();
    if (FormLoaded<frmJump>())
        delete Form<frmJump>();
    uitest::settle();
}

class Session {
public:
    explicit Session(const samplegen::Options &options = samplegen::smallOptions()) {
        ResetSharedState();
        data = std::make_unique<testsupport::TestDataSet>(options);
        data->applyPrefixes();
        gHouseCount = 0;
        for (int n : data->summary().houses)
            gHouseNumbers[++gHouseCount] = static_cast<int16_t>(n);
        gSenateCount = 0;
        for (int n : data->summary().senates)
            gSenateNumbers[++gSenateCount] = static_cast<int16_t>(n);
        gPrefs.DefaultHouse = -1;
        gPrefs.DefaultView = 'i';
        dialogs::SetFileDialogHook([this](const dialogs::FileRequest &r) {
            requests.push_back(r);
            return answer;
        });
    }
    ~Session() {
        dialogs::SetFileDialogHook(nullptr);
        closeAllWindows();
    }
    std::unique_ptr<testsupport::TestDataSet> data;
    testsupport::RecordingSink sink;
    QString answer; // the file name the dialogs answer with
    std::vector<dialogs::FileRequest> requests;
};

} // namespace windowtest
