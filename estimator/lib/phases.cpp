// The estimation phases over their units, the write-back of each estimate
// with the model's constraints, the normalisation of dimension 1 and the
// grid searches of a roll call's outcome points.
#include <algorithm>
#include <cmath>

#include "errors.h"
#include "estimation.h"
#include "rsort.h"
#include "vote_prob.h"

namespace spatialfit {

namespace {

using O = OutItem;

// The sum over n votes of ln P(v) with the utilities b exp(-0.5 e1) and
// b exp(-0.5 e2) (no cut-off, no products), in the order of the votes; the
// exponentials and vote terms are taken in passes of their own. e1 and e2
// are overwritten.
double sumVoteLogProbs(int n, double b, double* e1, double* e2, const float* v, std::vector<double>& work) {
  // One buffer serves four slices: LL, P1 and P2 take n values each and w2 takes 2n, so n = 100
  // needs 500. The resize can move the storage, so the pointers are taken after it.
  work.resize(static_cast<size_t>(n) * 5);
  double* LL = work.data();
  double* P1 = LL + n;
  double* P2 = P1 + n;
  double* w2 = P2 + n;  // 2 n
  for (int q = 0; q < n; ++q) {
    e1[q] = -0.5 * e1[q];
    e2[q] = -0.5 * e2[q];
  }
  expRun(e1, e1, n);
  expRun(e2, e2, n);
  for (int q = 0; q < n; ++q) {
    e1[q] = b * e1[q];
    e2[q] = b * e2[q];
  }
  voteLogProbs(n, e1, e2, v, LL, P1, P2, w2);
  double L = 0;
  for (int q = 0; q < n; ++q) L += LL[q];
  return L;
}

}  // namespace

// Stores the clock for run nphrun and gives in dt the time since the run before. Run 1 has no run
// before it and is measured against what TSTAMP(1) already held, so that slot is read before it is
// overwritten. A run number outside 1..kPhaseRuns stores nothing and gives 0.
int Estimation::stampPhase(int& dt) {
  int t = clock_.cputim();
  int k = s_.nphrun;
  if (k >= 1 && k <= Limits::kPhaseRuns) {
    dt = k == 1 ? t - s_.TSTAMP(1) : t - s_.TSTAMP(k - 1);
    s_.TSTAMP(k) = t;
  } else {
    dt = 0;
  }
  return t;
}

// Estimates one roll call (phase 1) or one legislator (phase 2) on a pool worker. The context
// belongs to the worker and still holds the previous unit's counters and likelihood, so they are
// reset first.
void Estimation::estimateUnit(UnitCtx& c, int unit) {
  const int k = s_.kdim;
  c.kunit = unit;
  c.nevals = 0;
  c.gathered = 0;
  c.like = Like();
  double fval = 0;
  if (s_.kphase == 1) {
    // Above dimension 1 the search starts at zero spread and zero midpoint whatever is stored; on
    // dimension 1 it continues from the stored values.
    c.XCUR[0] = k > 1 ? 0.0 : s_.DYN(unit, k);
    c.XCUR[1] = k > 1 ? 0.0 : s_.ZM(unit, k);
    if (s_.RCFLAG(unit) != 0) {
      bhhh(c, fval);
    } else {
      // A roll call flagged 0 is not optimised: the function is evaluated once at the starting
      // point and negated to give the log-likelihood. Clearing inverted keeps rprint from taking
      // standard errors from a matrix left by another unit. The flag is set to 1 below, so the
      // skip lasts for one pass.
      for (int m = 0; m < 2; ++m) c.XTRY[m] = c.XCUR[m];
      fval = -funnel(c, 0.0);
      c.inverted = false;
    }
  } else {
    c.XCUR[0] = s_.X(unit, k);
    bhhh(c, fval);
  }
  rprint(c, fval);
  int T[2][2];
  // cross gets only the unit number, not the context, so rprint must have stored the constrained
  // estimate before this call.
  cross(unit, T);
  s_.PTAB(unit, 1) = T[0][0];
  s_.PTAB(unit, 2) = T[0][1];
  s_.PTAB(unit, 3) = T[1][0];
  s_.PTAB(unit, 4) = T[1][1];
  if (s_.kphase == 1) s_.RCFLAG(unit) = 1;
}

// Phases 0 and -1 estimate a single parameter, BETA or WEIGHT, on the main context and return
// early. Phases 1 and 2 spread the roll calls or legislators over the pool and then add up the
// classification tables on the calling thread, once every unit is finished.
void Estimation::maxlik() {
  const int phase = s_.kphase;
  if (phase == 0 || phase == -1) {
    UnitCtx& c = main_;
    c.kunit = 1;
    c.like = Like();
    c.XCUR[0] = phase == 0 ? s_.BETA : s_.WEIGHT;
    if (phase == 0) {
      // Must come before buildRuns and bhhh: it can move coordinates, midpoints and the weight,
      // and whatever was built from the old values would be stale.
      normz();
      c.XCUR[0] = s_.BETA;
    }
    c.nevals = 0;
    if (reuse_) buildRuns(phase);
    double fval = 0;
    bhhh(c, fval);
    runs_.phase = 99;  // the tables stay allocated for the next phase
    rprint(c, fval);
    return;
  }
  const int n = phase == 1 ? s_.nrcall : s_.nleg;
  if (phase == 2) ensureRuns();
  if (phase == 1 && s_.kdim == 1 && reuse_) buildMidpointGrids();
  if (phase == 1 && s_.kdim > 1 && share_) buildZeroStart();
  pool_.forEach(n, [&](int u, int worker) { estimateUnit(ctx_[worker], u); }, 4);
  // The shared tables are valid for this pass only, because the coordinates and parameters they
  // were built from can change before the next one.
  grid_[0].ready = grid_[1].ready = false;
  zeroStart_.ready = false;

  long tot[4] = {0, 0, 0, 0};
  long minority = 0, errors = 0;
  for (int u = 1; u <= n; ++u) {
    for (int q = 0; q < 4; ++q) tot[q] += s_.PTAB(u, q + 1);
    if (phase == 1) {
      int t11 = s_.PTAB(u, 1), t12 = s_.PTAB(u, 2), t21 = s_.PTAB(u, 3), t22 = s_.PTAB(u, 4);
      // The minority is the smaller of the two column totals. With t11 = 50, t12 = 5, t21 = 10 and
      // t22 = 35 the columns hold 60 and 40, so the minority is 40 against 15 errors; alone, this
      // roll call would give 85 percent classified and a PRE of (40 - 15) / 40 = 0.625.
      minority += std::min(t11 + t21, t12 + t22);
      errors += t12 + t21;
    }
  }
  long all = tot[0] + tot[1] + tot[2] + tot[3];
  if (phase == 1) {
    double pct = all > 0 ? 100.0 * (tot[0] + tot[3]) / all : 0.0;
    double apre = minority > 0 ? static_cast<double>(minority - errors) / minority : 0.0;
    out_.write2(21, Listing::kConsole, "(' PERCENT CLASSIFIED=',F7.3,'    AGGREGATE PRE=',F7.3)",
                {O::real(pct), O::real(apre)});
    out_.write(23, "(' TOTAL VOTES PREDICTED FOR',I6,1X,'ROLL-CALLS'/13X,'ACTUAL'/7X,'  YEA     NAY  ')",
               {O::integer(s_.nrcall)});
  } else {
    out_.write(23, "(' TOTAL VOTES PREDICTED FOR',I5,1X,'LEGISLATORS'/13X,'ACTUAL'/7X,'  YEA     NAY  ')",
               {O::integer(s_.nleg)});
  }
  out_.write(23, "('   YEA  ',I7,2X,I7/'   NAY  ',I7,2X,I7)",
             {O::integer(tot[0]), O::integer(tot[1]), O::integer(tot[2]), O::integer(tot[3])});
}

// Writes the estimate in c back to the tables, after applying the constraints of its phase.
// Standard errors and t-values are taken from the unconstrained optimum; a grid search that moves
// the point afterwards leaves them as they were.
void Estimation::rprint(UnitCtx& c, double fval) {
  const int np = s_.nparam, k = s_.kdim;
  double se[2] = {0, 0}, tr[2] = {0, 0};
  double p[2] = {c.XCUR[0], np == 2 ? c.XCUR[1] : 0.0};
  for (int m = 1; m <= np; ++m) {
    // Without an inverse (singular matrix) there is no standard error.
    se[m - 1] = c.inverted ? std::sqrt(std::fabs(c.opg(m, m))) : 0.0;
    tr[m - 1] = se[m - 1] > 0 ? p[m - 1] / se[m - 1] : 0.0;
  }
  const int phase = s_.kphase;
  if (phase == -1 || phase == 0) {
    // Kept before the overwrite so that the listing shows the old and the new value side by side.
    double old = phase == -1 ? s_.WEIGHT : s_.BETA;
    if (phase == -1) {
      s_.WEIGHT = static_cast<float>(p[0]);
      s_.W(k) = s_.WEIGHT;
    } else {
      s_.BETA = static_cast<float>(p[0]);
    }
    out_.write(23, "(I5,2F13.4,3I4,4F9.4/34X,5F9.4)",
               {O::integer(c.kunit), O::real(c.like.llStart), O::real(c.like.llEnd), O::integer(c.like.iterations),
                O::integer(c.like.evals), O::integer(c.like.status), O::real(old), O::real(p[0]), O::real(se[0]),
                O::real(tr[0])});
    int dt;
    int t = stampPhase(dt);
    double a[2], b[2], r2[2];
    corr(a, b, r2, 0);
    // Geometric mean probability of a vote: a log-likelihood of -50 over 100 votes gives exp(-0.5)
    // = 0.6065. A run without votes prints 99 instead of dividing by zero.
    double gmp = s_.nchtot > 0 ? expOne(fval / s_.nchtot) : 99.0;
    out_.write2(21, Listing::kConsole, "(1X,3I4,2I7,F14.4,4F9.4)",
                {O::integer(k), O::integer(s_.nphrun), O::integer(phase), O::integer(t), O::integer(dt),
                 O::real(fval), O::real(gmp), O::real(r2[0]), O::real(s_.BETA), O::real(s_.WEIGHT)});
    return;
  }
  if (phase == 1) {
    const int j = c.kunit;
    // Stored before the constraints are applied, because the length test and mode 4 below read the
    // midpoint and spread from the tables, not from p.
    s_.DYN(j, k) = static_cast<float>(p[0]);
    s_.ZM(j, k) = static_cast<float>(p[1]);
    if (k == 1) {
      double zm = p[1];
      // A midpoint beyond the extreme legislators is moved onto one of them: mode 2 tries the
      // right one, mode 3 the left one, and the higher log-likelihood wins. On an exact tie the
      // left one stays.
      if (zm < s_.XLEFT || zm > s_.XRIGHT) {
        grid2(c, j, p, 2);
        double p2[2] = {p[0], p[1]};
        double ll2 = c.like.llEnd;
        grid2(c, j, p, 3);
        if (c.like.llEnd < ll2) {
          p[0] = p2[0];
          p[1] = p2[1];
          c.like.llEnd = ll2;
          // Mode 2 reads nothing of p, so running it again gives the same
          // point and log-likelihood: restoring them is enough.
          if (reuse_)
            s_.LLRC(j) = ll2;
          else
            grid2(c, j, p, 2);
        }
      }
      // Both outcome points lie outside the extremes; the first test catches a positive spread and
      // the second a negative one. With extremes -1 and 1, midpoint 0.2 and spread 1.5 put the
      // points at -1.3 and 1.7. Mode 1 then keeps the midpoint and searches the spread again.
      if (p[1] - p[0] < s_.XLEFT && p[1] + p[0] > s_.XRIGHT) grid2(c, j, p, 1);
      if (p[1] + p[0] < s_.XLEFT && p[1] - p[0] > s_.XRIGHT) grid2(c, j, p, 1);
      s_.DYN(j, 1) = static_cast<float>(p[0]);
      s_.ZM(j, 1) = static_cast<float>(p[1]);
    }
    if (k > 1) {
      double q = 0;
      for (int d = 1; d <= k; ++d) q += static_cast<double>(s_.ZM(j, d)) * s_.ZM(j, d);
      if (q > 1.0) grid2(c, j, p, 4);
    }
    s_.DYN(j, k) = static_cast<float>(p[0]);
    s_.ZM(j, k) = static_cast<float>(p[1]);
    s_.SERC(j, 1, k) = static_cast<float>(se[0]);
    s_.SERC(j, 2, k) = static_cast<float>(se[1]);
    // Two estimates are kept, the newest in slot 2, so the shift has to come before the new value
    // is stored.
    s_.SAVDYN(j, 1) = s_.SAVDYN(j, 2);
    s_.SAVDYN(j, 2) = static_cast<float>(p[0]);
    s_.SAVZM(j, 1) = s_.SAVZM(j, 2);
    s_.SAVZM(j, 2) = static_cast<float>(p[1]);
    return;
  }
  // Phase 2.
  const int i = c.kunit;
  if (k > 1) {
    s_.X(i, k) = static_cast<float>(p[0]);
    double sq = 0;
    for (int d = 1; d <= k; ++d) sq += static_cast<double>(s_.X(i, d)) * s_.X(i, d);
    if (sq > 1.0) {
      // Outside the unit sphere: search the arc from the radial projection
      // towards the legislator's earlier coordinates.
      double A[kMaxParam], B[kMaxParam], P[kMaxParam], best[kMaxParam];
      double rs = std::sqrt(sq);
      // A is the point scaled back to length 1, B the same point with coordinate k set to 0. For
      // (0.6, 1.2) A is about (0.447, 0.894) and B is (0.6, 0); halfway, at f = 0.5, the mix
      // (0.524, 0.447) is rescaled to (0.760, 0.649).
      for (int d = 1; d <= k; ++d) {
        A[d - 1] = s_.X(i, d) / rs;
        B[d - 1] = d < k ? s_.X(i, d) : 0.0;
      }
      // The legislator's votes and the outcome points of their roll calls.
      std::vector<float> vv;
      std::vector<double> o1, o2;  // vote-major, k per vote
      for (int j = 1; j <= s_.nrcall; ++j) {
        int v = s_.VOTE(i, j);
        if (v != 1 && v != 2) continue;
        vv.push_back(static_cast<float>(v));
        for (int d = 1; d <= k; ++d) {
          o1.push_back(s_.ZM(j, d) - s_.DYN(j, d));
          o2.push_back(s_.ZM(j, d) + s_.DYN(j, d));
        }
      }
      const int nv = static_cast<int>(vv.size());
      std::vector<double> e1(nv), e2(nv);
      double bestL = -1e14;
      bool any = false;
      for (int m = 1; m <= 21; ++m) {
        double f = (m - 1) * 0.05, len = 0;
        for (int d = 0; d < k; ++d) {
          P[d] = A[d] + f * (B[d] - A[d]);
          len += P[d] * P[d];
        }
        if (!(len > 0)) continue;  // the zero vector has no direction
        len = std::sqrt(len);
        for (int d = 0; d < k; ++d) P[d] /= len;
        for (int q = 0; q < nv; ++q) {
          double a1 = 0, a2 = 0;
          for (int d = 1; d <= k; ++d) {
            double wd = s_.W(d);
            double t1 = wd * (P[d - 1] - o1[static_cast<size_t>(q) * k + d - 1]);
            double t2 = wd * (P[d - 1] - o2[static_cast<size_t>(q) * k + d - 1]);
            a1 += t1 * t1;
            a2 += t2 * t2;
          }
          e1[q] = a1;
          e2[q] = a2;
        }
        double L = sumVoteLogProbs(nv, s_.BETA, e1.data(), e2.data(), vv.data(), c.run);
        bestL = std::max(bestL, L);
        // A later candidate replaces the choice even when it is up to 1e-5 below the best, so on a
        // flat stretch the point nearest to the earlier coordinates is taken.
        if (bestL - L <= 1e-5) {
          std::copy(P, P + k, best);
          any = true;
        }
      }
      if (any) {
        // All k coordinates are replaced, so the earlier dimensions move too. p[0] has to follow,
        // because X(i, k) is written from it again below.
        for (int d = 1; d <= k; ++d) s_.X(i, d) = static_cast<float>(best[d - 1]);
        p[0] = best[k - 1];
      }
    }
  }
  s_.X(i, k) = static_cast<float>(p[0]);
  s_.SEX(i, k) = static_cast<float>(se[0]);
  s_.SAVX(i, 1) = s_.SAVX(i, 2);
  s_.SAVX(i, 2) = static_cast<float>(p[0]);
}

// Sorts the legislators on the current dimension, picks the left and right extremes while passing
// over isolated ones, and on dimension 1 rescales so that these extremes land on -1 and 1. On
// higher dimensions only the extremes are updated.
void Estimation::normz() {
  const int n = s_.nleg, k = s_.kdim;
  std::vector<float> a(n);
  std::vector<int> idx(n);
  for (int i = 1; i <= n; ++i) {
    a[i - 1] = s_.X(i, k);
    idx[i - 1] = i;
  }
  // Read now, because LLEFT and LRIGHT are reassigned and the coordinates may be rescaled before
  // these are printed.
  const float oldLeft = s_.X(s_.LLEFT, k), oldRight = s_.X(s_.LRIGHT, k);
  rsort(a.data(), n, idx.data());
  auto A = [&](int r) { return a[r - 1]; };
  auto I = [&](int r) { return idx[r - 1]; };
  if (k == 1 && n >= 20) {
    // Works inwards from both ends and flags a legislator 0 when the gap to the next one inwards
    // exceeds 0.1. It stops at the first rank where both ends carry flag 1. The minimum of 20
    // legislators keeps the ten ranks of each end apart.
    for (int r = 1; r <= 10; ++r) {
      if (std::fabs(A(r) - A(r + 1)) > 0.1f) s_.LEGFLAG(I(r)) = 0;
      if (std::fabs(A(n - r + 1) - A(n - r)) > 0.1f) s_.LEGFLAG(I(n - r + 1)) = 0;
      out_.write(23, "(I6,4F10.4,4I6)",
                 {O::integer(r), O::real(A(r)), O::real(A(r + 1)), O::real(A(n - r + 1)), O::real(A(n - r)),
                  O::integer(s_.LEGFLAG(I(r))), O::integer(s_.LEGFLAG(I(r + 1))),
                  O::integer(s_.LEGFLAG(I(n - r + 1))), O::integer(s_.LEGFLAG(I(n - r)))});
      if (s_.LEGFLAG(I(r)) == 1 && s_.LEGFLAG(I(n - r + 1)) == 1) break;
    }
  }
  s_.LLEFT = I(1);
  s_.LRIGHT = I(n);
  // Only ranks that exist: with few legislators nobody is pinned anyway.
  for (int r = 1; r <= std::min(10, n - 1); ++r) {
    // There is no early exit, so the innermost zero flag decides: with zeros at ranks 1 and 3,
    // LLEFT ends at rank 4.
    if (s_.LEGFLAG(I(r)) == 0) s_.LLEFT = I(r + 1);
    if (s_.LEGFLAG(I(n - r + 1)) == 0) s_.LRIGHT = I(n - r);
  }
  if (k == 1) {
    // Centre and half-width of the range: extremes -0.6 and 1.0 give c = 0.2 and h = 0.8, so x =
    // 0.6 becomes 0.5. With h not positive the division would fail or turn the scale round, so
    // nothing is rescaled then.
    float c = (s_.X(s_.LRIGHT, 1) + s_.X(s_.LLEFT, 1)) * 0.5f;
    float h = s_.X(s_.LRIGHT, 1) - c;
    out_.write(23, "(4F10.4)", {O::real(c), O::real(h), O::real(s_.X(s_.LLEFT, 1)), O::real(s_.X(s_.LRIGHT, 1))});
    if (h > 0) {
      for (int i = 1; i <= n; ++i) {
        float& x = s_.X(i, 1);
        // Passed-over legislators are pinned to the end their unshifted sign points to; one at
        // exactly 0 stays there.
        if (s_.LEGFLAG(i) == 0) {
          if (x < 0) x = -1.0f;
          else if (x > 0) x = 1.0f;
        } else {
          x = (x - c) / h;
          if (x > 1.0f) x = 1.0f;
          if (x < -1.0f) x = -1.0f;
        }
      }
      for (int j = 1; j <= s_.nrcall; ++j) s_.ZM(j, 1) = (s_.ZM(j, 1) - c) * (1.0f / h);
      // Dividing positions by h and multiplying the weight by h leaves the weighted distance
      // between a legislator who was not clamped and a midpoint unchanged.
      s_.WEIGHT = h * s_.WEIGHT;
      s_.W(1) = s_.WEIGHT;
    } else {
      out_.write2(Listing::kConsole, 23, "(' DIMENSION',I4,' HAS NO SPREAD BETWEEN ITS EXTREMES; NOT RESCALED')",
                  {O::integer(k)});
    }
  }
  // Read after the rescaling, so on dimension 1 these are the new positions. The ranks still come
  // from the sort above.
  s_.XLEFT = s_.X(s_.LLEFT, k);
  s_.XRIGHT = s_.X(s_.LRIGHT, k);
  // The min and max keep the rank valid when there is only one legislator.
  s_.XLEFT2 = s_.X(I(std::min(2, n)), k);
  s_.XRIGHT2 = s_.X(I(std::max(n - 1, 1)), k);
  out_.write(23,
             "(' FURTHEST LEFT LEGISLATOR=',F10.4,2X,'FURTHEST RIGHT LEGISLATOR=',F10.4/14X,'OLD LEFT=',F10.4,15X,"
             "'OLD RIGHT=',F10.4/' POSITIONS: LEFT=',I5,3X,'RIGHT=',I5)",
             {O::real(s_.XLEFT), O::real(s_.XRIGHT), O::real(oldLeft), O::real(oldRight), O::integer(s_.LLEFT),
              O::integer(s_.LRIGHT)});
}

// Log-likelihood of roll call j with its yea outcome at oYea and its nay
// outcome at oNay on the current dimension; no cut-off, UPROD included.
double Estimation::candidate(int j, double oYea, double oNay, int upYea, int upNay) const {
  const int k = s_.kdim;
  const double b = s_.BETA, w = s_.WEIGHT;
  const int* vote = s_.VOTE.col(j);
  // The exponentials and vote terms in passes of their own, summed in order.
  constexpr int kRun = 256;
  double E1[kRun], E2[kRun], U1[kRun], U2[kRun], LL[kRun], P1[kRun], P2[kRun], work[2 * kRun];
  float vv[kRun];
  double L = 0;
  int cnt = 0;
  // Works off the buffered votes. U1 and U2 arrive holding the UPROD factors and leave holding the
  // full utilities, so each batch can be flushed only once; cnt = 0 starts the next. The final
  // flush after the loop takes the incomplete batch.
  auto flush = [&] {
    if (cnt == 0) return;
    expRun(E1, E1, cnt);
    expRun(E2, E2, cnt);
    for (int r = 0; r < cnt; ++r) {
      U1[r] = b * E1[r] * U1[r];
      U2[r] = b * E2[r] * U2[r];
    }
    voteLogProbs(cnt, U1, U2, vv, LL, P1, P2, work);
    for (int r = 0; r < cnt; ++r) L += LL[r];
    cnt = 0;
  };
  for (int i = 1; i <= s_.nleg; ++i) {
    int v = vote[i - 1];
    if (v != 1 && v != 2) continue;
    double x = s_.X(i, k);
    double t1 = w * (x - oYea), t2 = w * (x - oNay);
    E1[cnt] = -0.5 * t1 * t1;
    E2[cnt] = -0.5 * t2 * t2;
    U1[cnt] = s_.UPROD(i, j, upYea);  // the products until flush
    U2[cnt] = s_.UPROD(i, j, upNay);
    vv[cnt] = static_cast<float>(v);
    if (++cnt == kRun) flush();
  }
  flush();
  return L;
}

// Both polarities at once: LA with yea at g (UPROD 1) and nay at h (UPROD 2),
// LB with the same two utilities as nay and yea. They share their
// probabilities, so LB adds each vote's opposite term.
void Estimation::candidatePair(int j, double g, double h, double& LA, double& LB) const {
  const int k = s_.kdim;
  const double b = s_.BETA, w = s_.WEIGHT;
  const int* vote = s_.VOTE.col(j);
  constexpr int kRun = 256;
  double E1[kRun], E2[kRun], U1[kRun], U2[kRun], LL[kRun], P1[kRun], P2[kRun], work[2 * kRun];
  float vv[kRun], yea[kRun];
  std::fill(yea, yea + kRun, 1.0f);
  LA = 0;
  LB = 0;
  int cnt = 0;
  auto flush = [&] {
    if (cnt == 0) return;
    expRun(E1, E1, cnt);
    expRun(E2, E2, cnt);
    for (int r = 0; r < cnt; ++r) {
      U1[r] = b * E1[r] * U1[r];
      U2[r] = b * E2[r] * U2[r];
    }
    voteLogProbs(cnt, U1, U2, yea, LL, P1, P2, work);
    for (int r = 0; r < cnt; ++r) {
      // Both log-probabilities subtract the same logarithm of the summed exponentials, so they
      // differ only by the utilities. With U1 = 1 and U2 = 0, yea is -0.3133 and nay is -0.3133 -
      // 1 + 0 = -1.3133. This relies on the logit form of the vote probability.
      double llYea = LL[r], llNay = llYea - U1[r] + U2[r];
      LA += vv[r] == 1.0f ? llYea : llNay;
      LB += vv[r] == 1.0f ? llNay : llYea;
    }
    cnt = 0;
  };
  for (int i = 1; i <= s_.nleg; ++i) {
    int v = vote[i - 1];
    if (v != 1 && v != 2) continue;
    double x = s_.X(i, k);
    double t1 = w * (x - g), t2 = w * (x - h);
    E1[cnt] = -0.5 * t1 * t1;
    E2[cnt] = -0.5 * t2 * t2;
    U1[cnt] = s_.UPROD(i, j, 1);  // the products until flush
    U2[cnt] = s_.UPROD(i, j, 2);
    vv[cnt] = static_cast<float>(v);
    if (++cnt == kRun) flush();
  }
  flush();
}

// Tabulates the yea and nay log-probability of each legislator at each candidate of modes 2 and 3,
// so that a roll call only has to sum entries. Grid 0 has the midpoint on the right extreme, grid
// 1 on the left, matching grid_[mode - 2].
void Estimation::buildMidpointGrids() {
  const int n = s_.nleg;
  const double b = s_.BETA, w = s_.WEIGHT;
  for (int g = 0; g < 2; ++g) {
    MidpointGrid& t = grid_[g];
    t.zm = g == 0 ? s_.X(s_.LRIGHT, 1) : s_.X(s_.LLEFT, 1);
    t.llYea.resize(static_cast<size_t>(kMidpointCandidates) * n);
    t.llNay.resize(t.llYea.size());
  }
  // Tasks 1..kMidpointCandidates fill grid 0 and the rest grid 1. Each task writes only its own
  // row of n entries, and the vectors were sized beforehand, so workers never touch the same
  // element.
  pool_.forEach(2 * kMidpointCandidates, [&](int task, int) {
    MidpointGrid& t = grid_[(task - 1) / kMidpointCandidates];
    const int m = (task - 1) % kMidpointCandidates + 1;
    // The two outcomes mirror each other about the midpoint: zm = 1 and m = 51 give G = 0.5 and h
    // = 1.5. grid2 must step G by the same formula, as it matches rows by m alone.
    const double G = t.zm - 1.0 + (m - 1) * 0.01, h = 2 * t.zm - G;
    double* ly = t.llYea.data() + static_cast<size_t>(m - 1) * n;
    double* ln = t.llNay.data() + static_cast<size_t>(m - 1) * n;
    constexpr int kRun = 256;
    double U1[kRun], U2[kRun], P1[kRun], P2[kRun], work[2 * kRun];
    float yea[kRun];
    std::fill(yea, yea + kRun, 1.0f);
    for (int i0 = 1; i0 <= n; i0 += kRun) {
      const int cnt = std::min(kRun, n - i0 + 1);
      for (int r = 0; r < cnt; ++r) {
        double x = s_.X(i0 + r, 1);
        double t1 = w * (x - G), t2 = w * (x - h);
        U1[r] = -0.5 * t1 * t1;
        U2[r] = -0.5 * t2 * t2;
      }
      expRun(U1, U1, cnt);
      expRun(U2, U2, cnt);
      for (int r = 0; r < cnt; ++r) {
        U1[r] = b * U1[r];
        U2[r] = b * U2[r];
      }
      voteLogProbs(cnt, U1, U2, yea, ly + i0 - 1, P1, P2, work);
      for (int r = 0; r < cnt; ++r) ln[i0 - 1 + r] = ly[i0 - 1 + r] - U1[r] + U2[r];
    }
  }, 4);
  grid_[0].ready = grid_[1].ready = true;
}

// Searches roll call j's outcome points again when the optimum breaks a constraint. Mode 1 varies
// the spread at a fixed midpoint, modes 2 and 3 put the midpoint on the right or left extreme and
// vary spread and polarity, and mode 4 moves the midpoint inside the unit sphere. The result goes
// to p and LLRC, in mode 4 also to ZM.
void Estimation::grid2(UnitCtx& c, int j, double* p, int mode) {
  const int k = s_.kdim;
  if (mode == 1) {
    double dyn = p[0], zm = p[1];
    double sg = dyn > 0 ? 1.0 : -1.0;
    double step = std::fabs(dyn) * 0.01;
    // For a midpoint at or below 0 the search starts where the mirrored outcome falls on the right
    // extreme: zm = -0.2 and a right extreme of 1 give a start of -1.4, mirrored to 1.0. Otherwise
    // it starts on the left extreme.
    double start = zm > 0 ? s_.X(s_.LLEFT, 1) : zm - std::fabs(s_.X(s_.LRIGHT, 1) - zm);
    double best = -1e9, chosenG = start;
    for (int m = 1; m <= 100; ++m) {
      double G = start + (m - 1) * step;
      double L = dyn >= 0 ? candidate(j, G, 2 * zm - G, 1, 2) : candidate(j, 2 * zm - G, G, 1, 2);
      best = std::max(best, L);
      // Later candidates within 1e-4 of the best win, which favours a larger G. The best value is
      // what gets reported, even if the chosen G lies slightly below it.
      if (best - L <= 1e-4) chosenG = G;
    }
    p[0] = sg * (zm - chosenG);
    s_.LLRC(j) = best;
    c.like.llEnd = best;
    return;
  }
  if (mode == 2 || mode == 3) {
    double zm = mode == 2 ? s_.X(s_.LRIGHT, 1) : s_.X(s_.LLEFT, 1);
    // With every product 1 (dimension 1) each vote's two log-probabilities
    // at a candidate are the same for every roll call: they come from the
    // phase's tables, summed in the same order as here.
    const MidpointGrid& t = grid_[mode - 2];
    // The tables apply only if they were built for exactly this midpoint and every UPROD of this
    // roll call is 1. Otherwise the candidates are evaluated directly by candidatePair.
    bool shared = t.ready && k == 1 && t.zm == zm;
    const int* vote = s_.VOTE.col(j);
    for (int i = 1; shared && i <= s_.nleg; ++i)
      shared = s_.UPROD(i, j, 1) == 1.0f && s_.UPROD(i, j, 2) == 1.0f;
    double best = 0, chosenG = zm - 1.0, sg = 1.0;
    // From the tables: each candidate's two sums over the voters in order,
    // four candidates side by side (the sums are independent).
    double sumA[kMidpointCandidates] = {}, sumB[kMidpointCandidates] = {};
    if (shared) {
      std::vector<int> voters;
      std::vector<char> yea;
      for (int i = 0; i < s_.nleg; ++i)
        if (vote[i] == 1 || vote[i] == 2) {
          voters.push_back(i);
          yea.push_back(vote[i] == 1);
        }
      const size_t nl = static_cast<size_t>(s_.nleg);
      for (int m0 = 0; m0 < kMidpointCandidates; m0 += 4) {
        const int width = std::min(4, kMidpointCandidates - m0);
        double a[4] = {}, b[4] = {};
        for (size_t q = 0; q < voters.size(); ++q) {
          const size_t i = static_cast<size_t>(voters[q]);
          // This c is the candidate's offset within the group of four and hides the context
          // parameter c.
          for (int c = 0; c < width; ++c) {
            const double ly = t.llYea[(m0 + c) * nl + i], ln = t.llNay[(m0 + c) * nl + i];
            a[c] += yea[q] ? ly : ln;
            b[c] += yea[q] ? ln : ly;
          }
        }
        for (int c = 0; c < width; ++c) {
          sumA[m0 + c] = a[c];
          sumB[m0 + c] = b[c];
        }
      }
    }
    for (int m = 1; m <= kMidpointCandidates; ++m) {
      double G = zm - 1.0 + (m - 1) * 0.01;
      double LA = 0, LB = 0;
      if (shared) {
        LA = sumA[m - 1];
        LB = sumB[m - 1];
      } else {
        candidatePair(j, G, 2 * zm - G, LA, LB);
      }
      double L = std::max(LA, LB);
      if (m == 1) best = L;
      best = std::max(best, L);
      if (best - L <= 1e-4) {
        chosenG = G;
        // LA has yea at G, LB has nay there. When both are within the tolerance the second test
        // decides, so the sign ends at -1.
        if (std::fabs(L - LA) <= 1e-4) sg = 1.0;
        if (std::fabs(L - LB) <= 1e-4) sg = -1.0;
      }
    }
    p[0] = sg * (zm - chosenG);
    p[1] = zm;
    s_.LLRC(j) = best;
    c.like.llEnd = best;
    return;
  }
  // Mode 4: the midpoint lies outside the unit sphere; search the chord
  // through it perpendicular to the roll call's direction.
  double dlen = 0;
  for (int d = 1; d <= k; ++d) dlen += static_cast<double>(s_.DYN(j, d)) * s_.DYN(j, d);
  // Leaves the roll call without spread or midpoint on this dimension and records the
  // log-likelihood from the start of the search.
  auto giveUp = [&] {
    p[0] = 0;
    p[1] = 0;
    s_.LLRC(j) = c.like.llStart;
  };
  if (!(dlen > 0)) {  // no spread: no direction to search along
    giveUp();
    return;
  }
  dlen = std::sqrt(dlen);
  double Av[kMaxParam], Bv[kMaxParam], Z[kMaxParam], D[kMaxParam], E1[kMaxParam], E2[kMaxParam];
  double s1 = 0, s2 = 0;
  for (int d = 0; d < k; ++d) {
    double dd = s_.DYN(j, d + 1) / dlen;
    Av[d] = -dd;
    Bv[d] = dd;
    Z[d] = s_.ZM(j, d + 1);
    // Squared distances from the midpoint Z to the two unit vectors along the roll call's
    // direction. Neither is zero, since rprint asks for mode 4 only when Z is longer than 1.
    s1 += (Z[d] - Av[d]) * (Z[d] - Av[d]);
    s2 += (Z[d] - Bv[d]) * (Z[d] - Bv[d]);
  }
  // Cosines from the law of cosines in the triangle of Av, Bv and Z, whose base is 2. A negative
  // one means that Z projects beyond an end of that base, so the perpendicular through it misses
  // the sphere.
  double c1 = (4 + s2 - s1) / (4 * std::sqrt(s2)), c2 = (4 + s1 - s2) / (4 * std::sqrt(s1));
  if (c1 < 0 || c2 < 0) {
    giveUp();
    return;
  }
  // The projections of the two other sides must add up to the base. For Z = (0.6, 1.0) and
  // direction (1, 0) they are 0.4 and 1.6.
  if (std::fabs(2 - c1 * std::sqrt(s2) - c2 * std::sqrt(s1)) > 0.001)
    throw RunError("spatialfit: the grid search of roll call " + std::to_string(j) + " on dimension " +
                       std::to_string(k) + " failed its geometric check",
                   kExitEstimation);
  double a = 0, bb = 0, q = -1;
  for (int d = 0; d < k; ++d) {
    // F is the foot of the perpendicular from Z, and Z + t D meets the unit sphere where a t^2 +
    // bb t + q = 0. In the same example F = (0.6, 0), D = (0, -1), a = 1, bb = -2 and q = 0.36.
    double F = Av[d] + (Bv[d] - Av[d]) * c2 * std::sqrt(s1) * 0.5;
    D[d] = F - Z[d];
    a += D[d] * D[d];
    bb += 2 * Z[d] * D[d];
    q += Z[d] * Z[d];
  }
  double disc = bb * bb - 4 * a * q;
  if (!(a > 0) || disc < 0) {  // no chord (or the midpoint lies on the line of the outcomes)
    giveUp();
    return;
  }
  // The example gives t1 = 1.8 and t2 = 0.2, so E1 = (0.6, -0.8) and E2 = (0.6, 0.8). E2 is the
  // end nearer to Z and serves as the first choice.
  double t1 = (std::sqrt(disc) - bb) / (2 * a), t2 = (-bb - std::sqrt(disc)) / (2 * a);
  for (int d = 0; d < k; ++d) {
    E1[d] = Z[d] + t1 * D[d];
    E2[d] = Z[d] + t2 * D[d];
  }
  double best = -1e10, chosen[kMaxParam];
  std::copy(E2, E2 + k, chosen);
  std::vector<int> voters;
  std::vector<float> vv;
  for (int i = 1; i <= s_.nleg; ++i) {
    int v = s_.VOTE(i, j);
    if (v != 1 && v != 2) continue;
    voters.push_back(i);
    vv.push_back(static_cast<float>(v));
  }
  const int nv = static_cast<int>(voters.size());
  std::vector<double> a1(nv), a2(nv);
  for (int m = 1; m <= 11; ++m) {
    // f runs from 1 to 0, from E2 to E1, in eleven points. Near-ties within 1e-5 go to the later
    // point, further from the original midpoint.
    double f = 1 - (m - 1) * 0.1, C[kMaxParam];
    for (int d = 0; d < k; ++d) C[d] = E1[d] + f * (E2[d] - E1[d]);
    for (int q = 0; q < nv; ++q) {
      const int i = voters[q];
      double e1 = 0, e2 = 0;
      for (int d = 1; d <= k; ++d) {
        double wd = d < k ? s_.W(d) : s_.WEIGHT;
        double u1 = wd * (s_.X(i, d) - (C[d - 1] - s_.DYN(j, d)));
        double u2 = wd * (s_.X(i, d) - (C[d - 1] + s_.DYN(j, d)));
        e1 += u1 * u1;
        e2 += u2 * u2;
      }
      a1[q] = e1;
      a2[q] = e2;
    }
    double L = sumVoteLogProbs(nv, s_.BETA, a1.data(), a2.data(), vv.data(), c.run);
    best = std::max(best, L);
    if (best - L <= 1e-5) std::copy(C, C + k, chosen);
  }
  // The midpoint changes on all k dimensions, while DYN and p[0] keep the spread. p[1] has to
  // match, because rprint writes ZM(j, k) from it afterwards.
  for (int d = 1; d <= k; ++d) s_.ZM(j, d) = static_cast<float>(chosen[d - 1]);
  p[1] = chosen[k - 1];
  s_.LLRC(j) = best;
  c.like.llEnd = best;
}

}  // namespace spatialfit
