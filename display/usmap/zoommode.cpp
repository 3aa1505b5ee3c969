/*
 * Keeps the check marks of the zoom menu items and the pressed state of the buttons consistent,
 * and turns the checked items into view changes. applyZoomCommand() toggles one item and takes the
 * side effects from a table row. zoomSteps() only reads the mode and returns the successive zoom
 * values.
 */
#include "zoommode.h"

namespace usmap {

bool &ZoomMode::checked(ZoomCommand c) {
    switch (c) {
    case ZoomCommand::LargeZoomIn: return largeZoomIn;
    case ZoomCommand::SmallZoomIn: return smallZoomIn;
    case ZoomCommand::LargeZoomOut: return largeZoomOut;
    case ZoomCommand::SmallZoomOut: return smallZoomOut;
    case ZoomCommand::Center: return center;
    case ZoomCommand::Pan: break;
    }
    return pan;
}

// The cast is harmless because the other overload only picks a field, and the result is returned
// by value.
bool ZoomMode::checked(ZoomCommand c) const { return const_cast<ZoomMode *>(this)->checked(c); }

bool ZoomMode::operator==(const ZoomMode &o) const {
    return largeZoomIn == o.largeZoomIn && smallZoomIn == o.smallZoomIn && largeZoomOut == o.largeZoomOut &&
           smallZoomOut == o.smallZoomOut && center == o.center && pan == o.pan && zoomInPressed == o.zoomInPressed &&
           zoomOutPressed == o.zoomOutPressed && panPressed == o.panPressed;
}

namespace {
// Values are single bits so that a row can name several buttons at once.
enum Button { None = 0, ZoomIn = 1, ZoomOut = 2, PanButton = 4 };

constexpr ZoomCommand kItems[] = {ZoomCommand::LargeZoomIn, ZoomCommand::SmallZoomIn, ZoomCommand::LargeZoomOut,
                                 ZoomCommand::SmallZoomOut, ZoomCommand::Center, ZoomCommand::Pan};
constexpr int bit(ZoomCommand c) { return 1 << static_cast<int>(c); }

struct Row {
    int clears; // items (bits) unchecked when the command checks its own
    int presses;
    int releases;
    int ownButton; // released when the command unchecks its item
};

Row rowOf(ZoomCommand c) {
    using Z = ZoomCommand;
    switch (c) {
    case Z::LargeZoomIn:
        return {bit(Z::SmallZoomIn) | bit(Z::LargeZoomOut) | bit(Z::SmallZoomOut) | bit(Z::Center) | bit(Z::Pan), ZoomIn,
                ZoomOut | PanButton, ZoomIn};
    case Z::LargeZoomOut:
        return {bit(Z::SmallZoomIn) | bit(Z::LargeZoomIn) | bit(Z::SmallZoomOut) | bit(Z::Center), ZoomOut, ZoomIn, ZoomOut};
    case Z::SmallZoomIn:
        return {bit(Z::LargeZoomIn) | bit(Z::LargeZoomOut) | bit(Z::SmallZoomOut) | bit(Z::Center), None, None, None};
    case Z::SmallZoomOut:
        return {bit(Z::SmallZoomIn) | bit(Z::LargeZoomIn) | bit(Z::LargeZoomOut) | bit(Z::Center), None, None, None};
    case Z::Center:
        return {bit(Z::LargeZoomIn) | bit(Z::SmallZoomIn) | bit(Z::LargeZoomOut) | bit(Z::SmallZoomOut), PanButton,
                ZoomIn | ZoomOut, PanButton};
    case Z::Pan:
        break;
    }
    // Pan clears no item, so it can stay checked beside a zoom item; of the other rows, only
    // LargeZoomIn clears it.
    return {0, PanButton, ZoomIn, PanButton};
}

void setButtons(ZoomMode &m, int buttons, bool pressed) {
    if (buttons & ZoomIn)
        m.zoomInPressed = pressed;
    if (buttons & ZoomOut)
        m.zoomOutPressed = pressed;
    if (buttons & PanButton)
        m.panPressed = pressed;
}
} // namespace

void applyZoomCommand(ZoomMode &mode, ZoomCommand command) {
    // A reference into mode, so the toggle takes effect at once. No row lists its own item in
    // clears, so the loop below cannot undo it.
    bool &own = mode.checked(command);
    own = !own;
    const Row row = rowOf(command);
    if (!own) {
        setButtons(mode, row.ownButton, false);
        return;
    }
    for (ZoomCommand c : kItems)
        if (row.clears & bit(c))
            mode.checked(c) = false;
    // Checking LargeZoomIn while LargeZoomOut is on unchecks the latter, releases ZoomOut and
    // PanButton, then presses ZoomIn.
    setButtons(mode, row.releases, false);
    setButtons(mode, row.presses, true);
}

void releaseForFullMap(ZoomMode &mode) {
    mode.panPressed = false;
    mode.zoomInPressed = false;
}

std::vector<ZoomStep> zoomSteps(const ZoomMode &mode, float z) {
    std::vector<ZoomStep> steps;
    // Centring comes first and keeps the zoom value as it was passed in.
    if (mode.center)
        steps.push_back({true, z});
    // Stops at 0 but still adds a step: from 0.6 a large zoom in gives 0, not -0.4.
    const auto zoomIn = [&](float by) {
        z -= by;
        if (z < 0.0f)
            z = 0.0f;
        steps.push_back({false, z});
    };
    const auto zoomOut = [&](float by) {
        // The limit is tested before adding, so a step starting just below it may end above it; at
        // or over the limit no step is added.
        if (z < kZoomOutLimit) {
            z += by;
            steps.push_back({false, z});
        }
    };
    if (mode.largeZoomIn)
        zoomIn(1.0f);
    if (mode.smallZoomIn)
        zoomIn(0.25f);
    if (mode.largeZoomOut)
        zoomOut(1.0f);
    if (mode.smallZoomOut)
        zoomOut(0.25f);
    return steps;
}

} // namespace usmap
