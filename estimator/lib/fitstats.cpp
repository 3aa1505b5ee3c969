// Classification tables, regressions of successive estimates, phase
// summaries and the result records "ZAN31.DAT" and "ZAN33.DAT".
#include <algorithm>
#include <cmath>

#include "estimation.h"
#include "vmath.h"

namespace spatialfit {

namespace {

using O = OutItem;

struct Sums {
  double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  void add(double x, double y) {
    n += 1;
    sx += x;
    sy += y;
    sxx += x * x;
    syy += y * y;
    sxy += x * y;
  }
  // Intercept, slope and squared correlation; 0 where a divisor is 0 (all
  // previous estimates equal, or nothing to regress).
  void fit(double& a, double& b, double& r2) const {
    double den = n * sxx - sx * sx;
    a = den > 0 ? (sy * sxx - sx * sxy) / den : 0.0;
    b = den > 0 ? (n * sxy - sx * sy) / den : 0.0;
    double prod = (n * syy - sy * sy) * den;
    double r = prod > 0 ? (n * sxy - sx * sy) / std::sqrt(std::fabs(prod)) : 0.0;
    r2 = r * r;
  }
};

}  // namespace

void Estimation::cross(int u, int T[2][2]) const {
  // The four counts in registers, each vote adding without a branch.
  int yy = 0, yn = 0, ny = 0, nn = 0;
  auto tally = [&](bool predYea, int v) {
    yy += predYea & (v == 1);
    yn += predYea & (v == 2);
    ny += !predYea & (v == 1);
    nn += !predYea & (v == 2);
  };
  const int kd = s_.kdim;
  if (s_.kphase == 1) {
    // Runs of legislators, the distances summed dimension after dimension
    // (in the order of the one-vote form) in loops the compiler vectorises.
    const int j = u;
    const int* vote = s_.VOTE.col(j);
    constexpr int kRun = 256;
    double dy[kRun], dn[kRun];
    for (int i0 = 1; i0 <= s_.nleg; i0 += kRun) {
      const int cnt = std::min(kRun, s_.nleg - i0 + 1);
      std::fill(dy, dy + cnt, 0.0);
      std::fill(dn, dn + cnt, 0.0);
      for (int k = 1; k <= kd; ++k) {
        const double w = s_.W(k);
        const float zm = s_.ZM(j, k), dyn = s_.DYN(j, k);
        const float* x = s_.X.col(k) + (i0 - 1);
        for (int r = 0; r < cnt; ++r) {
          const double ty = w * (x[r] - zm + dyn), tn = w * (x[r] - zm - dyn);
          dy[r] += ty * ty;
          dn[r] += tn * tn;
        }
      }
      const int* v = vote + (i0 - 1);
      for (int r = 0; r < cnt; ++r) {
        const bool predYea = dy[r] <= dn[r];  // a tie predicts yea
        yy += predYea & (v[r] == 1);
        yn += predYea & (v[r] == 2);
        ny += !predYea & (v[r] == 1);
        nn += !predYea & (v[r] == 2);
      }
    }
  } else {
    // P(yea) >= 1/2 exactly when U_yea >= U_nay; comparing the utilities
    // cannot overflow. With a positive scale the exponential orders the
    // utilities as the distances: where the two distances differ by more
    // than the exponential's rounding could blur (2e-9 against 1e-15) and
    // the larger exponential lies far from underflow, the distances decide
    // and the utilities need not be formed. The other votes take them, their
    // exponentials in a run of their own.
    const int i = u;
    const double beta = s_.BETA;
    const bool ordered = share_ && beta >= 1e-30 && beta <= 1e30;
    constexpr int kRun = 256;
    double ey[kRun], en[kRun];
    signed char vv[kRun];
    int cnt = 0;
    auto flush = [&] {
      for (int r = 0; r < cnt; ++r) {
        ey[r] = -0.5 * ey[r];
        en[r] = -0.5 * en[r];
      }
      expRun(ey, ey, cnt);
      expRun(en, en, cnt);
      for (int r = 0; r < cnt; ++r) {
        double uy = s_.BETA * ey[r], un = s_.BETA * en[r];
        tally(uy >= un, vv[r]);
      }
      cnt = 0;
    };
    auto vote = [&](int j, int v) {
      double dy = 0, dn = 0;
      for (int k = 1; k <= kd; ++k) {
        double w = s_.W(k);
        double ty = w * (s_.X(i, k) - s_.ZM(j, k) + s_.DYN(j, k));
        double tn = w * (s_.X(i, k) - s_.ZM(j, k) - s_.DYN(j, k));
        dy += ty * ty;
        dn += tn * tn;
      }
      if (ordered && std::fabs(dy - dn) > 2e-9 && std::min(dy, dn) <= 1200.0) {
        tally(dy < dn, v);
        return;
      }
      ey[cnt] = dy;
      en[cnt] = dn;
      vv[cnt] = static_cast<signed char>(v);
      if (++cnt == kRun) flush();
    };
    if (runs_.dim == kd) {
      // The legislator's votes from his run, where the dimension has runs.
      for (size_t q = runs_.start[i - 1]; q < runs_.start[i]; ++q) vote(runs_.j[q], static_cast<int>(runs_.v[q]));
    } else {
      for (int j = 1; j <= s_.nrcall; ++j) {
        int v = s_.VOTE(i, j);
        if (v == 1 || v == 2) vote(j, v);
      }
    }
    flush();
  }
  T[0][0] = yy;
  T[0][1] = yn;
  T[1][0] = ny;
  T[1][1] = nn;
}

void Estimation::corr(double a[2], double b[2], double r2[2], int phase) const {
  a[0] = a[1] = b[0] = b[1] = r2[0] = r2[1] = 0;
  if (phase == 1) {
    Sums d, z;
    for (int j = 1; j <= s_.nrcall; ++j) {
      d.add(s_.SAVDYN(j, 1), s_.SAVDYN(j, 2));
      z.add(s_.SAVZM(j, 1), s_.SAVZM(j, 2));
    }
    d.fit(a[0], b[0], r2[0]);
    z.fit(a[1], b[1], r2[1]);
  } else if (phase == 2) {
    Sums x;
    for (int i = 1; i <= s_.nleg; ++i) x.add(s_.SAVX(i, 1), s_.SAVX(i, 2));
    x.fit(a[0], b[0], r2[0]);
  } else {
    Sums all;
    for (int i = 1; i <= s_.nleg; ++i) all.add(s_.SAVX(i, 1), s_.SAVX(i, 2));
    for (int j = 1; j <= s_.nrcall; ++j) {
      all.add(s_.SAVDYN(j, 1), s_.SAVDYN(j, 2));
      all.add(s_.SAVZM(j, 1), s_.SAVZM(j, 2));
    }
    all.fit(a[0], b[0], r2[0]);
  }
}

void Estimation::outwrt(int n, int phase, int u21, int u23, int iter, int code) {
  const int nd = s_.ndim, kd = s_.kdim;
  const bool records = iter >= code && kd == nd;
  long totVotes = 0;
  double totLL = 0;
  if (phase == 1) {
    s_.BAD1 = s_.BAD2 = 0;
    double s1 = 0, s2 = 0;
    std::vector<O> rec;
    for (int j = 1; j <= n; ++j) {
      double sq = 0, qy = 0, qn = 0;
      for (int k = 1; k <= nd; ++k) {
        double zm = s_.ZM(j, k), dy = s_.DYN(j, k);
        sq += zm * zm;
        qy += (zm - dy) * (zm - dy);
        qn += (zm + dy) * (zm + dy);
      }
      int constrained = std::fabs(1.0 - sq) < 0.001 ? 1 : 0;
      s_.BAD1 += constrained;
      if (qy > 1.0 && qn > 1.0) ++s_.BAD2;
      double a2 = std::fabs(2.0 * s_.DYN(j, kd));
      s1 += a2;
      s2 += a2 * a2;
      int t11 = s_.PTAB(j, 1), t12 = s_.PTAB(j, 2), t21 = s_.PTAB(j, 3), t22 = s_.PTAB(j, 4);
      int nv = t11 + t12 + t21 + t22;
      totVotes += nv;
      totLL += s_.LLRC(j);
      double gmp = nv > 0 ? expOne(s_.LLRC(j) / nv) : 99.0;
      int m = std::min(t11 + t21, t12 + t22), e = t12 + t21;
      double pre = m > 0 ? static_cast<double>(m - e) / m : 0.0;
      if (records) {
        rec.clear();
        rec = {O::integer(j), O::integer(s_.KEPTRC(j)), O::integer(constrained), O::integer(t11), O::integer(t12),
               O::integer(t21), O::integer(t22), O::real(gmp), O::real(pre)};
        for (int k = 1; k <= nd; ++k) {
          rec.push_back(O::real(s_.DYN(j, k)));
          rec.push_back(O::real(s_.ZM(j, k)));
        }
        for (int k = 1; k <= nd; ++k) {
          rec.push_back(O::real(s_.SERC(j, 1, k)));
          rec.push_back(O::real(s_.SERC(j, 2, k)));
        }
        // 2 + 4 ndim reals: 102 at the most, one record per roll call.
        out_.write(33, kZan33Format, rec);
      }
    }
    s_.BAD3 = n > 0 ? static_cast<float>(s1 / n) : 0.0f;
    s_.BAD4 = n > 0 ? static_cast<float>(std::sqrt(std::max(0.0, n * s2 - s1 * s1)) / n) : 0.0f;
  } else {
    std::vector<O> rec;
    for (int i = 1; i <= n; ++i) {
      int nv = s_.PTAB(i, 1) + s_.PTAB(i, 2) + s_.PTAB(i, 3) + s_.PTAB(i, 4);
      totVotes += nv;
      totLL += s_.LLLEG(i);
      double gmp = nv > 0 ? expOne(s_.LLLEG(i) / nv) : 99.0;
      if (records) {
        rec.clear();
        rec.push_back(O::integer(i));
        for (char ch : s_.NAME[i - 1]) rec.push_back(O::text(std::string(1, ch)));
        for (int q = 1; q <= 4; ++q) rec.push_back(O::integer(s_.PTAB(i, q)));
        rec.push_back(O::real(gmp));
        for (int k = 1; k <= nd; ++k) rec.push_back(O::real(s_.X(i, k)));
        for (int k = 1; k <= nd; ++k) rec.push_back(O::real(s_.SEX(i, k)));
        out_.write(31, fmtname_, rec);
      }
    }
  }
  int dt;
  int t = stampPhase(dt);
  double gmp = totVotes > 0 ? expOne(totLL / totVotes) : 99.0;
  double a[2], b[2], r2[2];
  corr(a, b, r2, phase);
  out_.write(u23, "(1X,2I7,2E20.13)", {O::integer(n), O::integer(totVotes), O::real(totLL), O::real(gmp)});
  std::vector<O> line{O::integer(kd), O::integer(s_.nphrun), O::integer(phase), O::integer(t), O::integer(dt),
                      O::real(totLL), O::real(gmp), O::real(r2[0])};
  if (phase == 1) line.push_back(O::real(r2[1]));
  out_.write(u21, "(1X,3I4,2I7,F14.4,3F9.4)", line);
  if (u21 != u23) out_.write(Listing::kConsole, "(1X,3I4,2I7,F14.4,3F9.4)", line);
}

}  // namespace spatialfit
