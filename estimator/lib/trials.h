// Comparing configurations by orthogonal Procrustes rotation: the starts
// rotated onto the estimates in every trial (svdsvd, built on the symmetric
// eigen-solver), and trials 2 and later rotated onto trial 1 (rotate, with
// Eigen's singular value decomposition) and summed into means, root mean
// squared errors, standard deviations and correlations between dimensions.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "format.h"
#include "listing.h"
#include "state.h"

namespace spatialfit {

struct Svd {
  Eigen::VectorXd S;  // descending
  Eigen::MatrixXd U, V;
  int count = 0;      // singular values of at least 0.001
};

// A = U diag(S) V' of an m x n matrix (the driver passes m = n = ndim);
// reports on unit 23 and the console.
Svd svdsvd(const Eigen::MatrixXd& A, Listing& out);

// Rotates the start S onto the estimates X (first n rows, nd columns) in
// place and reports the rotation and the r-squares of every pair.
void rotateStart(Table2<float>& S, const Table2<float>& X, int n, int nd, Listing& out);

// Rotates A onto the target T in place (trials 2 and later).
void rotate(int n, int nd, Table2<float>& A, const Table2<float>& T, Listing& out);

// Sums over trials 2 .. ntrial and the records of the end of the run.
class TrialComparison {
 public:
  void clear(int nleg, int ndim);
  // y: the trial's estimates rotated onto XTRIAL1; z: its refined start
  // rotated onto XSTART1.
  void add(const Table2<float>& y, const Table2<float>& XTRIAL1, const Table2<float>& z,
           const Table2<float>& XSTART1);
  // Writes one record per legislator on unit26 (estimates) and unit56
  // (refined starts) with the format fmt36. Values that have no divisor
  // (fewer than two or three trials) are 0.
  void write(int ntrial, const std::vector<std::string>& names, const Table2<float>& XTRIAL1,
             const Table2<float>& XSTART1, const FormatSpec& fmt36, Listing& out, int unit26, int unit56) const;

 private:
  int n_ = 0, nd_ = 0;
  Table2<double> TSUM, TSSQ;
  Table3<double> TCROSS;
};

}  // namespace spatialfit
