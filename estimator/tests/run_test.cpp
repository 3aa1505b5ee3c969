// Whole runs on generated data: trials, result files, thread count.
#include <gtest/gtest.h>

#include <regex>

#include "synth.h"
#include "testutil.h"

namespace {

std::string makeSet(const std::string& tag, int n, int m, int dims, int trials, uint64_t seed) {
  synthvotes::SynthOptions o;
  o.legislators = n;
  o.rollCalls = m;
  o.dims = dims;
  o.ntrial = trials;
  o.seed = seed;
  std::string dir = sftest::scratchDir(tag);
  EXPECT_TRUE(synthvotes::writeSet(synthvotes::generateSet(o), dir, nullptr));
  return dir;
}

int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

void expectClean(const std::string& dir, bool asterisksAllowed = false) {
  for (const char* f : {"ZAN21.DAT", "ZAN23.DAT", "ZAN31.DAT", "ZAN33.DAT", "ZAN36.DAT", "ZAN26.DAT", "ZAN56.DAT"}) {
    std::string t = sftest::readFile(dir + "/" + f);
    EXPECT_EQ(t.find("NaN"), std::string::npos) << f;
    EXPECT_EQ(t.find("Inf"), std::string::npos) << f;
    if (!asterisksAllowed) {
      EXPECT_EQ(t.find("*"), std::string::npos) << f;
    }
  }
}

}  // namespace

TEST(Run, TrialsEndWellAndWriteTheirBlocks) {
  for (int trials : {1, 2, 5}) {
    std::string dir = makeSet("trials" + std::to_string(trials), 40, 120, 2, trials, 21);
    auto r = sftest::runIn(dir, 0);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lines(sftest::readFile(dir + "/ZAN36.DAT")), 40 * trials);
    EXPECT_EQ(lines(sftest::readFile(dir + "/ZAN26.DAT")), 40);
    EXPECT_EQ(lines(sftest::readFile(dir + "/ZAN56.DAT")), 40);
    EXPECT_EQ(lines(sftest::readFile(dir + "/ZAN31.DAT")), 40 * trials);
    EXPECT_NE(r.console.find(" ELAPSED TIME OF JOB  "), std::string::npos);
    expectClean(dir);
  }
}

// The result files of two runs are the same bytes; the listings differ only
// in their clock fields.
void expectSameFiles(const std::string& one, const std::string& two) {
  for (const char* f : {"ZAN31.DAT", "ZAN33.DAT", "ZAN36.DAT", "ZAN26.DAT", "ZAN56.DAT"})
    EXPECT_EQ(sftest::readFile(one + "/" + f), sftest::readFile(two + "/" + f)) << f;
  auto untimed = [](std::string t) {
    std::regex timing("^( DATA     | CLEAN    | STARTS   | RECODE   | ELAPSED TIME|                      [0-9]{2}\\.)"
                      ".*$|^( +[0-9]+ +[0-9]+ +-?[0-9]+)(.{14})",
                      std::regex::multiline);
    return std::regex_replace(t, timing, "$2");
  };
  EXPECT_EQ(untimed(sftest::readFile(one + "/ZAN21.DAT")), untimed(sftest::readFile(two + "/ZAN21.DAT")));
  EXPECT_EQ(untimed(sftest::readFile(one + "/ZAN23.DAT")), untimed(sftest::readFile(two + "/ZAN23.DAT")));
}

TEST(Run, SameResultsWithOneThreadOrMany) {
  // With each exp/log kernel: the baseline one and, where the processor has
  // it, the AVX2 one.
  sftest::forEachKernel([](const char* kernel) {
    SCOPED_TRACE(kernel);
    std::string one = makeSet("threads1", 60, 200, 2, 3, 8), many = makeSet("threadsN", 60, 200, 2, 3, 8);
    auto a = sftest::runIn(one, 1, 99), b = sftest::runIn(many, 8, 99);
    ASSERT_EQ(a.code, 0) << a.err;
    ASSERT_EQ(b.code, 0) << b.err;
    expectSameFiles(one, many);
  });
}

TEST(Run, ReusedWorkGivesTheSameResults) {
  // Remembered evaluations, the scale phase's exponentials, the shared
  // midpoint grids and the exponentials at the origin against everything
  // computed afresh, in one and two dimensions.
  sftest::forEachKernel([](const char* kernel) {
    SCOPED_TRACE(kernel);
    for (int dims : {1, 2}) {
      std::string tag = "reuse" + std::to_string(dims);
      std::string on = makeSet(tag + "on", 120, 300, dims, 2, 31), off = makeSet(tag + "off", 120, 300, dims, 2, 31);
      // Off: no reuse and no shared exponentials.
      auto a = sftest::runIn(on, 4, 7, true), b = sftest::runIn(off, 4, 7, false, false);
      ASSERT_EQ(a.code, 0) << a.err;
      ASSERT_EQ(b.code, 0) << b.err;
      expectSameFiles(on, off);
    }
  });
}

TEST(Run, OneDimensionAndFewLegislators) {
  std::string dir = makeSet("small1d", 12, 80, 1, 2, 4);
  auto r = sftest::runIn(dir, 0);
  ASSERT_EQ(r.code, 0) << r.err;
  // Twelve legislators separate many roll calls perfectly: their standard
  // errors are too large for F7.3 and print as asterisks, as fields do.
  expectClean(dir, true);
}
