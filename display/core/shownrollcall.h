#pragma once
// The roll call a map window shows, kept at its queue position while one of the window's
// commands runs. The list window is modeless: while a map shows the roll call at position p, the
// user may clear the queue, queue other roll calls or search again, and position p (and the rows
// of gRollCallTable) then name another roll call or none. The outputs, the statistics and every
// other reader of "the roll call at position p" ask here first, so that a command of the map
// describes the roll call the map shows:
//
//     const shown::Scope scope({gCurSel, header.rollCall, header.date, header.description});
//     SaveDisplayCommand(name, gCongress, gLegislatorCount, false); // the shown roll call's listing
//
// Without a scope every position is read from the queue as before.

#include "cell.h"

#include <QByteArray>

#include <cstdint>

namespace shown {

struct RollCall {
    int position = 0;       // its queue position, gCurSel while the command runs
    int rollCall = 0;       // its number
    Cell date;              // as in its row of gRollCallTable when the map loaded it
    QByteArray description; // likewise
};

// While alive, queue position `r.position` names r for every reader below. Scopes nest; the
// innermost one holds.
class Scope {
public:
    explicit Scope(const RollCall &r);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    RollCall m_rollCall;
    const RollCall *m_outer;
};

// While alive, the shared current roll call is the one a map shows: `r` at its queue position
// (gCurSel), in the Congress and chamber the map loaded with that Congress's sizes (the list
// window's keyword filter or a new search may have moved gCongress and gIsHouse since). gCurSel
// and gIsHouse are put back afterwards: the list window's spreadsheet output moves gCurSel on
// purpose, and the map goes on from there.
class Command {
public:
    Command(const RollCall &r, int congress, bool isHouse, int legislators, int rollCalls);
    ~Command();
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

private:
    Scope m_scope;
    int16_t m_savedPosition;
    bool m_savedIsHouse;
};

// The roll call a scope keeps at `position`, or nullptr when that position is read from the queue.
const RollCall *at(int position);
// The roll-call number at queue position p: the shown one, else gSelRollCalls(p).
int rollCallAt(int position);
// The whole roll call at queue position p: the shown one, else the queue's (its row of
// gRollCallTable).
RollCall rollCallOrQueued(int position);
// Whether a roll call stands at queue position p: a shown one, or one of the queue.
bool standsAt(int position);

} // namespace shown
