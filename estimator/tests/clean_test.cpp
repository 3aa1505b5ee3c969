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

TEST(Clean, KeptVotesAndTheirCountsForEachPatternOfRejection) {
  // Three legislators, four roll calls (codes as read); each case keeps other rows and columns
  // of the same table. The kept codes, in the kept order, for both tables.
  const int raw[3][4] = {{1, 6, 1, 4}, {6, 1, 1, 1}, {1, 1, 9, 6}};
  const int rawFirstThin[3][4] = {{0, 0, 1, 6}, {6, 1, 1, 1}, {1, 1, 9, 6}};
  struct Case {
    const char* what;
    const int (*votes)[4];
    float xcutoff;
    int minvot;
    std::vector<int> keptRc;
    std::vector<std::vector<int>> cleaned;  // per kept roll call, the kept legislators' codes
    std::vector<int> yeas, nays;
  } cases[] = {
      {"everything kept (a cut-off below every share)", raw, -1.0f, 0, {1, 2, 3, 4}, {{1, 6, 1}, {6, 1, 1}, {1, 1, 0}, {6, 1, 6}}, {2, 2, 2, 1},
       {1, 1, 0, 2}},
      {"a middle roll call without a minority", raw, 0.2f, 0, {1, 2, 4}, {{1, 6, 1}, {6, 1, 1}, {6, 1, 6}},
       {2, 2, 1}, {1, 1, 2}},
      {"and the last legislator with only minvot votes", raw, 0.2f, 3, {1, 2, 4}, {{1, 6}, {6, 1}, {6, 1}},
       {1, 1, 1}, {1, 1, 1}},
      {"the first legislator thin, two roll calls dropped", rawFirstThin, 0.2f, 2, {1, 4}, {{6, 1}, {1, 6}},
       {1, 1}, {1, 1}},
  };
  const std::string dir = sftest::scratchDir("clean_patterns");
  for (const Case& c : cases) {
    State s;
    s.nleg = 3;
    s.nrcall = 4;
    s.VOTE.resize(3, 4);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 4; ++j) s.VOTE(i, j) = c.votes[i - 1][j - 1];
    s.NAME = {"L1", "L2", "L3"};
    Listing out(dir, nullptr);
    out.open(23, "ZAN23.DAT");
    Table2<int> votec;
    clean(s, c.xcutoff, c.minvot, votec, out);
    const int m = static_cast<int>(c.keptRc.size()), n = static_cast<int>(c.cleaned[0].size());
    ASSERT_EQ(s.nrcall, m) << c.what;
    ASSERT_EQ(s.nleg, n) << c.what;
    ASSERT_EQ(s.VOTE.rows(), n) << c.what;
    ASSERT_EQ(s.VOTE.cols(), m) << c.what;
    ASSERT_EQ(votec.rows(), n) << c.what;
    ASSERT_EQ(votec.cols(), m) << c.what;
    int chosen = 0;
    for (int jj = 1; jj <= m; ++jj) {
      EXPECT_EQ(s.KEPTRC(jj), c.keptRc[jj - 1]) << c.what;
      EXPECT_EQ(s.YEAS(jj), c.yeas[jj - 1]) << c.what << ", roll call " << jj;
      EXPECT_EQ(s.NAYS(jj), c.nays[jj - 1]) << c.what << ", roll call " << jj;
      chosen += c.yeas[jj - 1] + c.nays[jj - 1];
      for (int ii = 1; ii <= n; ++ii) {
        EXPECT_EQ(s.VOTE(ii, jj), c.cleaned[jj - 1][ii - 1]) << c.what << " (" << ii << ", " << jj << ")";
        EXPECT_EQ(votec(ii, jj), c.cleaned[jj - 1][ii - 1]) << c.what << " (" << ii << ", " << jj << ")";
      }
    }
    EXPECT_EQ(s.nchtot, chosen) << c.what;
  }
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
