#pragma once

#include "engine/run_state.h"

namespace veltrane {

// True when the user chose to skip the numerical test of the rate
// expressions. The three fields are set together from one option group, so
// this is SkipToleranceStep alone; all three are tested so that a state set
// in any other way never takes the skipping way by accident.
inline bool NumericalTestSkipped(const ModPubVar& s) {
  return s.SkipToleranceStep && !s.DefaultTemperatures && s.CustomTemperatures == 0;
}

}  // namespace veltrane
