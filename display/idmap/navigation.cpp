/*
 * Works out queue positions, counted from 1, for the step commands and the jump dialog. Steps are
 * clamped to the queue, while a typed number outside it is reported as OutOfRange.
 */
#include "navigation.h"

#include "header.h"

namespace idmap {

int stepTarget(Step step, int current, int length) {
    if (length < 1)
        throw QueueError(QString::fromLatin1(queue_messages::kEmpty));
    int p = current;
    switch (step) {
    case Step::First: p = 1; break;
    case Step::Previous: p = current - 1; break;
    case Step::Next: p = current + 1; break;
    case Step::Last: p = length; break;
    }
    // Also brings back a position left beyond a shortened queue: Next from 8 in a queue of 5 gives
    // 5.
    if (p < 1)
        p = 1;
    if (p > length)
        p = length;
    return p;
}

JumpTarget jumpTarget(const QString &text, int length) {
    JumpTarget t;
    // Underscores and outer blanks are dropped, so "_12_" is 12 and "___" counts as cancelled.
    const QString digits = QString(text).remove(QLatin1Char('_')).trimmed();
    if (digits.isEmpty())
        return t;
    bool ok = false;
    const long long m = digits.toLongLong(&ok);
    if (ok && m > 0 && m <= length) {
        t.kind = JumpTarget::Move;
        t.position = static_cast<int>(m);
    } else {
        t.kind = JumpTarget::OutOfRange;
    }
    return t;
}

} // namespace idmap
