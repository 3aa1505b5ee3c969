// The starting configuration on generated data with a known truth, and the
// eigen-solver's conventions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "rs.h"
#include "synth.h"
#include "testutil.h"

using namespace spatialfit;

namespace {

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  double n = static_cast<double>(a.size()), sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    sa += a[i];
    sb += b[i];
    saa += a[i] * a[i];
    sbb += b[i] * b[i];
    sab += a[i] * b[i];
  }
  return (n * sab - sa * sb) / std::sqrt((n * saa - sa * sa) * (n * sbb - sb * sb));
}

}  // namespace

TEST(Starts, OneDimensionalStartFollowsTheTruth) {
  synthvotes::SynthOptions o;
  o.legislators = 120;
  o.rollCalls = 400;
  o.dims = 1;
  o.seed = 11;
  auto set = synthvotes::generateSet(o);
  std::string dir = sftest::scratchDir("start1d");
  ASSERT_TRUE(synthvotes::writeSet(set, dir, nullptr));
  std::ostringstream con;
  RunOptions opt;
  opt.dir = dir;
  opt.console = &con;
  Driver d(opt);
  d.startUp();
  d.cleanAndReset();
  d.trialSetupAndStarts(1);
  const State& s = d.state();
  ASSERT_EQ(s.nleg, 120);
  std::vector<double> est, truth;
  for (int i = 1; i <= s.nleg; ++i) {
    est.push_back(s.X(i, 1));
    truth.push_back(set.x[static_cast<size_t>(i - 1)]);
  }
  double r = correlation(est, truth);
  std::printf("dimension-1 start against the truth: r = %.4f\n", r);
  EXPECT_GE(r, 0.9);
  // recode left the extremes at -1 and +1 and no nay code 6.
  float lo = 2, hi = -2;
  for (int i = 1; i <= s.nleg; ++i) {
    lo = std::min(lo, s.X(i, 1));
    hi = std::max(hi, s.X(i, 1));
  }
  EXPECT_NEAR(lo, -1.0f, 1e-5);
  EXPECT_NEAR(hi, 1.0f, 1e-5);
  for (int j = 1; j <= s.nrcall; ++j)
    for (int i = 1; i <= s.nleg; ++i) ASSERT_NE(s.VOTE(i, j), 6);
  EXPECT_NE(con.str().find(" RECODE   "), std::string::npos);
}

TEST(Starts, FewLegislatorsListOnlyTheirEigenvalues) {
  synthvotes::SynthOptions o;
  o.legislators = 8;
  o.rollCalls = 60;
  o.dims = 2;
  o.seed = 5;
  o.minvot = 5;
  auto set = synthvotes::generateSet(o);
  std::string dir = sftest::scratchDir("start8");
  ASSERT_TRUE(synthvotes::writeSet(set, dir, nullptr));
  std::ostringstream con;
  RunOptions opt;
  opt.dir = dir;
  opt.console = &con;
  Driver d(opt);
  d.startUp();
  d.cleanAndReset();
  d.trialSetupAndStarts(1);
  d.listing().flush();
  std::string z23 = sftest::readFile(dir + "/ZAN23.DAT");
  // Rows of the eigenvalue table: I4 then nine F10.4 fields, rows 1..nleg only.
  int rows = 0;
  std::istringstream in(z23);
  std::string line;
  while (std::getline(in, line))
    if (line.size() == 64 && line[4] == ' ' && line.find('.') == 9) ++rows;
  EXPECT_EQ(rows, d.state().nleg);
  for (int i = 1; i <= d.state().nleg; ++i)
    for (int k = 1; k <= d.state().ndim; ++k) EXPECT_TRUE(std::isfinite(d.state().X(i, k)));
}

TEST(Rs, OrderAndSigns) {
  Eigen::MatrixXd a(1, 1);
  a << 3.5;
  Eigen::VectorXd w;
  Eigen::MatrixXd z;
  EXPECT_EQ(rs(a, w, &z), 0);
  EXPECT_DOUBLE_EQ(w(0), 3.5);
  EXPECT_DOUBLE_EQ(z(0, 0), 1.0);
  Eigen::MatrixXd b(3, 3);
  b << 2, -1, 0, -1, 2, -1, 0, -1, 2;
  ASSERT_EQ(rs(b, w, &z), 0);
  EXPECT_LT(w(0), w(1));
  EXPECT_LT(w(1), w(2));
  for (int k = 0; k < 3; ++k) {
    // The first component of largest magnitude (within rounding) is positive.
    double m = z.col(k).cwiseAbs().maxCoeff();
    int big = 0;
    while (std::fabs(z(big, k)) < m * (1 - 1e-9)) ++big;
    EXPECT_GT(z(big, k), 0);
    EXPECT_NEAR((b * z.col(k) - w(k) * z.col(k)).norm(), 0, 1e-12);
  }
}

TEST(Rs, SameBitsOnAnyThreadsAsTheLibrarySolver) {
  // The rotations of the sweeps are applied to row blocks in parallel; the
  // values and vectors must be those of Eigen's own solver, bit for bit,
  // whatever the number of threads (the run's results rest on it). A random matrix and one of low rank with
  // repeated eigenvalues.
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(-1, 1);
  const int n = 150;
  Eigen::MatrixXd r(n, n), f(n, 3);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) r(i, k) = u(g);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k) f(i, k) = u(g);
  const Eigen::MatrixXd mats[2] = {r + r.transpose(), f * f.transpose()};
  spatialfit::Pool one(1), many(7);
  for (const Eigen::MatrixXd& a : mats) {
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(a);
    Eigen::MatrixXd ref = es.eigenvectors();
    for (int k = 0; k < n; ++k) {  // the same sign rule as rs
      int big = 0;
      double best = -1;
      for (int i = 0; i < n; ++i)
        if (std::fabs(ref(i, k)) > best * (1 + 1e-12) + 1e-300) {
          best = std::fabs(ref(i, k));
          big = i;
        }
      if (ref(big, k) < 0) ref.col(k) = -ref.col(k);
    }
    for (spatialfit::Pool* p : {static_cast<spatialfit::Pool*>(nullptr), &one, &many}) {
      Eigen::VectorXd w;
      Eigen::MatrixXd z;
      ASSERT_EQ(rs(a, w, &z, p), 0);
      EXPECT_TRUE((w.array() == es.eigenvalues().array()).all());
      EXPECT_TRUE((z.array() == ref.array()).all());
      Eigen::VectorXd w2;
      ASSERT_EQ(rs(a, w2, nullptr, p), 0);
      EXPECT_TRUE((w2.array() == es.eigenvalues().array()).all());
    }
  }
  // Two at once: the same as one after the other.
  Eigen::VectorXd wa, wb, va, vb;
  Eigen::MatrixXd za, zb, ya, yb;
  int ea = -1, eb = -1;
  rs2(mats[0], wa, &za, ea, mats[1], wb, &zb, eb, many);
  ASSERT_EQ(ea, 0);
  ASSERT_EQ(eb, 0);
  rs(mats[0], va, &ya);
  rs(mats[1], vb, &yb);
  EXPECT_TRUE((wa.array() == va.array()).all() && (za.array() == ya.array()).all());
  EXPECT_TRUE((wb.array() == vb.array()).all() && (zb.array() == yb.array()).all());
}

TEST(Rs, LeadingVectorsAreTheFullDecompositionsUpToRounding) {
  // The start wants the vectors of the few largest eigenvalues only: the
  // eigenvalues must be rs's bit for bit, the vectors rs's up to rounding,
  // every other column 0. A random matrix, one of low rank, and one whose
  // two largest eigenvalues are equal (any orthonormal pair of their plane).
  std::mt19937 g(9);
  std::uniform_real_distribution<double> u(-1, 1);
  const int n = 120;
  Eigen::MatrixXd r(n, n), f(n, 3);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) r(i, k) = u(g);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k) f(i, k) = u(g);
  Eigen::MatrixXd q = Eigen::HouseholderQR<Eigen::MatrixXd>(r).householderQ();
  Eigen::VectorXd spectrum = Eigen::VectorXd::LinSpaced(n, -1.0, 2.0);
  spectrum(n - 1) = spectrum(n - 2) = 4.0;
  const Eigen::MatrixXd mats[3] = {r + r.transpose(), f * f.transpose(), q * spectrum.asDiagonal() * q.transpose()};
  spatialfit::Pool pool(3);
  for (int m = 0; m < 3; ++m) {
    const Eigen::MatrixXd& a = mats[m];
    Eigen::VectorXd w, wl, wb;
    Eigen::MatrixXd z, zl, zb;
    ASSERT_EQ(rs(a, w, &z), 0);
    int ea = -1, eb = -1;
    rs2(a, wl, &zl, ea, a, wb, &zb, eb, pool, 2);
    ASSERT_EQ(ea, 0);
    EXPECT_TRUE((wl.array() == w.array()).all()) << "matrix " << m;
    EXPECT_TRUE(zl.leftCols(n - 2).isZero(0)) << "matrix " << m;
    for (int k = n - 2; k < n; ++k) {
      EXPECT_NEAR((a * zl.col(k) - wl(k) * zl.col(k)).norm(), 0, 1e-10) << "matrix " << m << " vector " << k;
      EXPECT_NEAR(zl.col(k).norm(), 1, 1e-12);
      if (m < 2) {
        EXPECT_LT((zl.col(k) - z.col(k)).cwiseAbs().maxCoeff(), 1e-10) << "matrix " << m << " vector " << k;
      }
    }
    EXPECT_NEAR(zl.col(n - 1).dot(zl.col(n - 2)), 0, 1e-10) << "matrix " << m;
  }
}
