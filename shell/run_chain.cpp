#include "forward/write_reordered_variants.h"
#include "shell/engine.h"
#include "shell/verbatim_split.h"

namespace veltrane {

const std::vector<Stage>& RunChain() {
  static const std::vector<Stage> kChain = {
      &SplitIdenticalReactions,
      &WriteReorderedVariantsFirst,
      &WriteReorderedVariantsSecond,
  };
  return kChain;
}

}  // namespace veltrane
