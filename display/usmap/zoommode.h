#pragma once
// The zoom mode of the geographic map: six check items of the View menu and three toolbar
// buttons, which the zoom commands set as one table says, and what a click on the self-drawn
// map then does to the view's exponent.
//
//     usmap::applyZoomCommand(mode, usmap::ZoomCommand::LargeZoomIn); // the menu command
//     for (const usmap::ZoomStep &s : usmap::zoomSteps(mode, view.exponent))
//         ... view = viewAround(x, y, s.exponent, ...), redraw ...
//
// The exponent never falls below 0, and a zoom-out step is refused once it has reached 10
// (so the widest view has 2.7 + 8 = 10.7).

#include <vector>

namespace usmap {

enum class ZoomCommand { LargeZoomIn, SmallZoomIn, LargeZoomOut, SmallZoomOut, Center, Pan };

struct ZoomMode {
    // Check marks of mnuLargeZoomIn, mnuSmallZoomIn, mnuLargeZoomOut, mnuSmallZoomOut,
    // mnuCenter and mnuPan.
    bool largeZoomIn = false;
    bool smallZoomIn = false;
    bool largeZoomOut = false;
    bool smallZoomOut = false;
    bool center = false;
    bool pan = false;
    // Pressed toolbar buttons "ZoomIn", "ZoomOut" and "Pan".
    bool zoomInPressed = false;
    bool zoomOutPressed = false;
    bool panPressed = false;

    bool &checked(ZoomCommand c);
    bool checked(ZoomCommand c) const;
    bool operator==(const ZoomMode &o) const;
};

// A zoom-mode command: toggles its own check mark; now checked, it clears the items its row
// names and presses and releases its buttons; now unchecked, it releases its own button.
void applyZoomCommand(ZoomMode &mode, ZoomCommand command);

// Full Map on the GIS map: "Pan" and "ZoomIn" released, the check marks left as they are.
void releaseForFullMap(ZoomMode &mode);

constexpr float kZoomOutLimit = 10.0f;

// One change of the self-drawn view at the clicked point: centre it there at `exponent`.
struct ZoomStep {
    bool centreOnly = false; // Center: the zoom stays
    float exponent = 0.0f;
};
// The steps of a mouse down, in the order Center, Large Zoom In, Small Zoom In, Large Zoom Out,
// Small Zoom Out, each whose item is checked (the commands keep them exclusive). A zoom-out
// item checked while the exponent has reached the limit gives no step.
std::vector<ZoomStep> zoomSteps(const ZoomMode &mode, float exponent);

} // namespace usmap
