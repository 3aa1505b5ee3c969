// Eigen-decomposition of a real symmetric matrix (lower triangle used), in
// double precision. Eigenvalues come back ascending, so the k-th largest is
// w(n-k) (0-based). Each eigenvector is signed so that its component of
// largest magnitude is positive (the first such component on ties), which
// makes the result independent of the solver's internal choices.
//
//   Eigen::VectorXd w; Eigen::MatrixXd z;
//   int ierr = rs(a, w, &z);   // 0 on success
#pragma once

#include <Eigen/Dense>

namespace spatialfit {

// z may be null when only the eigenvalues are wanted. Returns 0, or n when
// the iteration failed to converge.
int rs(const Eigen::MatrixXd& a, Eigen::VectorXd& w, Eigen::MatrixXd* z);

}  // namespace spatialfit
