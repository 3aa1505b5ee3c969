#pragma once
// The rating and tracking windows as the list window reaches them (registered at start-up).

#include "core/ui/neighbours.h"

class RatingAndTracking : public neighbours::Analyses {
public:
    // Loads frmRating (filled from the queue) or brings the open one forward unchanged.
    void showRating() override;
    void showTrack(bool isHouse, const std::vector<int> &congresses, const std::vector<TrackedLine> &lines) override;
};
