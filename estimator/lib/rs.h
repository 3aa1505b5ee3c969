// Eigen-decomposition of a real symmetric matrix (lower triangle used), in
// double precision: Householder tridiagonalisation and implicit QL sweeps,
// the same arithmetic as Eigen's SelfAdjointEigenSolver, with the sweeps'
// rotations applied to row blocks of the eigenvectors on the pool's threads
// (the result does not depend on the number of threads). Eigenvalues come
// back ascending, so the k-th largest is w(n-k) (0-based). Each eigenvector is signed so that its component of
// largest magnitude is positive (the first such component on ties), which
// makes the result independent of the solver's internal choices.
//
//   Eigen::VectorXd w; Eigen::MatrixXd z;
//   int ierr = rs(a, w, &z);          // 0 on success
//   int ierr = rs(a, w, &z, &pool);   // the same, on several threads
#pragma once

#include <Eigen/Dense>

#include "parallel.h"

namespace spatialfit {

// z may be null when only the eigenvalues are wanted. Returns 0, or n when
// the iteration failed to converge.
int rs(const Eigen::MatrixXd& a, Eigen::VectorXd& w, Eigen::MatrixXd* z, Pool* pool = nullptr);

// rs of a and of b, with the two reductions to tridiagonal form side by side;
// the results are those of two calls of rs. With leading >= 0 only the
// eigenvectors of the `leading` largest eigenvalues are wanted: the other
// columns of za and zb are 0, the eigenvalues are rs's, and when leading is
// small against n the vectors come by inverse iteration (the same vectors
// up to rounding, much faster than all of them).
void rs2(const Eigen::MatrixXd& a, Eigen::VectorXd& wa, Eigen::MatrixXd* za, int& ierra, const Eigen::MatrixXd& b,
         Eigen::VectorXd& wb, Eigen::MatrixXd* zb, int& ierrb, Pool& pool, int leading = -1);

}  // namespace spatialfit
