// The starting configuration on generated data with a known truth, and the
// eigen-solver's conventions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "rs.h"
#include "starts.h"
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

namespace {

// A vote matrix with yeas (1), nays (6) and missing votes (0), legislators
// of very different attendance, and legislators 1 and 2 without a common
// roll call (1 votes on the odd, 2 on the even ones only).
State voteState(int n, int m, unsigned seed) {
  State s;
  s.nleg = n;
  s.nrcall = m;
  s.ndim = 2;
  s.VOTE.resize(n, m);
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<double> pos(n), attend(n);
  for (int i = 0; i < n; ++i) {
    pos[i] = u(g) * 2 - 1;
    attend[i] = 0.3 + 0.7 * u(g);
  }
  for (int j = 1; j <= m; ++j) {
    const double cut = u(g) * 1.6 - 0.8;
    for (int i = 1; i <= n; ++i) {
      int c = u(g) < attend[i - 1] ? ((pos[i - 1] > cut) != (u(g) < 0.1) ? 1 : 6) : 0;
      if (i == 1 && j % 2 == 0) c = 0;
      if (i == 2 && j % 2 == 1) c = 0;
      s.VOTE(i, j) = c;
    }
  }
  return s;
}

}  // namespace

TEST(Starts, AgreementTablesAreThePairSumsOnAnyThreads) {
  // Sizes on both sides of the product's 64-row tiles and of the 64-vote
  // words of the bit rows. The tables must be the plain pair sums (the
  // target distances exactly, the eigenvalues of the plain matrices to
  // rounding) and the same bits on one thread and on several.
  const int sizes[][2] = {{65, 70}, {130, 64}, {200, 129}};
  for (const auto& size : sizes) {
    const int n = size[0], m = size[1];
    State s = voteState(n, m, static_cast<unsigned>(n * 31 + m));
    std::vector<double> p(m), c(static_cast<size_t>(n) * m);
    long yeas = 0, votes = 0;
    for (int j = 0; j < m; ++j) {
      int y = 0, v = 0;
      for (int i = 0; i < n; ++i) {
        v += s.VOTE(i + 1, j + 1) != 0;
        y += s.VOTE(i + 1, j + 1) == 1;
      }
      p[j] = v > 0 ? static_cast<double>(y) / v : 0.0;
      yeas += y;
      votes += v;
    }
    const double overall = static_cast<double>(yeas) / votes;
    Eigen::MatrixXd cross(n, n), sq(n, n);
    std::vector<double> dist(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < n; ++k) {
        long common = 0, agree = 0;
        double sum = 0, all = 0;
        for (int j = 0; j < m; ++j) {
          const int a = s.VOTE(i + 1, j + 1), b = s.VOTE(k + 1, j + 1);
          auto centred = [&](int code) { return code == 0 ? overall - p[j] : (code == 1 ? 1.0 - p[j] : -p[j]); };
          all += centred(a) * centred(b);
          if (a == 0 || b == 0) continue;
          ++common;
          agree += a == b;
          sum += centred(a) * centred(b);
        }
        const double share = common > 0 ? static_cast<double>(agree) / common : 0.0;
        cross(i, k) = common > 0 ? sum / common : all / m;
        sq(i, k) = common > 0 ? (1 - share) * (1 - share) : 0.25;
        dist[static_cast<size_t>(k) * n + i] = common > 0 ? (100.0 - 100.0 * share) * 0.02 : 1.0;
      }
    Eigen::VectorXd r = sq.rowwise().mean();
    Eigen::MatrixXd B(n, n);
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < n; ++k) B(i, k) = -0.5 * (sq(i, k) - r(k) - r(i) + r.mean());
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> ec(cross, Eigen::EigenvaluesOnly), eb(B, Eigen::EigenvaluesOnly);

    StartTables t[2];
    const int threads[2] = {1, 8};
    for (int q = 0; q < 2; ++q) {
      std::string dir = sftest::scratchDir("agree" + std::to_string(n) + "_" + std::to_string(threads[q]));
      std::ostringstream con;
      Listing out(dir, &con);
      out.open(23, "ZAN23.DAT");
      Pool pool(threads[q]);
      ascore(s, 23, out, pool, t[q]);
    }
    EXPECT_EQ(t[0].DIST(1, 2), 1.0) << n;  // no common roll call
    for (int k = 1; k <= n; ++k)
      for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(t[0].DIST(i, k), dist[static_cast<size_t>(k - 1) * n + i - 1]) << n << ": " << i << ", " << k;
        ASSERT_EQ(t[1].DIST(i, k), t[0].DIST(i, k)) << n << ": " << i << ", " << k;
      }
    const double bigC = ec.eigenvalues().cwiseAbs().maxCoeff(), bigB = eb.eigenvalues().cwiseAbs().maxCoeff();
    for (int k = 0; k < n; ++k) {
      EXPECT_NEAR(t[0].ECOV(k), ec.eigenvalues()(k), 1e-11 * bigC) << n << ": " << k;
      EXPECT_NEAR(t[0].EDIS(k), eb.eigenvalues()(k), 1e-11 * bigB) << n << ": " << k;
    }
    EXPECT_TRUE((t[0].ECOV.array() == t[1].ECOV.array()).all()) << n;
    EXPECT_TRUE((t[0].EDIS.array() == t[1].EDIS.array()).all()) << n;
    EXPECT_TRUE((t[0].VCOV.array() == t[1].VCOV.array()).all()) << n;
    EXPECT_TRUE((t[0].VDIS.array() == t[1].VDIS.array()).all()) << n;
  }
}

namespace {

// The refinement's fit and move written plainly, one pair at a time.
FitStat plainStat(int n, int nd, const Table2<double>& DIST, const std::vector<double>& x) {
  FitStat f;
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int i = 2; i <= n; ++i)
    for (int j = 1; j < i; ++j) {
      double e = 0;
      for (int k = 0; k < nd; ++k) e += (x[(i - 1) * nd + k] - x[(j - 1) * nd + k]) * (x[(i - 1) * nd + k] - x[(j - 1) * nd + k]);
      const double fitted = std::sqrt(e), target = DIST(j, i);
      ++f.pairs;
      f.sum += (target - fitted) * (target - fitted);
      sx += fitted;
      sy += target;
      sxx += fitted * fitted;
      syy += target * target;
      sxy += fitted * target;
    }
  const double np = static_cast<double>(f.pairs), den = (np * syy - sy * sy) * (np * sxx - sx * sx);
  f.r2 = den > 0 ? (np * sxy - sx * sy) * (np * sxy - sx * sy) / den : 0.0;
  return f;
}

void plainFocus(int n, int nd, int h, const Table2<double>& DIST, std::vector<double>& x) {
  std::vector<double> sum(nd, 0.0), xh(x.begin() + (h - 1) * nd, x.begin() + h * nd);
  int count = 0;
  for (int j = 1; j <= n; ++j) {
    if (j == h) continue;
    double e = 0;
    for (int k = 0; k < nd; ++k) e += (xh[k] - x[(j - 1) * nd + k]) * (xh[k] - x[(j - 1) * nd + k]);
    e = std::sqrt(e);
    const double ratio = e == 0 ? 1.0 : DIST(j, h) / e;
    for (int k = 0; k < nd; ++k) sum[k] += x[(j - 1) * nd + k] + (xh[k] - x[(j - 1) * nd + k]) * ratio;
    ++count;
  }
  for (int k = 0; k < nd; ++k) x[(h - 1) * nd + k] = sum[k] / count;
}

}  // namespace

TEST(Starts, RefinementIsThePlainPairByPairArithmetic) {
  // The refinement computes its distances a chunk at a time before summing;
  // its positions and fits must be those of the plain loop bit for bit, in
  // the dimensions written out (2, 3) and in others (4), with a legislator
  // placed on another one (a zero distance) and a size that is not a whole
  // number of chunks.
  for (int nd : {2, 3, 4}) {
    const int n = 150;
    std::mt19937 g(static_cast<unsigned>(nd));
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> truth(static_cast<size_t>(n) * nd), x(truth.size());
    for (double& v : truth) v = u(g);
    for (double& v : x) v = u(g);
    for (int k = 0; k < nd; ++k) x[static_cast<size_t>(nd) + k] = x[static_cast<size_t>(k)];
    Table2<double> DIST(n, n);
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= i; ++k) {
        double e = 0;
        for (int d = 0; d < nd; ++d) e += (truth[(i - 1) * nd + d] - truth[(k - 1) * nd + d]) * (truth[(i - 1) * nd + d] - truth[(k - 1) * nd + d]);
        DIST(i, k) = DIST(k, i) = std::sqrt(e) * (1 + 0.2 * u(g));
      }
    std::vector<double> plain = x;
    std::vector<double> lines;
    FitStat f = plainStat(n, nd, DIST, plain);
    lines.push_back(f.sum);
    lines.push_back(f.r2);
    double prev = f.sum;
    for (int sweep = 1; sweep <= 10; ++sweep) {
      for (int h = 1; h <= n; ++h) plainFocus(n, nd, h, DIST, plain);
      f = plainStat(n, nd, DIST, plain);
      lines.push_back(f.sum);
      lines.push_back(f.r2);
      const double gain = (prev - f.sum) / prev;
      prev = f.sum;
      if (gain <= 0.001) break;
    }
    std::string dir = sftest::scratchDir("refine" + std::to_string(nd));
    std::ostringstream con;
    Listing out(dir, &con);
    out.open(23, "ZAN23.DAT");
    std::vector<double> xone(n, 0.0);
    const WhoopeSummary w = whoope(n, nd, DIST, xone, x, out);
    EXPECT_EQ(w.before, lines[0]) << nd;
    EXPECT_EQ(w.after, lines[lines.size() - 2]) << nd;
    EXPECT_EQ(static_cast<size_t>(w.sweeps), lines.size() / 2 - 1) << nd;
    const FitStat end = stat(n, nd, DIST, xone, x);
    EXPECT_EQ(end.sum, lines[lines.size() - 2]) << nd;
    EXPECT_EQ(end.r2, lines.back()) << nd;
    EXPECT_TRUE(x == plain) << nd;
  }
}
