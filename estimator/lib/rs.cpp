#include "rs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <Eigen/Eigenvalues>

namespace spatialfit {

namespace {

// Plane rotations of the QL sweeps, gathered in chunks and applied to the
// rows of the eigenvector matrix. Every row receives the same rotations in
// the same order and rows never mix, so the rows can be split among threads
// without changing a single bit of the result.
class RotationLog {
 public:
  RotationLog(Eigen::MatrixXd* z, Pool* pool) : z_(z), pool_(pool) {
    if (z_) {
      k_.reserve(kChunk);
      c_.reserve(kChunk);
      s_.reserve(kChunk);
    }
  }

  void add(Eigen::Index k, double c, double s) {
    if (!z_ || (c == 1.0 && s == 0.0)) return;  // the identity leaves every entry as it is
    k_.push_back(static_cast<int>(k));
    c_.push_back(c);
    s_.push_back(s);
    if (k_.size() == kChunk) flush();
  }

  void flush() {
    if (!z_ || k_.empty()) return;
    const int n = static_cast<int>(z_->rows());
    const int threads = pool_ ? pool_->threads() : 1;
    int rows = n;
    if (threads > 1 && n >= 64) rows = std::max(32, ((n + 2 * threads - 1) / (2 * threads) + 7) / 8 * 8);
    const int blocks = (n + rows - 1) / rows;
    if (static_cast<int>(work_.size()) < threads) work_.resize(threads);
    auto apply = [&](int b, int worker) {
      const int r0 = (b - 1) * rows, len = std::min(n, r0 + rows) - r0;
      // The block's rows are copied out to the worker's own buffer: rows of
      // one matrix on several cores slow each other down even when no cache
      // line is shared.
      std::vector<double>& w = work_[worker];
      w.resize(static_cast<size_t>(len) * n);
      for (int col = 0; col < n; ++col)
        std::copy_n(z_->col(col).data() + r0, len, w.data() + static_cast<size_t>(col) * len);
      for (size_t q = 0; q < k_.size(); ++q) {
        double* x = w.data() + static_cast<size_t>(k_[q]) * len;
        double* y = x + len;
        const double c = c_[q], s = s_[q];
        // Z := Z G on columns k and k+1.
        for (int r = 0; r < len; ++r) {
          const double xi = x[r], yi = y[r];
          x[r] = c * xi + -s * yi;
          y[r] = s * xi + c * yi;
        }
      }
      for (int col = 0; col < n; ++col)
        std::copy_n(w.data() + static_cast<size_t>(col) * len, len, z_->col(col).data() + r0);
    };
    if (pool_ && blocks > 1)
      pool_->forEach(blocks, apply);
    else
      for (int b = 1; b <= blocks; ++b) apply(b, 0);
    k_.clear();
    c_.clear();
    s_.clear();
  }

 private:
  static constexpr size_t kChunk = 65536;
  Eigen::MatrixXd* z_;
  Pool* pool_;
  std::vector<int> k_;
  std::vector<double> c_, s_;
  std::vector<std::vector<double>> work_;  // per worker
};

// One implicit symmetric QR step with the Wilkinson shift on the unreduced
// block start..end of the tridiagonal matrix (d, e), chasing the bulge with
// plane rotations. The arithmetic follows Eigen's SelfAdjointEigenSolver
// step for step, so the values and vectors equal the library's.
void qrStep(double* d, double* e, Eigen::Index start, Eigen::Index end, RotationLog& log) {
  const double td = (d[end - 1] - d[end]) * 0.5;
  const double en = e[end - 1];
  double mu = d[end];
  if (td == 0.0) {
    mu -= std::abs(en);
  } else if (en != 0.0) {
    const double e2 = en * en;
    const double h = Eigen::numext::hypot(td, en);
    if (e2 == 0.0)
      mu -= en / ((td + (td > 0.0 ? h : -h)) / en);
    else
      mu -= e2 / (td + (td > 0.0 ? h : -h));
  }
  double x = d[start] - mu;
  double z = e[start];
  for (Eigen::Index k = start; k < end && z != 0.0; ++k) {
    Eigen::JacobiRotation<double> rot;
    rot.makeGivens(x, z);
    const double c = rot.c(), s = rot.s();
    const double sdk = s * d[k] + c * e[k];
    const double dkp1 = s * e[k] + c * d[k + 1];
    d[k] = c * (c * d[k] - s * e[k]) - s * (c * e[k] - s * d[k + 1]);
    d[k + 1] = s * sdk + c * dkp1;
    e[k] = c * sdk - s * dkp1;
    if (k > start) e[k - 1] = c * e[k - 1] - s * z;
    x = e[k];
    if (k < end - 1) {
      z = -s * e[k + 1];
      e[k + 1] = c * e[k + 1];
    }
    log.add(k, c, s);
  }
}

constexpr int kMaxIterations = 30;  // per eigenvalue

}  // namespace

namespace {

// A matrix scaled into [-1, 1] against over- and underflow and reduced to
// tridiagonal form (d, e), with the orthogonal factor in mat when vectors
// are wanted.
struct Reduced {
  Eigen::Index n = 0;
  bool vectors = false;
  Eigen::MatrixXd mat;  // the orthogonal factor, or (vectors false) its Householder vectors
  Eigen::VectorXd d, e, hcoeffs;
  double scale = 1.0;
};

Reduced reduce(const Eigen::MatrixXd& a, bool vectors) {
  Reduced r;
  r.n = a.rows();
  r.vectors = vectors;
  if (r.n < 2) return r;
  r.mat = a.triangularView<Eigen::Lower>();
  r.scale = r.mat.cwiseAbs().maxCoeff();
  if (r.scale == 0.0) r.scale = 1.0;
  r.mat.triangularView<Eigen::Lower>() /= r.scale;
  r.d.resize(r.n);
  r.e.resize(r.n - 1);
  r.hcoeffs.resize(r.n - 1);
  Eigen::internal::tridiagonalization_inplace(r.mat, r.d, r.e, r.hcoeffs, vectors);
  return r;
}

// Signs column k so that its component of largest magnitude is positive
// (components within rounding of the largest count as ties: the first).
void signVector(Eigen::MatrixXd& z, Eigen::Index k) {
  Eigen::Index big = 0;
  double best = -1;
  for (Eigen::Index i = 0; i < z.rows(); ++i) {
    double v = std::fabs(z(i, k));
    if (v > best * (1 + 1e-12) + 1e-300) {
      best = v;
      big = i;
    }
  }
  if (z(big, k) < 0) z.col(k) = -z.col(k);
}

// The QL sweeps, the ordering and the signs.
int finish(Reduced& r, const Eigen::MatrixXd& a, Eigen::VectorXd& w, Eigen::MatrixXd* z, Pool* pool) {
  const Eigen::Index n = r.n;
  if (n == 0) {
    w.resize(0);
    if (z) z->resize(0, 0);
    return 0;
  }
  if (n == 1) {
    w.resize(1);
    w(0) = a(0, 0);
    if (z) *z = Eigen::MatrixXd::Ones(1, 1);
    return 0;
  }
  Eigen::VectorXd& d = r.d;
  Eigen::VectorXd& e = r.e;
  Eigen::MatrixXd& mat = r.mat;
  RotationLog log(z ? &mat : nullptr, pool);
  const double tiny = (std::numeric_limits<double>::min)();
  const double precisionInv = 1.0 / std::numeric_limits<double>::epsilon();
  Eigen::Index end = n - 1, start = 0, iter = 0;
  bool converged = true;
  while (end > 0) {
    for (Eigen::Index i = start; i < end; ++i) {
      if (std::abs(e[i]) < tiny) {
        e[i] = 0.0;
      } else {
        const double scaled = precisionInv * e[i];
        if (scaled * scaled <= (std::abs(d[i]) + std::abs(d[i + 1]))) e[i] = 0.0;
      }
    }
    while (end > 0 && e[end - 1] == 0.0) --end;
    if (end <= 0) break;
    if (++iter > kMaxIterations * n) {
      converged = false;
      break;
    }
    start = end - 1;
    while (start > 0 && e[start - 1] != 0.0) --start;
    qrStep(d.data(), e.data(), start, end, log);
  }
  log.flush();
  if (!converged) {
    w = Eigen::VectorXd::Zero(n);
    if (z) *z = Eigen::MatrixXd::Identity(n, n);
    return static_cast<int>(n);
  }
  // Ascending, by repeated selection of the smallest remaining value.
  for (Eigen::Index i = 0; i < n - 1; ++i) {
    Eigen::Index k;
    d.segment(i, n - i).minCoeff(&k);
    if (k > 0) {
      std::swap(d[i], d[k + i]);
      if (z) mat.col(i).swap(mat.col(k + i));
    }
  }
  w = d * r.scale;
  if (z) {
    *z = std::move(mat);
    for (Eigen::Index k = 0; k < n; ++k) signVector(*z, k);
  }
  return 0;
}

// Inverse iteration on the tridiagonal matrix (d, e) for its eigenvalue
// lambda: the unit eigenvector, or an empty vector when it does not settle.
Eigen::VectorXd tridiagonalVector(const Eigen::VectorXd& d, const Eigen::VectorXd& e, double lambda,
                                  const std::vector<Eigen::VectorXd>& against) {
  const Eigen::Index n = d.size();
  double norm = 0;
  for (Eigen::Index i = 0; i < n; ++i)
    norm = std::max(norm, std::fabs(d[i]) + (i > 0 ? std::fabs(e[i - 1]) : 0.0) + (i + 1 < n ? std::fabs(e[i]) : 0.0));
  const double eps = std::numeric_limits<double>::epsilon();
  const double pivotFloor = eps * std::max(norm, std::numeric_limits<double>::min());
  // LU of T - lambda I with partial pivoting: U's diagonal and two upper
  // bands (u0, u1, u2), the multipliers l and the row exchanges.
  Eigen::VectorXd u0 = d.array() - lambda, u1 = Eigen::VectorXd::Zero(n), u2 = Eigen::VectorXd::Zero(n);
  Eigen::VectorXd l = Eigen::VectorXd::Zero(n);
  std::vector<char> swapped(static_cast<size_t>(n), 0);
  for (Eigen::Index i = 0; i + 1 < n; ++i) u1[i] = e[i];
  for (Eigen::Index i = 0; i + 1 < n; ++i) {
    const double below = e[i];  // the subdiagonal entry of row i+1
    if (std::fabs(below) > std::fabs(u0[i])) {
      // Row i+1 becomes the pivot row; row i, which ends at column i+1, is
      // eliminated below it.
      swapped[static_cast<size_t>(i)] = 1;
      const double a = u0[i], b = u1[i];
      u0[i] = below;
      u1[i] = u0[i + 1];
      u2[i] = i + 2 < n ? u1[i + 1] : 0.0;
      const double m = a / below;
      l[i] = m;
      u0[i + 1] = b - m * u1[i];
      if (i + 2 < n) u1[i + 1] = -m * u2[i];
    } else {
      if (u0[i] == 0.0) u0[i] = pivotFloor;
      const double m = below / u0[i];
      l[i] = m;
      u0[i + 1] -= m * u1[i];
    }
  }
  for (Eigen::Index i = 0; i < n; ++i)
    if (std::fabs(u0[i]) < pivotFloor) u0[i] = u0[i] < 0 ? -pivotFloor : pivotFloor;
  // A start without structure (a vector of ones may lie orthogonal to the
  // wanted one).
  Eigen::VectorXd x(n);
  for (Eigen::Index i = 0; i < n; ++i) x[i] = 0.5 + std::fmod(0.6180339887498949 * static_cast<double>(i + 1), 1.0);
  for (int it = 0; it < 5; ++it) {
    // Forward with L and the swaps, then back with U.
    for (Eigen::Index i = 0; i + 1 < n; ++i) {
      if (swapped[static_cast<size_t>(i)]) std::swap(x[i], x[i + 1]);
      x[i + 1] -= l[i] * x[i];
    }
    for (Eigen::Index i = n - 1; i >= 0; --i) {
      double v = x[i];
      if (i + 1 < n) v -= u1[i] * x[i + 1];
      if (i + 2 < n) v -= u2[i] * x[i + 2];
      x[i] = v / u0[i];
    }
    for (const Eigen::VectorXd& o : against) x -= o.dot(x) * o;
    const double len = x.norm();
    if (!(len > 0) || !std::isfinite(len)) return Eigen::VectorXd();
    x /= len;
  }
  return x;
}

// The eigenvectors of the `count` largest eigenvalues from the reduction
// without its orthogonal factor: inverse iteration on the tridiagonal matrix
// and the Householder vectors back. False when a vector does not reach its
// residual (the caller then takes the full decomposition).
bool leadingVectors(const Reduced& r, const Eigen::VectorXd& d0, const Eigen::VectorXd& e0, const Eigen::VectorXd& w,
                    const Eigen::MatrixXd& a, int count, Eigen::MatrixXd& z) {
  const Eigen::Index n = r.n;
  z = Eigen::MatrixXd::Zero(n, n);
  const Eigen::HouseholderSequence<Eigen::MatrixXd, Eigen::VectorXd> q =
      Eigen::HouseholderSequence<Eigen::MatrixXd, Eigen::VectorXd>(r.mat, r.hcoeffs).setLength(n - 1).setShift(1);
  const double anorm = a.cwiseAbs().rowwise().sum().maxCoeff();
  std::vector<Eigen::VectorXd> done;  // of the tridiagonal matrix, for eigenvalues close to the next
  for (int c = 0; c < count; ++c) {
    const Eigen::Index k = n - 1 - c;
    const double lambda = w[k] / r.scale;
    std::vector<Eigen::VectorXd> close;
    for (int p = 0; p < c; ++p)
      if (std::fabs(w[n - 1 - p] - w[k]) <= 1e-6 * anorm) close.push_back(done[static_cast<size_t>(p)]);
    Eigen::VectorXd x = tridiagonalVector(d0, e0, lambda, close);
    if (x.size() == 0) return false;
    done.push_back(x);
    Eigen::VectorXd v = q * x;
    if ((a * v - w[k] * v).norm() > 1e-9 * std::max(anorm, 1e-300)) return false;
    z.col(k) = v;
    signVector(z, k);
  }
  return true;
}

}  // namespace

int rs(const Eigen::MatrixXd& a, Eigen::VectorXd& w, Eigen::MatrixXd* z, Pool* pool) {
  Reduced r = reduce(a, z != nullptr);
  return finish(r, a, w, z, pool);
}

void rs2(const Eigen::MatrixXd& a, Eigen::VectorXd& wa, Eigen::MatrixXd* za, int& ierra, const Eigen::MatrixXd& b,
         Eigen::VectorXd& wb, Eigen::MatrixXd* zb, int& ierrb, Pool& pool, int leading) {
  const Eigen::MatrixXd* mats[2] = {&a, &b};
  Eigen::VectorXd* ws[2] = {&wa, &wb};
  Eigen::MatrixXd* zs[2] = {za, zb};
  int* errs[2] = {&ierra, &ierrb};
  // Only a few vectors: the reduction without its orthogonal factor and the
  // sweeps without vectors give the eigenvalues, inverse iteration the
  // vectors.
  const bool few = leading >= 0 && leading < std::min(a.rows(), b.rows()) / 4;
  if (!few) {
    Reduced r[2];
    pool.forEach(2, [&](int which, int) {
      const int m = which - 1;
      r[m] = reduce(*mats[m], zs[m] != nullptr);
    });
    for (int m = 0; m < 2; ++m) *errs[m] = finish(r[m], *mats[m], *ws[m], zs[m], &pool);
    return;
  }
  Reduced r[2];
  pool.forEach(2, [&](int which, int) {
    const int m = which - 1;
    r[m] = reduce(*mats[m], false);
  });
  // The two matrices' sweeps and vectors side by side, each on one thread.
  bool vectorsDone[2] = {false, false};
  pool.forEach(2, [&](int which, int) {
    const int m = which - 1;
    Reduced values;
    values.n = r[m].n;
    values.d = r[m].d;
    values.e = r[m].e;
    values.scale = r[m].scale;
    *errs[m] = finish(values, *mats[m], *ws[m], nullptr, nullptr);
    if (!zs[m] || r[m].n < 2 || *errs[m] != 0) return;
    vectorsDone[m] = leadingVectors(r[m], r[m].d, r[m].e, *ws[m], *mats[m], leading, *zs[m]);
  });
  for (int m = 0; m < 2; ++m) {
    if (!zs[m] || vectorsDone[m]) continue;
    if (r[m].n < 2) {
      *errs[m] = finish(r[m], *mats[m], *ws[m], zs[m], &pool);
      continue;
    }
    // Inverse iteration did not settle (or the sweeps failed): the full
    // decomposition.
    Reduced full = reduce(*mats[m], true);
    *errs[m] = finish(full, *mats[m], *ws[m], zs[m], &pool);
  }
}

}  // namespace spatialfit
