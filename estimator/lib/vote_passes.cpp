/*
 * Carves one scratch vector into the buffers of a run and picks the table of passes matching a
 * math kernel.
 */
#include "vote_passes.h"

namespace spatialfit {

extern const VotePasses votePassesBaseline;
#ifdef SPATIALFIT_HAVE_AVX2_KERNEL
extern const VotePasses votePassesAvx2;
#endif

RunBuffers bindRunBuffers(std::vector<double>& scratch) {
  // The buffers point into scratch, so it must outlive them and not reallocate meanwhile.
  scratch.resize(RunBuffers::kDoubles);
  RunBuffers B;
  double* base = scratch.data();
  for (double** s : {&B.T1, &B.T2, &B.E1, &B.E2, &B.X1, &B.X2, &B.U1, &B.U2, &B.LL, &B.P1, &B.P2, &B.G0, &B.G1}) {
    *s = base;
    base += kRun;
  }
  // The 13 buffers take 13 * 256 = 3328 doubles, leaving 512 of the 3840 for work.
  B.work = base;
  return B;
}

namespace {

const VotePasses& passesOf(MathKernel k) {
#ifdef SPATIALFIT_HAVE_AVX2_KERNEL
  if (k == MathKernel::Avx2Fma) return votePassesAvx2;
#endif
  (void)k;
  return votePassesBaseline;
}

}  // namespace

const VotePasses& votePassesFor(MathKernel k) {
  return passesOf(mathKernelSupported(k) ? k : MathKernel::Baseline);
}

// The kernel in use is one the processor runs.
const VotePasses& votePasses() { return passesOf(mathKernel()); }

}  // namespace spatialfit
