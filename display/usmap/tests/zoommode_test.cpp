// The zoom-mode table of the View menu and the toolbar, and the exponent steps of a click on the
// self-drawn map, written out by hand from the commands' rules.
#include "usmap/zoommode.h"

#include <gtest/gtest.h>

#include <cmath>

using usmap::ZoomCommand;
using usmap::ZoomMode;

namespace {
// Items: I = Large Zoom In, i = Small Zoom In, O = Large Zoom Out, o = Small Zoom Out,
// C = Center, P = Pan; buttons (after "|"): Z = "ZoomIn", X = "ZoomOut", B = "Pan" pressed.
ZoomMode mode(const char *text) {
    ZoomMode m;
    bool buttons = false;
    for (const char *c = text; *c; ++c) {
        if (*c == '|') {
            buttons = true;
            continue;
        }
        if (!buttons) {
            switch (*c) {
            case 'I': m.largeZoomIn = true; break;
            case 'i': m.smallZoomIn = true; break;
            case 'O': m.largeZoomOut = true; break;
            case 'o': m.smallZoomOut = true; break;
            case 'C': m.center = true; break;
            case 'P': m.pan = true; break;
            }
        } else {
            switch (*c) {
            case 'Z': m.zoomInPressed = true; break;
            case 'X': m.zoomOutPressed = true; break;
            case 'B': m.panPressed = true; break;
            }
        }
    }
    return m;
}

std::string text(const ZoomMode &m) {
    std::string s;
    if (m.largeZoomIn) s += 'I';
    if (m.smallZoomIn) s += 'i';
    if (m.largeZoomOut) s += 'O';
    if (m.smallZoomOut) s += 'o';
    if (m.center) s += 'C';
    if (m.pan) s += 'P';
    s += '|';
    if (m.zoomInPressed) s += 'Z';
    if (m.zoomOutPressed) s += 'X';
    if (m.panPressed) s += 'B';
    return s;
}
} // namespace

TEST(ZoomMode, CommandsCheckClearPressAndRelease) {
    struct Case {
        const char *before;
        ZoomCommand command;
        const char *after;
    };
    const Case cases[] = {
        // Now checked, from a state with every other item checked and every button pressed.
        {"iOoCP|ZXB", ZoomCommand::LargeZoomIn, "I|Z"},
        {"IioCP|ZXB", ZoomCommand::LargeZoomOut, "OP|XB"},
        {"IOoCP|ZXB", ZoomCommand::SmallZoomIn, "iP|ZXB"},
        {"IiOCP|ZXB", ZoomCommand::SmallZoomOut, "oP|ZXB"},
        {"IiOoP|ZXB", ZoomCommand::Center, "CP|B"},
        {"IiOoC|ZXB", ZoomCommand::Pan, "IiOoCP|XB"},
        // From nothing: only the own item and button.
        {"|", ZoomCommand::LargeZoomIn, "I|Z"},
        {"|", ZoomCommand::LargeZoomOut, "O|X"},
        {"|", ZoomCommand::SmallZoomIn, "i|"},
        {"|", ZoomCommand::SmallZoomOut, "o|"},
        {"|", ZoomCommand::Center, "C|B"},
        {"|", ZoomCommand::Pan, "P|B"},
        // Now unchecked: the own button released, nothing else touched.
        {"I|ZXB", ZoomCommand::LargeZoomIn, "|XB"},
        {"O|ZXB", ZoomCommand::LargeZoomOut, "|ZB"},
        {"iP|ZXB", ZoomCommand::SmallZoomIn, "P|ZXB"},
        {"o|ZXB", ZoomCommand::SmallZoomOut, "|ZXB"},
        {"C|ZXB", ZoomCommand::Center, "|ZX"},
        {"IP|ZXB", ZoomCommand::Pan, "I|ZX"},
    };
    for (const Case &c : cases) {
        ZoomMode m = mode(c.before);
        usmap::applyZoomCommand(m, c.command);
        EXPECT_EQ(text(m), c.after) << "from " << c.before << " command " << static_cast<int>(c.command);
    }
}

TEST(ZoomMode, LargeZoomInTwiceUnchecksAndReleases) {
    ZoomMode m = mode("C|B");
    usmap::applyZoomCommand(m, ZoomCommand::LargeZoomIn);
    EXPECT_EQ(text(m), "I|Z");
    usmap::applyZoomCommand(m, ZoomCommand::LargeZoomIn);
    EXPECT_EQ(text(m), "|");
}

TEST(ZoomMode, FullMapReleasesPanAndZoomInOnly) {
    ZoomMode m = mode("IP|ZXB");
    usmap::releaseForFullMap(m);
    EXPECT_EQ(text(m), "IP|X");
}

namespace {
// The exponent after `clicks` clicks, starting at z; -1 when the last click made no step.
std::vector<float> exponents(const ZoomMode &m, float z, int clicks) {
    std::vector<float> out;
    for (int i = 0; i < clicks; ++i) {
        const auto steps = usmap::zoomSteps(m, z);
        if (steps.empty()) {
            out.push_back(-1.0f);
            continue;
        }
        z = steps.back().exponent;
        out.push_back(z);
    }
    return out;
}
} // namespace

TEST(ZoomSteps, LargeZoomInStopsAtTheClosestView) {
    EXPECT_EQ(exponents(mode("I|Z"), 2.0f, 3), (std::vector<float>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(exponents(mode("i|"), 0.5f, 3), (std::vector<float>{0.25f, 0.0f, 0.0f}));
}

TEST(ZoomSteps, LargeZoomOutReachesTenPointSevenThenRefuses) {
    const std::vector<float> z = exponents(mode("O|X"), 2.7f, 10);
    ASSERT_EQ(z.size(), 10u);
    EXPECT_NEAR(z[6], 9.7f, 1e-5); // seven clicks
    EXPECT_NEAR(z[7], 10.7f, 1e-5); // the eighth
    EXPECT_EQ(z[8], -1.0f);        // then no change
    EXPECT_EQ(z[9], -1.0f);
    // Small steps stop the same way once the exponent has reached 10.
    const std::vector<float> small = exponents(mode("o|"), 9.9f, 3);
    EXPECT_NEAR(small[0], 10.15f, 1e-5);
    EXPECT_EQ(small[1], -1.0f);
    EXPECT_EQ(small[2], -1.0f);
}

TEST(ZoomSteps, CenterKeepsTheExponentAndNothingCheckedDoesNothing) {
    const auto steps = usmap::zoomSteps(mode("C|B"), 2.7f);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].centreOnly);
    EXPECT_EQ(steps[0].exponent, 2.7f);
    EXPECT_TRUE(usmap::zoomSteps(mode("P|B"), 2.7f).empty()); // Pan does nothing on this map
    EXPECT_TRUE(usmap::zoomSteps(mode("|"), 2.7f).empty());
}
