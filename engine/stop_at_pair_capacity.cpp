/*
 * Shows the pair capacity message, then aborts the run and reports kStop.
 */
#include "engine/stop_at_pair_capacity.h"

#include "common/check_variant_capacity.h"
#include "common/messages.h"
#include "common/pair_by_equation.h"

namespace veltrane {

// Fails the build if the bound changes while the message text still names 150000.
static_assert(kPairCapacity == 150000, "the pair capacity message names the bound");

StageResult StopAtPairCapacity(RunContext& context) {
  ShowCapacityMessage(context.window(), msg::kPairCapacityLine1, msg::kPairCapacityLine2);
  // Called after the message so the abort notice follows it.
  context.AbortRun();
  return StageResult::kStop;
}

}  // namespace veltrane
