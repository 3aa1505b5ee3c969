// The exp and log kernels: each value within 2 ulp of the C library's and
// the same wherever it stands in a run, for every kernel this processor runs.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "vmath.h"

using namespace spatialfit;

namespace {

// Distance in units in the last place (0 for equal values, NaN with NaN).
double ulps(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : 1e300;
  if (a == b) return 0;
  if (std::isinf(a) || std::isinf(b)) return 1e300;
  auto ordered = [](double x) {
    int64_t i;
    std::memcpy(&i, &x, sizeof i);
    return i < 0 ? -(i & INT64_MAX) : i;
  };
  return std::fabs(static_cast<double>(ordered(a) - ordered(b)));
}

uint64_t bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

const double kInf = std::numeric_limits<double>::infinity();

std::vector<double> expInputs() {
  std::vector<double> v = {
      0.0, -0.0, 5e-324, -5e-324, 1e-300, -1e-300, 1e-17, -1e-17, 1e-8, -1e-8, 0.5, -0.5, 1.0, -1.0,
      // the cut-off of small utilities and the exponents of the vote terms
      -10.0, -10.5, -9.999999999999998, -0.6931471805599453, -36.7, -37.5, 2.5, 15.0, 30.0,
      // large arguments of both signs
      -100.0, -500.0, -700.0, 100.0, 500.0, 700.0,
      // the underflow edge: the last normal results, subnormal ones, zero
      -708.3964185322641, -708.39641853226408, -708.4, -710.0, -720.5, -740.0, -744.44, -745.0, -745.13,
      -745.1332191019411, -745.1332191019412, -745.2, -746.0, -800.0, -1e308, -kInf,
      // the overflow edge
      709.0, 709.78, 709.782712893384, 709.7827128933841, 710.0, 800.0, 1e308, kInf};
  // The range the program uses: exponents from 1 down to -50, finely.
  std::mt19937_64 g(5);
  std::uniform_real_distribution<double> u(-50.0, 1.0);
  for (int k = 0; k < 20000; ++k) v.push_back(u(g));
  return v;
}

std::vector<double> logInputs() {
  std::vector<double> v = {0.0, -0.0, 5e-324, 1e-320, 1e-310, 2.2250738585072009e-308, DBL_MIN, 1e-300,
                           1e-17, 0.5, 1.0, 1.0000000000000002, 1.5, 1.9999999999999998, 2.0, 3.0, 1e10,
                           1e300, DBL_MAX, kInf, -1.0, -kInf};
  // The range the program uses: 1 + exp(-|d|), from 1 to 2.
  std::mt19937_64 g(6);
  std::uniform_real_distribution<double> u(1.0, 2.0), e(-1000.0, 1000.0);
  for (int k = 0; k < 20000; ++k) v.push_back(u(g));
  for (int k = 0; k < 2000; ++k) v.push_back(std::exp2(e(g)));
  return v;
}

// Every kernel this processor can run, each set for the scope of a test.
std::vector<MathKernel> kernels() {
  std::vector<MathKernel> k{MathKernel::Baseline};
  if (mathKernelSupported(MathKernel::Avx2Fma)) k.push_back(MathKernel::Avx2Fma);
  return k;
}

struct KernelScope {
  MathKernel before = mathKernel();
  explicit KernelScope(MathKernel k) { EXPECT_TRUE(setMathKernel(k)); }
  ~KernelScope() { setMathKernel(before); }
};

}  // namespace

TEST(MathKernel, ValuesWithinTwoUlpOfTheCLibrary) {
  const std::vector<double> ex = expInputs(), lx = logInputs();
  for (MathKernel k : kernels()) {
    KernelScope scope(k);
    std::vector<double> ey(ex.size()), ly(lx.size());
    expRun(ex.data(), ey.data(), static_cast<int>(ex.size()));
    logRun(lx.data(), ly.data(), static_cast<int>(lx.size()));
    for (size_t q = 0; q < ex.size(); ++q)
      EXPECT_LE(ulps(ey[q], std::exp(ex[q])), 2.0)
          << mathKernelName(k) << ": exp(" << ex[q] << ") = " << ey[q] << ", C library " << std::exp(ex[q]);
    for (size_t q = 0; q < lx.size(); ++q)
      EXPECT_LE(ulps(ly[q], std::log(lx[q])), 2.0)
          << mathKernelName(k) << ": log(" << lx[q] << ") = " << ly[q] << ", C library " << std::log(lx[q]);
    // The edges exactly: no value of a result that does not exist.
    EXPECT_EQ(expOne(-kInf), 0.0);
    EXPECT_EQ(expOne(-800.0), 0.0);
    EXPECT_EQ(expOne(kInf), kInf);
    EXPECT_EQ(expOne(710.0), kInf);
    EXPECT_EQ(logOne(0.0), -kInf);
    EXPECT_EQ(logOne(kInf), kInf);
    EXPECT_TRUE(std::isnan(logOne(-1.0)));
    EXPECT_EQ(logOne(1.0), 0.0);
  }
}

TEST(MathKernel, SameValueAtAnyPositionLengthAndAlignment) {
  std::vector<double> ex = expInputs(), lx = logInputs();
  ex.resize(64);  // the special values and some of the range
  lx.resize(40);
  for (MathKernel k : kernels()) {
    KernelScope scope(k);
    for (int fn = 0; fn < 2; ++fn) {
      const std::vector<double>& in = fn == 0 ? ex : lx;
      auto run = fn == 0 ? expRun : logRun;
      // Each value alone in a run of one: the reference.
      std::vector<uint64_t> alone(in.size());
      for (size_t q = 0; q < in.size(); ++q) {
        double y;
        run(&in[q], &y, 1);
        alone[q] = bits(y);
      }
      std::vector<double> buf(8 + 17 + 8), out(buf.size());
      for (int offset = 0; offset <= 7; ++offset)
        for (int len = 1; len <= 17; ++len)
          for (size_t first = 0; first < in.size(); first += 5) {
            for (int q = 0; q < len; ++q) buf[offset + q] = in[(first + q) % in.size()];
            run(buf.data() + offset, out.data() + offset, len);
            for (int q = 0; q < len; ++q)
              ASSERT_EQ(bits(out[offset + q]), alone[(first + q) % in.size()])
                  << mathKernelName(k) << (fn == 0 ? " exp(" : " log(") << buf[offset + q] << ") at offset "
                  << offset << ", length " << len << ", position " << q;
            // In place, into the same buffer.
            run(buf.data() + offset, buf.data() + offset, len);
            for (int q = 0; q < len; ++q)
              ASSERT_EQ(bits(buf[offset + q]), alone[(first + q) % in.size()]) << "in place";
          }
    }
  }
}
