#include "shownrollcall.h"

#include "globals.h"

namespace shown {
namespace {
const RollCall *g_current = nullptr;
} // namespace

Scope::Scope(const RollCall &r) : m_rollCall(r), m_outer(g_current) { g_current = &m_rollCall; }

Scope::~Scope() { g_current = m_outer; }

const RollCall *at(int position) {
    return g_current && g_current->position == position ? g_current : nullptr;
}

int rollCallAt(int position) {
    if (const RollCall *r = at(position))
        return r->rollCall;
    return gSelRollCalls[position];
}

} // namespace shown
