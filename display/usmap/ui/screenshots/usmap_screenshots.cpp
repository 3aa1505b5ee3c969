// Pictures of the self-drawn geographic map on the sample data set, saved as PNGs for people to
// look at: a roll call of the 102nd House, the same zoomed twice on New York, and a roll call of
// the 1st House. Each picture is also checked: every district with a seed of its own shows the
// colour of its first member's vote at that seed.

#include "usmapshots.h"

#include <gtest/gtest.h>

using namespace usmapui;
using usmapshots::contestedRollCall;
using usmapshots::save;

namespace {
// Seeds on the surface whose pixel shows the colour of the first member (in record order) with
// that seed, and seeds on the surface (not under a city box) in all.
std::pair<int, int> seedColours(const frmUSMap *w) {
    std::map<std::pair<int, int>, int> first;
    for (const usmap::MapMember &m : w->votes().members)
        for (const QPoint &p : usmap::ownSeeds(m.seeds))
            first.emplace(std::pair<int, int>{p.x(), p.y()}, m.colour);
    int matching = 0, onSurface = 0;
    for (const auto &[p, colour] : first) {
        const QRgb shown = colourAt(w, p.first, p.second);
        if (shown == 0x1000000u || shown == paintedColour(14))
            continue; // off the surface, or under a city box drawn over the fills
        ++onSurface;
        matching += shown == paintedColour(colour);
    }
    return {matching, onSurface};
}

QPointF stateCentre(const frmUSMap *w, const QByteArray &abbrev) {
    const dataset::StateTable states;
    double x = 0, y = 0;
    int n = 0;
    for (const usmap::MapMember &m : w->votes().members)
        if (states.has(m.stateCode) && states.state(m.stateCode).abbrev == abbrev && !m.seeds.at[0].isNull()) {
            x += m.seeds.at[0].x();
            y += m.seeds.at[0].y();
            ++n;
        }
    return n ? QPointF(x / n, y / n) : QPointF();
}
} // namespace

TEST(USMapScreenshots, SampleHousesSelfDrawn) {
    samplegen::Options o;
    o.congresses = {1, 102};
    Session s(o, false);
    s.queue(102, {contestedRollCall(102)});
    s.queue(1, {contestedRollCall(1)});
    frmUSMap *w = s.start();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    ASSERT_FALSE(w->gisMode());
    auto [matching, onSurface] = seedColours(w);
    EXPECT_GT(onSurface, 300);
    EXPECT_EQ(matching, onSurface);
    save(w, "usmap_house102.png");

    // Zoomed twice on New York.
    const QPointF ny = stateCentre(w, "NY");
    ASSERT_FALSE(ny.isNull());
    w->mnuLargeZoomIn_Click();
    w->Form_MouseDown(1, 0, ny.x(), ny.y());
    w->Form_MouseDown(1, 0, ny.x(), ny.y());
    EXPECT_NEAR(w->view().exponent, 0.7f, 1e-5);
    std::tie(matching, onSurface) = seedColours(w);
    EXPECT_GT(onSurface, 20);
    EXPECT_EQ(matching, onSurface);
    save(w, "usmap_house102_newyork.png");

    // The 1st House.
    w->mnuLargeZoomIn_Click();
    w->mnuNext_Click();
    ASSERT_TRUE(s.sink.messages.empty()) << s.sink.texts().join("|").toStdString();
    EXPECT_EQ(w->votes().congress, 1);
    std::tie(matching, onSurface) = seedColours(w);
    EXPECT_GT(onSurface, 20);
    EXPECT_EQ(matching, onSurface);
    save(w, "usmap_house1.png");
}
