// The AVX2 build of the vote passes gives the baseline build's bits: every
// buffer and every carried sum, for runs of any length, with cut-offs, the
// shared and the origin's exponentials, under each exp/log kernel.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "testutil.h"
#include "vote_passes.h"

using namespace spatialfit;

namespace {

// Comparing bytes is stricter than ==: +0 and -0 count as different, while two NaNs of the same
// bits count as equal.
bool sameBits(const double* a, const double* b, int n) { return std::memcmp(a, b, sizeof(double) * n) == 0; }

// Compares a whole object at once, so T must be a plain type without padding, whose bytes could
// differ between equal values.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Votes whose utilities and exponents fall on both sides of the cut-off:
// coordinates far out, negative products, both votes.
struct RandomVotes {
  // Parallel arrays with one entry per vote. The run structs take raw pointers into them, so this
  // object has to outlive the runs built on it.
  std::vector<float> x, o1, o2, up1, up2, v;
  std::vector<double> zero, ex1, ex2;
  RandomVotes(int n, unsigned seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> pos(-3.0f, 3.0f), up(-1.0f, 1.0f);
    std::uniform_real_distribution<double> e(-14.0, 0.0);
    // One generator feeds all the arrays, and a marked or fixed entry skips its draw, so adding or
    // moving a draw changes every later value.
    for (int r = 0; r < n; ++r) {
      x.push_back(pos(g));
      o1.push_back(0.5f * pos(g));
      o2.push_back(0.5f * pos(g));
      up1.push_back(r % 3 == 0 ? 1.0f : up(g));
      up2.push_back(r % 4 == 0 ? 1.0f : up(g));
      v.push_back(g() % 2 ? 1.0f : 2.0f);
      zero.push_back(std::exp(e(g)));
      // -1 marks an exponent that was cut off
      ex1.push_back(r % 5 == 0 ? -1.0 : std::exp(e(g)));
      // With the marks of ex1 at multiples of 5, a run of 8 already has each combination: both cut
      // at 0, neither at 1, only ex1 at 5, only ex2 at 7.
      ex2.push_back(r % 7 == 0 ? -1.0 : std::exp(e(g)));
    }
  }
};

class VotePassBuilds : public ::testing::Test {
 protected:
  void SetUp() override {
    // The members below are initialised before SetUp runs, so the AVX2 passes are looked up on any
    // processor; the skip keeps the test bodies from calling them.
    if (!mathKernelSupported(MathKernel::Avx2Fma)) GTEST_SKIP() << "no AVX2 on this processor";
  }
  // Both builds, each with buffers of its own.
  const VotePasses& base = votePassesFor(MathKernel::Baseline);
  const VotePasses& avx2 = votePassesFor(MathKernel::Avx2Fma);
  std::vector<double> scratchA, scratchB;
  // Has to stay declared after the scratch vectors: members are initialised in declaration order,
  // and bindRunBuffers needs them constructed.
  RunBuffers A = bindRunBuffers(scratchA), B = bindRunBuffers(scratchB);
};

// An AVX2 register holds four doubles, so these include runs shorter than one register, whole
// multiples, and leftovers of one (5, 17) and three (255).
const int kLengths[] = {1, 3, 4, 5, 8, 17, 100, 255, kRun};

TEST_F(VotePassBuilds, RollCallRunsAgreeBitForBit) {
  // Were both names bound to one build, every comparison below would pass without testing
  // anything.
  ASSERT_NE(&base, &avx2);
  sftest::forEachKernel([&](const char* kernel) {
    for (int n : kLengths)
      for (int variant = 0; variant < 4; ++variant) {
        RandomVotes d(n, 11 + n + variant);
        RollCallRun run{};
        run.n = n;
        run.gx = d.x.data();
        run.up1 = d.up1.data();
        run.up2 = d.up2.data();
        run.v = d.v.data();
        // Variant 0 is the plain case, 1 passes the zero array, 2 sets same together with equal O1
        // and O2, and 3 sets b to 0 with a larger w2.
        run.zero = variant == 1 ? d.zero.data() : nullptr;
        run.same = variant == 2;
        run.O1 = variant == 2 ? 0.25 : -0.4;
        run.O2 = 0.25;
        run.b = variant == 3 ? 0.0 : 12.0;
        run.w2 = variant == 3 ? 4.0 : 0.25;
        // Sums carried in from an earlier run.
        RollCallSums sa{-3.5, 3.5, 0.1, 2.0, -0.2, 0.3, 1.0}, sb = sa;
        base.rollCall(run, A, sa);
        avx2.rollCall(run, B, sb);
        SCOPED_TRACE(::testing::Message() << kernel << " n " << n << " variant " << variant);
        EXPECT_TRUE(sameBits(sa, sb));
        // Only the first n entries belong to this run; the buffers are reused from one length to
        // the next.
        EXPECT_TRUE(sameBits(A.LL, B.LL, n));
        EXPECT_TRUE(sameBits(A.G0, B.G0, n));
        EXPECT_TRUE(sameBits(A.G1, B.G1, n));
        EXPECT_TRUE(sameBits(A.U1, B.U1, n));
        EXPECT_TRUE(sameBits(A.U2, B.U2, n));
      }
  });
}

TEST_F(VotePassBuilds, LegislatorAndScaleRunsAgreeBitForBit) {
  sftest::forEachKernel([&](const char* kernel) {
    for (int n : kLengths) {
      RandomVotes d(n, 101 + n);
      SCOPED_TRACE(::testing::Message() << kernel << " n " << n);
      LegislatorRun leg{};
      leg.n = n;
      leg.x = 0.7;
      leg.o1 = d.o1.data();
      leg.o2 = d.o2.data();
      leg.up1 = d.up1.data();
      leg.up2 = d.up2.data();
      leg.v = d.v.data();
      leg.b = 9.5;
      leg.w2 = 0.36;
      leg.flag = 1.0;
      // Starting from non-zero sums exposes the order of additions: totalling the run first and
      // adding that to the carried sum can round differently from adding vote by vote.
      LegislatorSums la{1.0, -1.0, 0.5, 0.25}, lb = la;
      base.legislator(leg, A, la);
      avx2.legislator(leg, B, lb);
      EXPECT_TRUE(sameBits(la, lb));
      EXPECT_TRUE(sameBits(A.LL, B.LL, n));
      EXPECT_TRUE(sameBits(A.G0, B.G0, n));

      for (int phase : {-1, 0}) {
        ScaleRun sc{};
        sc.n = n;
        sc.phase = phase;
        sc.b = 12.0;
        sc.w = 0.6;
        sc.xi = -0.8;
        sc.o1 = d.o1.data();
        sc.o2 = d.o2.data();
        sc.x1 = d.ex1.data();
        sc.x2 = d.ex2.data();
        sc.v = d.v.data();
        sc.up1 = d.up1.data();
        sc.up2 = d.up2.data();
        double llA = 2.0, gA = -1.0, llB = llA, gB = gA;
        base.scale(sc, A, llA, gA);
        avx2.scale(sc, B, llB, gB);
        EXPECT_TRUE(sameBits(llA, llB)) << "phase " << phase;
        EXPECT_TRUE(sameBits(gA, gB)) << "phase " << phase;
        EXPECT_TRUE(sameBits(A.LL, B.LL, n)) << "phase " << phase;
        EXPECT_TRUE(sameBits(A.G0, B.G0, n)) << "phase " << phase;
      }

      std::vector<double> ea(d.zero.begin(), d.zero.end()), eb;
      // Odd entries get back their exponent between -14 and 0; even ones step down from exactly
      // -10, so entry 2 is -10.02.
      for (int r = 0; r < n; ++r) ea[r] = r % 2 ? std::log(ea[r]) : -10.0 - 0.01 * r;  // both sides of -10
      // Copied before the first call, since cutExps overwrites its input.
      eb = ea;
      base.cutExps(ea.data(), n);
      avx2.cutExps(eb.data(), n);
      EXPECT_TRUE(sameBits(ea.data(), eb.data(), n));
      // Exact equality holds because expOne runs under the same kernel, whose values do not depend
      // on position or run length.
      EXPECT_EQ(ea[0], expOne(-10.0));  // -10 itself is not cut off
      // A run of one has no entry 2. Its -10.02 lies below the cut-off and becomes -1, a value no
      // exponential can take.
      if (n > 2) {
        EXPECT_EQ(ea[2], -1.0);
      }
    }
  });
}

}  // namespace
