/*
 * Sends runs of doubles to one of two builds of the exp and log routines through a table of
 * function pointers. The first use of the table picks the build from the environment and the
 * processor, and setMathKernel can replace it later. While counting is on, expRun and logRun add
 * the run length to shared counters before the call.
 */
#include "vmath.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace spatialfit {

void expRunBaseline(const double* x, double* y, int n);
void logRunBaseline(const double* x, double* y, int n);
#ifdef SPATIALFIT_HAVE_AVX2_KERNEL
void expRunAvx2(const double* x, double* y, int n);
void logRunAvx2(const double* x, double* y, int n);
#endif

namespace {

struct Kernel {
  MathKernel which;
  void (*exp)(const double*, double*, int);
  void (*log)(const double*, double*, int);
};

Kernel kernelFor(MathKernel k) {
#ifdef SPATIALFIT_HAVE_AVX2_KERNEL
  if (k == MathKernel::Avx2Fma) return {k, expRunAvx2, logRunAvx2};
#endif
  (void)k;
  return {MathKernel::Baseline, expRunBaseline, logRunBaseline};
}

bool cpuHasAvx2Fma() {
#if defined(SPATIALFIT_HAVE_AVX2_KERNEL) && (defined(__x86_64__) || defined(__i386__))
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
  return false;
#endif
}

// Chosen once, on first use: the processor's best kernel unless
// SPATIALFIT_KERNEL=baseline asks for the other.
Kernel& active() {
  static Kernel k = [] {
    // Only the exact text baseline forces that build; unset or any other value leaves the choice
    // to the processor check.
    const char* e = std::getenv("SPATIALFIT_KERNEL");
    bool baseline = e && std::strcmp(e, "baseline") == 0;
    return kernelFor(!baseline && cpuHasAvx2Fma() ? MathKernel::Avx2Fma : MathKernel::Baseline);
  }();
  return k;
}

bool counting = false;
std::atomic<long long> expCount{0}, logCount{0};

}  // namespace

MathKernel mathKernel() { return active().which; }

const char* mathKernelName(MathKernel k) { return k == MathKernel::Avx2Fma ? "AVX2+FMA" : "baseline"; }

bool mathKernelSupported(MathKernel k) { return k == MathKernel::Baseline || cpuHasAvx2Fma(); }

bool setMathKernel(MathKernel k) {
  // Checked first because kernelFor tests only what was compiled in, so it would hand out AVX2
  // code that the processor cannot run.
  if (!mathKernelSupported(k)) return false;
  active() = kernelFor(k);
  return true;
}

void expRun(const double* x, double* y, int n) {
  // Returning here also keeps a negative n from lowering the count.
  if (n <= 0) return;
  if (counting) expCount.fetch_add(n, std::memory_order_relaxed);
  active().exp(x, y, n);
}

void logRun(const double* x, double* y, int n) {
  if (n <= 0) return;
  if (counting) logCount.fetch_add(n, std::memory_order_relaxed);
  active().log(x, y, n);
}

void countMathCalls(bool on) { counting = on; }

MathCounts mathCounts() {
  MathCounts c;
  c.exps = expCount.load();
  c.logs = logCount.load();
  return c;
}

void resetMathCounts() {
  expCount.store(0);
  logCount.store(0);
}

}  // namespace spatialfit
