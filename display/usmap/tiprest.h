#pragma once
// When the GIS map's pointer rests: the map tip's timer as a small state machine. The window
// forwards mouse moves and timer ticks and does what the answers say; nothing here touches a
// widget.
//
//     const usmap::TipRest::Move m = rest.mouseMove(x, y);
//     if (m.hideTip) picToolTip->hide();
//     if (m.startTimer) tmrToolTip->start(usmap::TipRest::kIntervalMs);
//     ...
//     if (rest.tick() == usmap::TipRest::Tick::Rested) { tmrToolTip->stop(); look up the tip; }
//
// A moving pointer never gets a tip. One that stays still for a whole tick gets it at that tick;
// a move while the timer runs hides the tip, the first move after a rest leaves it (and starts
// the timer again).
//
// tipPosition keeps the tip's box on the map: a box placed below a pointer near the map's right
// or bottom edge would be clipped there and its text cut off.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace usmap {

// `wanted` (below the pointer), moved left and up only as far as the whole box of `box` then
// lies inside `area`; never to the left of or above the area.
QPoint tipPosition(const QRect &area, QPoint wanted, QSize box);

class TipRest {
public:
    static constexpr int kIntervalMs = 100;

    struct Move {
        bool hideTip = false;
        bool startTimer = false;
    };
    enum class Tick {
        Idle,    // the timer was stopped: nothing to do
        Running, // the pointer moved during the tick: keep the timer running
        Rested,  // still for a whole tick: the timer stops, the tip is looked up
    };

    // The pointer moved to (x, y), in the map control's mouse units.
    Move mouseMove(float x, float y);
    Tick tick();

    bool running() const { return m_running; }
    int interval() const { return m_running ? kIntervalMs : 0; }
    // Where the pointer was reported last.
    float x() const { return m_x; }
    float y() const { return m_y; }

private:
    bool m_running = false;
    float m_x = 0, m_y = 0;           // the last mouse move
    float m_notedX = 0, m_notedY = 0; // the position noted at the last tick
};

} // namespace usmap
