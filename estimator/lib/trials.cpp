/*
 * Turns one configuration of points onto another by an orthogonal rotation, and gathers how far
 * repeated trials differ from a reference. Both rotation routines form a cross-product matrix,
 * take its singular vectors, overwrite the configuration in place and report squared correlations;
 * they differ in the decomposition used and in where those correlations go. TrialComparison needs
 * clear, then one add per compared trial, then write, which derives its statistics from the
 * running sums without changing them.
 */
#include "trials.h"

#include <cmath>

#include "rs.h"

namespace spatialfit {

namespace {

using O = OutItem;

// Squares the correlation of each column of T with each column of R, so a reflected axis scores as
// high as a matching one. With x = 1,2,3 and y = 2,4,6 the numerator is (84 - 72)^2 = 144 and den
// is 6 * 24 = 144, giving 1.
void rSquares(const Table2<float>& T, const Table2<float>& R, int n, int nd, Listing& out, bool alsoUnit23) {
  double r2 = 0;  // a pair without a defined value repeats the one before (0 for the first)
  for (int d = 1; d <= nd; ++d)
    for (int e = 1; e <= nd; ++e) {
      double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
      for (int i = 1; i <= n; ++i) {
        double x = T(i, d), y = R(i, e);
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
      }
      double den = (n * sxx - sx * sx) * (n * syy - sy * sy);
      if (den > 0) r2 = (n * sxy - sx * sy) * (n * sxy - sx * sy) / den;
      const char* f = "(' R-SQUARES TRUE VS. REPRODUCED',2I4,2F7.3)";
      out.write(Listing::kConsole, f, {O::integer(d), O::integer(e), O::real(r2)});
      if (alsoUnit23) out.write(23, f, {O::integer(d), O::integer(e), O::real(r2)});
    }
}

// Returns A'T, with columns of A as rows of the result. Callers rely on this order: for A'T = U S
// V', the rotation to apply on the right of A is U V'.
Eigen::MatrixXd crossProduct(const Table2<float>& A, const Table2<float>& T, int n, int nd) {
  Eigen::MatrixXd C = Eigen::MatrixXd::Zero(nd, nd);
  for (int e = 1; e <= nd; ++e)
    for (int d = 1; d <= nd; ++d) {
      double s = 0;
      for (int i = 1; i <= n; ++i) s += static_cast<double>(A(i, e)) * T(i, d);
      C(e - 1, d - 1) = s;
    }
  return C;
}

void applyRotation(Table2<float>& A, const Eigen::MatrixXd& Q, int n, int nd) {
  // The new row is buffered because each output coordinate needs all the old coordinates of that
  // row.
  std::vector<double> row(nd);
  for (int i = 1; i <= n; ++i) {
    for (int e = 1; e <= nd; ++e) {
      double s = 0;
      for (int d = 1; d <= nd; ++d) s += A(i, d) * Q(d - 1, e - 1);
      row[e - 1] = s;
    }
    for (int e = 1; e <= nd; ++e) A(i, e) = static_cast<float>(row[e - 1]);
  }
}

}  // namespace

// Builds the decomposition from two symmetric eigenproblems, AA' for U and A'A for V, then
// reconciles their signs and logs the reconstruction error.
Svd svdsvd(const Eigen::MatrixXd& A, Listing& out) {
  const Eigen::Index m = A.rows(), n = A.cols();
  const char* kPerf = "(' PERFORMANCE INDEX EIGENVALUE/VECTOR ROUTINE=',I5)";
  Svd r;
  Eigen::VectorXd w;
  Eigen::MatrixXd z;
  int ierr = rs(A * A.transpose(), w, &z);
  out.write(23, kPerf, {O::integer(ierr)});
  r.U.resize(m, m);
  // rs returns eigenvalues in ascending order, so columns are taken from the end to put the
  // largest first.
  for (Eigen::Index k = 0; k < m; ++k) r.U.col(k) = z.col(m - 1 - k);
  ierr = rs(A.transpose() * A, w, &z);
  out.write(23, kPerf, {O::integer(ierr)});
  r.V.resize(n, n);
  r.S.resize(n);
  for (Eigen::Index k = 0; k < n; ++k) {
    // Rounding can leave a zero eigenvalue slightly negative; fabs keeps the square root defined.
    r.S(k) = std::sqrt(std::fabs(w(n - 1 - k)));
    r.V.col(k) = z.col(n - 1 - k);
    if (r.S(k) >= 0.001) ++r.count;
  }
  // The two eigenproblems fix each vector only up to sign. The diagonal of G shows whether a pair
  // agrees, and a negative entry flips the column of U so that U S V' gives back A rather than a
  // sign-changed version.
  Eigen::MatrixXd G = r.V.transpose() * A.transpose() * r.U;
  for (Eigen::Index k = 0; k < G.rows(); ++k) {
    std::vector<O> row;
    for (Eigen::Index q = 0; q < G.cols(); ++q) row.push_back(O::real(G(k, q)));
    out.write(23, "(10F7.3)", row);
    if (k < G.cols() && k < m && G(k, k) < 0) r.U.col(k) = -r.U.col(k);
  }
  Eigen::Index p = std::min(m, n);
  Eigen::MatrixXd R = r.U.leftCols(p) * r.S.head(p).asDiagonal() * r.V.leftCols(p).transpose();
  double E = (A - R).squaredNorm();
  out.write2(23, Listing::kConsole, "(' ACCURACY OF SVD',2F10.4)",
             {O::real(E), O::real(m * n > 0 ? E / static_cast<double>(m * n) : 0.0)});
  return r;
}

// Rotates S towards X in place, without centring or rescaling either.
void rotateStart(Table2<float>& S, const Table2<float>& X, int n, int nd, Listing& out) {
  Svd r = svdsvd(crossProduct(S, X, n, nd), out);
  out.write(23, "(' SINGULAR VALUE DECOMPOSITION',I5)", {O::integer(r.count)});
  out.write(23, "(' ORTHOGONAL PROCRUSTES ROTATION MATRIX')");
  // This product is orthogonal but may include a reflection, since its determinant is not forced
  // to +1.
  Eigen::MatrixXd Q = r.U * r.V.transpose();
  for (int d = 1; d <= nd; ++d) {
    std::vector<O> row{O::integer(d), O::real(r.S(d - 1))};
    for (int e = 1; e <= nd; ++e) row.push_back(O::real(Q(d - 1, e - 1)));
    out.write(23, "(I5,50F7.3)", row);
  }
  applyRotation(S, Q, n, nd);
  rSquares(X, S, n, nd, out, true);
}

// Same rotation as rotateStart, but through Eigen's Jacobi SVD, whose paired vectors need no sign
// repair. A is overwritten; T is only read.
void rotate(int n, int nd, Table2<float>& A, const Table2<float>& T, Listing& out) {
  Eigen::MatrixXd C = crossProduct(A, T, n, nd);
  Eigen::JacobiSVD<Eigen::MatrixXd> svd(C, Eigen::ComputeFullU | Eigen::ComputeFullV);
  const Eigen::VectorXd& s = svd.singularValues();
  int rank = 0;
  for (Eigen::Index k = 0; k < s.size(); ++k)
    if (s(k) > 0.001) ++rank;
  out.write(23, "(' SINGULAR VALUE DECOMPOSITION',I5)", {O::integer(rank)});
  out.write(23, "(' ORTHOGONAL PROCRUSTES ROTATION MATRIX')");
  Eigen::MatrixXd Q = svd.matrixU() * svd.matrixV().transpose();
  for (int d = 1; d <= nd; ++d) {
    std::vector<O> row{O::integer(d), O::real(s(d - 1))};
    for (int e = 1; e <= nd; ++e) row.push_back(O::real(Q(d - 1, e - 1)));
    out.write(23, "(I5,99F7.3)", row);
  }
  applyRotation(A, Q, n, nd);
  rSquares(T, A, n, nd, out, false);
}

void TrialComparison::clear(int nleg, int ndim) {
  n_ = nleg;
  nd_ = ndim;
  // Rows 1..n hold the trial sums and n+1..2n the start sums; TSSQ has a third block for the raw
  // squares of the starts.
  TSUM.resize(2 * nleg, ndim);
  TSSQ.resize(3 * nleg, ndim);
  TCROSS.resize(2 * nleg, ndim, ndim);
}

// Differences are taken coordinate by coordinate, so y and z must already be in the orientation of
// their references.
void TrialComparison::add(const Table2<float>& y, const Table2<float>& XTRIAL1, const Table2<float>& z,
                          const Table2<float>& XSTART1) {
  for (int i = 1; i <= n_; ++i)
    for (int d = 1; d <= nd_; ++d) {
      double yd = y(i, d), zd = z(i, d);
      TSSQ(i, d) += (XTRIAL1(i, d) - yd) * (XTRIAL1(i, d) - yd);
      TSUM(i, d) += yd;
      TSSQ(n_ + i, d) += (XSTART1(i, d) - zd) * (XSTART1(i, d) - zd);
      TSSQ(2 * n_ + i, d) += zd * zd;
      TSUM(n_ + i, d) += zd;
      for (int k = 1; k <= nd_; ++k) {
        TCROSS(i, d, k) += yd * y(i, k);
        TCROSS(n_ + i, d, k) += zd * z(i, k);
      }
    }
}

void TrialComparison::write(int ntrial, const std::vector<std::string>& names, const Table2<float>& XTRIAL1,
                            const Table2<float>& XSTART1, const FormatSpec& fmt36, Listing& out, int unit26,
                            int unit56) const {
  // The reference trial is not added to the sums, so ntrial = 4 means three compared trials and a
  // mean-square divisor of 2: squared differences totalling 0.08 give a root mean square of 0.2.
  const double t = ntrial - 1;
  // One compared trial is its own mean square; the divisor never reaches 0.
  const double msDiv = ntrial - 2 >= 1 ? ntrial - 2 : 1;
  // Correlates dimensions d and k of one legislator across trials; a coordinate that does not
  // vary, as with a single compared trial, yields 0.
  auto corrOf = [&](int b, int d, int k) {
    if (t < 1) return 0.0;
    double den = (t * TCROSS(b, d, d) - TSUM(b, d) * TSUM(b, d)) * (t * TCROSS(b, k, k) - TSUM(b, k) * TSUM(b, k));
    return den > 0 ? (t * TCROSS(b, d, k) - TSUM(b, d) * TSUM(b, k)) / std::sqrt(den) : 0.0;
  };
  auto meanOf = [&](int b, int d) { return t >= 1 ? TSUM(b, d) / t : 0.0; };
  auto rmseOf = [&](int b, int d) { return t >= 1 ? std::sqrt(TSSQ(b, d) / msDiv) : 0.0; };
  for (int blockStart : {0, n_}) {
    const int unit = blockStart == 0 ? unit26 : unit56;
    for (int i = 1; i <= n_; ++i) {
      int b = blockStart + i;
      std::vector<O> rec{O::integer(i)};
      for (char ch : names[i - 1]) rec.push_back(O::text(std::string(1, ch)));
      for (int d = 1; d <= nd_; ++d) rec.push_back(O::real(blockStart == 0 ? XTRIAL1(i, d) : XSTART1(i, d)));
      for (int d = 1; d <= nd_; ++d) rec.push_back(O::real(meanOf(b, d)));
      for (int d = 1; d <= nd_; ++d) rec.push_back(O::real(rmseOf(b, d)));
      if (blockStart != 0)
        for (int d = 1; d <= nd_; ++d) {
          double m = meanOf(b, d);
          // Spread of the starts about their own mean, with divisor t: starts 1 and 3 give (10 - 2
          // * 4) / 2 = 1. Rounding below zero is written as 0.
          double v = t >= 1 ? (TSSQ(2 * n_ + i, d) - m * m * t) / t : 0.0;
          rec.push_back(O::real(v > 0 ? std::sqrt(v) : 0.0));
        }
      for (int d = 1; d <= nd_; ++d)
        for (int k = 1; k <= nd_; ++k) rec.push_back(O::real(corrOf(b, d, k)));
      out.write(unit, fmt36, rec);
    }
  }
}

}  // namespace spatialfit
