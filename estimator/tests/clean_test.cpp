// Cleaning and the starting cut points.
#include <gtest/gtest.h>

#include "clean.h"
#include "testutil.h"

using namespace spatialfit;

namespace {

const char* kStart =
    "clean.dat\n"
    "CLEAN FIXTURE\n"
    "    6    1    2\n"
    "    1    4    1\n"
    " 15.0000  0.5000\n"
    "  0.2000    3\n"
    "(4A1,1X,6I2)\n"
    "(I5,1X,4A1,4I5,F7.3,50F8.3)\n"
    "(I5,1X,4A1,200F8.3)\n";

// L4 has exactly minvot (3) votes; L6 has minvot + 1 and a code 12; roll
// call 6 has a minority share of exactly the cut-off 0.2 and roll call 5 none.
const char* kData =
    "AAAA  1 6 1 1 9 1\n"
    "BBBB  2 4 1 6 0 1\n"
    "CCCC  6 1 1 6 7 1\n"
    "DDDD  0 0 6 1 0 1\n"
    "EEEE  5 3 6 1 8 6\n"
    "FFFF  1 6 112 1 0\n";

}  // namespace

TEST(Clean, ReportMatchesGoldenAndCountsAreKept) {
  std::string dir = sftest::scratchDir("clean_golden");
  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", kStart);
  sftest::writeFile(dir + "/clean.dat", kData);
  std::ostringstream con;
  RunOptions opt;
  opt.dir = dir;
  opt.console = &con;
  opt.threads = 1;
  Driver d(opt);
  d.startUp();
  d.cleanAndReset();
  d.listing().flush();
  std::string zan23 = sftest::readFile(dir + "/ZAN23.DAT");
  std::string golden = sftest::readFile(std::string(SF_TEST_DIR) + "/golden/clean_zan23.txt");
  EXPECT_EQ(zan23.substr(0, golden.size()), golden);
  EXPECT_NE(con.str().find(" AVERAGE MAJORITY MARGIN=       12      19  0.63158\n"), std::string::npos);

  State& s = d.state();
  ASSERT_EQ(s.nleg, 5);
  ASSERT_EQ(s.nrcall, 4);
  EXPECT_EQ(s.NAME[3], "EEEE");
  EXPECT_EQ(s.KEPTRC(4), 4);
  EXPECT_EQ(s.VOTE(5, 4), 0) << "a code outside 0-9 is missing from cleaning on";
  EXPECT_EQ(s.VOTE(2, 1), 1);
  EXPECT_EQ(s.VOTE(4, 1), 6);
  EXPECT_EQ(s.nchtot, 19);
  EXPECT_EQ(s.YEAS(4), 2);
  EXPECT_EQ(s.NAYS(4), 2);
}

TEST(Bestcut, TiesAndDegenerateRollCalls) {
  // Perfect split: yea on the left.
  std::vector<float> x{-1, -0.5f, 0, 0.5f, 1, 1.5f};
  std::vector<int> v{1, 1, 1, 6, 6, 6};
  BestCut b = bestcut(6, v.data(), x.data(), 3, 3);
  EXPECT_EQ(b.polarity, 1);
  EXPECT_FLOAT_EQ(b.cut, 0.25f);
  EXPECT_FLOAT_EQ(b.pre, 1.0f);
  // Yea on the right.
  std::vector<int> r{6, 6, 6, 1, 1, 1};
  b = bestcut(6, r.data(), x.data(), 3, 3);
  EXPECT_EQ(b.polarity, 2);
  EXPECT_FLOAT_EQ(b.cut, 0.25f);
  // Nobody in the minority: PRE is 0, never a division by zero; polarity 1 wins the tie.
  std::vector<int> u{1, 1, 1, 1, 1, 1};
  b = bestcut(6, u.data(), x.data(), 6, 0);
  EXPECT_EQ(b.polarity, 1);
  EXPECT_FLOAT_EQ(b.pre, 0.0f);
  EXPECT_TRUE(std::isfinite(b.cut));
  // Fewer than five candidate cuts.
  std::vector<float> x3{-1, 0, 1};
  std::vector<int> v3{1, 6, 6};
  b = bestcut(3, v3.data(), x3.data(), 1, 2);
  EXPECT_FLOAT_EQ(b.cut, -0.5f);
  EXPECT_FLOAT_EQ(b.pre, 1.0f);
  // All votes missing.
  std::vector<int> z{0, 0, 0, 0, 0, 0};
  b = bestcut(6, z.data(), x.data(), 0, 0);
  EXPECT_FLOAT_EQ(b.pre, 0.0f);
}
