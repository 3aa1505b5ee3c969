#pragma once
// Moving through the selection queue on the map. The queue lives in the modeless list window
// and can change while the map is open, so every move is checked against its length now.

#include <QString>

namespace idmap {

enum class Step { First, Previous, Next, Last };

// The position a command moves to in a queue of `length` from `current`, kept inside the
// queue. Throws QueueError for an empty queue.
int stepTarget(Step step, int current, int length);

struct JumpTarget {
    enum Kind { Cancelled, Move, OutOfRange } kind = Cancelled;
    int position = 0;
};
// The jump dialog's text: empty (cancelled), a position within 1..length, or anything else.
JumpTarget jumpTarget(const QString &text, int length);

} // namespace idmap
