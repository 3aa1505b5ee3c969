// Wall time and peak memory of spatialfit on generated sets: one 2-D trial of
// a House of 440 x 1000 and of a Senate of 100 x 600, and a 10-trial House.
// Each case runs in its own process so that its peak memory is its own.
// SPATIALFIT_THREADS sets the number of threads (default: every core).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "driver.h"
#include "synth.h"

namespace {

// target: the wall time to meet on an eight-core machine (0: none).
void runCase(const char* name, int n, int m, int trials, double target) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("spatialfit_bench_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(dir);
  synthvotes::SynthOptions o;
  o.legislators = n;
  o.rollCalls = m;
  o.dims = 2;
  o.ntrial = trials;
  o.seed = 42;
  synthvotes::writeSet(synthvotes::generateSet(o), dir.string(), nullptr);
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    std::ostringstream con, err;
    spatialfit::RunOptions opt;
    opt.dir = dir.string();
    opt.console = &con;
    opt.fixedSeed = true;
    opt.seed = 1;
    auto t0 = std::chrono::steady_clock::now();
    int code = spatialfit::runSpatialfit(opt, err);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    char goal[64] = "";
    if (target > 0) std::snprintf(goal, sizeof goal, " (targets %.1f s, 50 MB)", target);
    std::printf("%-28s %4d x %5d, %2d trial(s): %7.3f s wall, peak memory %6.1f MB, threads %d%s%s\n", name, n, m,
                trials, secs, ru.ru_maxrss / 1024.0, spatialfit::threadsFromEnvironment(), goal,
                code == 0 ? "" : " (run failed)");
    std::fflush(stdout);
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  fs::remove_all(dir);
}

}  // namespace

int main() {
  runCase("House, one 2-D trial", 440, 1000, 1, 0.6);
  runCase("Senate, one 2-D trial", 100, 600, 1, 0.1);
  runCase("House, 10 trials", 440, 1000, 10, 0);
  return 0;
}
