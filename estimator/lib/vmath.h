// Exponentials and logarithms of runs of doubles, every element through one
// packet routine (Eigen's packet functions for the processor's vectors). A
// value depends only on its input: never on its position in the run, the
// run's length or the buffer's alignment, so batched and one-at-a-time
// evaluations agree bit for bit and the results do not depend on how the
// work is split between threads.
//
//   double e[256];
//   expRun(x, e, n);          // e[q] = exp(x[q]); x and e may be the same buffer
//   double l = logOne(1 + v); // the same bits as in a run
//
// Two builds of the routine exist on x86-64: one for AVX2 with FMA, one for
// the baseline instruction set. The processor chooses once at start-up
// (SPATIALFIT_KERNEL=baseline forces the baseline); the two may differ in
// the last bit of a value, which is why another processor may print other
// last digits.
#pragma once

namespace spatialfit {

enum class MathKernel { Baseline, Avx2Fma };

// The kernel in use (chosen on first use).
MathKernel mathKernel();
const char* mathKernelName(MathKernel k);
// Whether this processor and build can run the kernel.
bool mathKernelSupported(MathKernel k);
// Switches the kernel (tests and benchmarks; never while a run computes).
// Returns false, changing nothing, when the kernel is not supported.
bool setMathKernel(MathKernel k);

// y[q] = exp(x[q]) and y[q] = log(x[q]) for q = 0 .. n-1.
void expRun(const double* x, double* y, int n);
void logRun(const double* x, double* y, int n);

inline double expOne(double x) {
  double y;
  expRun(&x, &y, 1);
  return y;
}
inline double logOne(double x) {
  double y;
  logRun(&x, &y, 1);
  return y;
}

// Elements passed through the two routines since the last reset, counted
// only while counting is on (the benchmark's figures of calls per fit).
struct MathCounts {
  long long exps = 0, logs = 0;
};
void countMathCalls(bool on);
MathCounts mathCounts();
void resetMathCounts();

}  // namespace spatialfit
