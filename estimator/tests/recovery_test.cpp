// Recovery of a known truth on generated House and Senate sets (label slow).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "synth.h"
#include "testutil.h"

namespace {

// Pearson correlation from raw sums in one pass. b is read at a's indices, so it must be at least
// as long. A constant vector makes the denominator zero.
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

// Must stay void: the ASSERT macros leave a function with a plain return.
void recover(const char* name, int n, int m, double r1min, double r2min) {
  synthvotes::SynthOptions o;
  o.legislators = n;
  o.rollCalls = m;
  o.dims = 2;
  o.seed = 17;
  auto set = synthvotes::generateSet(o);
  std::string dir = sftest::scratchDir(name);
  ASSERT_TRUE(synthvotes::writeSet(set, dir, nullptr));
  auto r = sftest::runIn(dir, 0);
  ASSERT_EQ(r.code, 0) << r.err;
  // ZAN31: I5,1X,12A1,4I5,F7.3 then the coordinates in F8.3.
  std::istringstream in(sftest::readFile(dir + "/ZAN31.DAT"));
  std::string line;
  std::vector<double> e1, e2, t1, t2;
  while (std::getline(in, line)) {
    int i = std::stoi(line.substr(0, 5));
    e1.push_back(std::stod(line.substr(45, 8)));
    // Offsets follow the record: 5+1+12+20+7 = 45 characters precede the first coordinate, and its
    // eight put the second at 53.
    e2.push_back(std::stod(line.substr(53, 8)));
    // Truth is stored by legislator, two values each; the record's number counts from 1, so
    // legislator 3 reads x[4] and x[5].
    t1.push_back(set.x[static_cast<size_t>(i - 1) * 2]);
    t2.push_back(set.x[static_cast<size_t>(i - 1) * 2 + 1]);
  }
  ASSERT_EQ(static_cast<int>(e1.size()), n);
  // A mirrored second dimension passes, a mirrored first one fails.
  double r1 = correlation(e1, t1), r2 = std::fabs(correlation(e2, t2));
  size_t at = r.console.rfind(" PERCENT CLASSIFIED=");
  ASSERT_NE(at, std::string::npos);
  // The label is 20 characters long, so the number starts right behind it; rfind took the last
  // such line.
  double pct = std::stod(r.console.substr(at + 20, 7));
  std::printf("%s: r(dim 1) = %.4f, r(dim 2) = %.4f, classified %.3f%% (true model %.3f%%)\n", name, r1, r2, pct,
              set.truePercentClassified);
  EXPECT_GE(r1, r1min);
  EXPECT_GE(r2, r2min);
  EXPECT_NEAR(pct, set.truePercentClassified, 1.5);
  for (const char* f : {"ZAN21.DAT", "ZAN23.DAT", "ZAN31.DAT", "ZAN33.DAT", "ZAN36.DAT"}) {
    std::string t = sftest::readFile(dir + "/" + f);
    // Fortran-style output fills a field with asterisks when the number is too wide for it.
    EXPECT_EQ(t.find_first_of("*"), std::string::npos) << f;
    EXPECT_EQ(t.find("NaN"), std::string::npos) << f;
    EXPECT_EQ(t.find("Inf"), std::string::npos) << f;
  }
}

}  // namespace

TEST(Recovery, House440x1000) { recover("house", 440, 1000, 0.97, 0.90); }
TEST(Recovery, Senate100x600) { recover("senate", 100, 600, 0.95, 0.85); }
