// Helpers of the estimator tests: scratch folders, files, a run in a folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver.h"
#include "vmath.h"

namespace sftest {

inline std::string scratchDir(const std::string& tag) {
  namespace fs = std::filesystem;
  fs::path base = fs::temp_directory_path() / ("spatialfit_test_" + std::to_string(::getpid()));
  fs::path d = base / tag;
  fs::remove_all(d);
  fs::create_directories(d);
  return d.string();
}

inline std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
}

inline bool exists(const std::string& path) { return std::filesystem::exists(path); }

struct RunResult {
  int code = 0;
  std::string console, err;
};

inline RunResult runIn(const std::string& dir, int threads = 0, uint64_t seed = 12345, bool reuse = true,
                       bool shareExps = true) {
  std::ostringstream con, err;
  spatialfit::RunOptions opt;
  opt.dir = dir;
  opt.console = &con;
  opt.threads = threads;
  opt.fixedSeed = true;
  opt.reuse = reuse;
  opt.shareExps = shareExps;
  opt.seed = seed;
  RunResult r;
  r.code = spatialfit::runSpatialfit(opt, err);
  r.console = con.str();
  r.err = err.str();
  return r;
}

// Runs fn once with every exp/log kernel this processor supports, each set
// for the call (SPATIALFIT_KERNEL chooses for the program; tests switch here).
template <class Fn>
void forEachKernel(Fn fn) {
  const spatialfit::MathKernel before = spatialfit::mathKernel();
  for (spatialfit::MathKernel k : {spatialfit::MathKernel::Baseline, spatialfit::MathKernel::Avx2Fma}) {
    if (!spatialfit::setMathKernel(k)) continue;
    fn(spatialfit::mathKernelName(k));
  }
  spatialfit::setMathKernel(before);
}

inline bool haveGfortran() { return std::system("gfortran --version >/dev/null 2>&1") == 0; }

}  // namespace sftest
