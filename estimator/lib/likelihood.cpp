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

// The passes below are plain loops over a run of votes, without branches
// or aliasing, so that the compiler vectorises them. Each keeps the
// formulas of the one-vote form in their order, so a vote's values are the
// same whichever run it is computed in.

// exp of a run of at most kRun exponents in place, -1 where the exponent is
// cut off.
inline void cutExps(double* e, int n) {
  bool cut[kRun];
  for (int r = 0; r < n; ++r) cut[r] = e[r] < kCutoff;
  expRun(e, e, n);
  for (int r = 0; r < n; ++r)
    if (cut[r]) e[r] = -1.0;
}

// Work space of one run of vote terms.
struct RunBuffers {
  static constexpr int kDoubles = 15 * kRun;
  double *T1, *T2, *E1, *E2, *X1, *X2, *U1, *U2, *LL, *P1, *P2, *G0, *G1;
  double* work;  // 2 kRun
  explicit RunBuffers(std::vector<double>& v) {
    v.resize(kDoubles);
    double* base = v.data();
    for (double** s : {&T1, &T2, &E1, &E2, &X1, &X2, &U1, &U2, &LL, &P1, &P2, &G0, &G1}) {
      *s = base;
      base += kRun;
    }
    work = base;
  }
};

// Phases -1 and 0, one run of votes: X1, X2 hold exp(e) of both outcomes
// (-1 where e is cut off), D1, D2 the distances (phase -1). The utilities
// (0 where e or the utility is cut off), the vote terms and each vote's
// score of the scale (phase 0) or of the weight (phase -1) into LL and G0.
void legTerms(int n, int phase, double b, double w, const float* __restrict v, const float* __restrict up1,
              const float* __restrict up2, const double* __restrict D1, const double* __restrict D2,
              const double* __restrict X1, const double* __restrict X2, RunBuffers& B) {
  double* __restrict U1 = B.U1;
  double* __restrict U2 = B.U2;
  for (int r = 0; r < n; ++r) {
    const double u1 = b * X1[r] * up1[r], u2 = b * X2[r] * up2[r];
    U1[r] = (X1[r] < 0) | (u1 < kCutoff) ? 0.0 : u1;
    U2[r] = (X2[r] < 0) | (u2 < kCutoff) ? 0.0 : u2;
  }
  voteLogProbs(n, U1, U2, v, B.LL, B.P1, B.P2, B.work);
  const double* __restrict P1 = B.P1;
  const double* __restrict P2 = B.P2;
  double* __restrict G = B.G0;
  // A cut-off utility adds nothing to the score.
  if (phase == 0) {
    for (int r = 0; r < n; ++r) {
      const bool c1 = (X1[r] < 0) | (b * X1[r] * up1[r] < kCutoff), c2 = (X2[r] < 0) | (b * X2[r] * up2[r] < kCutoff);
      const double r1 = (v[r] == 1.0f ? 1.0 : 0.0) - P1[r], r2 = (v[r] == 2.0f ? 1.0 : 0.0) - P2[r];
      // dU/db = U/b, taken as exp(e) UPROD so that b = 0 is defined.
      const double t1 = r1 * X1[r] * up1[r], t2 = r2 * X2[r] * up2[r];
      const double s1 = c1 ? 0.0 : t1;
      const double s2 = c2 ? 0.0 : t2;
      G[r] = (0.0 + s1) + s2;
    }
  } else {
    for (int r = 0; r < n; ++r) {
      const bool c1 = (X1[r] < 0) | (b * X1[r] * up1[r] < kCutoff), c2 = (X2[r] < 0) | (b * X2[r] * up2[r] < kCutoff);
      const double r1 = (v[r] == 1.0f ? 1.0 : 0.0) - P1[r], r2 = (v[r] == 2.0f ? 1.0 : 0.0) - P2[r];
      // dU/dw = -U (w d)^2 / w = -U w d^2.
      const double t1 = r1 * U1[r] * w * D1[r] * D1[r], t2 = r2 * U2[r] * w * D2[r] * D2[r];
      const double s1 = c1 ? 0.0 : t1;
      const double s2 = c2 ? 0.0 : t2;
      G[r] = (0.0 - s1) - s2;
    }
  }
}

}  // namespace

Estimation::Estimation(State& s, Pool& pool, Listing& out, const RunClock& clock, const FormatSpec& fmtname)
    : s_(s), pool_(pool), out_(out), clock_(clock), fmtname_(fmtname), ctx_(pool.threads()) {}

// Legislators lo..hi in phase -1 (p = weight) or 0 (p = scale): their
// log-likelihoods and scores, each summed over the roll calls in order. The
// votes are taken roll call by roll call in runs of about kRun.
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
  RunBuffers B(scratch);
  float UP1[kRun], UP2[kRun];
  int who[kRun];
  float vv[kRun];
  int cnt = 0;
  auto flush = [&] {
    cutExps(B.X1, cnt);
    cutExps(B.X2, cnt);
    legTerms(cnt, phase, b, w, vv, UP1, UP2, B.T1, B.T2, B.X1, B.X2, B);
    for (int r = 0; r < cnt; ++r) {
      sumLL[who[r] - lo] += B.LL[r];
      sumG[who[r] - lo] += B.G0[r];
    }
    cnt = 0;
  };
  const int width = hi - lo + 1;
  for (int j = 1; j <= s_.nrcall; ++j) {
    if (cnt + width > kRun) flush();
    const int* vote = s_.VOTE.col(j);
    const float* up1 = &s_.UPROD(1, j, 1);
    const float* up2 = &s_.UPROD(1, j, 2);
    const float o1 = zm[j - 1] - dyn[j - 1], o2 = zm[j - 1] + dyn[j - 1];
    for (int i = lo; i <= hi; ++i) {
      int v = vote[i - 1];
      if (v != 1 && v != 2) continue;
      who[cnt] = i;
      vv[cnt] = static_cast<float>(v);
      UP1[cnt] = up1[i - 1];
      UP2[cnt] = up2[i - 1];
      // In phase 0 the weight is the state's, so these are the exponents of buildRuns.
      double d1 = x[i - 1] - static_cast<double>(o1), d2 = x[i - 1] - static_cast<double>(o2);
      B.T1[cnt] = d1;
      B.T2[cnt] = d2;
      B.X1[cnt] = -0.5 * (w * d1) * (w * d1);  // the exponent until flush
      B.X2[cnt] = -0.5 * (w * d2) * (w * d2);
      ++cnt;
    }
  }
  flush();
  for (int i = lo; i <= hi; ++i) {
    ll[i] = sumLL[i - lo];
    g[i] = sumG[i - lo];
  }
}

void Estimation::ensureRuns() {
  const int n = s_.nleg, m = s_.nrcall, k = s_.kdim;
  LegRuns& R = runs_;
  if (!reuse_ || R.dim == k) return;
  R.start.assign(static_cast<size_t>(n) + 1, 0);
  for (int j = 1; j <= m; ++j) {
    const int* vote = s_.VOTE.col(j);
    for (int i = 1; i <= n; ++i)
      if (vote[i - 1] == 1 || vote[i - 1] == 2) ++R.start[i];
  }
  for (int i = 1; i <= n; ++i) R.start[i] += R.start[i - 1];
  const size_t total = R.start[n];
  // Sized once and kept from dimension to dimension (every entry is written
  // below): fresh pages cost more than the filling.
  R.j.resize(total);
  R.v.resize(total);
  R.up1.resize(total);
  R.up2.resize(total);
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
      for (int i = lo; i <= hi; ++i) {
        int v = vote[i - 1];
        if (v != 1 && v != 2) continue;
        const size_t q = cursor[i - lo]++;
        R.j[q] = j;
        R.v[q] = static_cast<float>(v);
        R.up1[q] = u1[i - 1];
        R.up2[q] = u2[i - 1];
      }
    }
  });
  R.dim = k;
  R.phase = 99;
}

void Estimation::buildRuns(int phase) {
  ensureRuns();
  LegRuns& R = runs_;
  const int n = s_.nleg, k = s_.kdim;
  const size_t total = R.start[n];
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
  constexpr int kBlock = 16;
  pool_.forEach((n + kBlock - 1) / kBlock, [&](int blk, int) {
    const int lo = (blk - 1) * kBlock + 1, hi = std::min(n, blk * kBlock);
    for (int i = lo; i <= hi; ++i)
      for (size_t q = R.start[i - 1]; q < R.start[i]; ++q) {
        const int j = R.j[q];
        const float o1 = zm[j - 1] - dyn[j - 1], o2 = zm[j - 1] + dyn[j - 1];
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

void Estimation::beginDimension() {
  runs_.dim = 0;
  runs_.phase = 99;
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
  RunBuffers B(scratch);
  for (int i = lo; i <= hi; ++i) {
    double sumLL = 0, sumG = 0;
    const size_t first = R.start[i - 1], last = R.start[i];
    const double xi = x[i - 1];
    for (size_t q0 = first; q0 < last; q0 += kRun) {
      const int cnt = static_cast<int>(std::min<size_t>(kRun, last - q0));
      const double* X1;
      const double* X2;
      if (phase == -1) {
        const float* __restrict o1 = R.o1.data() + q0;
        const float* __restrict o2 = R.o2.data() + q0;
        double* __restrict D1 = B.T1;
        double* __restrict D2 = B.T2;
        double* __restrict E1 = B.X1;
        double* __restrict E2 = B.X2;
        for (int r = 0; r < cnt; ++r) {
          D1[r] = xi - static_cast<double>(o1[r]);
          D2[r] = xi - static_cast<double>(o2[r]);
          E1[r] = -0.5 * (w * D1[r]) * (w * D1[r]);
          E2[r] = -0.5 * (w * D2[r]) * (w * D2[r]);
        }
        cutExps(B.X1, cnt);
        cutExps(B.X2, cnt);
        X1 = B.X1;
        X2 = B.X2;
      } else {
        X1 = R.x1.data() + q0;
        X2 = R.x2.data() + q0;
      }
      legTerms(cnt, phase, b, w, R.v.data() + q0, R.up1.data() + q0, R.up2.data() + q0, B.T1, B.T2, X1, X2, B);
      for (int r = 0; r < cnt; ++r) {
        sumLL += B.LL[r];
        sumG += B.G0[r];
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
  c.gzero.clear();
  const int k = s_.kdim;
  if (phase == 1) {
    // Roll call unit: each voter's coordinate and products.
    const int n = s_.nleg;
    const int* vote = s_.VOTE.col(unit);
    const float* x = s_.X.col(k);
    const float* u1 = &s_.UPROD(1, unit, 1);
    const float* u2 = &s_.UPROD(1, unit, 2);
    const bool zero = zeroStart_.ready;
    c.gx.resize(n);
    c.gv.resize(n);
    c.up1.resize(n);
    c.up2.resize(n);
    if (zero) c.gzero.resize(n);
    int q = 0;
    for (int i = 0; i < n; ++i) {
      const int v = vote[i];
      if (v != 1 && v != 2) continue;
      c.gx[q] = x[i];
      c.gv[q] = static_cast<float>(v);
      c.up1[q] = u1[i];
      c.up2[q] = u2[i];
      if (zero) c.gzero[q] = zeroStart_.x[i];
      ++q;
    }
    c.gx.resize(q);
    c.gv.resize(q);
    c.up1.resize(q);
    c.up2.resize(q);
    if (zero) c.gzero.resize(q);
  } else if (runs_.dim == k) {
    // Legislator unit from his run: the outcome points of each roll call he
    // voted on.
    const float* zm = s_.ZM.col(k);
    const float* dyn = s_.DYN.col(k);
    const LegRuns& R = runs_;
    const size_t first = R.start[unit - 1], last = R.start[unit];
    c.gv.assign(R.v.begin() + first, R.v.begin() + last);
    c.up1.assign(R.up1.begin() + first, R.up1.begin() + last);
    c.up2.assign(R.up2.begin() + first, R.up2.begin() + last);
    c.gx.resize(last - first);
    c.go.resize(last - first);
    for (size_t q = first; q < last; ++q) {
      const int j = R.j[q];
      c.gx[q - first] = zm[j - 1] - dyn[j - 1];
      c.go[q - first] = zm[j - 1] + dyn[j - 1];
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
      c.gv.push_back(static_cast<float>(v));
      c.up1.push_back(s_.UPROD(unit, j, 1));
      c.up2.push_back(s_.UPROD(unit, j, 2));
    }
  }
  c.gathered = unit;
  c.gatheredPhase = phase;
}

void Estimation::buildZeroStart() {
  // At DYN = ZM = 0 both outcomes lie at the origin: each voter's two
  // exponentials are one, the same for every roll call of the phase.
  const int n = s_.nleg;
  const double w = s_.WEIGHT, w2 = w * w;
  const float* x = s_.X.col(s_.kdim);
  zeroStart_.x.resize(n);
  for (int i = 0; i < n; ++i) {
    const double t = x[i] - 0.0;
    zeroStart_.x[i] = -0.5 * w2 * t * t;
  }
  expRun(zeroStart_.x.data(), zeroStart_.x.data(), n);
  zeroStart_.ready = true;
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
  double gs[2] = {0, 0}, o11 = 0, o12 = 0, o22 = 0;
  double llUnit = 0;
  const double b = s_.BETA, w = s_.WEIGHT, w2 = w * w;
  if (phase == 1 || phase == 2) {
    // The unit's votes in runs of kRun: positions, exponents, exponentials,
    // utilities, the vote terms and the scores each in a pass of its own,
    // then the sums in the order of the votes.
    if (c.gatheredPhase != phase || c.gathered != c.kunit) gather(c, phase, c.kunit);
    RunBuffers B(c.run);
    double* __restrict T1 = B.T1;
    double* __restrict T2 = B.T2;
    double* __restrict E1 = B.E1;
    double* __restrict E2 = B.E2;
    double* __restrict X1 = B.X1;
    double* __restrict X2 = B.X2;
    double* __restrict U1 = B.U1;
    double* __restrict U2 = B.U2;
    double* __restrict G0 = B.G0;
    double* __restrict G1 = B.G1;
    const double* __restrict LL = B.LL;
    const double* __restrict P1 = B.P1;
    const double* __restrict P2 = B.P2;
    const int nv = static_cast<int>(c.gv.size());
    if (phase == 1) {
      const double dyn = p[0], zm = p[1];
      const double O1 = zm - dyn, O2 = zm + dyn;
      // From the origin the exponentials are the phase's (buildZeroStart).
      const bool zero = p[0] == 0 && p[1] == 0 && !c.gzero.empty();
      for (int q0 = 0; q0 < nv; q0 += kRun) {
        const int n = std::min(kRun, nv - q0);
        const float* __restrict gx = c.gx.data() + q0;
        const float* __restrict up1 = c.up1.data() + q0;
        const float* __restrict up2 = c.up2.data() + q0;
        const float* __restrict v = c.gv.data() + q0;
        for (int r = 0; r < n; ++r) {
          T1[r] = gx[r] - O1;
          T2[r] = gx[r] - O2;
          E1[r] = -0.5 * w2 * T1[r] * T1[r];
          E2[r] = -0.5 * w2 * T2[r] * T2[r];
        }
        if (zero) {
          std::copy_n(c.gzero.data() + q0, n, X1);
          std::copy_n(c.gzero.data() + q0, n, X2);
        } else {
          expRun(E1, X1, n);
          // Outcomes at one point (DYN 0) have equal exponents.
          if (O1 == O2 && share_)
            std::copy_n(X1, n, X2);
          else
            expRun(E2, X2, n);
        }
        // Utilities cut off below -10 (and exponents below -10) are 0.
        for (int r = 0; r < n; ++r) {
          const double u1 = b * X1[r] * up1[r], u2 = b * X2[r] * up2[r];
          U1[r] = (E1[r] < kCutoff) | (u1 < kCutoff) ? 0.0 : u1;
          U2[r] = (E2[r] < kCutoff) | (u2 < kCutoff) ? 0.0 : u2;
        }
        voteLogProbs(n, U1, U2, v, B.LL, B.P1, B.P2, B.work);
        for (int r = 0; r < n; ++r) {
          const double a1 = w2 * T1[r], a2 = w2 * T2[r];
          const double dDyn1 = -U1[r] * a1, dDyn2 = U2[r] * a2;
          G0[r] = (v[r] == 1.0f ? dDyn1 : dDyn2) - (P1[r] * dDyn1 + P2[r] * dDyn2);
        }
        for (int r = 0; r < n; ++r) {
          const double a1 = w2 * T1[r], a2 = w2 * T2[r];
          const double dZm1 = U1[r] * a1, dZm2 = U2[r] * a2;
          G1[r] = (v[r] == 1.0f ? dZm1 : dZm2) - (P1[r] * dZm1 + P2[r] * dZm2);
        }
        for (int r = 0; r < n; ++r) {
          llUnit += LL[r];
          f -= LL[r];
          gs[0] += G0[r];
          o11 += G0[r] * G0[r];
          gs[1] += G1[r];
          o12 += G0[r] * G1[r];
          o22 += G1[r] * G1[r];
        }
      }
    } else {
      const double x = p[0];
      const double flag = s_.LEGFLAG(c.kunit);
      for (int q0 = 0; q0 < nv; q0 += kRun) {
        const int n = std::min(kRun, nv - q0);
        // gx and go hold the roll calls' two outcome points here.
        const float* __restrict o1 = c.gx.data() + q0;
        const float* __restrict o2 = c.go.data() + q0;
        const float* __restrict up1 = c.up1.data() + q0;
        const float* __restrict up2 = c.up2.data() + q0;
        const float* __restrict v = c.gv.data() + q0;
        for (int r = 0; r < n; ++r) {
          T1[r] = x - o1[r];
          T2[r] = x - o2[r];
          E1[r] = -0.5 * w2 * T1[r] * T1[r];
          E2[r] = -0.5 * w2 * T2[r] * T2[r];
        }
        // No cut-off in this phase.
        expRun(E1, X1, n);
        expRun(E2, X2, n);
        for (int r = 0; r < n; ++r) {
          U1[r] = b * X1[r] * up1[r];
          U2[r] = b * X2[r] * up2[r];
        }
        voteLogProbs(n, U1, U2, v, B.LL, B.P1, B.P2, B.work);
        for (int r = 0; r < n; ++r) {
          const double d1 = -U1[r] * w2 * T1[r], d2 = -U2[r] * w2 * T2[r];
          G0[r] = ((v[r] == 1.0f ? d1 : d2) - (P1[r] * d1 + P2[r] * d2)) * flag;
        }
        for (int r = 0; r < n; ++r) {
          llUnit += LL[r];
          f -= LL[r];
          gs[0] += G0[r];
          o11 += G0[r] * G0[r];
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
      f -= obsLL_[i];
      gs[0] += obsG_[i];
      o11 += obsG_[i] * obsG_[i];
    }
  }
  // Only this unit's entry: the others keep the value of their own estimation.
  UnitCtx::Memo m;
  m.p[0] = p[0];
  m.p[1] = np == 2 ? p[1] : 0.0;
  m.f = f;
  m.ll = llUnit;
  m.grad[0] = gs[0];
  m.grad[1] = np == 2 ? gs[1] : 0.0;
  m.o11 = o11;
  m.o12 = np == 2 ? o12 : 0.0;
  m.o22 = np == 2 ? o22 : 0.0;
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
