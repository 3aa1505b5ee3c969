// The estimator's shared state: the records of the model, the data, the
// scale parameters, the per-unit results and the run counters. Every table is
// sized to the data that was read; the limits below stay the limits of a run
// and are checked once the start file and the data are read.
#pragma once

#include <string>
#include <vector>

#include "tables.h"

namespace spatialfit {

struct Limits {
  static constexpr int kLegislators = 1799;
  static constexpr int kRollCalls = 15599;
  static constexpr int kUnits = 15999;      // per-unit tables LLRC, LLLEG, PTAB
  static constexpr int kDims = 25;
  static constexpr int kTrialDims = 10;     // dimensions compared across trials
  static constexpr int kNameChars = 99;
  static constexpr int kPhaseRuns = 1200;   // TSTAMP
};

struct State {
  // mine: control
  int ndim = 0;
  int kdim = 0;
  int nchoice = 2;
  int nrcall = 0;
  int kphase = 0;
  int kunit = 0;
  Table1<int> LEGFLAG;
  int kiter = 0;
  int nglobal = 3;
  int lu21 = 21, lu23 = 23;
  int nleg = 0;
  int nparam = 1;
  int MAXIT = 30;
  int MAXTRY = 10;

  // xxcom: the model (roll calls x dimensions, legislators x dimensions)
  Table2<float> ZM, X, DYN;
  Table2<int> VOTE;        // legislators x roll calls
  Table3<float> UPROD;     // legislators x roll calls x 2 (1 yea, 2 nay)

  // votes: the data description
  Table1<int> KEPTRC, YEAS, NAYS;
  std::vector<std::string> NAME;  // NAME[i-1] holds nmlen characters
  int nmlen = 0;

  // book: scale parameters
  float BETA = 0, WEIGHT = 0;
  Table1<float> W;

  // luck: per-unit log-likelihoods of the last estimation
  Table1<double> LLRC, LLLEG;

  // roll: per-unit classification (u, 1..4) and the roll-call flags
  Table2<int> PTAB;
  Table1<int> RCFLAG;

  // std: standard errors; SERC(j, 1 DYN / 2 ZM, k)
  Table2<float> SEX;
  Table3<float> SERC;

  // save: previous (column 1) and latest (column 2) estimates for corr
  Table2<float> SAVX, SAVDYN, SAVZM;

  // xime: timing
  Table1<int> TSTAMP;
  int nphrun = 0;
  long tstart = 0;

  // senmin: extremes of the current dimension
  float XLEFT = 0, XRIGHT = 0, XLEFT2 = 0, XRIGHT2 = 0;
  int LLEFT = 0, LRIGHT = 0;

  // bad: roll-call summary of the last roll-call phase
  int BAD1 = 0, BAD2 = 0;
  float BAD3 = 0, BAD4 = 0;

  int nchtot = 0;       // tchoic
  float TOLQ = 0.4f;    // tol
  int kglob = 0;        // intger

  // Sizes the model tables for the kept legislators and roll calls and ndim
  // dimensions (after cleaning); everything starts zero.
  void sizeModel();
};

}  // namespace spatialfit
