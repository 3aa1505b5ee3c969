// The BHHH maximiser of one unit and its halving and doubling step rule.
#include <cmath>

#include "estimation.h"

namespace spatialfit {

namespace {
using O = OutItem;
constexpr double kSingular = 1e-8;
}  // namespace

void Estimation::stepr(UnitCtx& c, double fval, double& fnew, double& step, int& ok, int maxtry, int& ntry) {
  double t = step;
  ntry = 0;
  ok = 1;
  for (;;) {
    fnew = funnel(c, t);
    if (fnew < fval) break;
    t /= 2;
    ++ntry;
    if (ntry > maxtry) {
      ok = 0;
      step = t;
      return;
    }
  }
  if (ntry > 0) {
    step = t;
    return;
  }
  for (;;) {
    double t2 = 2 * t;
    double fd = funnel(c, t2);
    ++ntry;
    if (fd > fnew || fd < 0) {
      fnew = funnel(c, t);  // XTRY and the unit's log-likelihood belong to the kept length
      step = t;
      return;
    }
    t = t2;
    fnew = fd;
    if (ntry >= maxtry) {
      step = t2;
      return;
    }
  }
}

void Estimation::bhhh(UnitCtx& c, double& fval) {
  const int np = s_.nparam;
  const double tol2 = static_cast<double>(s_.TOLQ) * static_cast<double>(s_.TOLQ);
  c.like.status = 0;
  c.inverted = false;
  c.memoOn = reuse_;
  c.memoCount = 0;
  c.memoNext = 0;
  for (int m = 0; m < np; ++m) {
    c.DIR[m] = 0;
    c.XTRY[m] = c.XCUR[m];
  }
  int iterations = 0;
  bool done = false;
  for (int it = 1; it <= s_.MAXIT && !done; ++it) {
    c.kgrad = 1;
    double f = funnel(c, 0.0);
    fval = f;
    if (it == 1) c.like.llStart = -f;
    c.kgrad = 0;
    if (np == 1) {
      if (std::fabs(c.opg(1, 1)) <= kSingular) {
        c.like.status = 9;
        iterations = it;
        break;
      }
      c.DIR[0] = c.GRAD[0] / c.opg(1, 1);
      c.opg(1, 1) = 1.0 / c.opg(1, 1);
    } else {
      double det = c.opg(1, 1) * c.opg(2, 2) - c.opg(1, 2) * c.opg(2, 1);
      if (std::fabs(det) <= kSingular) {
        c.like.status = 9;
        iterations = it;
        break;
      }
      c.DIR[0] = (c.opg(2, 2) * c.GRAD[0] - c.opg(1, 2) * c.GRAD[1]) / det;
      c.DIR[1] = (c.opg(1, 1) * c.GRAD[1] - c.opg(2, 1) * c.GRAD[0]) / det;
      double a = c.opg(1, 1), d = c.opg(2, 2), b12 = c.opg(1, 2), b21 = c.opg(2, 1);
      c.opg(1, 1) = d / det;
      c.opg(2, 2) = a / det;
      c.opg(1, 2) = -b12 / det;
      c.opg(2, 1) = -b21 / det;
    }
    c.inverted = true;
    double q = 0;
    for (int m = 0; m < np; ++m) q += c.GRAD[m] * c.DIR[m];
    if (it <= 3) c.stepT = 1.0;
    int ok = 1, ntry = 0;
    double fnew = 0;
    // The step rule's evaluations overwrite GRAD and OPG only when kgrad is
    // set, which it is not here: the inverse stays for the standard errors.
    stepr(c, fval, fnew, c.stepT, ok, s_.MAXTRY, ntry);
    if (s_.kphase == 0) {
      std::vector<O> items{O::integer(it)};
      for (int m = 0; m < np; ++m) items.push_back(O::real(c.XTRY[m]));
      items.push_back(O::real(c.stepT));
      items.push_back(O::real(q));
      items.push_back(O::real(fval));
      items.push_back(O::real(fnew));
      out_.write(23, "(I5,12F13.4/5X,12F13.4)", items);
    }
    iterations = it;
    if (q < tol2) {
      c.like.status = 0;
      done = true;
    } else if (ok == 0) {
      c.like.status = 2;
      for (int m = 0; m < np; ++m) c.XTRY[m] = c.XCUR[m];
      done = true;
    } else {
      for (int m = 0; m < np; ++m) c.XCUR[m] = c.XTRY[m];
    }
  }
  if (!done && c.like.status != 9) {
    c.like.status = 1;
    iterations = s_.MAXIT + 1;
  }
  if (c.like.status == 9) {
    // A singular matrix: the unit keeps its last accepted point, and its
    // report is that point's log-likelihood.
    c.inverted = false;
    for (int m = 0; m < np; ++m) c.DIR[m] = 0;
  } else {
    for (int m = 0; m < np; ++m) c.XCUR[m] = c.XTRY[m];
  }
  double f = funnel(c, 0.0);
  fval = -f;
  c.like.llEnd = -f;
  c.like.iterations = iterations;
  c.like.evals = c.nevals;
  c.memoOn = false;
}

}  // namespace spatialfit
