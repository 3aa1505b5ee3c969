// Maximum-likelihood estimation of one dimension: the vote likelihood of the
// four phases (loglik, funnel), the BHHH maximiser (bhhh, stepr), the phases
// over their units with the model's constraints (maxlik, rprint, normz,
// grid2) and the fit statistics and result records (cross, corr, outwrt).
//
//   Estimation est(state, pool, listing, clock, fmtname);
//   state.kphase = 1; state.nparam = 2; ++state.nphrun;
//   est.maxlik();   // every roll call of dimension state.kdim
//
// Roll calls (phase 1) and legislators (phase 2) are estimated in parallel,
// one unit per task; each unit writes only its own entries, so the results
// do not depend on the number of threads. Phases -1 and 0 sum their
// legislators' terms in a fixed order.
#pragma once

#include <vector>

#include "format.h"
#include "listing.h"
#include "parallel.h"
#include "runclock.h"
#include "state.h"

namespace spatialfit {

constexpr int kMaxParam = 25;
// The layout of a "ZAN33.DAT" record: 2 + 4 ndim reals, 102 at the most.
constexpr const char* kZan33Format = "(1X,2I6,I2,4X,4I3,1X,102F7.3)";

// The maximiser's report for one unit.
struct Like {
  double llStart = 0;  // log-likelihood at the starting point
  double llEnd = 0;    // log-likelihood at the estimate
  int status = 0;      // 0 converged, 1 iteration limit, 2 no better step, 9 singular
  int iterations = 0;
  int evals = 0;
};

// Everything one unit's estimation writes: its parameters, the maximiser's
// vectors and report. One per worker thread.
struct UnitCtx {
  int kunit = 0;
  int kgrad = 0;
  int nevals = 0;
  double XCUR[kMaxParam] = {}, XTRY[kMaxParam] = {}, DIR[kMaxParam] = {}, GRAD[kMaxParam] = {};
  double OPG[kMaxParam * kMaxParam] = {};  // column-major, leading dimension kMaxParam
  double& opg(int m, int q) { return OPG[(m - 1) + (q - 1) * kMaxParam]; }
  Like like;
  double stepT = 1.0;       // step length, kept from one iteration to the next
  bool inverted = false;    // OPG holds the inverse (false after a singular matrix)
  // The maximiser evaluates the same point more than once: the step rule
  // re-evaluates the length it keeps, the next iteration starts at the
  // accepted point, and the unit ends at it. Inside bhhh each evaluation is
  // remembered by its exact parameter bits with everything it returns, so a
  // repeat costs nothing and yields the very same numbers.
  struct Memo {
    double p[2];
    double f, ll, grad[2], o11, o12, o22;
  };
  static constexpr int kMemo = 4;
  Memo memo[kMemo];
  int memoCount = 0, memoNext = 0;
  bool memoOn = false;
  // The unit's votes gathered into contiguous runs once per unit (the
  // tables are roll-call-major): phase 1 each voter's coordinate, phase 2
  // each roll call's yea (gx) and nay (go) outcome; the vote and products,
  // all as the state holds them; phase 1 also the voters' exponentials at
  // the origin when the phase has them (gzero).
  int gathered = 0, gatheredPhase = 0;
  std::vector<float> gx, go;
  std::vector<float> gv;          // the vote, 1 or 2
  std::vector<float> up1, up2;
  std::vector<double> gzero;
  std::vector<double> run;        // work space of the batched passes
};

class Estimation {
 public:
  Estimation(State& s, Pool& pool, Listing& out, const RunClock& clock, const FormatSpec& fmtname);

  // Objective: minus the log-likelihood of the current phase and unit at p;
  // with c.kgrad also the summed score and the outer-product matrix.
  double loglik(UnitCtx& c, const double* p, double* grad, double* opg);
  // loglik at XCUR + t DIR (into XTRY, GRAD, OPG).
  double funnel(UnitCtx& c, double t);

  // Maximises the unit's log-likelihood from c.XCUR; fval receives the
  // log-likelihood at the estimate.
  void bhhh(UnitCtx& c, double& fval);
  void stepr(UnitCtx& c, double fval, double& fnew, double& step, int& ok, int maxtry, int& ntry);

  // One phase (state.kphase) over all its units of dimension state.kdim.
  void maxlik();
  void normz();
  // Roll call j's outcome points by a grid; p = (DYN, ZM) in and out.
  void grid2(UnitCtx& c, int j, double* p, int mode);

  // 2 x 2 table of predicted (row) against actual (column) votes of unit u.
  void cross(int u, int T[2][2]) const;
  // Regressions of the latest estimates on the previous ones.
  void corr(double a[2], double b[2], double r2[2], int phase) const;
  // Phase summary, totals and (when due) the result records.
  void outwrt(int n, int phase, int u21, int u23, int iter, int code);

  UnitCtx& mainCtx() { return main_; }

  // Reuse of repeated work (remembered evaluations, the phase-0 exponentials,
  // the midpoint grids); on by default. Switching it off computes everything
  // afresh with the same results, which the tests check.
  void setReuse(bool on) { reuse_ = on; }
  // Exponentials shared or spared: one for both outcomes where they
  // coincide, the phase's at the origin, none where the distances decide a
  // prediction. On by default; the same results either way.
  void setShareExps(bool on) { share_ = on; }
  // The driver calls beginDimension before the first phase of a dimension,
  // and releaseWork at the end of a trial: it frees the work tables kept
  // from phase to phase before the next start needs the memory.
  void beginDimension();
  void releaseWork();

 private:
  void rprint(UnitCtx& c, double fval);
  void estimateUnit(UnitCtx& c, int unit);
  void obsTerms(int phase, int lo, int hi, const double* p, double* ll, double* g, std::vector<double>& scratch) const;
  void gather(UnitCtx& c, int phase, int unit) const;
  void obsTermsRuns(int phase, int lo, int hi, const double* p, double* ll, double* g,
                    std::vector<double>& scratch) const;
  void buildRuns(int phase);
  double candidate(int j, double oYea, double oNay, int upYea, int upNay) const;
  void candidatePair(int j, double g, double h, double& LA, double& LB) const;
  void buildMidpointGrids();
  void buildZeroStart();
  int stampPhase(int& dt);  // time stamp of the phase run nphrun

  State& s_;
  Pool& pool_;
  Listing& out_;
  const RunClock& clock_;
  const FormatSpec& fmtname_;
  UnitCtx main_;
  std::vector<UnitCtx> ctx_;
  std::vector<double> obsLL_, obsG_;
  // Each legislator's votes in one run (offsets start) with their roll
  // calls and products: built once per dimension (neither changes within
  // one) for the legislators' phases and the classification. Phases -1 and
  // 0 add their own: in phase -1 the outcome points, in phase 0 exp(e) of
  // both utilities, which the scale does not change (-1 where the exponent
  // is cut off).
  struct LegRuns {
    int dim = 0;       // the dimension the runs belong to; 0: none
    int phase = 99;    // the phase whose o1, o2 or x1, x2 they hold
    std::vector<size_t> start;
    std::vector<int> j;
    std::vector<float> v, up1, up2, o1, o2;
    std::vector<double> x1, x2;
  };
  LegRuns runs_;
  void ensureRuns();
  // Modes 2 and 3 of grid2 (midpoint on the right or left extreme): per
  // candidate and legislator the log-probabilities of yea and nay, built
  // once per roll-call phase of dimension 1 (index (m-1) nleg + i-1).
  static constexpr int kMidpointCandidates = 101;
  struct MidpointGrid {
    bool ready = false;
    double zm = 0;
    std::vector<double> llYea, llNay;
  };
  MidpointGrid grid_[2];
  // Phase 1 of dimensions 2 and later starts every roll call at DYN = ZM
  // = 0: each legislator's exponential there, built once for the phase.
  struct ZeroStart {
    bool ready = false;
    std::vector<double> x;
  };
  ZeroStart zeroStart_;
  bool reuse_ = true;
  bool share_ = true;
};

}  // namespace spatialfit
