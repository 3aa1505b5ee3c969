// The exp and log routines for processors with AVX2 and FMA. Built with
// -mavx2 -mfma -ffp-contract=off; called only when the processor has both.
#include "vmath_kernel.h"

SPATIALFIT_DEFINE_KERNEL(expRunAvx2, logRunAvx2)
