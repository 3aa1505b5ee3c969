// Refusing runs: missing files, limits of the tables exceeded by one, bad records.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "synth.h"
#include "testutil.h"

namespace {

std::string startFile(int nrcall, int ndim, int nmlen, int ntrial, const char* fmtdata = "(4A1,1X,3I1)") {
  char b[512];
  std::snprintf(b, sizeof b,
                "lim.dat\nLIMITS\n%5d    1    2\n%5d%5d%5d\n 15.0000  0.5000\n  0.0250    0\n%s\n(I5,1X,4A1,4I5,F7.3,50F8.3)\n(I5,"
                "1X,4A1,200F8.3)\n",
                nrcall, ndim, nmlen, ntrial, fmtdata);
  return b;
}

void expectRefused(const sftest::RunResult& r, const std::string& words) {
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find(words), std::string::npos) << r.err;
}

}  // namespace

TEST(Refusal, EmptyFolderGivesStartFileMessageAndNoResultFiles) {
  std::string dir = sftest::scratchDir("empty");
  auto r = sftest::runIn(dir, 1);
  expectRefused(r, "cannot open the start file \"ZANSTART_KVELST.DAT\"");
  for (const char* f : {"ZAN21.DAT", "ZAN23.DAT", "ZAN31.DAT", "ZAN33.DAT", "ZAN36.DAT"})
    EXPECT_FALSE(sftest::exists(dir + "/" + f)) << f;
}

TEST(Refusal, MissingDataFile) {
  std::string dir = sftest::scratchDir("nodata");
  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", startFile(3, 1, 4, 1));
  auto r = sftest::runIn(dir, 1);
  expectRefused(r, "cannot open the data file \"lim.dat\"");
  EXPECT_EQ(r.console.substr(0, 7), "lim.dat");
  EXPECT_TRUE(sftest::exists(dir + "/ZAN21.DAT"));
  EXPECT_EQ(sftest::readFile(dir + "/ZAN21.DAT"), "");
}

TEST(Refusal, EachLimitExceededByOne) {
  struct Case {
    std::string start;
    const char* words;
  } cases[] = {
      {startFile(15600, 1, 4, 1), "limit of roll calls (15599)"},
      {startFile(3, 26, 4, 1), "limit of dimensions (25)"},
      {startFile(3, 1, 100, 1), "limit of name characters (99)"},
      {startFile(3, 11, 4, 2), "limit of dimensions compared across trials (10)"},
  };
  for (auto& c : cases) {
    std::string dir = sftest::scratchDir("limit");
    sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", c.start);
    sftest::writeFile(dir + "/lim.dat", "AAAA 161\n");
    auto r = sftest::runIn(dir, 1);
    expectRefused(r, c.words);
  }
  // At the limits themselves the start file is accepted (the run goes on to the data).
  std::string dir = sftest::scratchDir("atlimit");
  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", startFile(3, 10, 99, 2));
  sftest::writeFile(dir + "/lim.dat", "");
  auto r = sftest::runIn(dir, 1);
  EXPECT_EQ(r.err.find("limit"), std::string::npos) << r.err;

  // 1800 data records, one more than the legislators' limit.
  dir = sftest::scratchDir("legislators");
  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", startFile(3, 1, 4, 1));
  std::string data;
  for (int i = 0; i < 1800; ++i) data += "NAME 161\n";
  sftest::writeFile(dir + "/lim.dat", data);
  r = sftest::runIn(dir, 1);
  expectRefused(r, "more than 1799 legislators (the limit of legislators)");
}

TEST(Refusal, BadRecordsNameFileAndRecord) {
  std::string dir = sftest::scratchDir("badrec");
  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", startFile(3, 1, 4, 1, "(4A1,1X,3Q1)"));
  sftest::writeFile(dir + "/lim.dat", "AAAA 161\n");
  auto r = sftest::runIn(dir, 1);
  expectRefused(r, "\"ZANSTART_KVELST.DAT\", record 7: format (4A1,1X,3Q1)");
  // A width beyond the bound, before any data is read.
  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", startFile(3, 1, 4, 1, "(4A1,1X,3I50000)"));
  r = sftest::runIn(dir, 1);
  expectRefused(r, "\"ZANSTART_KVELST.DAT\", record 7: format (4A1,1X,3I50000): a field width above 1000 (at column 11)");
  EXPECT_EQ(r.code, 3);

  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", startFile(3, 1, 4, 1));
  sftest::writeFile(dir + "/lim.dat", "AAAA 161\nBBBB 1x1\n");
  r = sftest::runIn(dir, 1);
  expectRefused(r, "\"lim.dat\", record 2");

  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT", "lim.dat\nTITLE\n    3    1    2\n");
  r = sftest::runIn(dir, 1);
  expectRefused(r, "\"ZANSTART_KVELST.DAT\", record 4");

  sftest::writeFile(dir + "/ZANSTART_KVELST.DAT",
                    "lim.dat\nTITLE\n    3    1    2\n    1    4    1\n 15.0000  0.5000\n  abc       0\n");
  r = sftest::runIn(dir, 1);
  expectRefused(r, "\"ZANSTART_KVELST.DAT\", record 6");
}

namespace {

// A generated set with its start file's own formats; ndim dimensions.
std::string synthSet(const std::string& tag, int ndim, const std::string& fmtname = "") {
  synthvotes::SynthOptions o;
  o.legislators = 40;
  o.rollCalls = 120;
  o.ndim = ndim;
  o.seed = 5;
  synthvotes::SynthSet set = synthvotes::generateSet(o);
  if (!fmtname.empty()) {
    // Record 8 of the start file is the legislator format.
    std::vector<std::string> lines;
    std::istringstream in(set.startFile);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    lines[7] = fmtname;
    set.startFile.clear();
    for (const std::string& l : lines) set.startFile += l + "\n";
  }
  std::string dir = sftest::scratchDir(tag);
  EXPECT_TRUE(synthvotes::writeSet(set, dir, nullptr));
  return dir;
}

}  // namespace

TEST(Refusal, ResultFormatsTooNarrowAreRefusedBeforeTheFit) {
  struct Case {
    int ndim;
    std::string fmtname;  // "" the generator's
    const char* words;    // the file, the record and the item named
  } cases[] = {
      // The trial comparison of seven dimensions needs 70 reals, its usual
      // format holds 60.
      {7, "", "\"ZAN26.DAT\", record 1: item 74 (a real) does not fit the descriptor I5"},
      // Legislator formats without room for the coordinates or the GMP.
      {2, "(I5,1X,12A1,4I5,F7.3,2F8.3)", "\"ZAN31.DAT\", record 1: item 21 (a real)"},
      {2, "(I5,1X,12A1,4I5)", "\"ZAN21.DAT\", the lines of the extreme legislators: item 18 (a real)"},
  };
  for (const Case& c : cases) {
    std::string dir = synthSet("narrow" + std::to_string(c.ndim), c.ndim, c.fmtname);
    auto r = sftest::runIn(dir, 2);
    EXPECT_EQ(r.code, 3) << c.words;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    // Refused before the starts: nothing estimated, no record written.
    EXPECT_EQ(r.console.find(" STARTS   "), std::string::npos) << c.words;
    EXPECT_EQ(sftest::readFile(dir + "/ZAN21.DAT").find(" STARTS   "), std::string::npos) << c.words;
    EXPECT_EQ(sftest::readFile(dir + "/ZAN31.DAT"), "") << c.words;
    EXPECT_FALSE(sftest::exists(dir + "/ZAN26.DAT")) << c.words;
  }
  // Six dimensions fit the usual formats: the run ends well and writes its comparisons.
  std::string dir = synthSet("fits6", 6);
  auto r = sftest::runIn(dir, 2);
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* f : {"ZAN26.DAT", "ZAN56.DAT", "ZAN31.DAT"}) {
    std::string t = sftest::readFile(dir + "/" + f);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 40) << f;
  }
}

TEST(Refusal, ComparisonFileThatCannotBeReplacedIsRefusedBeforeTheFit) {
  // The comparisons are written after the last trial; a folder in the way
  // of one of them must stop the run before its first start, not after it.
  for (const char* blocked : {"ZAN26.DAT", "ZAN56.DAT"}) {
    std::string dir = synthSet(std::string("blocked") + blocked[4], 2, "");
    std::filesystem::create_directory(dir + "/" + blocked);
    auto r = sftest::runIn(dir, 2);
    EXPECT_EQ(r.code, 2) << blocked;
    EXPECT_NE(r.err.find(std::string("cannot create \"") + blocked + "\": Is a directory"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.console.find(" STARTS   "), std::string::npos) << blocked;
    EXPECT_EQ(sftest::readFile(dir + "/ZAN31.DAT"), "") << blocked;
  }
  // An earlier run's comparison file is no obstacle and is replaced at the end.
  std::string dir = synthSet("replaced", 2, "");
  sftest::writeFile(dir + "/ZAN26.DAT", "an earlier run\n");
  auto r = sftest::runIn(dir, 2);
  ASSERT_EQ(r.code, 0) << r.err;
  std::string t = sftest::readFile(dir + "/ZAN26.DAT");
  EXPECT_EQ(t.find("an earlier run"), std::string::npos);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 40);
}
