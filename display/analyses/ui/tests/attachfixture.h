#pragma once
// What the attachment window tests share: the small sample data set (its 103rd House and Senate
// carry attachments), a message recorder, and the openers as the list window and the maps call
// them.

#include "analyses/ui/attachviewer.h"
#include "analyses/ui/frmAttach.h"
#include "core/ui/windowregistry.h"
#include "globals.h"
#include "samplegen.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <memory>

namespace attachtest {

class Session {
public:
    Session() {
        ResetSharedState();
        data = std::make_unique<testsupport::TestDataSet>(samplegen::smallOptions());
        data->applyPrefixes();
    }
    ~Session() {
        // An edited text left by a test is thrown away, so the window goes.
        sink.askAnswer = MessageSink::Answer::No;
        UnloadForm<frmAttach>();
        uitest::settle();
        ResetSharedState();
    }
    QString path(const QString &relative) const { return data->path(relative); }
    frmAttach *window() const { return FormLoaded<frmAttach>() ? Form<frmAttach>() : nullptr; }

    std::unique_ptr<testsupport::TestDataSet> data;
    testsupport::RecordingSink sink;
    AttachmentViewer viewer;
};

} // namespace attachtest
