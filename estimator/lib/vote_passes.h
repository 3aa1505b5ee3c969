// The passes of the vote likelihood over one run of at most kRun votes:
// where a fit spends its time outside exp and log. Each pass is a set of
// plain loops without branches or aliasing that the compiler vectorises.
//
//   RunBuffers B = bindRunBuffers(scratch);
//   RollCallSums sums;
//   for (each run of the unit's votes) votePasses().rollCall(run, B, sums);
//
// Two builds exist on x86-64, like the exp/log kernel's: one for AVX2 and one
// for the baseline instruction set, chosen with the kernel (vmath.h). Unlike
// the kernel's they give the same bits: both keep every formula in the order
// of its source, fuse no multiply and add, sum in the order of the votes, and
// their element-wise operations are exact IEEE operations of either width. A
// run's sums are carried in and out, so splitting the votes into runs
// changes nothing either.
#pragma once

#include <vector>

#include "vmath.h"

namespace spatialfit {

constexpr int kRun = 256;           // votes per pass
constexpr double kCutoff = -10.0;   // utilities and exponents below are cut off

// Work space of one run: the pass's intermediate values, kRun each, and
// 2 kRun of work space for the vote terms.
struct RunBuffers {
  static constexpr int kDoubles = 15 * kRun;
  double *T1, *T2, *E1, *E2, *X1, *X2, *U1, *U2, *LL, *P1, *P2, *G0, *G1;
  double* work;
};
RunBuffers bindRunBuffers(std::vector<double>& scratch);

// Phase 1, a roll call with outcome points O1 = ZM - DYN and O2 = ZM + DYN:
// each voter's coordinate gx, products up1 and up2 and vote v (1.0 yea, 2.0
// nay); zero the voters' exponentials at the origin when the roll call
// stands there (else null); same: O1 == O2 and the exponentials may be
// shared.
struct RollCallRun {
  int n;
  const float *gx, *up1, *up2, *v;
  const double* zero;
  double O1, O2, b, w2;
  bool same;
};
struct RollCallSums {
  double ll = 0, f = 0, g0 = 0, o11 = 0, g1 = 0, o12 = 0, o22 = 0;
};

// Phase 2, legislator at x: each roll call's outcome points o1 and o2,
// products and vote; flag is the legislator's LEGFLAG.
struct LegislatorRun {
  int n;
  double x;
  const float *o1, *o2, *up1, *up2, *v;
  double b, w2, flag;
};
struct LegislatorSums {
  double ll = 0, f = 0, g0 = 0, o11 = 0;
};

// Phases -1 (weight) and 0 (scale), a legislator's run: phase -1 the outcome
// points o1 and o2, phase 0 the exponentials x1 and x2 (-1 where cut off).
struct ScaleRun {
  int n, phase;
  double b, w, xi;
  const float *o1, *o2;
  const double *x1, *x2;
  const float *v, *up1, *up2;
};

struct VotePasses {
  void (*rollCall)(const RollCallRun& r, const RunBuffers& B, RollCallSums& s);
  void (*legislator)(const LegislatorRun& r, const RunBuffers& B, LegislatorSums& s);
  // The sums of the legislator's log-likelihood and score over the run.
  void (*scale)(const ScaleRun& r, const RunBuffers& B, double& sumLL, double& sumG);
  // exp of n <= kRun exponents in place, -1 where the exponent is cut off.
  void (*cutExps)(double* e, int n);
  // Phases -1 and 0 for votes in any order: X1, X2 hold cutExps of both
  // outcomes, D1, D2 the distances (phase -1). The vote terms into B.LL, each
  // vote's score of the scale (phase 0) or the weight (phase -1) into B.G0.
  void (*legTerms)(int n, int phase, double b, double w, const float* v, const float* up1, const float* up2,
                   const double* D1, const double* D2, const double* X1, const double* X2, const RunBuffers& B);
};

// The passes of the kernel in use.
const VotePasses& votePasses();
// The passes of a kernel this processor runs (tests compare them).
const VotePasses& votePassesFor(MathKernel k);

}  // namespace spatialfit
