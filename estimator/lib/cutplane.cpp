#include "cutplane.h"

#include <algorithm>
#include <cmath>

#include "rs.h"
#include "rsort.h"

namespace spatialfit {

namespace {

using O = OutItem;

constexpr int kYea = 1, kNay = 6, kMissing = 9;
// How far past its cut a misclassified vote is aimed when a direction is
// fitted; the line or cut search then places the point exactly.
constexpr double kAim = 0.01;
constexpr int kLineSteps = 10;     // steps of cutxi from each start
constexpr int kNearPlanes = 24;    // nearest planes whose normals a step of cutxi tries
constexpr int kSearchRounds = 60;  // least-squares planes of each chain of search
// A misclassified voter is aimed across the cut by this multiple of the mean
// distance of the voters on their right side.
constexpr double kAcross = 2.0;

bool counted(int code) { return code == kYea || code == kNay; }

// Yea is predicted below the cut.
bool misclassified(int code, double proj, double cut) {
  return (code == kYea && !(proj < cut)) || (code == kNay && proj < cut);
}

double dot(const Eigen::MatrixXd& M, int row, const Eigen::VectorXd& v) {
  double s = 0;
  for (Eigen::Index k = 0; k < v.size(); ++k) s += M(row, k) * v(k);
  return s;
}

// Index (0-based) of the candidate with the smallest share: the shares are
// sorted with their positions, and among equal smallest shares the first
// position wins, so ties never depend on the sort's order of equal values.
int firstSmallest(std::vector<double> share) {
  const int n = static_cast<int>(share.size());
  std::vector<int> idx(n);
  for (int q = 0; q < n; ++q) idx[q] = q + 1;
  rsort(share.data(), n, idx.data());
  int best = idx[0];
  for (int q = 1; q < n && share[q] == share[0]; ++q) best = std::min(best, idx[q]);
  return best - 1;
}

void report(const char* label, int pass, int nd, long errors, long votes, Listing& out) {
  const double rate = votes > 0 ? static_cast<double>(errors) / votes : 0.0;
  std::string fmt = std::string("('") + label + "',2I3,2I8,2F10.5)";
  std::vector<O> line{O::integer(pass), O::integer(nd), O::integer(errors), O::integer(votes), O::real(rate),
                      O::real(1 - rate)};
  FormatSpec f = FormatSpec::parse(fmt);
  for (int u : {21, 23})
    if (out.isOpen(u)) out.write(u, f, line);
  out.write(Listing::kConsole, f, line);
}

// Every legislator projected on the normal, sorted, with his vote on roll
// call j in the same order (9 for a vote that is not counted).
void sortedProjection(const Eigen::MatrixXd& X, const Table2<int>& VOTE, int j, const Eigen::VectorXd& normal,
                      std::vector<double>& proj, std::vector<int>& codes) {
  const int n = static_cast<int>(X.rows());
  proj.resize(n);
  codes.resize(n);
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) {
    proj[i] = dot(X, i, normal);
    idx[i] = i + 1;
  }
  rsort(proj.data(), n, idx.data());
  for (int r = 0; r < n; ++r) {
    int c = VOTE(idx[r], j);
    codes[r] = counted(c) ? c : kMissing;
  }
}

// The cut found on the projection, with the normal turned so that yea lies
// below it.
CutPoint orientedCut(const Eigen::MatrixXd& X, const Table2<int>& VOTE, int j, Eigen::VectorXd& normal) {
  std::vector<double> proj;
  std::vector<int> codes;
  sortedProjection(X, VOTE, j, normal, proj, codes);
  CutPoint c = cutpt1(proj, codes);
  if (c.polarity == 2) {
    normal = -normal;
    c.cut = -c.cut;
    c.polarity = 1;
  }
  return c;
}

}  // namespace

Eigen::MatrixXd zvecinv(const Eigen::MatrixXd& Z, Listing& out) {
  Eigen::MatrixXd A = Z.transpose() * Z;
  Eigen::VectorXd w;
  Eigen::MatrixXd v;
  rs(A, w, &v);
  Eigen::MatrixXd inv = Eigen::MatrixXd::Zero(A.rows(), A.cols());
  for (Eigen::Index k = 0; k < w.size(); ++k)
    if (std::fabs(w(k)) > 1e-4) inv += v.col(k) * v.col(k).transpose() / w(k);
  double err = (A * inv - Eigen::MatrixXd::Identity(A.rows(), A.cols())).cwiseAbs().sum();
  if (err > 0.01) {
    const char* f = "(' INVERSE MATRIX ERROR',F10.4)";
    out.write(Listing::kConsole, f, {O::real(err)});
    if (out.isOpen(23)) out.write(23, f, {O::real(err)});
  }
  return inv * Z.transpose();
}

CutPoint cutpt0(const std::vector<double>& proj, const std::vector<int>& codes, double lo, double hi) {
  const int n = static_cast<int>(proj.size());
  int ones = 0, sixes = 0;
  for (int c : codes) {
    ones += c == kYea;
    sixes += c == kNay;
  }
  const int votes = ones + sixes;
  // Candidate q cuts below point q (q = n: after the last); errors are the
  // sixes below and the ones above.
  std::vector<int> pos, err;
  std::vector<double> share;
  int onesBelow = 0, sixesBelow = 0;
  for (int q = 0; q <= n; ++q) {
    if (q > 0) {
      onesBelow += codes[q - 1] == kYea;
      sixesBelow += codes[q - 1] == kNay;
    }
    if (q > 0 && q < n && !(proj[q - 1] < proj[q])) continue;  // equal points are never split
    int e = sixesBelow + (ones - onesBelow);
    pos.push_back(q);
    err.push_back(e);
    share.push_back(votes > 0 ? static_cast<double>(e) / votes : 0.0);
  }
  const int b = firstSmallest(share);
  CutPoint r;
  r.position = pos[b];
  r.errors = err[b];
  r.votes = votes;
  r.polarity = 1;
  if (n == 0)
    r.cut = (lo + hi) / 2;
  else if (r.position == 0)
    r.cut = (lo + proj[0]) / 2;
  else if (r.position == n)
    r.cut = (proj[n - 1] + hi) / 2;
  else
    r.cut = (proj[r.position - 1] + proj[r.position]) / 2;
  return r;
}

CutPoint cutpt1(const std::vector<double>& proj, const std::vector<int>& codes) {
  const int n = static_cast<int>(proj.size());
  int yea = 0, nay = 0;
  for (int c : codes) {
    yea += c == kYea;
    nay += c == kNay;
  }
  const int votes = yea + nay;
  // Candidates in order: for each cut position both polarities. The cut
  // before the first point with both polarities also covers the cut after
  // the last.
  std::vector<int> pos, pol, err;
  std::vector<double> share;
  int yBelow = 0, nBelow = 0;
  for (int q = 0; q < std::max(n, 1); ++q) {
    if (q > 0) {
      yBelow += codes[q - 1] == kYea;
      nBelow += codes[q - 1] == kNay;
      if (!(proj[q - 1] < proj[q])) continue;
    }
    const int e1 = nBelow + (yea - yBelow), e2 = yBelow + (nay - nBelow);
    for (int p = 1; p <= 2; ++p) {
      int e = p == 1 ? e1 : e2;
      pos.push_back(q);
      pol.push_back(p);
      err.push_back(e);
      share.push_back(votes > 0 ? static_cast<double>(e) / votes : 0.0);
    }
  }
  const int b = firstSmallest(share);
  CutPoint r;
  r.position = pos[b];
  r.polarity = pol[b];
  r.errors = err[b];
  r.votes = votes;
  if (n == 0)
    r.cut = 0;
  else if (r.position == 0)
    r.cut = proj[0] - 0.001;
  else
    r.cut = (proj[r.position - 1] + proj[r.position]) / 2;
  return r;
}

int planeErrors(const Eigen::VectorXd& x, const Table2<int>& VOTE, int h, const Eigen::MatrixXd& normals,
                const Eigen::VectorXd& cuts, int* votes) {
  int e = 0, v = 0;
  for (int j = 1; j <= static_cast<int>(normals.rows()); ++j) {
    int code = VOTE(h, j);
    if (!counted(code)) continue;
    ++v;
    if (misclassified(code, dot(normals, j - 1, x), cuts(j - 1))) ++e;
  }
  if (votes) *votes = v;
  return e;
}

LineScore cutxixj(const Eigen::VectorXd& s, const Eigen::VectorXd& d, double t1, double t2, const Table2<int>& VOTE,
                  int h, const Eigen::MatrixXd& normals, const Eigen::VectorXd& cuts) {
  // On the line the projection less the cut is b + a t; yea is predicted
  // where it is negative. A plane crossed at t0 is right on one side of t0:
  // coded 1 when the legislator's vote needs t above t0 (t0 below the cut of
  // the line), 6 when it needs t below.
  LineScore r;
  int fixed = 0;
  std::vector<double> cross;
  std::vector<int> codes;
  for (int j = 1; j <= static_cast<int>(normals.rows()); ++j) {
    int code = VOTE(h, j);
    if (!counted(code)) continue;
    ++r.votes;
    const double a = dot(normals, j - 1, d), b = dot(normals, j - 1, s) - cuts(j - 1);
    if (a == 0) {
      if (misclassified(code, b, 0.0)) ++fixed;
      continue;
    }
    const double t0 = -b / a;
    // Yea needs b + a t < 0: t below t0 when a > 0, above it when a < 0.
    const bool needAbove = (code == kYea) == (a < 0);
    if (t0 <= t1) {
      if (!needAbove) ++fixed;  // the whole chord lies above t0
    } else if (t0 >= t2) {
      if (needAbove) ++fixed;   // the whole chord lies below t0
    } else {
      cross.push_back(t0);
      codes.push_back(needAbove ? kYea : kNay);
    }
  }
  const int n = static_cast<int>(cross.size());
  std::vector<int> idx(n);
  for (int q = 0; q < n; ++q) idx[q] = q + 1;
  rsort(cross.data(), n, idx.data());
  std::vector<int> sorted(n);
  for (int q = 0; q < n; ++q) sorted[q] = codes[idx[q] - 1];
  CutPoint c = cutpt0(cross, sorted, t1, t2);
  r.errors = fixed + c.errors;
  r.t = c.cut;
  return r;
}

UnitFit cutxi(int h, Eigen::MatrixXd& X, const Table2<int>& VOTE, const Eigen::MatrixXd& normals,
              const Eigen::VectorXd& cuts, const Eigen::MatrixXd& zinv, Listing& out) {
  const Eigen::Index nd = X.cols();
  const int m = static_cast<int>(normals.rows());
  UnitFit fit;
  Eigen::VectorXd best = X.row(h - 1).transpose();
  int bestErrors = planeErrors(best, VOTE, h, normals, cuts, &fit.votes);
  bool moved = false;
  const Eigen::VectorXd starts[2] = {Eigen::VectorXd::Zero(nd), best};
  for (const Eigen::VectorXd& start : starts) {
    if (bestErrors == 0) break;
    Eigen::VectorXd s = start;
    int atS = planeErrors(s, VOTE, h, normals, cuts);
    for (int step = 0; step < kLineSteps && bestErrors > 0; ++step) {
      // The misclassified votes and how far each projection must move to
      // land just across its cut.
      Eigen::VectorXd gap = Eigen::VectorXd::Zero(m);
      std::vector<int> wrong;
      for (int j = 1; j <= m; ++j) {
        int code = VOTE(h, j);
        if (!counted(code)) continue;
        const double p = dot(normals, j - 1, s), c = cuts(j - 1);
        if (misclassified(code, p, c)) {
          gap(j - 1) = (code == kYea ? c - kAim : c + kAim) - p;
          wrong.push_back(j);
        }
      }
      if (wrong.empty()) break;
      // Directions of the lines through s: the least-squares move that makes
      // up every gap and keeps the other projections; the same move for each
      // gap alone (the joint move cancels out when votes pull apart); the
      // normals of the planes nearest to s, whose lines reach the small cells
      // around it; the axes.
      std::vector<Eigen::VectorXd> dirs;
      dirs.push_back(zinv * gap);
      for (int j : wrong) dirs.push_back(zinv.col(j - 1) * gap(j - 1));
      {
        std::vector<double> dist(m);
        std::vector<int> idx(m);
        for (int j = 1; j <= m; ++j) {
          dist[j - 1] = std::fabs(dot(normals, j - 1, s) - cuts(j - 1));
          idx[j - 1] = j;
        }
        rsort(dist.data(), m, idx.data());
        for (int r = 0; r < std::min(m, kNearPlanes); ++r) dirs.push_back(normals.row(idx[r] - 1).transpose());
      }
      for (Eigen::Index k = 0; k < nd; ++k) dirs.push_back(Eigen::VectorXd::Unit(nd, k));
      // The best line wins, the first on equal counts; a line without errors ends the search.
      LineScore stepBest;
      Eigen::VectorXd stepPoint;
      bool any = false;
      for (size_t q = 0; q < dirs.size() && !(any && stepBest.errors == 0); ++q) {
        const Eigen::VectorXd& d = dirs[q];
        const double a = d.squaredNorm();
        if (!(a > 0) || !std::isfinite(a)) continue;  // no move
        // The chord of the line s + t d inside the unit sphere: |s + t d|^2 = 1.
        const double b = 2 * s.dot(d), qq = s.squaredNorm() - 1;
        const double disc = b * b - 4 * a * qq;
        if (disc < 0) continue;  // the line misses the sphere
        const double root = std::sqrt(disc);
        const double t1 = (-b - root) / (2 * a), t2 = (-b + root) / (2 * a);
        LineScore line = cutxixj(s, d, t1, t2, VOTE, h, normals, cuts);
        if (!any || line.errors < stepBest.errors) {
          stepBest = line;
          stepPoint = s + line.t * d;
          any = true;
        }
      }
      if (!any) break;
      if (stepBest.errors < bestErrors) {
        best = stepPoint;
        bestErrors = stepBest.errors;
        moved = true;
      }
      // An equal count may still move on: such plateaus lead to the small
      // cells around the legislator's best position.
      if (stepBest.errors > atS) break;
      s = stepPoint;
      atS = stepBest.errors;
    }
  }
  X.row(h - 1) = best.transpose();
  fit.errors = planeErrors(best, VOTE, h, normals, cuts);
  if (moved && fit.errors != bestErrors && out.isOpen(21)) out.write(21, "(' HEY THESE ARE NOT EQUAL!')");
  return fit;
}

CutSummary legis(int pass, Eigen::MatrixXd& X, const Table2<int>& VOTE, const Eigen::MatrixXd& normals,
                 const Eigen::VectorXd& cuts, Listing& out) {
  const int n = static_cast<int>(X.rows());
  const Eigen::MatrixXd zinv = zvecinv(normals, out);
  CutSummary r;
  r.errors.resize(n);
  r.votes.resize(n);
  for (int h = 1; h <= n; ++h) {
    UnitFit f = cutxi(h, X, VOTE, normals, cuts, zinv, out);
    r.errors[h - 1] = f.errors;
    r.votes[h - 1] = f.votes;
    r.totalErrors += f.errors;
    r.totalVotes += f.votes;
  }
  report(" LEG CLASSIFICATION ERROR  ", pass, static_cast<int>(X.cols()), r.totalErrors, r.totalVotes, out);
  return r;
}

CutPoint search(const Eigen::MatrixXd& X, const Table2<int>& VOTE, int j, Eigen::VectorXd& normal, CutPoint current) {
  const int n = static_cast<int>(X.rows());
  const Eigen::Index nd = X.cols();
  std::vector<int> voters;
  int yea = 0, nay = 0;
  for (int i = 1; i <= n; ++i) {
    int c = VOTE(i, j);
    if (!counted(c)) continue;
    voters.push_back(i);
    (c == kYea ? yea : nay) += 1;
  }
  if (yea == 0 || nay == 0 || current.errors == 0) return current;  // nothing to separate
  const int nv = static_cast<int>(voters.size());
  Eigen::MatrixXd Xc(nv, nd);
  for (int r = 0; r < nv; ++r) Xc.row(r) = X.row(voters[r] - 1);
  const Eigen::RowVectorXd mean = Xc.colwise().mean();
  Xc.rowwise() -= mean;
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(Xc, Eigen::ComputeThinU | Eigen::ComputeThinV);

  // Two chains of rounds, one from the present plane and one from the plane
  // fitted to the votes alone (-1 yea, +1 nay). Each round aims the plane at
  // the voters' signed distances from the chain's working plane, with every
  // misclassified voter set across the cut, and moves the working plane to
  // the fit; the best plane of either chain is kept.
  CutPoint best = current;
  for (int chain = 0; chain < 2 && best.errors > 0; ++chain) {
    CutPoint work = current;
    Eigen::VectorXd workNormal = normal;
    if (chain == 1) {
      Eigen::VectorXd aim(nv);
      for (int r = 0; r < nv; ++r) aim(r) = VOTE(voters[r], j) == kYea ? -1.0 : 1.0;
      aim.array() -= aim.mean();
      Eigen::VectorXd cand = svd.solve(aim);
      const double len = cand.norm();
      if (!(len > 0) || !std::isfinite(len)) break;
      workNormal = cand / len;
      work = orientedCut(X, VOTE, j, workNormal);
      if (work.errors < best.errors) {
        best = work;
        normal = workNormal;
      }
    }
    for (int round = 0; round < kSearchRounds && best.errors > 0; ++round) {
      Eigen::VectorXd aim(nv);
      std::vector<char> wrong(nv, 0);
      double spread = 0;
      int right = 0;
      for (int r = 0; r < nv; ++r) {
        const double dist = dot(X, voters[r] - 1, workNormal) - work.cut;
        wrong[r] = misclassified(VOTE(voters[r], j), dist, 0.0);
        aim(r) = dist;
        if (!wrong[r]) {
          spread += std::fabs(dist);
          ++right;
        }
      }
      const double across = (right > 0 && spread > 0 ? spread / right : 1.0) * kAcross;
      for (int r = 0; r < nv; ++r)
        if (wrong[r]) aim(r) = VOTE(voters[r], j) == kYea ? -across : across;
      aim.array() -= aim.mean();
      Eigen::VectorXd cand = svd.solve(aim);
      const double len = cand.norm();
      if (!(len > 0) || !std::isfinite(len)) break;
      cand /= len;
      if ((cand - workNormal).norm() < 1e-12) break;  // settled
      workNormal = cand;
      work = orientedCut(X, VOTE, j, workNormal);
      if (work.errors < best.errors) {
        best = work;
        normal = workNormal;
      }
    }
  }
  return best;
}

CutSummary cutplane(int pass, const Eigen::MatrixXd& X, const Table2<int>& VOTE, Eigen::MatrixXd& normals,
                    Eigen::VectorXd& cuts, Listing& out) {
  const int m = static_cast<int>(normals.rows());
  const Eigen::Index nd = X.cols();
  CutSummary r;
  r.errors.resize(m);
  r.votes.resize(m);
  for (int j = 1; j <= m; ++j) {
    Eigen::VectorXd nv = normals.row(j - 1).transpose();
    const double len = nv.norm();
    if (len > 0 && std::isfinite(len)) {
      nv /= len;
    } else {
      nv = Eigen::VectorXd::Zero(nd);  // no direction yet: start along the first axis
      if (nd > 0) nv(0) = 1;
    }
    CutPoint c = orientedCut(X, VOTE, j, nv);
    c = search(X, VOTE, j, nv, c);
    normals.row(j - 1) = nv.transpose();
    cuts(j - 1) = c.cut;
    r.errors[j - 1] = c.errors;
    r.votes[j - 1] = c.votes;
    r.totalErrors += c.errors;
    r.totalVotes += c.votes;
  }
  report(" RC  CLASSIFICATION ERROR  ", pass, static_cast<int>(nd), r.totalErrors, r.totalVotes, out);
  return r;
}

}  // namespace spatialfit
