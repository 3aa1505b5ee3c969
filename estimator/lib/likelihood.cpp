// The vote likelihood of the four phases and its scores.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "estimation.h"
#include "vote_passes.h"

namespace spatialfit {

namespace {

constexpr int kLegBlock = 4;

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
  const VotePasses& passes = votePasses();
  const RunBuffers B = bindRunBuffers(scratch);
  float UP1[kRun], UP2[kRun];
  int who[kRun];
  float vv[kRun];
  int cnt = 0;
  auto flush = [&] {
    passes.cutExps(B.X1, cnt);
    passes.cutExps(B.X2, cnt);
    passes.legTerms(cnt, phase, b, w, vv, UP1, UP2, B.T1, B.T2, B.X1, B.X2, B);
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
  const VotePasses& passes = votePasses();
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
        passes.cutExps(R.x1.data() + q0, cnt);
        passes.cutExps(R.x2.data() + q0, cnt);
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
  const VotePasses& passes = votePasses();
  const RunBuffers B = bindRunBuffers(scratch);
  for (int i = lo; i <= hi; ++i) {
    double sumLL = 0, sumG = 0;
    const size_t first = R.start[i - 1], last = R.start[i];
    for (size_t q0 = first; q0 < last; q0 += kRun) {
      ScaleRun run;
      run.n = static_cast<int>(std::min<size_t>(kRun, last - q0));
      run.phase = phase;
      run.b = b;
      run.w = w;
      run.xi = x[i - 1];
      run.o1 = phase == -1 ? R.o1.data() + q0 : nullptr;
      run.o2 = phase == -1 ? R.o2.data() + q0 : nullptr;
      run.x1 = phase == -1 ? nullptr : R.x1.data() + q0;
      run.x2 = phase == -1 ? nullptr : R.x2.data() + q0;
      run.v = R.v.data() + q0;
      run.up1 = R.up1.data() + q0;
      run.up2 = R.up2.data() + q0;
      passes.scale(run, B, sumLL, sumG);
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
    const VotePasses& passes = votePasses();
    const RunBuffers B = bindRunBuffers(c.run);
    const int nv = static_cast<int>(c.gv.size());
    if (phase == 1) {
      RollCallRun run;
      run.O1 = p[1] - p[0];  // ZM - DYN
      run.O2 = p[1] + p[0];
      run.b = b;
      run.w2 = w2;
      run.same = run.O1 == run.O2 && share_;
      // From the origin the exponentials are the phase's (buildZeroStart).
      const bool zero = p[0] == 0 && p[1] == 0 && !c.gzero.empty();
      RollCallSums sums;
      for (int q0 = 0; q0 < nv; q0 += kRun) {
        run.n = std::min(kRun, nv - q0);
        run.gx = c.gx.data() + q0;
        run.up1 = c.up1.data() + q0;
        run.up2 = c.up2.data() + q0;
        run.v = c.gv.data() + q0;
        run.zero = zero ? c.gzero.data() + q0 : nullptr;
        passes.rollCall(run, B, sums);
      }
      llUnit = sums.ll;
      f = sums.f;
      gs[0] = sums.g0;
      gs[1] = sums.g1;
      o11 = sums.o11;
      o12 = sums.o12;
      o22 = sums.o22;
    } else {
      LegislatorRun run;
      run.x = p[0];
      run.b = b;
      run.w2 = w2;
      run.flag = s_.LEGFLAG(c.kunit);
      LegislatorSums sums;
      for (int q0 = 0; q0 < nv; q0 += kRun) {
        run.n = std::min(kRun, nv - q0);
        // gx and go hold the roll calls' two outcome points here.
        run.o1 = c.gx.data() + q0;
        run.o2 = c.go.data() + q0;
        run.up1 = c.up1.data() + q0;
        run.up2 = c.up2.data() + q0;
        run.v = c.gv.data() + q0;
        passes.legislator(run, B, sums);
      }
      llUnit = sums.ll;
      f = sums.f;
      gs[0] = sums.g0;
      o11 = sums.o11;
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
