// Wall time and peak memory of spatialfit on generated sets, the exp and
// log calls of a fit, and how well its starts and estimates recover the
// truth of the sets.
//
//   bench_spatialfit            five runs of each timed case (median, min, max)
//   SPATIALFIT_BENCH_RUNS=9 bench_spatialfit
//   SPATIALFIT_KERNEL=baseline bench_spatialfit   (the baseline exp/log kernel)
//
// Each timed run is a process of its own, so that its peak memory is its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "driver.h"
#include "synth.h"
#include "vmath.h"

namespace {

namespace fs = std::filesystem;

// Only the recovery table prints the name. The timed cases pass a label of their own and leave it
// empty.
struct SetSpec {
  const char* name;
  int n, m, dims, trials;
};

// The folder name holds the process id and the set's sizes, so benchmarks running side by side do
// not share one. The caller gets the path and has to remove the folder. With keep, the caller also
// gets a copy of the set, true coordinates included.
std::string writeSet(const SetSpec& s, synthvotes::SynthSet* keep = nullptr) {
  fs::path dir = fs::temp_directory_path() / ("spatialfit_bench_" + std::to_string(::getpid()) + "_" +
                                              std::to_string(s.n) + "x" + std::to_string(s.m) + "_" +
                                              std::to_string(s.dims) + "d_" + std::to_string(s.trials));
  fs::remove_all(dir);
  synthvotes::SynthOptions o;
  o.legislators = s.n;
  o.rollCalls = s.m;
  o.dims = s.dims;
  o.ntrial = s.trials;
  // The fixed seed gives the same votes for the same sizes on each call, so cases that differ only
  // in threads fit the same data.
  o.seed = 42;
  synthvotes::SynthSet set = synthvotes::generateSet(o);
  synthvotes::writeSet(set, dir.string(), nullptr);
  if (keep) *keep = set;
  return dir.string();
}

// The seed of the fit is fixed too, so repeated runs start alike. The console stream is only
// pointed to and must outlive the run.
spatialfit::RunOptions options(const std::string& dir, int threads, std::ostream* console) {
  spatialfit::RunOptions opt;
  opt.dir = dir;
  opt.console = console;
  opt.threads = threads;
  opt.fixedSeed = true;
  opt.seed = 1;
  return opt;
}

// Goes through a pipe as raw bytes, so it must stay trivially copyable: no strings, vectors or
// pointers. A code of -1 stands for a run that delivered no result.
struct Sample {
  double secs = 0, mb = 0;
  int code = 0;
};

// One run in a child process: its wall time and peak memory.
Sample runOnce(const std::string& dir, int threads) {
  int fd[2];
  if (pipe(fd) != 0) return {0, 0, -1};
  // Empties the buffer before the fork, or the child would start with a copy of the unwritten
  // text.
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    std::ostringstream con, err;
    // The clock starts inside the child, so the cost of the fork is not counted. The run's output
    // goes to string streams and is dropped.
    auto t0 = std::chrono::steady_clock::now();
    Sample s;
    s.code = spatialfit::runSpatialfit(options(dir, threads, &con), err);
    s.secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MB.
    s.mb = ru.ru_maxrss / 1024.0;
    ssize_t w = write(fd[1], &s, sizeof s);
    (void)w;
    // Leaves without running the exit handlers or flushing the stdio buffers copied from the
    // parent. The status is 0 even for a failed fit, whose outcome travels in s.code.
    _exit(0);
  }
  // The parent has to close its own write end, or the read below would wait forever when a child
  // dies before writing. The same holds for a failed fork: no writer is left, the read returns 0
  // bytes and the code becomes -1.
  close(fd[1]);
  Sample s{0, 0, -1};
  if (read(fd[0], &s, sizeof s) != static_cast<ssize_t>(sizeof s)) s.code = -1;
  close(fd[0]);
  int status = 0;
  // Collects the finished child, so that no zombie is left behind for each run.
  waitpid(pid, &status, 0);
  return s;
}

// Sorts its own copy, so the caller's order stays. An even count averages the middle two: 4, 1, 3,
// 2 gives 2.5. An empty list gives 0.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t k = v.size();
  return k == 0 ? 0 : (k % 2 ? v[k / 2] : 0.5 * (v[k / 2 - 1] + v[k / 2]));
}

// Writes the set once and fits it in every run. runs must be at least 1, since the smallest and
// largest values are read from the lists without a check.
void timeCase(const char* label, const SetSpec& set, int threads, double target, int runs) {
  std::string dir = writeSet(set);
  std::vector<double> secs, mb;
  bool failed = false;
  for (int r = 0; r < runs; ++r) {
    Sample s = runOnce(dir, threads);
    failed = failed || s.code != 0;
    secs.push_back(s.secs);
    mb.push_back(s.mb);
  }
  // Shows the largest peak of all runs rather than the median. Times of failed runs are included,
  // and the line is then marked.
  std::printf("%-30s %d threads: median %6.3f s (min %6.3f, max %6.3f; target %4.2f s), peak memory %5.1f MB "
              "(target 50 MB)%s\n",
              label, threads, median(secs), *std::min_element(secs.begin(), secs.end()),
              *std::max_element(secs.begin(), secs.end()), target, *std::max_element(mb.begin(), mb.end()),
              failed ? "  RUN FAILED" : "");
  std::fflush(stdout);
  fs::remove_all(dir);
}

// Exp and log calls of one House fit, with the shared exponentials and
// without them.
void countCalls() {
  std::string dir = writeSet({"", 440, 1000, 2, 1});
  for (bool share : {false, true}) {
    std::ostringstream con, err;
    spatialfit::RunOptions opt = options(dir, 8, &con);
    opt.shareExps = share;
    // The fit runs in this process, because counts made in a forked child would be lost with it.
    // They are reset for each variant, after the set is written, so they cover one fit alone.
    spatialfit::resetMathCounts();
    spatialfit::countMathCalls(true);
    int code = spatialfit::runSpatialfit(opt, err);
    spatialfit::countMathCalls(false);
    spatialfit::MathCounts c = spatialfit::mathCounts();
    std::printf("exp/log calls per House fit, %-26s %11lld exp, %10lld log%s\n",
                share ? "sharing exponentials:" : "each computed afresh:", c.exps, c.logs,
                code == 0 ? "" : "  RUN FAILED");
  }
  std::fflush(stdout);
  fs::remove_all(dir);
}

// |r| of each dimension of a configuration with the truth's.
double corrWith(const spatialfit::Table2<float>& x, int d, const synthvotes::SynthSet& set, int n) {
  const int D = set.opt.dims;
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int i = 1; i <= n; ++i) {
    // The fitted table counts from 1, while the truth is a flat array from 0 with the dimensions
    // of a legislator side by side. In two dimensions, legislator 3 and dimension 1 read element
    // 4.
    double a = x(i, d), b = set.x[static_cast<size_t>(i - 1) * D + d - 1];
    sx += a;
    sy += b;
    sxx += a * a;
    syy += b * b;
    sxy += a * b;
  }
  double den = (n * sxx - sx * sx) * (n * syy - sy * sy);
  // The sign is dropped because a mirrored dimension describes the same configuration: 1, 2, 3
  // against 6, 4, 2 gives |-12| / 12 = 1. A column without variation makes den zero and yields 0
  // instead of a division by zero.
  return den > 0 ? std::fabs(n * sxy - sx * sy) / std::sqrt(den) : 0.0;
}

void recoveryTable() {
  std::printf("\nr with the true coordinates (one trial; every legislator kept):\n");
  std::printf("%-22s %4s %11s %11s %9s %7s\n", "set", "dim", "eigen X'X", "eigen dist", "refined", "fit");
  const SetSpec sets[] = {{"House 440 x 1000, 2-D", 440, 1000, 2, 1},
                          {"Senate 100 x 600, 2-D", 100, 600, 2, 1},
                          {"House 440 x 1000, 1-D", 440, 1000, 1, 1}};
  for (const SetSpec& s : sets) {
    synthvotes::SynthSet truth;
    std::string dir = writeSet(s, &truth);
    std::ostringstream con;
    // Uses the driver directly, since the table needs its starting coordinates and final state
    // after the run.
    spatialfit::Driver d(options(dir, 8, &con));
    try {
      d.run();
    } catch (const std::exception& e) {
      std::printf("%-22s run failed: %s\n", s.name, e.what());
      continue;
    }
    const spatialfit::Starts& st = d.starts();
    const int n = d.state().nleg;
    // Rows are compared by position. If cleaning had dropped a legislator, the later rows would be
    // set against the wrong true coordinates.
    if (n != s.n) {
      std::printf("%-22s cleaning dropped legislators; no table\n", s.name);
      continue;
    }
    for (int k = 1; k <= s.dims; ++k)
      std::printf("%-22s %4d %11.4f %11.4f %9.4f %7.4f\n", k == 1 ? s.name : "", k, corrWith(st.XEIG, k, truth, n),
                  corrWith(st.XDIS, k, truth, n), corrWith(st.XREF, k, truth, n), corrWith(d.state().X, k, truth, n));
    fs::remove_all(dir);
  }
}

}  // namespace

int main() {
  int runs = 5;
  // Text that is not a number becomes 0 in atoi and is raised to 1, the least that timeCase can
  // work with.
  if (const char* e = std::getenv("SPATIALFIT_BENCH_RUNS")) runs = std::max(1, std::atoi(e));
  std::printf("exp/log kernel in use: %s; %d runs per case, each in a process of its own\n",
              spatialfit::mathKernelName(spatialfit::mathKernel()), runs);
  timeCase("House 440 x 1000, one 2-D trial", {"", 440, 1000, 2, 1}, 8, 0.30, runs);
  timeCase("House 440 x 1000, one 2-D trial", {"", 440, 1000, 2, 1}, 1, 1.5, runs);
  timeCase("Senate 100 x 600, one 2-D trial", {"", 100, 600, 2, 1}, 8, 0.06, runs);
  // The long case gets half the runs, rounded up: 5 become 3, and 9 become 5.
  timeCase("House 440 x 1000, 10 trials", {"", 440, 1000, 2, 10}, 8, 3.0, std::max(1, (runs + 1) / 2));
  // This and the table run their fits in this process, after the timed cases, whose children begin
  // as copies of it and would take over its memory.
  countCalls();
  recoveryTable();
  return 0;
}
