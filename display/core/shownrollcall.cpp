/*
 * Keeps one file-wide pointer to the roll call of the innermost live Scope; the lookups compare
 * its position with the one asked for and fall back to the selection queue when they differ.
 */
#include "shownrollcall.h"

#include "globals.h"

namespace shown {
namespace {
const RollCall *g_current = nullptr;
} // namespace

// The pointer is set to the member copy, so r may be a temporary; m_outer takes the old value
// first, which lets nested scopes unwind in reverse order.
Scope::Scope(const RollCall &r) : m_rollCall(r), m_outer(g_current) { g_current = &m_rollCall; }

Scope::~Scope() { g_current = m_outer; }

Command::Command(const RollCall &r, int congress, bool isHouse, int legislators, int rollCalls)
    : m_scope(r), m_savedPosition(gCurSel), m_savedIsHouse(gIsHouse) {
    gCurSel = static_cast<int16_t>(r.position);
    gCongress = static_cast<int16_t>(congress);
    gIsHouse = isHouse;
    gLegislatorCount = static_cast<int16_t>(legislators);
    gRollCallCount = static_cast<int16_t>(rollCalls);
}

Command::~Command() {
    gCurSel = m_savedPosition;
    gIsHouse = m_savedIsHouse;
}

const RollCall *at(int position) {
    return g_current && g_current->position == position ? g_current : nullptr;
}

RollCall rollCallOrQueued(int position) {
    if (const RollCall *r = at(position))
        return *r;
    // No scope holds this position: gSelRowIndex leads to its table row.
    const RollCallRow &row = gRollCallTable[gSelRowIndex[position]];
    return RollCall{position, gSelRollCalls[position], row.date, row.description};
}

bool standsAt(int position) { return at(position) || (position >= 1 && position <= gSelCount); }

int rollCallAt(int position) {
    if (const RollCall *r = at(position))
        return r->rollCall;
    return gSelRollCalls[position];
}

} // namespace shown
