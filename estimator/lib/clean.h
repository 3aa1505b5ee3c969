// Preparing the votes: clean (classify codes, drop thin legislators and roll
// calls, report the margins), recode (polarity and [-1, 1] scaling of the
// start's first dimension, starting cut points, nay code 6 -> 2) and
// bestcut (the best one-dimensional cut of one roll call).
#pragma once

#include "listing.h"
#include "parallel.h"
#include "state.h"

namespace spatialfit {

// Reads s.VOTE/s.NAME as read (s.nleg x s.nrcall) and replaces them by the
// kept legislators and roll calls; fills VOTEC, KEPTRC, YEAS, NAYS, nchtot.
// Codes 1-3 are yea (1), 4-6 nay (6), everything else missing (0).
void clean(State& s, float xcutoff, int minvot, Table2<int>& VOTEC, Listing& out);

struct BestCut {
  int polarity = 1;  // 1: yea (code 1) on the left, 2: yea on the right
  float cut = 0;
  float pre = 0;
};

// x(1..n) ascending, v(1..n) the votes in that order (1 yea, 6 nay, other
// codes count nowhere), yeas and nays of the roll call. Pointers to element
// 1. n >= 2.
BestCut bestcut(int n, const int* v, const float* x, int yeas, int nays);

// Runs after the start: fixes polarity, scales dimension 1 by its extremes,
// gives every roll call its starting cut, recodes 6 to 2 (roll calls on the
// pool's threads when one is given). Throws RunError
// when the two extreme legislators coincide on dimension 1.
void recode(State& s, const Table2<int>& VOTEC, int polleg1, int polleg2, int unit, Listing& out,
            Pool* pool = nullptr);

}  // namespace spatialfit
