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
  Eigen::MatrixXd mat;
  Eigen::VectorXd d, e;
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
  Eigen::VectorXd hcoeffs(r.n - 1);
  Eigen::internal::tridiagonalization_inplace(r.mat, r.d, r.e, hcoeffs, vectors);
  return r;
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

}  // namespace

int rs(const Eigen::MatrixXd& a, Eigen::VectorXd& w, Eigen::MatrixXd* z, Pool* pool) {
  Reduced r = reduce(a, z != nullptr);
  return finish(r, a, w, z, pool);
}

void rs2(const Eigen::MatrixXd& a, Eigen::VectorXd& wa, Eigen::MatrixXd* za, int& ierra, const Eigen::MatrixXd& b,
         Eigen::VectorXd& wb, Eigen::MatrixXd* zb, int& ierrb, Pool& pool) {
  Reduced ra, rb;
  pool.forEach(2, [&](int which, int) {
    if (which == 1)
      ra = reduce(a, za != nullptr);
    else
      rb = reduce(b, zb != nullptr);
  });
  ierra = finish(ra, a, wa, za, &pool);
  ierrb = finish(rb, b, wb, zb, &pool);
}

}  // namespace spatialfit
