/*
 * Sizes the model tables from nleg, nrcall and ndim, which must be set first, and discards earlier
 * contents; flags and UPROD start at 1, W at 0.5.
 */
#include "state.h"

#include <algorithm>

namespace spatialfit {

void State::sizeModel() {
  int d = std::max(ndim, 1);
  LEGFLAG.resize(nleg, 1);
  ZM.resize(nrcall, d);
  DYN.resize(nrcall, d);
  X.resize(nleg, d);
  UPROD.resize(nleg, nrcall, 2, 1.0f);
  W.resize(d, 0.5f);
  LLRC.resize(nrcall);
  LLLEG.resize(nleg);
  PTAB.resize(std::max(nleg, nrcall), 4);
  RCFLAG.resize(nrcall, 1);
  SEX.resize(nleg, d);
  SERC.resize(nrcall, 2, d);
  SAVX.resize(nleg, 2);
  SAVDYN.resize(nrcall, 2);
  SAVZM.resize(nrcall, 2);
  TSTAMP.resize(Limits::kPhaseRuns);
}

}  // namespace spatialfit
