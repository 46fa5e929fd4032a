#pragma once

#include "engine/run_context.h"

namespace veltrane {

// Splits the two reaction lists by exact whole-line equality: common reaction
// lines go to comcom.int, the others with their auxiliary lines to
// react1an2.int and react2an1.int. Throws RunFailure.
StageResult SplitIdenticalReactions(RunContext& engine);

}  // namespace veltrane
