// The cutting-plane routines: the pseudo-inverse, the one-dimensional cuts,
// the roll-call step and the legislator step on fixtures whose answer is
// known.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "cutplane.h"
#include "rsort.h"
#include "testutil.h"

using namespace spatialfit;

namespace {

// Lines of the named unit's file, after flushing.
std::string fileText(Listing& out, const std::string& dir, const char* name) {
  out.flush();
  return sftest::readFile(dir + "/" + name);
}

}  // namespace

TEST(Cutplane, PseudoInverseMatchesEigens) {
  Eigen::MatrixXd full(6, 3);
  full << 1, 0, 0.5, 0, 1, -0.2, 1, 1, 0.3, 2, -1, 0.1, -0.5, 0.4, 1, 0.3, 0.3, -0.7;
  Eigen::MatrixXd twin(5, 2);  // two equal columns: rank 1
  twin << 0.6, 0.6, -0.8, -0.8, 0.1, 0.1, 0.0, 0.0, 0.3, 0.3;
  for (const Eigen::MatrixXd* Z : {&full, &twin}) {
    std::ostringstream con;
    Listing out("", &con);
    Eigen::MatrixXd mine = zvecinv(*Z, out);
    Eigen::MatrixXd theirs = Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd>(*Z).pseudoInverse();
    ASSERT_EQ(mine.rows(), Z->cols());
    ASSERT_EQ(mine.cols(), Z->rows());
    EXPECT_LT((mine - theirs).cwiseAbs().maxCoeff(), 1e-9) << "rank " << (Z == &full ? 3 : 1);
    // Only the rank-deficient matrix is reported: the dropped direction
    // (1, -1)/sqrt(2) leaves I - A A^-1 = v v', whose entries sum to 2.
    if (Z == &full)
      EXPECT_EQ(con.str(), "");
    else
      EXPECT_EQ(con.str(), " INVERSE MATRIX ERROR    2.0000\n");
  }
}

TEST(Cutplane, NearSingularInverseIsReportedOnUnit23AndConsole) {
  std::string dir = sftest::scratchDir("zvecinv");
  std::ostringstream con;
  Listing out(dir, &con);
  out.open(21, "ZAN21.DAT");
  out.open(23, "ZAN23.DAT");
  Eigen::MatrixXd Z(4, 2);
  Z << 0.5, 0.5 + 1e-7, -0.3, -0.3, 0.8, 0.8 - 1e-7, 0.1, 0.1;
  Eigen::MatrixXd zi = zvecinv(Z, out);
  EXPECT_TRUE(zi.allFinite());
  EXPECT_EQ(con.str(), " INVERSE MATRIX ERROR    2.0000\n");
  EXPECT_EQ(fileText(out, dir, "ZAN23.DAT"), " INVERSE MATRIX ERROR    2.0000\n");
  EXPECT_EQ(fileText(out, dir, "ZAN21.DAT"), "");
}

TEST(Cutplane, OneDimensionalCuts) {
  struct Case {
    const char* name;
    std::vector<double> proj;
    std::vector<int> codes;
    double cut;
    int errors, votes, polarity;
  } cases[] = {
      {"yea below", {-2, -1, 1, 2}, {1, 1, 6, 6}, 0.0, 0, 4, 1},
      {"yea above", {-2, -1, 1, 2}, {6, 6, 1, 1}, 0.0, 0, 4, 2},
      {"one misplaced yea: the lower of two equal cuts", {-2, -1, 0, 1, 2}, {1, 6, 1, 6, 6}, -1.5, 1, 5, 1},
      {"missing votes are not counted", {0, 1, 2}, {1, 9, 6}, 0.5, 0, 2, 1},
      {"equal projections are never split", {0, 0, 1}, {1, 6, 6}, -0.001, 1, 3, 1},
      {"unanimous: every vote on one side", {0.5, 0.7, 0.9}, {1, 1, 1}, 0.499, 0, 3, 2},
  };
  for (const auto& k : cases) {
    CutPoint c = cutpt1(k.proj, k.codes);
    EXPECT_NEAR(c.cut, k.cut, 1e-12) << k.name;
    EXPECT_EQ(c.errors, k.errors) << k.name;
    EXPECT_EQ(c.votes, k.votes) << k.name;
    EXPECT_EQ(c.polarity, k.polarity) << k.name;
  }
  // Fixed polarity with the outer cuts halfway to the bounds.
  CutPoint a = cutpt0({0.1, 0.2, 0.3}, {1, 6, 1}, 0.0, 1.0);
  EXPECT_NEAR(a.cut, 0.15, 1e-12);
  EXPECT_EQ(a.errors, 1);
  CutPoint b = cutpt0({0.2, 0.4}, {1, 1}, 0.0, 1.0);
  EXPECT_NEAR(b.cut, 0.7, 1e-12);
  EXPECT_EQ(b.errors, 0);
  CutPoint e = cutpt0({}, {}, -0.5, 1.5);
  EXPECT_NEAR(e.cut, 0.5, 1e-12);
  EXPECT_EQ(e.errors, 0);
}

TEST(Cutplane, RollCallStepFindsSeparatingPlanes) {
  // A 5 x 5 grid of legislators. Roll call 1 splits on x, 2 on y, 3 on the
  // diagonal, each starting from a normal at right angles to the truth;
  // roll call 4 is roll call 1 with one yea voter deep among the nays, so
  // one error is the least any plane can make.
  const double g[5] = {-0.8, -0.4, 0.0, 0.4, 0.8};
  const int n = 25, m = 4;
  Eigen::MatrixXd X(n, 2);
  Table2<int> V(n, m);
  for (int i = 0; i < n; ++i) {
    double x = g[i % 5], y = g[i / 5];
    X(i, 0) = x;
    X(i, 1) = y;
    V(i + 1, 1) = x < 0.1 ? 1 : 6;
    V(i + 1, 2) = y > 0.3 ? 1 : 6;
    V(i + 1, 3) = x + y < 0.2 ? 1 : 6;
    V(i + 1, 4) = V(i + 1, 1);
  }
  V(25, 4) = 1;  // the legislator at (0.8, 0.8)
  V(3, 2) = 0;   // a missing vote is not counted
  Eigen::MatrixXd normals(m, 2);
  normals << 0, 1, 1, 0, 1, -1, 0, 1;
  Eigen::VectorXd cuts = Eigen::VectorXd::Zero(m);
  std::string dir = sftest::scratchDir("cutplane");
  std::ostringstream con;
  Listing out(dir, &con);
  out.open(21, "ZAN21.DAT");
  out.open(23, "ZAN23.DAT");
  CutSummary s = cutplane(1, X, V, normals, cuts, out);
  EXPECT_EQ(s.errors, (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(s.votes, (std::vector<int>{25, 24, 25, 25}));
  EXPECT_EQ(s.totalErrors, 1);
  EXPECT_EQ(s.totalVotes, 99);
  const std::string line = " RC  CLASSIFICATION ERROR    1  2       1      99   0.01010   0.98990\n";
  EXPECT_EQ(con.str(), line);
  EXPECT_EQ(fileText(out, dir, "ZAN21.DAT"), line);
  EXPECT_EQ(fileText(out, dir, "ZAN23.DAT"), line);
  // The planes returned classify as counted: yea below the cut, unit normals.
  for (int j = 1; j <= m; ++j) {
    EXPECT_NEAR(normals.row(j - 1).norm(), 1.0, 1e-12);
    int e = 0;
    for (int i = 1; i <= n; ++i) {
      int v = V(i, j);
      if (v != 1 && v != 6) continue;
      bool yea = X.row(i - 1).dot(normals.row(j - 1)) < cuts(j - 1);
      e += yea != (v == 1);
    }
    EXPECT_EQ(e, s.errors[j - 1]) << "roll call " << j;
  }
}

TEST(Cutplane, LegislatorStepPlacesEveryoneInHisCell) {
  // Six fixed planes cut the unit disc into cells: x and y at -0.4, 0, 0.4,
  // yea below. Sixteen legislators vote as the centre of their cell would;
  // a seventeenth votes yea on x < -0.4 and nay on x < 0, which no position
  // satisfies, so his one error is the least. Everyone starts at the origin.
  Eigen::MatrixXd normals(6, 2);
  normals << 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1;
  Eigen::VectorXd cuts(6);
  cuts << -0.4, 0, 0.4, -0.4, 0, 0.4;
  const double c[4] = {-0.6, -0.2, 0.2, 0.6};
  const int n = 17;
  Table2<int> V(n, 6);
  for (int i = 0; i < 16; ++i) {
    double tx = c[i % 4], ty = c[i / 4];
    for (int j = 0; j < 6; ++j) {
      double p = j < 3 ? tx : ty;
      V(i + 1, j + 1) = p < cuts(j) ? 1 : 6;
    }
  }
  int odd[6] = {1, 6, 6, 6, 1, 1};  // x < -0.4 and x >= 0; 0 <= y < 0.4 would fit
  for (int j = 0; j < 6; ++j) V(17, j + 1) = odd[j];
  Eigen::MatrixXd X = Eigen::MatrixXd::Zero(n, 2);
  std::ostringstream con;
  Listing out("", &con);
  CutSummary s = legis(1, X, V, normals, cuts, out);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(s.errors[i], 0) << "legislator " << i + 1;
    EXPECT_EQ(s.votes[i], 6);
    EXPECT_LE(X.row(i).norm(), 1.0 + 1e-12);
    // In his cell: strictly between the same cuts as the centre.
    EXPECT_EQ(planeErrors(X.row(i).transpose(), V, i + 1, normals, cuts), 0);
  }
  EXPECT_EQ(s.errors[16], 1);
  EXPECT_EQ(s.totalErrors, 1);
  EXPECT_EQ(s.totalVotes, 102);
  EXPECT_EQ(con.str(), " LEG CLASSIFICATION ERROR    1  2       1     102   0.00980   0.99020\n");

  // A second pass from there changes nothing.
  Eigen::MatrixXd before = X;
  std::ostringstream con2;
  Listing out2("", &con2);
  CutSummary again = legis(2, X, V, normals, cuts, out2);
  EXPECT_EQ(again.totalErrors, 1);
  EXPECT_EQ(X.topRows(16), before.topRows(16));
  EXPECT_EQ(con2.str(), " LEG CLASSIFICATION ERROR    2  2       1     102   0.00980   0.99020\n");
}

TEST(Cutplane, LineSearchCountsCrossingsOnTheChord) {
  // One legislator, two planes x < 0 (yea) and x < 0.5 (nay) on the line
  // through the origin along x: the right stretch is 0 <= x < 0.5.
  Eigen::MatrixXd normals(2, 1);
  normals << 1, 1;
  Eigen::VectorXd cuts(2);
  cuts << 0.0, 0.5;
  Table2<int> V(1, 2);
  V(1, 1) = 6;
  V(1, 2) = 1;
  Eigen::VectorXd s = Eigen::VectorXd::Zero(1), d = Eigen::VectorXd::Ones(1);
  LineScore l = cutxixj(s, d, -1, 1, V, 1, normals, cuts);
  EXPECT_EQ(l.errors, 0);
  EXPECT_EQ(l.votes, 2);
  EXPECT_NEAR(l.t, 0.25, 1e-12);
  // A chord that ends before the right stretch: both planes lie beyond it.
  LineScore r = cutxixj(s, d, -1, -0.5, V, 1, normals, cuts);
  EXPECT_EQ(r.errors, 1);
  EXPECT_GE(r.t, -1);
  EXPECT_LE(r.t, -0.5);
}

TEST(Cutplane, RandomSeparableVotes) {
  // Sixty legislators in the disc and forty random planes; the votes are the
  // planes' own. The legislator step, started from the origin, places every
  // legislator in his cell; the roll-call step, started from random normals,
  // never ends worse than its start and separates almost every vote.
  for (unsigned seed : {3u, 6u, 13u}) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    const int n = 60, m = 40;
    Eigen::MatrixXd X(n, 2);
    for (int i = 0; i < n; ++i) do {
        X(i, 0) = u(g);
        X(i, 1) = u(g);
      } while (X.row(i).norm() > 0.95);
    Eigen::MatrixXd truth(m, 2), start(m, 2);
    Eigen::VectorXd cuts(m);
    Table2<int> V(n, m);
    for (int j = 0; j < m; ++j) {
      double a = u(g) * 3.14159;
      truth(j, 0) = std::cos(a);
      truth(j, 1) = std::sin(a);
      cuts(j) = 0.6 * u(g);
      start(j, 0) = u(g);
      start(j, 1) = u(g);
      for (int i = 0; i < n; ++i) V(i + 1, j + 1) = X.row(i).dot(truth.row(j)) < cuts(j) ? 1 : 6;
    }
    std::ostringstream con;
    Listing out("", &con);
    Eigen::MatrixXd moved = Eigen::MatrixXd::Zero(n, 2);
    EXPECT_EQ(legis(1, moved, V, truth, cuts, out).totalErrors, 0) << "seed " << seed;

    Eigen::MatrixXd normals = start;
    Eigen::VectorXd c0 = Eigen::VectorXd::Zero(m);
    CutSummary rc = cutplane(1, X, V, normals, c0, out);
    EXPECT_LE(rc.totalErrors, 5) << "seed " << seed;  // of 2400 votes
    for (int j = 1; j <= m; ++j) {
      Eigen::VectorXd s0 = start.row(j - 1).transpose().normalized();
      std::vector<double> proj(n);
      std::vector<int> idx(n), codes(n);
      for (int i = 0; i < n; ++i) {
        proj[i] = X.row(i).dot(s0);
        idx[i] = i + 1;
      }
      rsort(proj.data(), n, idx.data());
      for (int r = 0; r < n; ++r) codes[r] = V(idx[r], j);
      EXPECT_LE(rc.errors[j - 1], cutpt1(proj, codes).errors) << "seed " << seed << " roll call " << j;
    }
  }
}
