#include "starts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "errors.h"
#include "rs.h"
#include "rsort.h"

namespace spatialfit {

namespace {
using O = OutItem;
constexpr double kNoTarget = 99.0;
constexpr int kBlock = 64;  // fixed row blocks: the products do not depend on the thread count

// Agreements and common votes of legislator i with every legislator k, from
// their yea and nay bit rows; with the processor's own bit count where it
// has one (the baseline instruction set counts by a library call).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("popcnt", "default")))
#endif
void pairCounts(const uint64_t* yea, const uint64_t* nay, int n, int words, int i, long* agree, long* common) {
  const uint64_t* yi = yea + static_cast<size_t>(i) * words;
  const uint64_t* ni = nay + static_cast<size_t>(i) * words;
  for (int k = 0; k < n; ++k) {
    const uint64_t* yk = yea + static_cast<size_t>(k) * words;
    const uint64_t* nk = nay + static_cast<size_t>(k) * words;
    long a = 0, c = 0;
    for (int w = 0; w < words; ++w) {
      a += __builtin_popcountll(yi[w] & yk[w]) + __builtin_popcountll(ni[w] & nk[w]);
      c += __builtin_popcountll((yi[w] | ni[w]) & (yk[w] | nk[w]));
    }
    agree[k] = a;
    common[k] = c;
  }
}

}  // namespace

void ascore(const State& s, int unit, Listing& out, Pool& pool, StartTables& t) {
  const int n = s.nleg, m = s.nrcall;
  // Each legislator's yeas and nays as bit rows: the counts of common votes
  // and agreements of a pair are counts of common bits, a legislator's yeas
  // and votes the bits of its rows. Rows are built in blocks of legislators.
  const int words = (m + 63) / 64;
  std::vector<uint64_t> yeaBits(static_cast<size_t>(n) * words, 0), nayBits(yeaBits.size(), 0);
  constexpr int kRowBlock = 16;
  pool.forEach((n + kRowBlock - 1) / kRowBlock, [&](int b, int) {
    const int i0 = (b - 1) * kRowBlock, rows = std::min(kRowBlock, n - i0);
    for (int w = 0; w < words; ++w) {
      uint64_t yea[kRowBlock] = {}, nay[kRowBlock] = {};
      const int j0 = w * 64, j1 = std::min(m, j0 + 64);
      for (int j = j0; j < j1; ++j) {
        const int* col = s.VOTE.col(j + 1) + i0;
        const int bit = j - j0;
        for (int r = 0; r < rows; ++r) {
          const int c = col[r];
          yea[r] |= static_cast<uint64_t>(c == 1) << bit;
          nay[r] |= static_cast<uint64_t>(c != 0 && c != 1) << bit;
        }
      }
      for (int r = 0; r < rows; ++r) {
        yeaBits[static_cast<size_t>(i0 + r) * words + w] = yea[r];
        nayBits[static_cast<size_t>(i0 + r) * words + w] = nay[r];
      }
    }
  });
  std::vector<double> p(m + 1, 0.0);
  std::vector<long> legYea(n + 1, 0), legVote(n + 1, 0), colYea(m + 1, 0), colVote(m + 1, 0);
  // The centred votes of the common-vote sums; a missing vote adds nothing.
  Eigen::MatrixXd MC(n, m);
  constexpr int kColBlock = 32;
  pool.forEach((m + kColBlock - 1) / kColBlock, [&](int b, int) {
    const int j1 = std::min(m, b * kColBlock);
    for (int j = (b - 1) * kColBlock + 1; j <= j1; ++j) {
      const int* col = s.VOTE.col(j);
      long y = 0, v = 0;
      for (int i = 0; i < n; ++i) {
        y += col[i] == 1;
        v += col[i] != 0;
      }
      colYea[j] = y;
      colVote[j] = v;
      p[j] = v > 0 ? static_cast<double>(y) / v : 0.0;  // nobody voted: no share
      const double value[3] = {0.0, 1.0 - p[j], -p[j]};  // missing, yea, nay
      double* mc = MC.col(j - 1).data();
      for (int i = 0; i < n; ++i) mc[i] = value[(col[i] != 0) + (col[i] != 0 && col[i] != 1)];
    }
  });
  long totYea = 0, totVote = 0;
  for (int j = 1; j <= m; ++j) {
    totYea += colYea[j];
    totVote += colVote[j];
  }
  for (int i = 1; i <= n; ++i) {
    const uint64_t* yi = yeaBits.data() + static_cast<size_t>(i - 1) * words;
    const uint64_t* ni = nayBits.data() + static_cast<size_t>(i - 1) * words;
    for (int w = 0; w < words; ++w) {
      legYea[i] += __builtin_popcountll(yi[w]);
      legVote[i] += __builtin_popcountll(yi[w] | ni[w]);
    }
  }
  double meanP = 0, meanLeg = 0;
  for (int j = 1; j <= m; ++j) meanP += p[j];
  meanP = m > 0 ? meanP / m : 0;
  for (int i = 1; i <= n; ++i) meanLeg += legVote[i] > 0 ? static_cast<double>(legYea[i]) / legVote[i] : 0.0;
  meanLeg = n > 0 ? meanLeg / n : 0;
  const double overall = totVote > 0 ? static_cast<double>(totYea) / totVote : 0.0;
  out.write2(Listing::kConsole, unit, "(3F10.4)", {O::real(meanP), O::real(meanLeg), O::real(overall)});

  // The centred vote of legislator i on roll call j, a missing vote counted
  // at the overall yea share: for pairs without a common vote.
  auto centred = [&](int i, int j) {
    int c = s.VOTE(i + 1, j + 1);
    return c == 0 ? overall - p[j + 1] : (c == 1 ? 1.0 - p[j + 1] : -p[j + 1]);
  };
  // The product is symmetric: the tiles on and below the diagonal, each
  // mirrored above it. A tile's elements are those of the whole product
  // (the same rows, columns and order of summation), so they depend neither
  // on the tiling nor on the thread count. The eigen-solver reduces the
  // lower triangle; the upper one enters only its tolerance checks.
  Eigen::MatrixXd cross(n, n);
  const int nblocks = (n + kBlock - 1) / kBlock;
  pool.forEach(nblocks * (nblocks + 1) / 2, [&](int tile, int) {
    int bi = 0;
    while ((bi + 1) * (bi + 2) / 2 < tile) ++bi;
    const int bk = tile - 1 - bi * (bi + 1) / 2;
    const int r0 = bi * kBlock, rows = std::min(kBlock, n - r0);
    const int c0 = bk * kBlock, cols = std::min(kBlock, n - c0);
    cross.block(r0, c0, rows, cols).noalias() = MC.middleRows(r0, rows) * MC.middleRows(c0, cols).transpose();
    if (bk < bi) cross.block(c0, r0, cols, rows) = cross.block(r0, c0, rows, cols).transpose();
  });
  MC.resize(0, 0);
  Eigen::MatrixXd sq(n, n);
  t.DIST.resize(n, n);
  std::vector<std::vector<long>> counts(static_cast<size_t>(pool.threads()), std::vector<long>(2 * static_cast<size_t>(n)));
  // Column i of every table from legislator i's counts (the counts of a pair
  // are symmetric).
  pool.forEach(n, [&](int colNo, int worker) {
    const int i = colNo - 1;
    long* agreeOf = counts[worker].data();
    long* commonOf = agreeOf + n;
    pairCounts(yeaBits.data(), nayBits.data(), n, words, i, agreeOf, commonOf);
    double* crossCol = cross.col(i).data();
    double* sqCol = sq.col(i).data();
    double* distCol = t.DIST.col(i + 1);
    for (int k = 0; k < n; ++k) {
      const long agree = agreeOf[k], common = commonOf[k];
      if (common >= 1) {
        double a = static_cast<double>(agree) / static_cast<double>(common);
        crossCol[k] = crossCol[k] / static_cast<double>(common);
        sqCol[k] = (1 - a) * (1 - a);
        distCol[k] = (100.0 - 100.0 * a) * 0.02;
      } else {
        double dot = 0;
        if (m > 0) {
          dot = centred(k, 0) * centred(i, 0);
          for (int j = 1; j < m; ++j) dot += centred(k, j) * centred(i, j);
        }
        crossCol[k] = m > 0 ? dot / m : 0.0;
        sqCol[k] = 0.25;
        distCol[k] = 1.0;
      }
    }
  }, 8);
  // Double centring of the squared disagreements.
  Eigen::VectorXd r = sq.rowwise().mean();
  double g = r.mean();
  Eigen::MatrixXd B(n, n);
  pool.forEach(n, [&](int col, int) {  // down the columns, as the matrices are stored
    const int k = col - 1;
    for (int i = 0; i < n; ++i) B(i, k) = -0.5 * (sq(i, k) - r(k) - r(i) + g);
  }, 16);
  sq.resize(0, 0);

  const char* kPerf = "(' PERFORMANCE INDEX EIGENVALUE/VECTOR ROUTINE=',3I5,I6)";
  int ierrC = 0, ierrB = 0;
  // Only the eigenvectors of the start's dimensions are used.
  rs2(cross, t.ECOV, &t.VCOV, ierrC, B, t.EDIS, &t.VDIS, ierrB, pool, std::min(s.ndim, n));
  out.write2(unit, Listing::kConsole, kPerf, {O::integer(s.ndim), O::integer(n), O::integer(ierrC), O::integer(0)});
  out.write2(unit, Listing::kConsole, kPerf, {O::integer(s.ndim), O::integer(n), O::integer(ierrB), O::integer(0)});

  double sumB = t.EDIS.cwiseAbs().sum(), sumC = t.ECOV.cwiseAbs().sum();
  double cumB = 0, cumC = 0;
  for (int k = 1; k <= std::min(20, n); ++k) {
    double eb = t.EDIS(n - k), ec = t.ECOV(n - k);
    double pb = sumB > 0 ? 100.0 * std::fabs(eb) / sumB : 0.0;
    double pc = sumC > 0 ? 100.0 * std::fabs(ec) / sumC : 0.0;
    cumB += pb;
    cumC += pc;
    out.write2(unit, Listing::kConsole, "(I4,9F10.4)",
               {O::integer(k), O::real(eb), O::real(pb), O::real(cumB), O::real(ec), O::real(pc), O::real(cumC)});
  }
}

namespace {

// sum over k of (a[k] - b[k])^2, added in k order from 0 (written out for
// two and three dimensions, so that loops over pairs vectorise).
template <int ND>
inline double squaredDistance(const double* a, const double* b, int nd) {
  if constexpr (ND == 2) {
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]);
  } else if constexpr (ND == 3) {
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
  } else {
    double e = 0;
    for (int k = 0; k < nd; ++k) e += (a[k] - b[k]) * (a[k] - b[k]);
    return e;
  }
}

// The fitted distances of legislator i (1-based) to legislators 1..i-1,
// into row[0..i-2].
template <int ND>
void fittedRow(int i, int ndim, const std::vector<double>& xone, const std::vector<double>& x, double* row) {
  const int nd = ND > 0 ? ND : ndim;
  if (ND == 0 && nd == 1) {
    for (int j = 1; j < i; ++j) row[j - 1] = std::fabs(xone[i - 1] - xone[j - 1]);
    return;
  }
  const double* a = &x[static_cast<size_t>(i - 1) * nd];
  for (int j = 1; j < i; ++j) row[j - 1] = std::sqrt(squaredDistance<ND>(a, &x[static_cast<size_t>(j - 1) * nd], nd));
}

}  // namespace

FitStat stat(int nleg, int ndim, const Table2<double>& DIST, const std::vector<double>& xone,
             const std::vector<double>& x) {
  FitStat f;
  std::vector<double> fit;
  // The sums in locals: the returned record may live in memory.
  double sum = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  long pairs = 0;
  fit.resize(static_cast<size_t>(std::max(nleg, 1)));
  for (int i = 2; i <= nleg; ++i) {
    // The row's distances first (square roots side by side), then its sums
    // in pair order.
    if (ndim == 2)
      fittedRow<2>(i, ndim, xone, x, fit.data());
    else if (ndim == 3)
      fittedRow<3>(i, ndim, xone, x, fit.data());
    else
      fittedRow<0>(i, ndim, xone, x, fit.data());
    const double* targets = DIST.col(i);
    for (int j = 1; j < i; ++j) {
      const double target = targets[j - 1], d = fit[static_cast<size_t>(j - 1)];
      if (target == kNoTarget) continue;
      ++pairs;
      sum += (target - d) * (target - d);
      sx += d;
      sy += target;
      sxx += d * d;
      syy += target * target;
      sxy += d * target;
    }
  }
  f.sum = sum;
  f.pairs = pairs;
  double np = static_cast<double>(f.pairs);
  double den = (np * syy - sy * sy) * (np * sxx - sx * sx);
  f.r2 = den > 0 ? (np * sxy - sx * sy) * (np * sxy - sx * sy) / den : 0.0;
  return f;
}

void focusw(int m, const double* y, const double* t, double& xh) {
  std::vector<double> pos(y, y + m);
  std::vector<int> idx(m);
  for (int j = 0; j < m; ++j) idx[j] = j + 1;
  rsort(pos.data(), m, idx.data());
  int n = 0;
  double s1 = 0, s2 = 0;
  for (int r = 0; r < m; ++r) {
    double tj = t[idx[r] - 1];
    if (tj == kNoTarget) continue;
    double L = pos[r] - tj;
    ++n;
    s1 += L;
    s2 += L * L;
  }
  if (n == 0) return;
  const double allLeft = s1 / n;
  double vmin = n * s2 - s1 * s1;
  bool first = true;
  for (int r = 0; r < m; ++r) {
    double tj = t[idx[r] - 1];
    if (tj == kNoTarget) continue;
    double L = pos[r] - tj, R = pos[r] + tj;
    s1 = s1 - L + R;
    s2 = s2 - L * L + R * R;
    double v = n * s2 - s1 * s1;
    double nw = std::min(vmin, v);
    if (nw < vmin - 0.00001) {
      xh = s1 / n;
    } else if (first) {
      xh = allLeft;
      if (std::fabs(v - nw) <= 0.00001) xh = s1 / n;
    }
    first = false;
    vmin = nw;
  }
}

namespace {

// The others' distances to legislator h and their ratios first, a chunk at
// a time (square roots and divisions side by side; each value is the same
// as alone), then the sums in legislator order.
template <int ND>
void focusMove(int nleg, int ndim, int h, const Table2<double>& DIST, std::vector<double>& x, Listing& out) {
  const int nd = ND > 0 ? ND : ndim;
  // The legislator's position and the sums in locals, which the others'
  // positions cannot alias: they stay in registers.
  double sum[Limits::kDims] = {}, xh[Limits::kDims];
  int count = 0;
  double* home = &x[static_cast<size_t>(h - 1) * nd];
  std::copy(home, home + nd, xh);
  const double* target = DIST.col(h);
  constexpr int kChunk = 64;
  double ratio[kChunk];
  for (int j0 = 0; j0 < nleg; j0 += kChunk) {
    const int len = std::min(kChunk, nleg - j0);
    for (int q = 0; q < len; ++q) {
      const double e = std::sqrt(squaredDistance<ND>(xh, &x[static_cast<size_t>(j0 + q) * nd], nd));
      const double r = target[j0 + q] / e;  // taken only where e is not 0
      ratio[q] = e == 0 ? 1.0 : r;
    }
    for (int q = 0; q < len; ++q) {
      const int j = j0 + q + 1;
      if (j == h || target[j - 1] == kNoTarget) continue;
      const double* o = &x[static_cast<size_t>(j - 1) * nd];
      for (int k = 0; k < nd; ++k) sum[k] += o[k] + (xh[k] - o[k]) * ratio[q];
      ++count;
    }
  }
  if (count == 0) {
    out.write(Listing::kConsole, "(' THIS IS YOUR PROBLEM STUPID!!!',I6)", {O::integer(h)});
    throw RunError("spatialfit: legislator " + std::to_string(h) +
                       " has no target distance to any other legislator; the start cannot be refined",
                   kExitEstimation);
  }
  for (int k = 0; k < nd; ++k) home[k] = sum[k] / count;
}

void focus(int nleg, int ndim, int h, const Table2<double>& DIST, std::vector<double>& x, Listing& out) {
  if (ndim == 2)
    focusMove<2>(nleg, ndim, h, DIST, x, out);
  else if (ndim == 3)
    focusMove<3>(nleg, ndim, h, DIST, x, out);
  else
    focusMove<0>(nleg, ndim, h, DIST, x, out);
}

}  // namespace

WhoopeSummary whoope(int nleg, int ndim, const Table2<double>& DIST, std::vector<double>& xone,
                     std::vector<double>& x, Listing& out) {
  const char* kLine = "(I4,3F12.5,I8)";
  if (ndim < 1 || ndim > Limits::kDims)
    throw RunError("spatialfit: the start refinement takes 1 to " + std::to_string(Limits::kDims) +
                       " dimensions, not " + std::to_string(ndim),
                   kExitEstimation);
  WhoopeSummary w;
  w.sweeps = 1;
  FitStat f = stat(nleg, ndim, DIST, xone, x);
  w.before = f.sum;
  out.write2(23, Listing::kConsole, kLine,
             {O::integer(0), O::real(f.sum), O::real(f.r2), O::real(0.0), O::integer(f.pairs)});
  if (f.sum <= 0.001) {
    w.after = 0;
    return w;
  }
  double prev = f.sum;
  std::vector<double> y(std::max(nleg - 1, 0)), t(std::max(nleg - 1, 0));
  for (int sweep = 1; sweep <= 10; ++sweep) {
    w.sweeps = sweep;
    for (int h = 1; h <= nleg; ++h) {
      if (ndim == 1) {
        int q = 0;
        for (int j = 1; j <= nleg; ++j) {
          if (j == h) continue;
          y[q] = xone[j - 1];
          t[q] = DIST(j, h);
          ++q;
        }
        focusw(nleg - 1, y.data(), t.data(), xone[h - 1]);
      } else {
        focus(nleg, ndim, h, DIST, x, out);
      }
    }
    f = stat(nleg, ndim, DIST, xone, x);
    w.after = f.sum;
    if (f.sum == 0) break;
    double gain = (prev - f.sum) / prev;
    out.write2(23, Listing::kConsole, kLine,
               {O::integer(sweep), O::real(f.sum), O::real(f.r2), O::real(gain), O::integer(f.pairs)});
    prev = f.sum;
    if (gain <= 0.001) break;
  }
  double mean = 0;
  for (int i = 0; i < nleg; ++i) mean += xone[i];
  mean /= std::max(nleg, 1);
  for (int i = 0; i < nleg; ++i) xone[i] -= mean;
  return w;
}

namespace {

// Subtracts the mean of each dimension and divides by the largest norm, so
// the farthest legislator lies on the unit sphere.
void centreIntoSphere(std::vector<double>& x, int n, int ndim) {
  for (int k = 0; k < ndim; ++k) {
    double mean = 0;
    for (int i = 0; i < n; ++i) mean += x[static_cast<size_t>(i) * ndim + k];
    mean /= n;
    for (int i = 0; i < n; ++i) x[static_cast<size_t>(i) * ndim + k] -= mean;
  }
  double big = 0;
  for (int i = 0; i < n; ++i) {
    double q = 0;
    for (int k = 0; k < ndim; ++k) q += x[static_cast<size_t>(i) * ndim + k] * x[static_cast<size_t>(i) * ndim + k];
    big = std::max(big, q);
  }
  if (big > 0) {
    double f = std::sqrt(big);
    for (double& v : x) v /= f;
  }
}

}  // namespace

void buildStarts(State& s, int polleg1, int polleg2, Listing& out, Pool& pool, Starts& st) {
  const int n = s.nleg, nd = s.ndim;
  StartTables t;
  ascore(s, s.lu23, out, pool, t);
  std::vector<double> xeig(static_cast<size_t>(n) * nd), x(static_cast<size_t>(n) * nd), xone(n);
  for (int d = 1; d <= nd; ++d) {
    double sc = std::sqrt(std::fabs(t.ECOV(n - d))), sd = std::sqrt(std::fabs(t.EDIS(n - d)));
    for (int i = 0; i < n; ++i) {
      xeig[static_cast<size_t>(i) * nd + d - 1] = t.VCOV(i, n - d) * sc;
      x[static_cast<size_t>(i) * nd + d - 1] = t.VDIS(i, n - d) * sd;
    }
  }
  for (int i = 0; i < n; ++i) xone[i] = x[static_cast<size_t>(i) * nd];
  st.XDIS.resize(n, nd);
  for (int i = 1; i <= n; ++i)
    for (int d = 1; d <= nd; ++d) st.XDIS(i, d) = static_cast<float>(x[static_cast<size_t>(i - 1) * nd + d - 1]);
  centreIntoSphere(xeig, n, nd);
  t.VCOV.resize(0, 0);
  t.VDIS.resize(0, 0);

  whoope(n, nd, t.DIST, xone, x, out);

  if (nd == 1)
    for (int i = 0; i < n; ++i) x[i] = xone[i];
  for (int d = 0; d < nd; ++d) {
    double mean = 0;
    for (int i = 0; i < n; ++i) mean += x[static_cast<size_t>(i) * nd + d];
    mean /= n;
    double big = -99.0;
    for (int i = 0; i < n; ++i) {
      x[static_cast<size_t>(i) * nd + d] -= mean;
      big = std::max(big, x[static_cast<size_t>(i) * nd + d]);
    }
    if (big > 0) {
      for (int i = 0; i < n; ++i) x[static_cast<size_t>(i) * nd + d] /= big;
    } else {
      out.write2(Listing::kConsole, 23, "(' START DIMENSION',I4,' HAS NO SPREAD; LEFT UNSCALED')",
                 {O::integer(d + 1)});
    }
  }
  centreIntoSphere(x, n, nd);

  st.XEIG.resize(n, nd);
  st.XREF.resize(n, nd);
  st.XPOL.resize(n, nd);
  st.XONE.resize(n);
  for (int i = 1; i <= n; ++i) {
    st.XONE(i) = static_cast<float>(xone[i - 1]);
    for (int d = 1; d <= nd; ++d) {
      float v = static_cast<float>(x[static_cast<size_t>(i - 1) * nd + d - 1]);
      s.X(i, d) = v;
      st.XREF(i, d) = v;
      st.XPOL(i, d) = v;
      st.XEIG(i, d) = static_cast<float>(xeig[static_cast<size_t>(i - 1) * nd + d - 1]);
    }
  }
  const bool neg1 = st.XPOL(polleg1, 1) > 0;
  const bool neg2 = nd >= 2 && st.XPOL(polleg2, 2) < 0;
  for (int i = 1; i <= n; ++i) {
    if (neg1) st.XPOL(i, 1) = -st.XPOL(i, 1);
    if (neg2) st.XPOL(i, 2) = -st.XPOL(i, 2);
  }
}

}  // namespace spatialfit
