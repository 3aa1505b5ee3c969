#pragma once
// What the window tests share: the sample data set with the Congress lists the start-up would
// find, a message recorder, answers for the file dialogs, and a way to act in a modal dialog.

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

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace windowtest {

// Runs fn as soon as window W is shown (inside its modal loop).
template <class W>
void whenShown(std::function<void(W *)> fn) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (FormLoaded<W>() && Form<W>()->isVisible()) {
            timer->stop();
            timer->deleteLater();
            fn(Form<W>());
        }
    });
    timer->start();
}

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
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
