// The run of spatialfit: the start file "ZANSTART_KVELST.DAT", the data
// file it names, the result files, cleaning and the trials.
//
//   RunOptions opt;            // current directory, standard output
//   int code = runSpatialfit(opt, std::cerr);
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "format.h"
#include "listing.h"
#include "parallel.h"
#include "runclock.h"
#include "starts.h"
#include "state.h"

namespace spatialfit {

struct RunOptions {
  std::string dir;                     // folder of all files; "" = the current directory
  std::ostream* console = &std::cout;  // unit 6
  int threads = 0;                     // 0: SPATIALFIT_THREADS, else every core
  bool fixedSeed = false;              // else SPATIALFIT_SEED, else the time of day
  uint64_t seed = 0;
  bool reuse = true;                   // reuse repeated work (same results either way)
  bool shareExps = true;               // share or spare exponentials (same results either way)
};

// Values of the start file.
struct StartFile {
  std::string datafile, runtitle, fmtdata, fmtname, fmt36;  // 64 characters each, blank-padded
  int nrcall = 0, polleg1 = 0, polleg2 = 0;
  int ndim = 0, nmlen = 0, ntrial = 0;
  float BETA = 0, WEIGHT = 0;
  float xcutoff = 0;
  int minvot = 0;
};

class Driver {
 public:
  explicit Driver(const RunOptions& opt);
  ~Driver();

  // The whole run. Throws RunError.
  void run();

  // Steps of the run, in this order.
  void startUp();       // start file, result files, data file, limits
  void cleanAndReset(); // clean, CLEAN line, dimension reset
  // Refuses a run whose result formats cannot hold what it will write
  // (RunError, exit code 3) or whose comparison files cannot be replaced
  // (exit code 2), before any estimation.
  void checkResultFormats() const;
  void trialSetupAndStarts(int trial);  // set-up, starts, STARTS, recode, RECODE
  void estimateTrial(int trial);        // dimension loop, simulated votes, comparisons
  void finishRun();     // comparison records and the elapsed time

  State& state() { return s_; }
  const StartFile& startFile() const { return sf_; }
  const Starts& starts() const { return st_; }
  Listing& listing() { return *out_; }
  Pool& pool() { return *pool_; }

 private:
  int stamp(int& last);  // seconds since start and since the previous timing line
  std::string file(const std::string& name) const;
  double uniform();      // one number in (0, 1)

  RunOptions opt_;
  std::unique_ptr<Listing> out_;
  std::unique_ptr<Pool> pool_;
  RunClock clock_;
  State s_;
  StartFile sf_;
  FormatSpec fmtdata_, fmtname_, fmt36_;
  Table2<int> VOTEC_;
  Starts st_;
  int lastStamp_ = 0;
  std::mt19937_64 rng_;

  struct TrialState;
  std::unique_ptr<TrialState> tr_;
};

// Runs and turns a RunError into its message on err and its exit code.
int runSpatialfit(const RunOptions& opt, std::ostream& err);

}  // namespace spatialfit
