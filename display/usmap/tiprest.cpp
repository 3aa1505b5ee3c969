/*
 * Works out where a tip's box fits and, from reported moves and ticks, when a pointer has rested.
 */
#include "tiprest.h"

#include <algorithm>

namespace usmap {

QPoint tipPosition(const QRect &area, QPoint wanted, QSize box) {
    // QRect's right() is the last column inside, hence the + 1: in columns 0 to 99, a 30-wide box
    // wanted at 90 goes to 70.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - box.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - box.height()));
    return {x, y};
}

TipRest::Move TipRest::mouseMove(float x, float y) {
    m_x = x;
    m_y = y;
    if (m_running)
        return {true, false};
    m_notedX = x;
    m_notedY = y;
    m_running = true;
    return {false, true};
}

TipRest::Tick TipRest::tick() {
    if (!m_running)
        return Tick::Idle;
    if (m_x != m_notedX || m_y != m_notedY) {
        m_notedX = m_x;
        m_notedY = m_y;
        return Tick::Running;
    }
    m_running = false;
    return Tick::Rested;
}

} // namespace usmap
