// The cutting-plane routines: the pseudo-inverse and a separable roll-call step.
#include <gtest/gtest.h>

#include <sstream>

#include "cutplane.h"

using namespace spatialfit;

TEST(Cutplane, PseudoInverseAndSeparableRollCalls) {
  std::ostringstream con;
  Listing out("", &con);
  Eigen::MatrixXd Z(4, 2);
  Z << 1, 0, 0, 1, 1, 1, 2, -1;
  Eigen::MatrixXd zi = zvecinv(Z, out);
  EXPECT_NEAR((zi * Z - Eigen::MatrixXd::Identity(2, 2)).norm(), 0, 1e-10);
  EXPECT_EQ(con.str().find("INVERSE MATRIX ERROR"), std::string::npos);

  // Legislators on a grid; roll call 1 splits on x, roll call 2 on y, and
  // both start with a wrong normal vector.
  const int n = 16;
  Eigen::MatrixXd X(n, 2);
  Table2<int> V(n, 2);
  for (int i = 0; i < n; ++i) {
    X(i, 0) = (i % 4) * 0.5 - 0.75;
    X(i, 1) = (i / 4) * 0.5 - 0.75;
    V(i + 1, 1) = X(i, 0) < 0 ? 1 : 6;
    V(i + 1, 2) = X(i, 1) > 0.1 ? 1 : (i == 3 ? 0 : 6);
  }
  Eigen::MatrixXd normals(2, 2);
  normals << 0, 1, 1, 0;
  Eigen::VectorXd cuts(2);
  CutSummary s = cutplane(X, V, normals, cuts, out);
  EXPECT_EQ(s.errors, 0);
  EXPECT_EQ(s.votes, 31);
  EXPECT_NE(con.str().find(" RC  CLASSIFICATION ERROR    2  2       0      31   0.00000   1.00000"), std::string::npos)
      << con.str();
}
