// The passes of vote_passes.h, compiled once per instruction set:
// vote_passes_avx2.cpp and vote_passes_baseline.cpp include this file with
// their own compiler flags. Everything here has internal linkage and the
// entry points are flattened, so that no inline function compiled for AVX2
// can stand in for the baseline build's copy at link time (a test checks
// that the AVX2 object defines nothing but its table).
//
// Each pass keeps the formulas of the one-vote form (vote_prob.h) in their
// order, so a vote's values are the same whichever run it is computed in.
#pragma once

#include <cmath>

#include "vote_passes.h"
#include "vote_prob.h"

namespace spatialfit {
namespace {

#define SPATIALFIT_PASS __attribute__((flatten))
// The run's buffers as unaliased locals, which the vectoriser needs.
#define SPATIALFIT_RUN_BUFFERS(B)        \
  double* __restrict T1 = (B).T1;        \
  double* __restrict T2 = (B).T2;        \
  double* __restrict E1 = (B).E1;        \
  double* __restrict E2 = (B).E2;        \
  double* __restrict X1 = (B).X1;        \
  double* __restrict X2 = (B).X2;        \
  double* __restrict U1 = (B).U1;        \
  double* __restrict U2 = (B).U2;        \
  double* __restrict G0 = (B).G0;        \
  const double* __restrict LL = (B).LL;  \
  const double* __restrict P1 = (B).P1;  \
  const double* __restrict P2 = (B).P2

SPATIALFIT_PASS void passCutExps(double* e, int n) {
  bool cut[kRun];
  for (int r = 0; r < n; ++r) cut[r] = e[r] < kCutoff;
  expRun(e, e, n);
  for (int r = 0; r < n; ++r)
    if (cut[r]) e[r] = -1.0;
}

SPATIALFIT_PASS void passLegTerms(int n, int phase, double b, double w, const float* __restrict v,
                                  const float* __restrict up1, const float* __restrict up2,
                                  const double* __restrict D1, const double* __restrict D2,
                                  const double* __restrict X1, const double* __restrict X2, const RunBuffers& B) {
  double* __restrict U1 = B.U1;
  double* __restrict U2 = B.U2;
  for (int r = 0; r < n; ++r) {
    const double u1 = b * X1[r] * up1[r], u2 = b * X2[r] * up2[r];
    U1[r] = ((X1[r] < 0) | (u1 < kCutoff)) ? 0.0 : u1;
    U2[r] = ((X2[r] < 0) | (u2 < kCutoff)) ? 0.0 : u2;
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

// Positions, exponents, exponentials, utilities, the vote terms and the
// scores each in a pass of its own, then the sums in the order of the votes.
SPATIALFIT_PASS void passRollCall(const RollCallRun& R, const RunBuffers& B, RollCallSums& S) {
  const int n = R.n;
  SPATIALFIT_RUN_BUFFERS(B);
  double* __restrict G1 = B.G1;
  const float* __restrict gx = R.gx;
  const float* __restrict up1 = R.up1;
  const float* __restrict up2 = R.up2;
  const float* __restrict v = R.v;
  const double O1 = R.O1, O2 = R.O2, b = R.b, w2 = R.w2;
  for (int r = 0; r < n; ++r) {
    T1[r] = gx[r] - O1;
    T2[r] = gx[r] - O2;
    E1[r] = -0.5 * w2 * T1[r] * T1[r];
    E2[r] = -0.5 * w2 * T2[r] * T2[r];
  }
  if (R.zero) {
    for (int r = 0; r < n; ++r) X1[r] = R.zero[r];
    for (int r = 0; r < n; ++r) X2[r] = R.zero[r];
  } else {
    expRun(E1, X1, n);
    // Outcomes at one point (DYN 0) have equal exponents.
    if (R.same) {
      for (int r = 0; r < n; ++r) X2[r] = X1[r];
    } else {
      expRun(E2, X2, n);
    }
  }
  // Utilities cut off below -10 (and exponents below -10) are 0.
  for (int r = 0; r < n; ++r) {
    const double u1 = b * X1[r] * up1[r], u2 = b * X2[r] * up2[r];
    U1[r] = ((E1[r] < kCutoff) | (u1 < kCutoff)) ? 0.0 : u1;
    U2[r] = ((E2[r] < kCutoff) | (u2 < kCutoff)) ? 0.0 : u2;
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
  double ll = S.ll, f = S.f, g0 = S.g0, o11 = S.o11, g1 = S.g1, o12 = S.o12, o22 = S.o22;
  for (int r = 0; r < n; ++r) {
    ll += LL[r];
    f -= LL[r];
    g0 += G0[r];
    o11 += G0[r] * G0[r];
    g1 += G1[r];
    o12 += G0[r] * G1[r];
    o22 += G1[r] * G1[r];
  }
  S.ll = ll;
  S.f = f;
  S.g0 = g0;
  S.o11 = o11;
  S.g1 = g1;
  S.o12 = o12;
  S.o22 = o22;
}

SPATIALFIT_PASS void passLegislator(const LegislatorRun& R, const RunBuffers& B, LegislatorSums& S) {
  const int n = R.n;
  SPATIALFIT_RUN_BUFFERS(B);
  const float* __restrict o1 = R.o1;
  const float* __restrict o2 = R.o2;
  const float* __restrict up1 = R.up1;
  const float* __restrict up2 = R.up2;
  const float* __restrict v = R.v;
  const double x = R.x, b = R.b, w2 = R.w2, flag = R.flag;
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
  double ll = S.ll, f = S.f, g0 = S.g0, o11 = S.o11;
  for (int r = 0; r < n; ++r) {
    ll += LL[r];
    f -= LL[r];
    g0 += G0[r];
    o11 += G0[r] * G0[r];
  }
  S.ll = ll;
  S.f = f;
  S.g0 = g0;
  S.o11 = o11;
}

SPATIALFIT_PASS void passScale(const ScaleRun& R, const RunBuffers& B, double& sumLL, double& sumG) {
  const int n = R.n;
  const double* X1;
  const double* X2;
  if (R.phase == -1) {
    const float* __restrict o1 = R.o1;
    const float* __restrict o2 = R.o2;
    double* __restrict D1 = B.T1;
    double* __restrict D2 = B.T2;
    double* __restrict E1 = B.X1;
    double* __restrict E2 = B.X2;
    const double xi = R.xi, w = R.w;
    for (int r = 0; r < n; ++r) {
      D1[r] = xi - static_cast<double>(o1[r]);
      D2[r] = xi - static_cast<double>(o2[r]);
      E1[r] = -0.5 * (w * D1[r]) * (w * D1[r]);
      E2[r] = -0.5 * (w * D2[r]) * (w * D2[r]);
    }
    passCutExps(B.X1, n);
    passCutExps(B.X2, n);
    X1 = B.X1;
    X2 = B.X2;
  } else {
    X1 = R.x1;
    X2 = R.x2;
  }
  passLegTerms(n, R.phase, R.b, R.w, R.v, R.up1, R.up2, B.T1, B.T2, X1, X2, B);
  const double* __restrict LL = B.LL;
  const double* __restrict G = B.G0;
  double l = sumLL, g = sumG;
  for (int r = 0; r < n; ++r) {
    l += LL[r];
    g += G[r];
  }
  sumLL = l;
  sumG = g;
}

#undef SPATIALFIT_RUN_BUFFERS
#undef SPATIALFIT_PASS

}  // namespace
}  // namespace spatialfit

// The table of one build's passes, under the given name.
#define SPATIALFIT_DEFINE_VOTE_PASSES(NAME)                                                       \
  namespace spatialfit {                                                                         \
  extern const VotePasses NAME;                                                                  \
  const VotePasses NAME = {passRollCall, passLegislator, passScale, passCutExps, passLegTerms};   \
  }
