// Log-probability of a vote between two utilities, in a form that cannot
// overflow: ln(e^U1 + e^U2) = max + ln(1 + e^-|U1 - U2|); the sum 1 + e loses only what lies below the
// rounding of the total. The exponential and the logarithm come from the
// kernels of vmath.h, so one vote and a run of votes give the same bits.
#pragma once

#include <cmath>

#include "vmath.h"

namespace spatialfit {

// v: 1 yea, 2 nay. Returns ln P(v); P1 and P2 receive both probabilities.
inline double voteLogProb(double U1, double U2, int v, double& P1, double& P2) {
  double d = U1 - U2;
  double lnS;
  if (d >= 0) {
    double e = expOne(-d);
    lnS = U1 + logOne(1.0 + e);
    P1 = 1.0 / (1.0 + e);
    P2 = e * P1;
  } else {
    double e = expOne(d);
    lnS = U2 + logOne(1.0 + e);
    P2 = 1.0 / (1.0 + e);
    P1 = e * P2;
  }
  return (v == 1 ? U1 : U2) - lnS;
}

inline double voteLogProb(double U1, double U2, int v) {
  double P1, P2;
  return voteLogProb(U1, U2, v, P1, P2);
}

// voteLogProb for a run of votes (1.0 yea, 2.0 nay), with its exponentials and logarithms in
// runs of their own; every value is the one voteLogProb gives (exp(-|d|) is
// the exp(-d) or exp(d) it takes).
// work holds 2 n doubles.
inline void voteLogProbs(int n, const double* __restrict U1, const double* __restrict U2,
                         const float* __restrict v, double* __restrict ll, double* __restrict P1,
                         double* __restrict P2, double* __restrict work) {
  double* __restrict e = work;
  double* __restrict lg = work + n;
  for (int q = 0; q < n; ++q) e[q] = -std::fabs(U1[q] - U2[q]);
  expRun(e, e, n);
  for (int q = 0; q < n; ++q) lg[q] = 1.0 + e[q];
  logRun(lg, lg, n);
  // Without branches: which utility is the larger is as good as random.
  for (int q = 0; q < n; ++q) {
    const bool first = U1[q] - U2[q] >= 0;
    const double big = 1.0 / (1.0 + e[q]), small = e[q] * big;
    const double lnS = (first ? U1[q] : U2[q]) + lg[q];
    P1[q] = first ? big : small;
    P2[q] = first ? small : big;
    ll[q] = (v[q] == 1.0f ? U1[q] : U2[q]) - lnS;
  }
}

}  // namespace spatialfit
