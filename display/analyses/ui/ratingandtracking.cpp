/*
 * Opens the rating and tracking windows for the list window, each reusing the instance already
 * loaded. Whether a window is fresh must be asked before Form<>() is called, since that call loads
 * it.
 */
#include "ratingandtracking.h"

#include "frmRating.h"
#include "frmTrack.h"

#include "core/ui/dialogs.h"
#include "core/ui/windowregistry.h"

void RatingAndTracking::showRating() {
    const bool fresh = !FormLoaded<frmRating>();
    frmRating *w = Form<frmRating>();
    if (fresh) {
        w->Form_Load();
        return;
    }
    dialogs::ShowInFront(w);
}

void RatingAndTracking::showTrack(bool isHouse, const std::vector<int> &congresses, const std::vector<TrackedLine> &lines) {
    tracker::Sheet sheet;
    sheet.isHouse = isHouse;
    sheet.congresses = congresses;
    sheet.legislators.reserve(lines.size());
    for (const TrackedLine &l : lines)
        sheet.legislators.push_back({l.text, l.congress, l.record});
    const bool fresh = !FormLoaded<frmTrack>();
    frmTrack *w = Form<frmTrack>();
    // An open window gets the new sheet too; a fresh one has it before Form_Load runs.
    w->fill(std::move(sheet));
    if (fresh)
        w->Form_Load();
    dialogs::ShowInFront(w);
}
