// The vote likelihood of the four phases and its scores.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "estimation.h"
#include "vote_prob.h"

namespace spatialfit {

namespace {

constexpr double kCutoff = -10.0;
constexpr int kLegBlock = 16;

// Utility with the cut-off of small utilities (phases -1, 0, 1).
inline double cutUtility(double b, double e, double up, bool& cut) {
  if (e < kCutoff) {
    cut = true;
    return 0.0;
  }
  double u = b * std::exp(e) * up;
  cut = u < kCutoff;
  return cut ? 0.0 : u;
}

}  // namespace

Estimation::Estimation(State& s, Pool& pool, Listing& out, const RunClock& clock, const FormatSpec& fmtname)
    : s_(s), pool_(pool), out_(out), clock_(clock), fmtname_(fmtname), ctx_(pool.threads()) {}

// Legislators lo..hi in phase -1 (p = weight) or 0 (p = scale): their
// log-likelihoods and scores, each summed over the roll calls in order.
void Estimation::obsTerms(int phase, int lo, int hi, const double* p, double* ll, double* g) const {
  const int k = s_.kdim;
  const double b = phase == 0 ? p[0] : s_.BETA;
  const double w = phase == -1 ? p[0] : s_.WEIGHT;
  const float* x = s_.X.col(k);
  const float* zm = s_.ZM.col(k);
  const float* dyn = s_.DYN.col(k);
  for (int i = lo; i <= hi; ++i) {
    ll[i] = 0;
    g[i] = 0;
  }
  if (phase == 0 && !scaleExp_.empty()) {
    // The scale does not enter the exponentials: they come from the table
    // that maxlik fills once for the phase (negative: cut off).
    const size_t n = static_cast<size_t>(s_.nleg), half = n * static_cast<size_t>(s_.nrcall);
    for (int j = 1; j <= s_.nrcall; ++j) {
      const int* vote = s_.VOTE.col(j);
      const float* up1 = &s_.UPROD(1, j, 1);
      const float* up2 = &s_.UPROD(1, j, 2);
      const double* E1 = scaleExp_.data() + n * static_cast<size_t>(j - 1);
      const double* E2 = E1 + half;
      for (int i = lo; i <= hi; ++i) {
        int v = vote[i - 1];
        if (v != 1 && v != 2) continue;
        const double x1 = E1[i - 1], x2 = E2[i - 1];
        const double u1 = up1[i - 1], u2 = up2[i - 1];
        bool c1 = x1 < 0, c2 = x2 < 0;
        double U1 = 0, U2 = 0;
        if (!c1) {
          U1 = b * x1 * u1;
          c1 = U1 < kCutoff;
          if (c1) U1 = 0;
        }
        if (!c2) {
          U2 = b * x2 * u2;
          c2 = U2 < kCutoff;
          if (c2) U2 = 0;
        }
        double P1, P2;
        ll[i] += voteLogProb(U1, U2, v, P1, P2);
        double r1 = (v == 1 ? 1.0 : 0.0) - P1, r2 = (v == 2 ? 1.0 : 0.0) - P2;
        double score = 0;
        if (!c1) score += r1 * x1 * u1;
        if (!c2) score += r2 * x2 * u2;
        g[i] += score;
      }
    }
    return;
  }
  for (int j = 1; j <= s_.nrcall; ++j) {
    const int* vote = s_.VOTE.col(j);
    const double o1 = zm[j - 1] - dyn[j - 1], o2 = zm[j - 1] + dyn[j - 1];
    for (int i = lo; i <= hi; ++i) {
      int v = vote[i - 1];
      if (v != 1 && v != 2) continue;
      double d1 = x[i - 1] - o1, d2 = x[i - 1] - o2;
      double e1 = -0.5 * (w * d1) * (w * d1), e2 = -0.5 * (w * d2) * (w * d2);
      bool c1, c2;
      double up1 = s_.UPROD(i, j, 1), up2 = s_.UPROD(i, j, 2);
      double U1 = cutUtility(b, e1, up1, c1), U2 = cutUtility(b, e2, up2, c2);
      double P1, P2;
      ll[i] += voteLogProb(U1, U2, v, P1, P2);
      double r1 = (v == 1 ? 1.0 : 0.0) - P1, r2 = (v == 2 ? 1.0 : 0.0) - P2;
      double score = 0;
      if (phase == 0) {
        // dU/db = U/b, taken as exp(e) UPROD so that b = 0 is defined.
        if (!c1) score += r1 * std::exp(e1) * up1;
        if (!c2) score += r2 * std::exp(e2) * up2;
      } else {
        // dU/dw = -U (w d)^2 / w = -U w d^2.
        if (!c1) score -= r1 * U1 * w * d1 * d1;
        if (!c2) score -= r2 * U2 * w * d2 * d2;
      }
      g[i] += score;
    }
  }
}

void Estimation::fillScaleExp() {
  const int n = s_.nleg, m = s_.nrcall, k = s_.kdim;
  const size_t half = static_cast<size_t>(n) * static_cast<size_t>(m);
  scaleExp_.assign(2 * half, -1.0);
  const double w = s_.WEIGHT;
  const float* x = s_.X.col(k);
  const float* zm = s_.ZM.col(k);
  const float* dyn = s_.DYN.col(k);
  pool_.forEach(m, [&](int j, int) {
    const int* vote = s_.VOTE.col(j);
    const double o1 = zm[j - 1] - dyn[j - 1], o2 = zm[j - 1] + dyn[j - 1];
    double* E1 = scaleExp_.data() + static_cast<size_t>(n) * static_cast<size_t>(j - 1);
    double* E2 = E1 + half;
    for (int i = 1; i <= n; ++i) {
      int v = vote[i - 1];
      if (v != 1 && v != 2) continue;
      double d1 = x[i - 1] - o1, d2 = x[i - 1] - o2;
      double e1 = -0.5 * (w * d1) * (w * d1), e2 = -0.5 * (w * d2) * (w * d2);
      if (!(e1 < kCutoff)) E1[i - 1] = std::exp(e1);
      if (!(e2 < kCutoff)) E2[i - 1] = std::exp(e2);
    }
  }, 16);
}

void Estimation::gather(UnitCtx& c, int i) const {
  c.vj.clear();
  c.vv.clear();
  c.up1.clear();
  c.up2.clear();
  for (int j = 1; j <= s_.nrcall; ++j) {
    int v = s_.VOTE(i, j);
    if (v != 1 && v != 2) continue;
    c.vj.push_back(j);
    c.vv.push_back(static_cast<signed char>(v));
    c.up1.push_back(s_.UPROD(i, j, 1));
    c.up2.push_back(s_.UPROD(i, j, 2));
  }
  c.gathered = i;
}

double Estimation::loglik(UnitCtx& c, const double* p, double* grad, double* opg) {
  const int np = s_.nparam, k = s_.kdim, phase = s_.kphase;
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
  if (phase == 1) {
    const int j = c.kunit;
    const double dyn = p[0], zm = p[1];
    const double O1 = zm - dyn, O2 = zm + dyn;
    const int* vote = s_.VOTE.col(j);
    const float* x = s_.X.col(k);
    const float* up1 = &s_.UPROD(1, j, 1);
    const float* up2 = &s_.UPROD(1, j, 2);
    for (int i = 1; i <= s_.nleg; ++i) {
      int v = vote[i - 1];
      if (v != 1 && v != 2) continue;
      double t1 = x[i - 1] - O1, t2 = x[i - 1] - O2;
      bool c1, c2;
      double U1 = cutUtility(b, -0.5 * w2 * t1 * t1, up1[i - 1], c1);
      double U2 = cutUtility(b, -0.5 * w2 * t2 * t2, up2[i - 1], c2);
      double P1, P2;
      double ll = voteLogProb(U1, U2, v, P1, P2);
      double a1 = w2 * t1, a2 = w2 * t2;
      double dDyn1 = -U1 * a1, dDyn2 = U2 * a2, dZm1 = U1 * a1, dZm2 = U2 * a2;
      g[0] = (v == 1 ? dDyn1 : dDyn2) - (P1 * dDyn1 + P2 * dDyn2);
      g[1] = (v == 1 ? dZm1 : dZm2) - (P1 * dZm1 + P2 * dZm2);
      llUnit += ll;
      addObs(ll, g);
    }
  } else if (phase == 2) {
    const int i = c.kunit;
    const double x = p[0];
    const int flag = s_.LEGFLAG(i);
    const float* zm = s_.ZM.col(k);
    const float* dyn = s_.DYN.col(k);
    if (c.gathered != i) gather(c, i);
    const size_t nv = c.vj.size();
    for (size_t q = 0; q < nv; ++q) {
      const int j = c.vj[q], v = c.vv[q];
      double t1 = x - (zm[j - 1] - dyn[j - 1]), t2 = x - (zm[j - 1] + dyn[j - 1]);
      // No cut-off in this phase.
      double U1 = b * std::exp(-0.5 * w2 * t1 * t1) * c.up1[q];
      double U2 = b * std::exp(-0.5 * w2 * t2 * t2) * c.up2[q];
      double P1, P2;
      double ll = voteLogProb(U1, U2, v, P1, P2);
      double d1 = -U1 * w2 * t1, d2 = -U2 * w2 * t2;
      g[0] = ((v == 1 ? d1 : d2) - (P1 * d1 + P2 * d2)) * flag;
      llUnit += ll;
      addObs(ll, g);
    }
  } else {
    // Phases -1 and 0: one observation per legislator, computed in fixed
    // blocks and summed in legislator order.
    const int n = s_.nleg;
    obsLL_.resize(n + 1);
    obsG_.resize(n + 1);
    const int nb = (n + kLegBlock - 1) / kLegBlock;
    pool_.forEach(nb, [&](int blk, int) {
      int lo = (blk - 1) * kLegBlock + 1, hi = std::min(n, blk * kLegBlock);
      obsTerms(phase, lo, hi, p, obsLL_.data(), obsG_.data());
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
