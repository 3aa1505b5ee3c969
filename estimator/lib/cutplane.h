// Cutting-plane classification: every roll call a unit normal vector and a
// cut point on it, every legislator a point; errors are votes on the wrong
// side of their roll call's plane. No run of spatialfit calls these routines.
//
//   Eigen::MatrixXd zinv = zvecinv(normals, out);          // pseudo-inverse
//   CutSummary r = cutplane(X, VOTE, normals, cuts, out);  // roll-call step
#pragma once

#include <Eigen/Dense>

#include "listing.h"
#include "tables.h"

namespace spatialfit {

// Pseudo-inverse (Z'Z)^-1 Z' of the np x ns matrix Z, dropping eigenvalues of
// magnitude 1e-4 or less; reports " INVERSE MATRIX ERROR" when A A^-1 is far
// from the identity.
Eigen::MatrixXd zvecinv(const Eigen::MatrixXd& Z, Listing& out);

struct CutPoint {
  double cut = 0;
  int errors = 0;
  int votes = 0;
  int polarity = 1;  // 1: yea (code 1) below the cut
};

// Best cut of projections sorted ascending with their votes (1 yea, 6 nay,
// other codes not counted): between neighbours or before the first.
CutPoint cutpt1(const std::vector<double>& proj, const std::vector<int>& votes);

struct CutSummary {
  long errors = 0, votes = 0;
};

// Roll-call step: for every roll call j, projects the legislators (X, n x nd)
// on its normal vector (normals row j), finds the cut, tries the direction
// between the yea and nay voters as a better normal, and counts the errors.
// VOTE holds codes 1 and 6. Writes " RC  CLASSIFICATION ERROR  " to units
// 21, 23 and the console.
CutSummary cutplane(const Eigen::MatrixXd& X, const Table2<int>& VOTE, Eigen::MatrixXd& normals,
                    Eigen::VectorXd& cuts, Listing& out);

}  // namespace spatialfit
