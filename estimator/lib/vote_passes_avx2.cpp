// The vote passes for processors with AVX2. Built with -mavx2
// -ffp-contract=off; used only with the AVX2 kernel, which the processor
// must have.
#include "vote_passes_impl.h"

SPATIALFIT_DEFINE_VOTE_PASSES(votePassesAvx2)
