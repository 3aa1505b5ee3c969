// Log-probability of a vote between two utilities, in a form that cannot
// overflow: ln(e^U1 + e^U2) = max + ln(1 + e^-|U1 - U2|); the sum 1 + e loses only what lies below the
// rounding of the total.
#pragma once

#include <cmath>

namespace spatialfit {

// v: 1 yea, 2 nay. Returns ln P(v); P1 and P2 receive both probabilities.
inline double voteLogProb(double U1, double U2, int v, double& P1, double& P2) {
  double d = U1 - U2;
  double lnS;
  if (d >= 0) {
    double e = std::exp(-d);
    lnS = U1 + std::log(1.0 + e);
    P1 = 1.0 / (1.0 + e);
    P2 = e * P1;
  } else {
    double e = std::exp(d);
    lnS = U2 + std::log(1.0 + e);
    P2 = 1.0 / (1.0 + e);
    P1 = e * P2;
  }
  return (v == 1 ? U1 : U2) - lnS;
}

inline double voteLogProb(double U1, double U2, int v) {
  double P1, P2;
  return voteLogProb(U1, U2, v, P1, P2);
}

}  // namespace spatialfit
