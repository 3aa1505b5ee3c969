// The sort with a companion vector: values ascending, companions moved with
// them, and the order of ties exactly as the procedure leaves it (checked
// against a separate Fortran transcription of the procedure, run at test time).
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "rsort.h"
#include "testutil.h"

using spatialfit::rsort;

namespace {

// Quicksort with its own stack (il, iu) and a median-of-three pivot whose place shifts with r. The
// larger part is pushed and the smaller one sorted first, which keeps the stack shallow. Segments
// with j - i below 11 go to insertion, except one starting at 1: the loop at label 100 has no
// bound check and relies on a value not above t standing left of the segment. The main program
// takes at most 20000 values a case and writes only the companions; I7 leaves blanks between them
// for reading back.
const char* kFortran = R"(
      subroutine rsortf(a, n, ia)
      integer n, ia(n), il(21), iu(21), m, i, j, k, l, ij, ti, tti
      real a(n), r, t, tt
      if (n .le. 0) return
      m = 1
      i = 1
      j = n
      r = 0.375
   5  if (i .ge. j) go to 70
  10  if (r .le. 0.5898437) then
         r = r + 0.0390625
      else
         r = r - 0.21875
      end if
      k = i
      ij = i + int(real(j - i) * r)
      t = a(ij)
      ti = ia(ij)
      if (a(i) .gt. t) then
         a(ij) = a(i)
         a(i) = t
         t = a(ij)
         ia(ij) = ia(i)
         ia(i) = ti
         ti = ia(ij)
      end if
      l = j
      if (a(j) .lt. t) then
         a(ij) = a(j)
         a(j) = t
         t = a(ij)
         ia(ij) = ia(j)
         ia(j) = ti
         ti = ia(ij)
         if (a(i) .gt. t) then
            a(ij) = a(i)
            a(i) = t
            t = a(ij)
            ia(ij) = ia(i)
            ia(i) = ti
            ti = ia(ij)
         end if
      end if
  40  l = l - 1
      if (a(l) .gt. t) go to 40
  50  k = k + 1
      if (a(k) .lt. t) go to 50
      if (k .le. l) then
         if (a(l) .ne. a(k)) then
            tt = a(l)
            a(l) = a(k)
            a(k) = tt
            tti = ia(l)
            ia(l) = ia(k)
            ia(k) = tti
         end if
         go to 40
      end if
      if (l - i .gt. j - k) then
         il(m) = i
         iu(m) = l
         i = k
      else
         il(m) = k
         iu(m) = j
         j = l
      end if
      m = m + 1
      go to 80
  70  m = m - 1
      if (m .eq. 0) return
      i = il(m)
      j = iu(m)
  80  if (j - i .ge. 11) go to 10
      if (i .eq. 1) go to 5
      i = i - 1
  90  i = i + 1
      if (i .eq. j) go to 70
      t = a(i + 1)
      ti = ia(i + 1)
      if (a(i) .le. t) go to 90
      k = i
 100  a(k + 1) = a(k)
      ia(k + 1) = ia(k)
      k = k - 1
      if (t .lt. a(k)) go to 100
      a(k + 1) = t
      ia(k + 1) = ti
      go to 90
      end

      program main
      integer n, c, ia(20000), ncase
      real a(20000)
      open(1, file='in.txt', status='old')
      open(2, file='out.txt', status='replace')
      read(1, *) ncase
      do c = 1, ncase
         read(1, *) n
         read(1, *) (a(k), k = 1, n)
         do k = 1, n
            ia(k) = k
         end do
         call rsortf(a, n, ia)
         write(2, '(10I7)') (ia(k), k = 1, n)
      end do
      end
)";

// The input as given; the tests sort copies, because rsort works in place and the original is
// needed again.
struct Case {
  std::string name;
  std::vector<float> a;
};

// Sizes lie on both sides of the insertion threshold, and ties range from none to all equal. The
// standard fixes the output of mt19937 but not that of the distributions, so the large inputs may
// differ between libraries; the Fortran program is fed the same values, so the comparison holds
// anyway.
std::vector<Case> cases() {
  std::vector<Case> c;
  std::vector<float> v(40);
  std::iota(v.begin(), v.end(), 1.0f);
  c.push_back({"sorted", v});
  std::reverse(v.begin(), v.end());
  c.push_back({"reversed", v});
  c.push_back({"equal", std::vector<float>(37, 2.5f)});
  c.push_back({"short", {3, 1, 2}});
  c.push_back({"ten", {5, 3, 5, 1, 3, 5, 1, 2, 2, 5}});
  c.push_back({"two", {2, 1}});
  std::mt19937 rng(7);
  std::vector<float> mid(30);
  for (auto& x : mid) x = static_cast<float>(rng() % 4);
  c.push_back({"ties30", mid});
  std::vector<float> big(10000);
  std::uniform_int_distribution<int> d(0, 999);  // many ties among 10000 values
  // Dividing by 8 is exact in binary, so ties stay ties: 1000 possible values, about ten copies of
  // each.
  for (auto& x : big) x = static_cast<float>(d(rng)) / 8.0f;
  c.push_back({"random10000", big});
  std::vector<float> cont(10000);
  std::uniform_real_distribution<float> u(-1, 1);
  for (auto& x : cont) x = u(rng);
  c.push_back({"continuous10000", cont});
  return c;
}

}  // namespace

TEST(Rsort, HandCases) {
  // Distinct values: the companions are the inverse permutation.
  std::vector<float> a{3, 2, 1};
  std::vector<int> ia{1, 2, 3};
  // With n = 3 the pivot index is 1 + int(2*0.4140625) = 1, so t = 3; the last value 1 is below it
  // and trades places with the first, giving 1,2,3 and companions 3,2,1.
  rsort(a.data(), 3, ia.data());
  EXPECT_EQ(a, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(ia, (std::vector<int>{3, 2, 1}));
  // Equal values are never exchanged: the companions stay in order.
  std::vector<float> e(25, 1.0f);
  std::vector<int> ie(25);
  std::iota(ie.begin(), ie.end(), 1);
  rsort(e.data(), 25, ie.data());
  for (int k = 0; k < 25; ++k) EXPECT_EQ(ie[k], k + 1);
  // Worked by hand: 2,1,2,1 (steps below).
  std::vector<float> t{2, 1, 2, 1};
  std::vector<int> it{1, 2, 3, 4};
  rsort(t.data(), 4, it.data());
  EXPECT_EQ(t, (std::vector<float>{1, 1, 2, 2}));
  // ij = 1 + int(3*0.4140625) = 2, t = 1; a(1)=2 > 1: swap 1,2 -> 1,2,2,1 (2,1,3,4), t = 2;
  // a(4)=1 < 2: swap 2,4 -> 1,1,2,2 (2,4,3,1), t = 1; a(1)=1 not > 1.
  // Scans: l from 4 stops at 2 (a=1), k from 1 stops at 2 (a=1); k<=l, equal: no exchange;
  // l stops at 1, k stops at 3; 3..4 is pushed, then finished by insertion (already in order).
  EXPECT_EQ(it, (std::vector<int>{2, 4, 3, 1}));
  // n <= 0 returns at once.
  rsort(t.data(), 0, it.data());
}

// The checks that need no compiler come first, so they still run where gfortran is absent; the
// skip then ends the test.
TEST(Rsort, MatchesFortranTranscription) {
  auto cs = cases();
  for (auto& c : cs) {
    std::vector<float> a = c.a;
    std::vector<int> ia(a.size());
    std::iota(ia.begin(), ia.end(), 1);
    rsort(a.data(), static_cast<int>(a.size()), ia.data());
    EXPECT_TRUE(std::is_sorted(a.begin(), a.end())) << c.name;
    // Each companion must still point at its own value in the input. Among ties any of the equal
    // positions would pass here, so their order is left to the Fortran comparison.
    for (size_t k = 0; k < a.size(); ++k) ASSERT_EQ(a[k], c.a[ia[k] - 1]) << c.name;
  }
  if (!sftest::haveGfortran()) GTEST_SKIP() << "gfortran is not installed";
  std::string dir = sftest::scratchDir("rsort_fortran");
  sftest::writeFile(dir + "/r.f", kFortran);
  std::ostringstream in;
  // Nine significant digits bring every float back unchanged; with fewer, close values could merge
  // into ties and change the permutation.
  in.precision(9);
  in << cs.size() << "\n";
  for (auto& c : cs) {
    in << c.a.size() << "\n";
    for (float x : c.a) in << x << " ";
    in << "\n";
  }
  sftest::writeFile(dir + "/in.txt", in.str());
  // The source is fixed form, with labels in columns 1 to 5 and statements from column 7, so its
  // indentation matters. The cd affects only the shell that system starts, and a failed
  // compilation stops the chain before r runs, leaving its messages in gf.log.
  std::string cmd = "cd '" + dir + "' && gfortran -ffixed-line-length-none -o r r.f >gf.log 2>&1 && ./r";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << sftest::readFile(dir + "/gf.log");
  std::istringstream out(sftest::readFile(dir + "/out.txt"));
  // Results are read as one stream of numbers, so the cases must come in the order in which they
  // were written to in.txt.
  for (auto& c : cs) {
    std::vector<float> a = c.a;
    std::vector<int> ia(a.size());
    std::iota(ia.begin(), ia.end(), 1);
    rsort(a.data(), static_cast<int>(a.size()), ia.data());
    for (size_t k = 0; k < a.size(); ++k) {
      // If the output ends early this remains 0, which no companion equals, so a short file fails
      // instead of passing.
      int expect = 0;
      out >> expect;
      ASSERT_EQ(ia[k], expect) << c.name << " position " << k + 1;
    }
  }
}
