// Synthetic roll-call data with a known true configuration, drawn from the
// estimator's own vote model: legislators in one or two dimensions, roll
// calls with midpoints and spreads, votes with probability
// exp(U_yea) / (exp(U_yea) + exp(U_nay)), U_c = beta exp(-0.5 sum_k (w_k (x_k - O_ck))^2),
// every vote code 0-9 and some missing votes.
//
//   SynthOptions o; o.legislators = 440; o.rollCalls = 1000; o.dims = 2;
//   SynthSet set = generateSet(o);
//   writeSet(set, "/tmp/fit");   // data file, start file, truth files
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synthvotes {

struct SynthOptions {
  int legislators = 100;
  int rollCalls = 300;
  int dims = 2;             // 1 or 2
  double beta = 30.0;
  double weight1 = 0.5, weight2 = 0.5;
  double missingShare = 0.03;
  uint64_t seed = 1;
  int nameChars = 12;
  // Start file values.
  int ndim = -1;            // dimensions to estimate; -1: dims
  int ntrial = 1;
  double xcutoff = 0.025;
  int minvot = 20;
  std::string dataName = "votes.dat";
};

struct SynthSet {
  SynthOptions opt;
  std::vector<double> x;       // legislator-major, dims per legislator
  std::vector<double> zm, dyn; // roll-call-major, dims per roll call
  std::vector<int> codes;      // legislator-major, rollCalls per legislator
  std::vector<std::string> names;
  int polleg1 = 1, polleg2 = 1;
  double truePercentClassified = 0;  // votes the true model classifies correctly, percent
  // Text of the files.
  std::string dataFile, startFile;
};

SynthSet generateSet(const SynthOptions& o);
// Writes the data file, "ZANSTART_KVELST.DAT", "truth_legislators.txt",
// "truth_rollcalls.txt" and "truth_summary.txt" into dir (created if needed).
// Returns false with a message on failure.
bool writeSet(const SynthSet& s, const std::string& dir, std::string* error);

}  // namespace synthvotes
