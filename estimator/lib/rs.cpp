#include "rs.h"

#include <cmath>

namespace spatialfit {

int rs(const Eigen::MatrixXd& a, Eigen::VectorXd& w, Eigen::MatrixXd* z) {
  const Eigen::Index n = a.rows();
  if (n == 0) {
    w.resize(0);
    if (z) z->resize(0, 0);
    return 0;
  }
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(
      a, z ? Eigen::ComputeEigenvectors : Eigen::EigenvaluesOnly);
  if (es.info() != Eigen::Success) {
    w = Eigen::VectorXd::Zero(n);
    if (z) *z = Eigen::MatrixXd::Identity(n, n);
    return static_cast<int>(n);
  }
  w = es.eigenvalues();
  if (z) {
    *z = es.eigenvectors();
    for (Eigen::Index k = 0; k < n; ++k) {
      Eigen::Index big = 0;
      double best = -1;
      for (Eigen::Index i = 0; i < n; ++i) {
        double v = std::fabs((*z)(i, k));
        // Components within rounding of the largest count as ties.
        if (v > best * (1 + 1e-12) + 1e-300) {
          best = v;
          big = i;
        }
      }
      if ((*z)(big, k) < 0) z->col(k) = -z->col(k);
    }
  }
  return 0;
}

}  // namespace spatialfit
