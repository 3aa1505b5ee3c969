// The vote likelihood of the four phases and its scores.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "estimation.h"
#include "vote_prob.h"

namespace spatialfit {

namespace {

constexpr double kCutoff = -10.0;
constexpr int kLegBlock = 4;
constexpr int kRun = 256;  // votes per pass of the batched loops

// exp of a run of at most kRun exponents in place, -1 where the exponent is
// cut off.
inline void cutExps(double* e, int n) {
  bool cut[kRun];
  for (int r = 0; r < n; ++r) cut[r] = e[r] < kCutoff;
  expRun(e, e, n);
  for (int r = 0; r < n; ++r)
    if (cut[r]) e[r] = -1.0;
}

}  // namespace

Estimation::Estimation(State& s, Pool& pool, Listing& out, const RunClock& clock, const FormatSpec& fmtname)
    : s_(s), pool_(pool), out_(out), clock_(clock), fmtname_(fmtname), ctx_(pool.threads()) {}

// Legislators lo..hi in phase -1 (p = weight) or 0 (p = scale): their
// log-likelihoods and scores, each summed over the roll calls in order. The
// votes are taken roll call by roll call in runs of about kRun, whose
// exponentials, utilities and vote terms are computed in passes of their
// own before the sums.
void Estimation::obsTerms(int phase, int lo, int hi, const double* p, double* ll, double* g,
                          std::vector<double>& scratch) const {
  const int k = s_.kdim;
  const double b = phase == 0 ? p[0] : s_.BETA;
  const double w = phase == -1 ? p[0] : s_.WEIGHT;
  const float* x = s_.X.col(k);
  const float* zm = s_.ZM.col(k);
  const float* dyn = s_.DYN.col(k);
  // The block's sums stay local until the end: neighbouring blocks of other
  // threads share cache lines of ll and g.
  double sumLL[kLegBlock] = {}, sumG[kLegBlock] = {};
  scratch.resize(static_cast<size_t>(kRun) * 14);
  double* D1 = scratch.data();
  double* D2 = D1 + kRun;
  double* UP1 = D2 + kRun;
  double* UP2 = UP1 + kRun;
  double* X1 = UP2 + kRun;  // exp(e), or -1 where e is cut off
  double* X2 = X1 + kRun;
  double* U1 = X2 + kRun;
  double* U2 = U1 + kRun;
  double* LL = U2 + kRun;
  double* P1 = LL + kRun;
  double* P2 = P1 + kRun;
  double* work = P2 + kRun;  // 2 kRun
  int who[kRun];
  signed char vv[kRun];
  bool c1[kRun], c2[kRun];
  int cnt = 0;
  auto flush = [&] {
    cutExps(X1, cnt);
    cutExps(X2, cnt);
    for (int r = 0; r < cnt; ++r) {
      c1[r] = X1[r] < 0;
      c2[r] = X2[r] < 0;
      U1[r] = 0;
      U2[r] = 0;
      if (!c1[r]) {
        U1[r] = b * X1[r] * UP1[r];
        c1[r] = U1[r] < kCutoff;
        if (c1[r]) U1[r] = 0;
      }
      if (!c2[r]) {
        U2[r] = b * X2[r] * UP2[r];
        c2[r] = U2[r] < kCutoff;
        if (c2[r]) U2[r] = 0;
      }
    }
    voteLogProbs(cnt, U1, U2, vv, LL, P1, P2, work);
    for (int r = 0; r < cnt; ++r) {
      const int i = who[r] - lo, v = vv[r];
      sumLL[i] += LL[r];
      double r1 = (v == 1 ? 1.0 : 0.0) - P1[r], r2 = (v == 2 ? 1.0 : 0.0) - P2[r];
      double score = 0;
      if (phase == 0) {
        // dU/db = U/b, taken as exp(e) UPROD so that b = 0 is defined.
        if (!c1[r]) score += r1 * X1[r] * UP1[r];
        if (!c2[r]) score += r2 * X2[r] * UP2[r];
      } else {
        // dU/dw = -U (w d)^2 / w = -U w d^2.
        if (!c1[r]) score -= r1 * U1[r] * w * D1[r] * D1[r];
        if (!c2[r]) score -= r2 * U2[r] * w * D2[r] * D2[r];
      }
      sumG[i] += score;
    }
    cnt = 0;
  };
  const int width = hi - lo + 1;
  for (int j = 1; j <= s_.nrcall; ++j) {
    if (cnt + width > kRun) flush();
    const int* vote = s_.VOTE.col(j);
    const float* up1 = &s_.UPROD(1, j, 1);
    const float* up2 = &s_.UPROD(1, j, 2);
    const double o1 = zm[j - 1] - dyn[j - 1], o2 = zm[j - 1] + dyn[j - 1];
    for (int i = lo; i <= hi; ++i) {
      int v = vote[i - 1];
      if (v != 1 && v != 2) continue;
      who[cnt] = i;
      vv[cnt] = static_cast<signed char>(v);
      UP1[cnt] = up1[i - 1];
      UP2[cnt] = up2[i - 1];
      double d1 = x[i - 1] - o1, d2 = x[i - 1] - o2;
      D1[cnt] = d1;
      D2[cnt] = d2;
      X1[cnt] = -0.5 * (w * d1) * (w * d1);  // the exponent until flush
      X2[cnt] = -0.5 * (w * d2) * (w * d2);
      ++cnt;
    }
  }
  flush();
  for (int i = lo; i <= hi; ++i) {
    ll[i] = sumLL[i - lo];
    g[i] = sumG[i - lo];
  }
}

void Estimation::buildRuns(int phase) {
  const int n = s_.nleg, m = s_.nrcall, k = s_.kdim;
  LegRuns& R = runs_;
  R.start.assign(static_cast<size_t>(n) + 1, 0);
  for (int j = 1; j <= m; ++j) {
    const int* vote = s_.VOTE.col(j);
    for (int i = 1; i <= n; ++i)
      if (vote[i - 1] == 1 || vote[i - 1] == 2) ++R.start[i];
  }
  for (int i = 1; i <= n; ++i) R.start[i] += R.start[i - 1];
  const size_t total = R.start[n];
  // Sized once and kept from phase to phase (every entry is written below):
  // fresh pages on every phase cost more than the filling.
  R.v.resize(total);
  R.up1.resize(total);
  R.up2.resize(total);
  if (phase == -1) {
    R.o1.resize(total);
    R.o2.resize(total);
  } else {
    R.x1.resize(total);
    R.x2.resize(total);
  }
  const double w = s_.WEIGHT;
  const float* x = s_.X.col(k);
  const float* zm = s_.ZM.col(k);
  const float* dyn = s_.DYN.col(k);
  // Blocks of legislators, each walking the roll-call-major tables in order.
  constexpr int kBlock = 16;
  pool_.forEach((n + kBlock - 1) / kBlock, [&](int blk, int) {
    const int lo = (blk - 1) * kBlock + 1, hi = std::min(n, blk * kBlock);
    size_t cursor[kBlock];
    for (int i = lo; i <= hi; ++i) cursor[i - lo] = R.start[i - 1];
    for (int j = 1; j <= m; ++j) {
      const int* vote = s_.VOTE.col(j);
      const float* u1 = &s_.UPROD(1, j, 1);
      const float* u2 = &s_.UPROD(1, j, 2);
      const float o1 = zm[j - 1] - dyn[j - 1], o2 = zm[j - 1] + dyn[j - 1];
      for (int i = lo; i <= hi; ++i) {
        int v = vote[i - 1];
        if (v != 1 && v != 2) continue;
        const size_t q = cursor[i - lo]++;
        R.v[q] = static_cast<signed char>(v);
        R.up1[q] = u1[i - 1];
        R.up2[q] = u2[i - 1];
        if (phase == -1) {
          R.o1[q] = o1;
          R.o2[q] = o2;
        } else {
          // The scale does not enter the exponentials: taken once for the
          // phase, below (the exponents until then).
          double d1 = x[i - 1] - static_cast<double>(o1), d2 = x[i - 1] - static_cast<double>(o2);
          R.x1[q] = -0.5 * (w * d1) * (w * d1);
          R.x2[q] = -0.5 * (w * d2) * (w * d2);
        }
      }
    }
    if (phase == 0) {
      // The block's runs lie side by side.
      for (size_t q0 = R.start[lo - 1]; q0 < R.start[hi]; q0 += kRun) {
        const int cnt = static_cast<int>(std::min<size_t>(kRun, R.start[hi] - q0));
        cutExps(R.x1.data() + q0, cnt);
        cutExps(R.x2.data() + q0, cnt);
      }
    }
  });
  R.phase = phase;
}

void Estimation::releaseWork() { runs_ = LegRuns(); }

// obsTerms over the legislators' own runs of votes (buildRuns): the same
// terms in the same order, without walking the roll-call-major tables.
void Estimation::obsTermsRuns(int phase, int lo, int hi, const double* p, double* ll, double* g,
                              std::vector<double>& scratch) const {
  const double b = phase == 0 ? p[0] : s_.BETA;
  const double w = phase == -1 ? p[0] : s_.WEIGHT;
  const float* x = s_.X.col(s_.kdim);
  const LegRuns& R = runs_;
  scratch.resize(static_cast<size_t>(kRun) * 12);
  double* D1 = scratch.data();
  double* D2 = D1 + kRun;
  double* X1 = D2 + kRun;  // exp(e), or -1 where e is cut off
  double* X2 = X1 + kRun;
  double* U1 = X2 + kRun;
  double* U2 = U1 + kRun;
  double* LL = U2 + kRun;
  double* P1 = LL + kRun;
  double* P2 = P1 + kRun;
  double* work = P2 + kRun;  // 2 kRun
  bool c1[kRun], c2[kRun];
  for (int i = lo; i <= hi; ++i) {
    double sumLL = 0, sumG = 0;
    const size_t first = R.start[i - 1], last = R.start[i];
    const double xi = x[i - 1];
    for (size_t q0 = first; q0 < last; q0 += kRun) {
      const int cnt = static_cast<int>(std::min<size_t>(kRun, last - q0));
      const float* up1 = R.up1.data() + q0;
      const float* up2 = R.up2.data() + q0;
      const signed char* vv = R.v.data() + q0;
      if (phase == -1) {
        for (int r = 0; r < cnt; ++r) {
          D1[r] = xi - static_cast<double>(R.o1[q0 + r]);
          D2[r] = xi - static_cast<double>(R.o2[q0 + r]);
          X1[r] = -0.5 * (w * D1[r]) * (w * D1[r]);
          X2[r] = -0.5 * (w * D2[r]) * (w * D2[r]);
        }
        cutExps(X1, cnt);
        cutExps(X2, cnt);
      } else {
        std::copy_n(R.x1.data() + q0, cnt, X1);
        std::copy_n(R.x2.data() + q0, cnt, X2);
      }
      for (int r = 0; r < cnt; ++r) {
        const double u1 = up1[r], u2 = up2[r];
        c1[r] = X1[r] < 0;
        c2[r] = X2[r] < 0;
        U1[r] = 0;
        U2[r] = 0;
        if (!c1[r]) {
          U1[r] = b * X1[r] * u1;
          c1[r] = U1[r] < kCutoff;
          if (c1[r]) U1[r] = 0;
        }
        if (!c2[r]) {
          U2[r] = b * X2[r] * u2;
          c2[r] = U2[r] < kCutoff;
          if (c2[r]) U2[r] = 0;
        }
      }
      voteLogProbs(cnt, U1, U2, vv, LL, P1, P2, work);
      for (int r = 0; r < cnt; ++r) {
        const int v = vv[r];
        const double u1 = up1[r], u2 = up2[r];
        sumLL += LL[r];
        double r1 = (v == 1 ? 1.0 : 0.0) - P1[r], r2 = (v == 2 ? 1.0 : 0.0) - P2[r];
        double score = 0;
        if (phase == 0) {
          if (!c1[r]) score += r1 * X1[r] * u1;
          if (!c2[r]) score += r2 * X2[r] * u2;
        } else {
          if (!c1[r]) score -= r1 * U1[r] * w * D1[r] * D1[r];
          if (!c2[r]) score -= r2 * U2[r] * w * D2[r] * D2[r];
        }
        sumG += score;
      }
    }
    ll[i] = sumLL;
    g[i] = sumG;
  }
}

void Estimation::gather(UnitCtx& c, int phase, int unit) const {
  c.gx.clear();
  c.go.clear();
  c.gv.clear();
  c.up1.clear();
  c.up2.clear();
  const int k = s_.kdim;
  if (phase == 1) {
    // Roll call unit: each voter's coordinate and products.
    const int* vote = s_.VOTE.col(unit);
    const float* x = s_.X.col(k);
    for (int i = 1; i <= s_.nleg; ++i) {
      int v = vote[i - 1];
      if (v != 1 && v != 2) continue;
      c.gx.push_back(x[i - 1]);
      c.gv.push_back(static_cast<signed char>(v));
      c.up1.push_back(s_.UPROD(i, unit, 1));
      c.up2.push_back(s_.UPROD(i, unit, 2));
    }
  } else {
    // Legislator unit: the outcome points of each roll call he voted on.
    const float* zm = s_.ZM.col(k);
    const float* dyn = s_.DYN.col(k);
    for (int j = 1; j <= s_.nrcall; ++j) {
      int v = s_.VOTE(unit, j);
      if (v != 1 && v != 2) continue;
      c.gx.push_back(zm[j - 1] - dyn[j - 1]);
      c.go.push_back(zm[j - 1] + dyn[j - 1]);
      c.gv.push_back(static_cast<signed char>(v));
      c.up1.push_back(s_.UPROD(unit, j, 1));
      c.up2.push_back(s_.UPROD(unit, j, 2));
    }
  }
  c.gathered = unit;
  c.gatheredPhase = phase;
}

double Estimation::loglik(UnitCtx& c, const double* p, double* grad, double* opg) {
  const int np = s_.nparam, phase = s_.kphase;
  ++c.nevals;
  auto deliver = [&](const UnitCtx::Memo& m) {
    if (phase == 1) s_.LLRC(c.kunit) = m.ll;
    if (phase == 2) s_.LLLEG(c.kunit) = m.ll;
    if (c.kgrad) {
      grad[0] = m.grad[0];
      opg[0] = m.o11;
      if (np == 2) {
        grad[1] = m.grad[1];
        opg[1] = m.o12;
        opg[kMaxParam] = m.o12;
        opg[kMaxParam + 1] = m.o22;
      }
    }
    return m.f;
  };
  if (c.memoOn) {
    for (int q = 0; q < c.memoCount; ++q)
      if (std::memcmp(c.memo[q].p, p, sizeof(double) * np) == 0) return deliver(c.memo[q]);
  }
  // The score sums cost no exponential, so they are always formed: a point
  // first met in the line search may start the next iteration.
  double f = 0;
  double g[2] = {0, 0}, gs[2] = {0, 0}, o11 = 0, o12 = 0, o22 = 0;
  auto addObs = [&](double ll, const double* gg) {
    f -= ll;
    gs[0] += gg[0];
    o11 += gg[0] * gg[0];
    if (np == 2) {
      gs[1] += gg[1];
      o12 += gg[0] * gg[1];
      o22 += gg[1] * gg[1];
    }
  };
  double llUnit = 0;
  const double b = s_.BETA, w = s_.WEIGHT, w2 = w * w;
  if (phase == 1 || phase == 2) {
    // The unit's votes in runs of kRun: positions, exponents, exponentials,
    // utilities and the vote terms each in a pass of its own, then the sums
    // in the order of the votes.
    if (c.gatheredPhase != phase || c.gathered != c.kunit) gather(c, phase, c.kunit);
    c.run.resize(static_cast<size_t>(kRun) * 13);
    double* T1 = c.run.data();
    double* T2 = T1 + kRun;
    double* E1 = T2 + kRun;
    double* E2 = E1 + kRun;
    double* U1 = E2 + kRun;
    double* U2 = U1 + kRun;
    double* LL = U2 + kRun;
    double* P1 = LL + kRun;
    double* P2 = P1 + kRun;
    double* work = P2 + kRun;  // 2 kRun
    const int nv = static_cast<int>(c.gv.size());
    if (phase == 1) {
      const double dyn = p[0], zm = p[1];
      const double O1 = zm - dyn, O2 = zm + dyn;
      for (int q0 = 0; q0 < nv; q0 += kRun) {
        const int n = std::min(kRun, nv - q0);
        const double* gx = c.gx.data() + q0;
        for (int r = 0; r < n; ++r) {
          T1[r] = gx[r] - O1;
          T2[r] = gx[r] - O2;
          E1[r] = -0.5 * w2 * T1[r] * T1[r];
          E2[r] = -0.5 * w2 * T2[r] * T2[r];
        }
        // Utilities cut off below -10 (and exponents below -10) are 0.
        expRun(E1, U1, n);
        expRun(E2, U2, n);
        for (int r = 0; r < n; ++r) {
          if (E1[r] < kCutoff) U1[r] = 0.0;
          if (E2[r] < kCutoff) U2[r] = 0.0;
        }
        for (int r = 0; r < n; ++r) {
          if (!(E1[r] < kCutoff)) {
            U1[r] = b * U1[r] * c.up1[q0 + r];
            if (U1[r] < kCutoff) U1[r] = 0.0;
          }
          if (!(E2[r] < kCutoff)) {
            U2[r] = b * U2[r] * c.up2[q0 + r];
            if (U2[r] < kCutoff) U2[r] = 0.0;
          }
        }
        voteLogProbs(n, U1, U2, c.gv.data() + q0, LL, P1, P2, work);
        for (int r = 0; r < n; ++r) {
          const int v = c.gv[q0 + r];
          double a1 = w2 * T1[r], a2 = w2 * T2[r];
          double dDyn1 = -U1[r] * a1, dDyn2 = U2[r] * a2, dZm1 = U1[r] * a1, dZm2 = U2[r] * a2;
          g[0] = (v == 1 ? dDyn1 : dDyn2) - (P1[r] * dDyn1 + P2[r] * dDyn2);
          g[1] = (v == 1 ? dZm1 : dZm2) - (P1[r] * dZm1 + P2[r] * dZm2);
          llUnit += LL[r];
          addObs(LL[r], g);
        }
      }
    } else {
      const double x = p[0];
      const int flag = s_.LEGFLAG(c.kunit);
      for (int q0 = 0; q0 < nv; q0 += kRun) {
        const int n = std::min(kRun, nv - q0);
        // gx holds the roll call's two outcome points here.
        const double* o1 = c.gx.data() + q0;
        const double* o2 = c.go.data() + q0;
        for (int r = 0; r < n; ++r) {
          T1[r] = x - o1[r];
          T2[r] = x - o2[r];
          E1[r] = -0.5 * w2 * T1[r] * T1[r];
          E2[r] = -0.5 * w2 * T2[r] * T2[r];
        }
        // No cut-off in this phase.
        expRun(E1, E1, n);
        expRun(E2, E2, n);
        for (int r = 0; r < n; ++r) {
          U1[r] = b * E1[r] * c.up1[q0 + r];
          U2[r] = b * E2[r] * c.up2[q0 + r];
        }
        voteLogProbs(n, U1, U2, c.gv.data() + q0, LL, P1, P2, work);
        for (int r = 0; r < n; ++r) {
          const int v = c.gv[q0 + r];
          double d1 = -U1[r] * w2 * T1[r], d2 = -U2[r] * w2 * T2[r];
          g[0] = ((v == 1 ? d1 : d2) - (P1[r] * d1 + P2[r] * d2)) * flag;
          llUnit += LL[r];
          addObs(LL[r], g);
        }
      }
    }
  } else {
    // Phases -1 and 0: one observation per legislator, computed in fixed
    // blocks and summed in legislator order.
    const int n = s_.nleg;
    obsLL_.resize(n + 1);
    obsG_.resize(n + 1);
    const int nb = (n + kLegBlock - 1) / kLegBlock;
    const bool runs = runs_.phase == phase;
    pool_.forEach(nb, [&](int blk, int worker) {
      int lo = (blk - 1) * kLegBlock + 1, hi = std::min(n, blk * kLegBlock);
      if (runs)
        obsTermsRuns(phase, lo, hi, p, obsLL_.data(), obsG_.data(), ctx_[worker].run);
      else
        obsTerms(phase, lo, hi, p, obsLL_.data(), obsG_.data(), ctx_[worker].run);
    });
    for (int i = 1; i <= n; ++i) {
      g[0] = obsG_[i];
      addObs(obsLL_[i], g);
    }
  }
  // Only this unit's entry: the others keep the value of their own estimation.
  UnitCtx::Memo m;
  m.p[0] = p[0];
  m.p[1] = np == 2 ? p[1] : 0.0;
  m.f = f;
  m.ll = llUnit;
  m.grad[0] = gs[0];
  m.grad[1] = gs[1];
  m.o11 = o11;
  m.o12 = o12;
  m.o22 = o22;
  if (c.memoOn) {
    c.memo[c.memoNext] = m;
    c.memoNext = (c.memoNext + 1) % UnitCtx::kMemo;
    c.memoCount = std::min(c.memoCount + 1, UnitCtx::kMemo);
  }
  return deliver(m);
}

double Estimation::funnel(UnitCtx& c, double t) {
  for (int m = 0; m < s_.nparam; ++m) c.XTRY[m] = c.XCUR[m] + t * c.DIR[m];
  return loglik(c, c.XTRY, c.GRAD, c.OPG);
}

}  // namespace spatialfit
