// Scores of the four phases against central finite differences, and the
// maximiser's ways of ending.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "estimation.h"
#include "testutil.h"
#include "vote_prob.h"

using namespace spatialfit;

namespace {

struct Fixture {
  State s;
  Listing out{"", nullptr};
  Pool pool{1};
  RunClock clock;
  FormatSpec fmt = FormatSpec::parse("(I5)");
  std::unique_ptr<Estimation> est;

  explicit Fixture(float weight, int kdim = 2) {
    s.nleg = 9;
    s.nrcall = 7;
    s.ndim = 2;
    s.sizeModel();
    s.VOTE.resize(s.nleg, s.nrcall);
    s.kdim = kdim;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1, 1), up(0.3f, 1.0f);
    for (int i = 1; i <= s.nleg; ++i)
      for (int k = 1; k <= 2; ++k) s.X(i, k) = 0.9f * u(rng);
    for (int j = 1; j <= s.nrcall; ++j)
      for (int k = 1; k <= 2; ++k) {
        s.ZM(j, k) = 0.5f * u(rng);
        s.DYN(j, k) = 0.6f * u(rng);
      }
    for (int i = 1; i <= s.nleg; ++i)
      for (int j = 1; j <= s.nrcall; ++j) {
        s.VOTE(i, j) = (i + j) % 5 == 0 ? 0 : (rng() % 2) + 1;
        s.UPROD(i, j, 1) = kdim > 1 ? up(rng) : 1.0f;
        s.UPROD(i, j, 2) = kdim > 1 ? up(rng) : 1.0f;
      }
    // A legislator far out, so that some utilities fall under the cut-off.
    s.X(9, kdim) = -3.0f;
    s.BETA = 12.0f;
    s.WEIGHT = weight;
    est = std::make_unique<Estimation>(s, pool, out, clock, fmt);
  }

  double f(UnitCtx& c, const double* p) {
    c.kgrad = 0;
    return est->loglik(c, p, c.GRAD, c.OPG);
  }
};

void checkScores(Fixture& fx, int phase, int nparam, int unit, std::vector<double> p) {
  fx.s.kphase = phase;
  fx.s.nparam = nparam;
  UnitCtx c;
  c.kunit = unit;
  c.kgrad = 1;
  double grad[kMaxParam] = {}, opg[kMaxParam * kMaxParam] = {};
  fx.est->loglik(c, p.data(), grad, opg);
  for (int m = 0; m < nparam; ++m) {
    double h = 1e-5 * std::max(1.0, std::fabs(p[m]));
    std::vector<double> a = p, b = p;
    a[m] += h;
    b[m] -= h;
    double fd = -(fx.f(c, a.data()) - fx.f(c, b.data())) / (2 * h);
    EXPECT_NEAR(grad[m], fd, 1e-4 * std::max(std::fabs(fd), 1e-2))
        << "phase " << phase << " unit " << unit << " parameter " << m + 1;
  }
  EXPECT_GE(opg[0], grad[0] * grad[0] / 1e6);
}

}  // namespace

TEST(Likelihood, ScoresMatchFiniteDifferences) {
  for (float w : {0.5f, 2.2f}) {  // 2.2 puts the far legislator under the cut-off
    for (int kdim : {1, 2}) {    // UPROD 1, then products of an earlier dimension
      Fixture fx(w, kdim);
      for (int j = 1; j <= fx.s.nrcall; ++j)
        checkScores(fx, 1, 2, j, {fx.s.DYN(j, kdim) + 0.1, fx.s.ZM(j, kdim) - 0.05});
      for (int i = 1; i <= fx.s.nleg; ++i) checkScores(fx, 2, 1, i, {fx.s.X(i, kdim) + 0.03});
      checkScores(fx, 0, 1, 1, {13.0});
      checkScores(fx, -1, 1, 1, {w * 1.1});
    }
  }
}

TEST(Likelihood, EqualUtilitiesGiveHalfAndPinnedLegislatorsNoScore) {
  Fixture fx(0.5f, 1);
  fx.s.kphase = 2;
  fx.s.nparam = 1;
  // Every roll call with DYN 0: both outcomes coincide.
  for (int j = 1; j <= fx.s.nrcall; ++j) fx.s.DYN(j, 1) = 0;
  UnitCtx c;
  c.kunit = 3;
  c.kgrad = 1;
  double p = fx.s.X(3, 1), grad[kMaxParam], opg[kMaxParam * kMaxParam];
  double f = fx.est->loglik(c, &p, grad, opg);
  int votes = 0;
  for (int j = 1; j <= fx.s.nrcall; ++j) votes += fx.s.VOTE(3, j) > 0;
  EXPECT_NEAR(f, votes * std::log(2.0), 1e-9);
  EXPECT_NEAR(fx.s.LLLEG(3), -votes * std::log(2.0), 1e-9);

  Fixture g(0.5f, 1);
  g.s.kphase = 2;
  g.s.nparam = 1;
  g.s.LEGFLAG(4) = 0;
  UnitCtx d;
  d.kunit = 4;
  d.XCUR[0] = g.s.X(4, 1);
  double fval;
  g.est->bhhh(d, fval);
  EXPECT_EQ(d.like.status, 9);
  EXPECT_DOUBLE_EQ(d.XCUR[0], g.s.X(4, 1));
  EXPECT_LT(fval, 0) << "the log-likelihood, not its negative";
  EXPECT_DOUBLE_EQ(d.like.llEnd, fval);
  EXPECT_EQ(d.like.iterations, 1);
}

TEST(Likelihood, VoteProbabilityDoesNotOverflow) {
  // A scale far beyond the range of exp: the probability stays defined.
  Fixture fx(0.5f, 1);
  fx.s.BETA = 5000.0f;
  fx.s.kphase = 2;
  fx.s.nparam = 1;
  UnitCtx c;
  c.kunit = 2;
  c.kgrad = 1;
  double p = fx.s.X(2, 1), grad[kMaxParam], opg[kMaxParam * kMaxParam];
  double f = fx.est->loglik(c, &p, grad, opg);
  EXPECT_TRUE(std::isfinite(f));
  EXPECT_TRUE(std::isfinite(grad[0]));
}

TEST(Bhhh, WaysOfEnding) {
  struct Case {
    const char* name;
    float tolq;
    int maxit;
    bool startAtOptimum;
    int status, iterations;
  } cases[] = {
      {"converged at iteration 1", 0.4f, 30, true, 0, 1},
      {"no better step", 0.0f, 30, true, 2, -1},
      {"iteration limit", 0.0f, 3, false, 1, 4},
  };
  for (const auto& k : cases) {
    Fixture fx(0.5f, 1);
    fx.s.kphase = 2;
    fx.s.nparam = 1;
    UnitCtx c;
    c.kunit = 5;
    c.XCUR[0] = 0.2;
    double fval;
    if (k.startAtOptimum) {  // first find the optimum at the usual tolerance
      fx.est->bhhh(c, fval);
      for (int it = 0; it < 3; ++it) fx.est->bhhh(c, fval);
    }
    fx.s.TOLQ = k.tolq;
    fx.s.MAXIT = k.maxit;
    double before = c.XCUR[0];
    fx.est->bhhh(c, fval);
    EXPECT_EQ(c.like.status, k.status) << k.name;
    if (k.iterations > 0) {
      EXPECT_EQ(c.like.iterations, k.iterations) << k.name;
    }
    EXPECT_NEAR(fval, fx.s.LLLEG(5), 1e-12) << k.name;
    if (k.status == 2) {
      // From the optimum only rounding-size gains remain; the failing
      // iteration keeps its point.
      EXPECT_NEAR(c.XCUR[0], before, 1e-3) << k.name;
      EXPECT_GE(c.like.evals, 1 + 11 + 1) << k.name;  // at least one iteration with 11 trials of the step rule
    }
  }
}

TEST(Likelihood, RunOfVoteTermsIsTheOneVoteFormBitForBit) {
  // The batched vote terms (every phase) and the one-vote form must give
  // the same bits, with each exp/log kernel; the utilities cover equal,
  // close, far apart and cut-off (0) values of both orders.
  std::mt19937 g(11);
  std::uniform_real_distribution<double> u(-5.0, 40.0);
  const int n = 77;
  std::vector<double> U1(n), U2(n), ll(n), P1(n), P2(n), work(2 * n);
  std::vector<float> v(n);
  for (int q = 0; q < n; ++q) {
    U1[q] = q % 7 == 0 ? 0.0 : u(g);
    U2[q] = q % 5 == 0 ? U1[q] : (q % 11 == 0 ? 0.0 : u(g));
    v[q] = q % 3 == 0 ? 2.0f : 1.0f;
  }
  sftest::forEachKernel([&](const char* kernel) {
    voteLogProbs(n, U1.data(), U2.data(), v.data(), ll.data(), P1.data(), P2.data(), work.data());
    for (int q = 0; q < n; ++q) {
      double p1, p2;
      const double one = voteLogProb(U1[q], U2[q], static_cast<int>(v[q]), p1, p2);
      EXPECT_EQ(std::memcmp(&one, &ll[q], sizeof one), 0) << kernel << " vote " << q;
      EXPECT_EQ(std::memcmp(&p1, &P1[q], sizeof p1), 0) << kernel << " vote " << q;
      EXPECT_EQ(std::memcmp(&p2, &P2[q], sizeof p2), 0) << kernel << " vote " << q;
    }
  });
}
