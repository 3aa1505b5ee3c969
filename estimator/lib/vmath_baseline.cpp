// The exp and log routines for the baseline instruction set. Built with
// -ffp-contract=off, so that no multiply-add of another build changes a bit.
#include "vmath_kernel.h"

SPATIALFIT_DEFINE_KERNEL(expRunBaseline, logRunBaseline)
