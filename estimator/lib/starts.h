// The starting configuration of a trial: ascore (agreement scores and two
// eigen-decompositions), the refinement whoope with stat, focus and focusw,
// and the driver's scaling and polarity of the starts.
//
//   Starts st;
//   buildStarts(state, polleg1, polleg2, out, pool, st);  // X holds the start
#pragma once

#include <Eigen/Dense>

#include "listing.h"
#include "parallel.h"
#include "state.h"

namespace spatialfit {

struct StartTables {
  Table2<double> DIST;                 // target distance of each pair
  Eigen::MatrixXd VCOV, VDIS;          // eigenvectors (columns, ascending eigenvalues)
  Eigen::VectorXd ECOV, EDIS;          // eigenvalues, ascending
};

// Reads s.VOTE (codes 1 yea, any other non-zero nay, 0 missing).
void ascore(const State& s, int unit, Listing& out, Pool& pool, StartTables& t);

struct FitStat {
  double sum = 0;   // residual sum of squares
  double r2 = 0;
  long pairs = 0;
};

// Fit of the configuration (XONE in one dimension, X otherwise) to DIST.
FitStat stat(int nleg, int ndim, const Table2<double>& DIST, const std::vector<double>& xone,
             const std::vector<double>& x);

struct WhoopeSummary {
  double before = 0, after = 0;
  int sweeps = 0;
};

// Refines X (ndim > 1) or XONE (ndim = 1) against DIST. x is legislator-major
// (x[(i-1)*ndim + k-1]). Throws RunError when a legislator has no usable
// target distance.
WhoopeSummary whoope(int nleg, int ndim, const Table2<double>& DIST, std::vector<double>& xone,
                     std::vector<double>& x, Listing& out);

// Moves legislator h (1-based) in one dimension: others' positions y and
// targets t for j != h given in legislator order (99 marks no target).
void focusw(int m, const double* y, const double* t, double& xh);

struct Starts {
  Table2<float> XEIG, XREF, XPOL;
  Table1<float> XONE;
  // The disagreement start before the refinement (as the eigenvectors give
  // it, unscaled): what the refinement starts from.
  Table2<float> XDIS;
};

// ascore, the scaling of both starts, whoope, the copies and the polarity.
// Leaves the refined start in s.X.
void buildStarts(State& s, int polleg1, int polleg2, Listing& out, Pool& pool, Starts& st);

}  // namespace spatialfit
