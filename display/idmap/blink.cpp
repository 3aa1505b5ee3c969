#include "blink.h"

namespace idmap {

BlinkState::Start BlinkState::start(FillPoint at, long colourNow) {
    Start s;
    // The area of a running blink may be white just now: it gets its colour back first.
    if (m_running)
        s.restore = Fill{m_at, m_before};
    if (colourNow == -1) {
        m_running = false;
        return s;
    }
    // A restart at the same area keeps the colour it had before the blink that is running.
    if (!(m_running && at == m_at))
        m_before = colourNow;
    m_at = at;
    m_ticks = 0;
    m_running = true;
    s.started = true;
    return s;
}

BlinkState::Tick BlinkState::tick(long colourNow) {
    Tick t;
    ++m_ticks;
    t.fill.at = m_at;
    t.fill.colour = colourNow == m_white ? m_before : m_white;
    if (m_ticks >= kTicks) {
        t.finished = true;
        m_running = false;
    }
    return t;
}

std::optional<BlinkState::Fill> BlinkState::stop() {
    if (!m_running)
        return std::nullopt;
    m_running = false;
    return Fill{m_at, m_before};
}

} // namespace idmap
