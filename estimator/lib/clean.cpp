/*
 * Turns the raw vote table into the one the estimation starts from, in two stages with the start's
 * coordinates computed in between. clean comes first: it counts the votes, chooses which
 * legislators and roll calls stay, compacts the shared State to them and leaves a copy in VOTEC.
 * Once s.X is filled, recode orients and scales it, sorts the legislators along dimension 1 and
 * has bestcut place a starting cut for each roll call. recode relies on the sizes, YEAS and NAYS
 * that clean stored, and changes nay to 2 in s.VOTE alone, so VOTEC keeps the 6 that bestcut
 * counts.
 */
#include "clean.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "errors.h"
#include "rsort.h"

namespace spatialfit {

namespace {

using O = OutItem;

// Yea codes 1-3 and nay codes 4-6, without a branch (so that the passes over the table vectorise).
inline int isYea(int raw) { return static_cast<unsigned>(raw - 1) < 3u; }
// One unsigned comparison checks both ends of the range: raw 3 gives -1, which wraps to a huge
// value and fails, as does raw 7, which gives 3.
inline int isNay(int raw) { return static_cast<unsigned>(raw - 4) < 3u; }
inline int cleanCode(int raw) {
  return isYea(raw) | (isNay(raw) * 6);  // 0, 7-9 and any code outside 0-9: missing
}

}  // namespace

void clean(State& s, float xcutoff, int minvot, Table2<int>& VOTEC, Listing& out) {
  const int nread = s.nleg, mread = s.nrcall;
  std::vector<int> legYea(nread + 1, 0), legNay(nread + 1, 0), rcYea(mread + 1, 0), rcNay(mread + 1, 0);
  for (int j = 1; j <= mread; ++j) {
    const int* col = s.VOTE.col(j);
    int* ly = legYea.data() + 1;
    int* ln = legNay.data() + 1;
    int y = 0, n = 0;
    for (int i = 0; i < nread; ++i) {
      const int v = col[i], a = isYea(v), b = isNay(v);
      ly[i] += a;
      ln[i] += b;
      y += a;
      n += b;
    }
    rcYea[j] = y;
    rcNay[j] = n;
  }
  // Roll-call decisions depend only on the counts over everyone read.
  std::vector<int> keptRc;
  // The limit is strict: 5 nays in 200 votes give a share of 0.025, which a cutoff of 0.025
  // rejects. A roll call without votes counts as share 0.
  for (int j = 1; j <= mread; ++j) {
    int tot = rcYea[j] + rcNay[j];
    float share = tot < 1 ? 0.0f : static_cast<float>(std::min(rcYea[j], rcNay[j])) / static_cast<float>(tot);
    if (xcutoff < share) keptRc.push_back(j);
  }
  // Also strict, so exactly minvot votes is too few. The count covers all roll calls read,
  // including those just rejected, so a kept legislator can have fewer votes in the final table.
  std::vector<int> keptLeg;
  for (int i = 1; i <= nread; ++i)
    if (minvot < legYea[i] + legNay[i]) keptLeg.push_back(i);

  const int nkeep = static_cast<int>(keptLeg.size());
  // With no legislator left the roll calls go too, but they are then reported as 0 rejected.
  const int mkeep = nkeep > 0 ? static_cast<int>(keptRc.size()) : 0;
  const int rejected = nkeep > 0 ? mread - mkeep : 0;

  VOTEC.resize(nkeep, mkeep);
  s.KEPTRC.resize(mkeep);
  s.YEAS.resize(mkeep);
  s.NAYS.resize(mkeep);
  std::vector<std::string> names(nkeep);
  // The kept votes, cleaned, compacted in place: the kept value k of the table (column-major)
  // comes from a position at or after k, and those are read in increasing order, so none is
  // overwritten before it is read. The counts are those over the kept legislators.
  const bool allLegs = nkeep == nread;
  int* const all = s.VOTE.col(1);
  int chosen = 0;
  for (int jj = 1; jj <= mkeep; ++jj) {
    const int j = keptRc[jj - 1];
    s.KEPTRC(jj) = j;
    int* dst = all + static_cast<size_t>(jj - 1) * nkeep;
    int* votec = VOTEC.col(jj);
    int y = 0, n = 0;
    // Source and destination are the same column here, so the codes are cleaned in place without
    // the index lookup. Once a roll call has been dropped, jj lags behind j and the general branch
    // does the copying.
    if (allLegs && jj == j) {
      for (int i = 0; i < nkeep; ++i) {
        const int c = cleanCode(dst[i]);
        dst[i] = c;
        votec[i] = c;
        y += c == 1;
        n += c == 6;
      }
    } else {
      const int* src = all + static_cast<size_t>(j - 1) * nread;
      for (int ii = 0; ii < nkeep; ++ii) {
        const int c = cleanCode(src[keptLeg[ii] - 1]);
        dst[ii] = c;
        votec[ii] = c;
        y += c == 1;
        n += c == 6;
      }
    }
    s.YEAS(jj) = y;
    s.NAYS(jj) = n;
    chosen += y + n;
  }
  s.nchtot = chosen;
  for (int ii = 1; ii <= nkeep; ++ii) names[ii - 1] = s.NAME[keptLeg[ii - 1] - 1];

  out.write(s.lu23, "(' ROLL-CALLS READ=',I6,2X,'NUMBER REJECTED=',I6,2X,'NUMBER ACCEPTED=',I6,2X,'CUTOFF=',F6.3)",
            {O::integer(mread), O::integer(rejected), O::integer(mkeep), O::real(xcutoff)});
  out.write(s.lu23, "(' LEGISLATORS READ=',I4,2X,'NUMBER REJECTED=',I4,2X,'NUMBER ACCEPTED=',I4,2X,'CUTOFF=',I4)",
            {O::integer(nread), O::integer(nread - nkeep), O::integer(nkeep), O::integer(minvot)});

  // The table may take its new shape only now, because the loop above still addressed the source
  // columns with the old stride nread.
  s.VOTE.reshapeWithin(nkeep, mkeep);
  s.NAME = std::move(names);
  s.nrcall = mkeep;
  s.nleg = nkeep;

  static const char* kLabels[10] = {"50 - 55   ", "56 - 60   ", "61 - 65   ", "66 - 70   ", "71 - 75   ",
                                    "76 - 80   ", "81 - 85   ", "86 - 90   ", "91 - 95   ", "96 - 99.5 "};
  // Upper bounds are inclusive: a share of 0.60 falls in the second bin, 0.605 in the third.
  // Shares above 0.995 enter no bin but still count in nrcall, so the printed fractions can sum to
  // less than 1.
  static const float kUpper[10] = {0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f, 0.90f, 0.95f, 0.995f};
  int bins[10] = {0};
  long majority = 0, voting = 0;
  for (int j = 1; j <= s.nrcall; ++j) {
    int y = s.YEAS(j), n = s.NAYS(j);
    int tot = y + n;
    majority += std::max(y, n);
    voting += tot;
    if (tot == 0) continue;  // nobody kept voted on it: no share to bin
    float sh = static_cast<float>(std::max(y, n)) / static_cast<float>(tot);
    if (sh >= 0.50f && sh <= kUpper[0]) {
      ++bins[0];
      continue;
    }
    for (int b = 1; b < 10; ++b)
      if (sh > kUpper[b - 1] && sh <= kUpper[b]) {
        ++bins[b];
        break;
      }
  }
  out.write(s.lu23, "('  DISTRIBUTION OF SCALABLE ROLL CALLS')");
  for (int b = 0; b < 10; ++b) {
    float frac = s.nrcall > 0 ? static_cast<float>(bins[b]) / static_cast<float>(s.nrcall) : 0.0f;
    out.write(s.lu23, "(I4,1X,A10,I5,F7.3)",
              {O::integer(b + 1), O::text(kLabels[b]), O::integer(bins[b]), O::real(frac)});
  }
  // Pooled over all votes, not a mean of the shares: roll calls of 6-4 and 90-10 give 96 / 110 =
  // 0.873, where the mean share would be 0.75.
  float ratio = voting > 0 ? static_cast<float>(majority) / static_cast<float>(voting) : 0.0f;
  out.write2(s.lu23, Listing::kConsole, "(' AVERAGE MAJORITY MARGIN= ',2I8,F9.5)",
             {O::integer(majority), O::integer(voting), O::real(ratio)});
}

// Tries every gap between neighbours under both polarities. For each gap, a and b count the votes
// on their proper side, c and d the misplaced ones. Cuts beyond either end are not candidates, so
// pre can be negative: yea, yea, nay, yea, yea has a minority of 1, but each inner cut misplaces
// at least 2.
BestCut bestcut(int n, const int* v0, const float* x0, int yeas, int nays) {
  const int* v = v0 - 1;
  const float* x = x0 - 1;
  const int m = std::min(yeas, nays);
  const int ncand = n - 1;
  float cutOf[3] = {0, 0, 0}, preOf[3] = {0, 0, 0};
  struct Cand {
    float cut;
    int a, b, c, d;
    float e;
  };
  std::vector<Cand> cand(static_cast<size_t>(std::max(ncand, 0)) + 1);
  for (int pol = 1; pol <= 2; ++pol) {
    const int left = pol == 1 ? 1 : 6, right = pol == 1 ? 6 : 1;
    int totL = 0, totR = 0;
    for (int k = 1; k <= n; ++k) {
      totL += v[k] == left;
      totR += v[k] == right;
    }
    int a = 0, c = 0;
    for (int k = 1; k <= ncand; ++k) {
      a += v[k] == left;
      c += v[k] == right;
      Cand& q = cand[k];
      q.cut = (x[k] + x[k + 1]) / 2;
      q.a = a;
      q.c = c;
      q.b = totR - c;
      q.d = totL - a;
      int all = q.a + q.b + q.c + q.d;
      q.e = all > 0 ? static_cast<float>(q.c + q.d) / static_cast<float>(all) * 100.0f : 0.0f;
    }
    // The five best in front, stably by first position of the smallest.
    const int top = std::min(5, ncand);
    for (int i = 1; i <= top; ++i) {
      int p = i;
      for (int q = i + 1; q <= ncand; ++q)
        if (cand[q].e < cand[p].e) p = q;
      std::swap(cand[i], cand[p]);
    }
    int t = 1;
    for (int i = 2; i <= top; ++i)
      if (cand[i].e == cand[1].e) ++t;
    int win = 1;
    float qbest = 0;
    // Among equal error counts the winner has the largest (ab - cd) / ((c+b)(d+a)), which equals 1
    // - c/totR - d/totL and so favours errors in the larger group. With totL = 8, totR = 2 and two
    // errors, c = 2 scores 0 and d = 2 scores 12/16 = 0.75.
    for (int i = 1; i <= t; ++i) {
      const Cand& q = cand[i];
      long den = static_cast<long>(q.c + q.b) * static_cast<long>(q.d + q.a);
      float qq = (q.c + q.b) == 0 || (q.d + q.a) == 0
                     ? 0.0f
                     : static_cast<float>(static_cast<long>(q.a) * q.b - static_cast<long>(q.c) * q.d) /
                           static_cast<float>(den);
      // The first candidate must set qbest even when its score is negative; otherwise a later,
      // less negative one could not beat the initial 0.
      if (i == 1 || qq > qbest) {
        qbest = qq;
        win = i;
      }
    }
    const Cand& w = cand[win];
    cutOf[pol] = ncand >= 1 ? w.cut : (n >= 1 ? x[1] : 0.0f);
    // Without a minority there is no error to reduce.
    preOf[pol] = m > 0 ? static_cast<float>(m - (w.c + w.d)) / static_cast<float>(m) : 0.0f;
  }
  BestCut r;
  r.pre = std::max(preOf[1], preOf[2]);
  // Polarity 1 is tested last, so it overrides polarity 2 when the two are within 0.00001.
  if (std::fabs(r.pre - preOf[2]) <= 0.00001f) {
    r.polarity = 2;
    r.cut = cutOf[2];
  }
  if (std::fabs(r.pre - preOf[1]) <= 0.00001f) {
    r.polarity = 1;
    r.cut = cutOf[1];
  }
  return r;
}

void recode(State& s, const Table2<int>& VOTEC, int polleg1, int polleg2, int unit, Listing& out, Pool* pool) {
  const int n = s.nleg;
  // Both flips are decided before the loop, which changes the sign of the reference legislators'
  // own coordinates too. Afterwards polleg1 is not positive on dimension 1 and polleg2 not
  // negative on dimension 2.
  const bool flip1 = s.X(polleg1, 1) >= 0;
  const bool flip2 = s.ndim >= 2 && s.X(polleg2, 2) <= 0;
  for (int i = 1; i <= n; ++i) {
    if (flip1) s.X(i, 1) = -s.X(i, 1);
    if (flip2) s.X(i, 2) = -s.X(i, 2);
  }
  float xmin = 99.0f, xmax = -99.0f;
  int lmin = 1, lmax = 1;
  for (int i = 1; i <= n; ++i) {
    float v = s.X(i, 1);
    if (v < xmin) xmin = v;
    if (v > xmax) xmax = v;
    // The tolerance lets a later legislator take over on a near tie: if numbers 3 and 7 share the
    // minimum, lmin ends as 7.
    if (std::fabs(v - xmin) <= 0.00001f) lmin = i;
    if (std::fabs(v - xmax) <= 0.00001f) lmax = i;
  }
  s.LLEFT = lmin;
  s.LRIGHT = lmax;
  out.write(unit,
            "(' NUMBER LEGISLATORS=',I4,1X,'FURTHEST LEFT=',F10.4,1X,'FURTHEST RIGHT=',F10.4/' POSITIONS: LEFT=',I4,2X,"
            "'RIGHT=',I4)",
            {O::integer(n), O::real(xmin), O::real(xmax), O::integer(lmin), O::integer(lmax)});
  // Maps the two extremes to -1 and 1: from -0.6 and 1.0, c = 0.2, half = 0.8 and sc = 1.25, so a
  // coordinate of 0.2 becomes 0.
  float c = (s.X(lmax, 1) + s.X(lmin, 1)) * 0.5f;
  float half = s.X(lmax, 1) - c;
  // Written as a negation so that a NaN is refused as well as a zero width.
  if (!(half > 0))
    throw RunError("spatialfit: the starting coordinates of the two extreme legislators coincide on dimension 1; "
                   "the start cannot be scaled",
                   kExitEstimation);
  float sc = 1.0f / half;
  std::vector<float> sx(n);
  std::vector<int> idx(n);
  for (int i = 1; i <= n; ++i) {
    s.X(i, 1) = (s.X(i, 1) - c) * sc;
    s.SAVX(i, 1) = s.X(i, 1);
    sx[i - 1] = s.X(i, 1);
    idx[i - 1] = i;
  }
  // idx travels with sx, so idx[r] is afterwards the 1-based number of the legislator at rank r.
  rsort(sx.data(), n, idx.data());
  s.XLEFT = sx[0];
  s.XRIGHT = sx[n - 1];
  s.XLEFT2 = sx[std::min(1, n - 1)];
  s.XRIGHT2 = sx[std::max(n - 2, 0)];

  // Every roll call on its own (on the pool's threads when given one).
  std::vector<int> counted(static_cast<size_t>(s.nrcall) + 1, 0);
  // Writes only entries belonging to roll call j and reads the sorted order, so roll calls can run
  // in parallel; each worker brings its own v, and the counts are added up afterwards.
  auto cutOne = [&](int j, std::vector<int>& v) {
    v.resize(n);
    for (int r = 0; r < n; ++r) v[r] = VOTEC(idx[r], j);
    BestCut b = bestcut(n, v.data(), sx.data(), s.YEAS(j), s.NAYS(j));
    int* col = s.VOTE.col(j);
    for (int i = 0; i < n; ++i) {
      if (col[i] != 0) ++counted[j];
      if (col[i] == 6) col[i] = 2;
    }
    float z = b.cut;
    // The size grows with the cut's distance from the centre: z = 0 gives 0.5, z = -0.4 gives 0.7
    // and z = 1 gives 1. The sign carries the polarity, positive when yea lies on the left.
    float r = (1.0f + std::fabs(z)) / 2.0f;
    s.ZM(j, 1) = z;
    s.DYN(j, 1) = b.polarity == 1 ? r : -r;
    s.SAVDYN(j, 1) = s.DYN(j, 1);
    s.SAVZM(j, 1) = z;
  };
  if (pool) {
    std::vector<std::vector<int>> work(pool->threads());
    pool->forEach(s.nrcall, [&](int j, int worker) { cutOne(j, work[worker]); }, 8);
  } else {
    std::vector<int> v;
    for (int j = 1; j <= s.nrcall; ++j) cutOne(j, v);
  }
  s.nchtot = 0;
  for (int j = 1; j <= s.nrcall; ++j) s.nchtot += counted[j];
}

}  // namespace spatialfit
