#pragma once
// Progress that reaches the user at most every `intervalMs`: the drawing reports every 30th
// legislator, and repainting the wait window that often would cost more than the drawing of a
// whole Congress. The last figure always gets through once the interval has passed.

#include "progress.h"

#include <QElapsedTimer>

namespace idmap {

class PacedProgress : public Progress {
public:
    PacedProgress(Progress &inner, int intervalMs) : m_inner(inner), m_interval(intervalMs) { m_clock.start(); }
    void setCaption(const QString &t) override { m_inner.setCaption(t); }
    void setFigure(const QString &t) override {
        if (due())
            m_inner.setFigure(t);
    }
    void setPercent(double p) override {
        if (due(true))
            m_inner.setPercent(p);
    }
    void yield() override { m_inner.yield(); }
    bool cancelled() const override { return m_inner.cancelled(); }

private:
    // The figure and the percentage of one step go together: the figure decides, the
    // percentage follows it.
    bool due(bool follows = false) {
        if (follows)
            return m_lastWasDue;
        m_lastWasDue = m_clock.elapsed() >= m_interval;
        if (m_lastWasDue)
            m_clock.restart();
        return m_lastWasDue;
    }
    Progress &m_inner;
    int m_interval;
    QElapsedTimer m_clock;
    bool m_lastWasDue = false;
};

} // namespace idmap
