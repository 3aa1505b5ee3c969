#include "cutplane.h"

#include <cmath>
#include <numeric>

#include "rs.h"
#include "rsort.h"

namespace spatialfit {

namespace {
using O = OutItem;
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
  if (err > 0.01) out.write2(Listing::kConsole, 23, "(' INVERSE MATRIX ERROR',F10.4)", {O::real(err)});
  return inv * Z.transpose();
}

CutPoint cutpt1(const std::vector<double>& proj, const std::vector<int>& votes) {
  const int n = static_cast<int>(proj.size());
  int yea = 0, nay = 0;
  for (int v : votes) {
    yea += v == 1;
    nay += v == 6;
  }
  CutPoint best;
  best.votes = yea + nay;
  best.errors = best.votes + 1;
  // Cut before position k (k = 0: before the first): positions below are
  // predicted yea (polarity 1) or nay (polarity 2). The first smallest count wins.
  int yBelow = 0, nBelow = 0;
  for (int k = 0; k <= n; ++k) {
    if (k > 0) {
      yBelow += votes[k - 1] == 1;
      nBelow += votes[k - 1] == 6;
    }
    int e1 = nBelow + (yea - yBelow), e2 = yBelow + (nay - nBelow);
    double cut = k == 0 ? (n > 0 ? proj[0] - 1e-3 : 0.0) : (k == n ? proj[n - 1] + 1e-3 : (proj[k - 1] + proj[k]) / 2);
    if (e1 < best.errors) best = {cut, e1, yea + nay, 1};
    if (e2 < best.errors) best = {cut, e2, yea + nay, 2};
  }
  return best;
}

namespace {

CutPoint projectAndCut(const Eigen::MatrixXd& X, const Table2<int>& VOTE, int j, const Eigen::VectorXd& normal) {
  const int n = static_cast<int>(X.rows());
  std::vector<double> proj(n);
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) {
    proj[i] = X.row(i).dot(normal);
    idx[i] = i + 1;
  }
  rsort(proj.data(), n, idx.data());
  std::vector<int> votes(n);
  for (int r = 0; r < n; ++r) votes[r] = VOTE(idx[r], j);
  return cutpt1(proj, votes);
}

}  // namespace

CutSummary cutplane(const Eigen::MatrixXd& X, const Table2<int>& VOTE, Eigen::MatrixXd& normals,
                    Eigen::VectorXd& cuts, Listing& out) {
  CutSummary sum;
  const int n = static_cast<int>(X.rows()), m = static_cast<int>(normals.rows());
  for (int j = 1; j <= m; ++j) {
    Eigen::VectorXd nv = normals.row(j - 1).transpose();
    if (nv.norm() > 0) nv.normalize();
    CutPoint best = projectAndCut(X, VOTE, j, nv);
    // The direction between the yea and the nay voters, as a second candidate.
    Eigen::VectorXd my = Eigen::VectorXd::Zero(X.cols()), mn = my;
    int ny = 0, nn = 0;
    for (int i = 1; i <= n; ++i) {
      if (VOTE(i, j) == 1) {
        my += X.row(i - 1).transpose();
        ++ny;
      } else if (VOTE(i, j) == 6) {
        mn += X.row(i - 1).transpose();
        ++nn;
      }
    }
    if (ny > 0 && nn > 0) {
      Eigen::VectorXd d = mn / nn - my / ny;
      if (d.norm() > 0) {
        d.normalize();
        CutPoint c = projectAndCut(X, VOTE, j, d);
        if (c.errors < best.errors) {
          best = c;
          nv = d;
        }
      }
    }
    normals.row(j - 1) = nv.transpose();
    cuts(j - 1) = best.cut;
    sum.errors += best.errors;
    sum.votes += best.votes;
  }
  double rate = sum.votes > 0 ? static_cast<double>(sum.errors) / sum.votes : 0.0;
  std::vector<O> line{O::integer(static_cast<long long>(X.cols())), O::integer(m), O::integer(sum.errors),
                      O::integer(sum.votes), O::real(rate), O::real(1 - rate)};
  for (int u : {21, 23, Listing::kConsole})
    if (u == Listing::kConsole || out.isOpen(u)) out.write(u, "(' RC  CLASSIFICATION ERROR  ',2I3,2I8,2F10.5)", line);
  return sum;
}

}  // namespace spatialfit
