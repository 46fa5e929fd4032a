#pragma once

#include "engine/run_context.h"

namespace veltrane {

// Ends a run whose pairing by equation would make more than kPairCapacity
// pairs: shows the pair capacity message ("that's not a good news", critical
// icon), runs the abort routine once the user has closed it, and answers
// kStop, which the stage returns at once:
//   if (counts.over_capacity) return StopAtPairCapacity(context);
StageResult StopAtPairCapacity(RunContext& context);

}  // namespace veltrane
