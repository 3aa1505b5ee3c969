// Cutting-plane classification: every roll call is a cutting plane (a unit
// normal vector and a cut point on it), every legislator a point, and an
// error is a vote on the wrong side of its roll call's plane. A legislator
// step (legis) moves each legislator to a position with fewer errors, a
// roll-call step (cutplane) moves each plane. No run of spatialfit calls
// these routines; they work on the arrays passed to them.
//
// Conventions: X holds the legislators' coordinates (one row each), normals
// one row per roll call, VOTE the votes in the cleaning code (1 yea, 6 nay,
// anything else not counted). A roll call predicts yea for a legislator x
// when normals.row(j) . x < cuts(j): the yea side is below the cut, so a
// plane keeps its polarity in the sign of its normal.
//
//   CutSummary r = cutplane(1, X, VOTE, normals, cuts, out);  // roll-call step
//   CutSummary l = legis(1, X, VOTE, normals, cuts, out);     // legislator step
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "listing.h"
#include "tables.h"

namespace spatialfit {

// Pseudo-inverse (Z'Z)^-1 Z' (ns x np) of the np x ns matrix Z, dropping the
// eigenvalues of Z'Z of magnitude 1e-4 or less; writes " INVERSE MATRIX
// ERROR" to the console and unit 23 when A A^-1 is far from the identity.
Eigen::MatrixXd zvecinv(const Eigen::MatrixXd& Z, Listing& out);

// One cut of a sorted one-dimensional projection.
struct CutPoint {
  double cut = 0;
  int errors = 0;
  int votes = 0;     // codes 1 and 6 among the points
  int polarity = 1;  // 1: code 1 below the cut, 2: code 1 above
  int position = 0;  // number of points below the cut
};

// Projections sorted ascending with their codes (1, 6; anything else, such
// as 9 for a missing vote, is not counted). Candidates are the cut before
// the first point and the cuts halfway between distinct neighbours; each is
// scored by the share of the counted codes it misclassifies, the candidates
// are sorted by that share and the first smallest is taken (the lowest cut,
// polarity 1 before 2).
//
// cutpt0 keeps polarity 1 (code 1 belongs below the cut) and also has the
// cut after the last point; lo and hi bound the range of the outer cuts,
// which lie halfway between the bound and the outer point.
CutPoint cutpt0(const std::vector<double>& proj, const std::vector<int>& codes, double lo, double hi);
// cutpt1 tries both polarities; its outer cut lies 0.001 below the first point.
CutPoint cutpt1(const std::vector<double>& proj, const std::vector<int>& codes);

// Errors of legislator h (1-based) at position x against every plane, and
// his counted votes.
int planeErrors(const Eigen::VectorXd& x, const Table2<int>& VOTE, int h, const Eigen::MatrixXd& normals,
                const Eigen::VectorXd& cuts, int* votes = nullptr);

// The best point for legislator h on the chord s + t d, t in [t1, t2]: where
// the line crosses each of his roll calls' planes is sorted and cut with
// cutpt0. t receives the chosen step.
struct LineScore {
  int errors = 0;
  int votes = 0;
  double t = 0;
};
LineScore cutxixj(const Eigen::VectorXd& s, const Eigen::VectorXd& d, double t1, double t2, const Table2<int>& VOTE,
                  int h, const Eigen::MatrixXd& normals, const Eigen::VectorXd& cuts);

// Moves legislator h (row h-1 of X) to the best position found on lines
// through the origin and through his current position, inside the unit
// sphere; zinv is zvecinv(normals). Returns his errors (recounted against the
// planes) and votes; writes " HEY THESE ARE NOT EQUAL!" to unit 21 when the
// recount differs from the search's count.
struct UnitFit {
  int errors = 0;
  int votes = 0;
};
UnitFit cutxi(int h, Eigen::MatrixXd& X, const Table2<int>& VOTE, const Eigen::MatrixXd& normals,
              const Eigen::VectorXd& cuts, const Eigen::MatrixXd& zinv, Listing& out);

struct CutSummary {
  std::vector<int> errors, votes;  // per unit (legislator or roll call), 0-based
  long totalErrors = 0, totalVotes = 0;
};

// Legislator step over every legislator; writes " LEG CLASSIFICATION ERROR  "
// with pass, the number of dimensions, the totals and the error rate to units
// 21 and 23 (when open) and the console.
CutSummary legis(int pass, Eigen::MatrixXd& X, const Table2<int>& VOTE, const Eigen::MatrixXd& normals,
                 const Eigen::VectorXd& cuts, Listing& out);

// Improves roll call j's normal vector (unit length, yea below cut) by least
// squares through a singular value decomposition of the voters' centred
// coordinates: rounds that aim the plane at the voters' distances from it
// with the misclassified voters moved across the cut, starting once from the
// present plane and once from the plane fitted to the votes themselves. A new
// normal is kept only when it classifies better; returns the cut of the kept
// normal.
CutPoint search(const Eigen::MatrixXd& X, const Table2<int>& VOTE, int j, Eigen::VectorXd& normal, CutPoint current);

// Roll-call step over every roll call: projection on its normal, cut,
// search, errors; writes " RC  CLASSIFICATION ERROR  " like legis.
CutSummary cutplane(int pass, const Eigen::MatrixXd& X, const Table2<int>& VOTE, Eigen::MatrixXd& normals,
                    Eigen::VectorXd& cuts, Listing& out);

}  // namespace spatialfit
