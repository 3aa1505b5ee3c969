// The vote passes for the baseline instruction set.
#include "vote_passes_impl.h"

SPATIALFIT_DEFINE_VOTE_PASSES(votePassesBaseline)
