#include "engine/stop_at_pair_capacity.h"

#include <string>

#include "common/messages.h"
#include "common/pair_by_equation.h"

namespace veltrane {

static_assert(kPairCapacity == 150000, "the pair capacity message names the bound");

StageResult StopAtPairCapacity(RunContext& context) {
  std::string text;
  text.append(msg::kPairCapacityLine1)
      .append(msg::kLineBreak)
      .append(msg::kPairCapacityLine2)
      .append(msg::kLineBreak)
      .append(msg::kCapacityLine3);
  context.window().ShowMessage(text, std::string(msg::kCapacityTitle), Icon::kCritical);
  context.AbortRun();
  return StageResult::kStop;
}

}  // namespace veltrane
