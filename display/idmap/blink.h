#pragma once
// The blinking of a district or state on the self-drawn geographic map: every 400 ms the area
// at the legislator's fill point is filled white, then back with the colour it had, eight
// ticks in all, so that it ends in its own colour.
//
// A Start while a blink is running first gives the running blink's area its colour back, and
// keeps the colour an area had before the first blink when the same area is started again
// (it may be white just then), so that no area is left white.

#include <optional>

namespace idmap {

class BlinkState {
public:
    static constexpr int kTicks = 8;
    static constexpr int kIntervalMs = 400;

    struct FillPoint {
        int x = 0; // in the self-drawn map's coordinates (the legislator record's fill point)
        int y = 0;
        bool operator==(const FillPoint &o) const { return x == o.x && y == o.y; }
    };
    struct Fill {
        FillPoint at;
        long colour = 0; // RGB
    };

    explicit BlinkState(long white = 0xFFFFFF) : m_white(white) {}

    // Starts blinking at `at`, whose colour is now `colourNow` (-1: outside the drawing, no
    // blink). `restore`, when set, must be filled first: the area of the blink this one replaces
    // (the same area, too), in the colour it had before that blink.
    struct Start {
        bool started = false;
        std::optional<Fill> restore;
    };
    Start start(FillPoint at, long colourNow);

    // One timer tick with the colour now at the fill point: the fill to paint, and whether the
    // blink is over (then the timer stops and the city marks are drawn again).
    struct Tick {
        Fill fill;
        bool finished = false;
    };
    Tick tick(long colourNow);

    // Stops without painting (the map has gone); the fill that gives the area its colour back,
    // when a blink was running.
    std::optional<Fill> stop();

    bool running() const { return m_running; }
    int ticks() const { return m_ticks; }
    long colourBefore() const { return m_before; }
    FillPoint point() const { return m_at; }

private:
    long m_white;
    bool m_running = false;
    int m_ticks = 0;
    long m_before = 0;
    FillPoint m_at;
};

} // namespace idmap
