#include "forward/match_reordered_reactions.h"
#include "forward/pair_common_reactions.h"
#include "forward/remove_paired_reactions.h"
#include "forward/write_reordered_variants.h"
#include "rates/apply_rate_tolerance.h"
#include "rates/pair_and_report_common.h"
#include "reports/finish_run.h"
#include "reports/write_report_files.h"
#include "shell/engine.h"
#include "shell/verbatim_split.h"

namespace veltrane {

const std::vector<Stage>& RunChain() {
  static const std::vector<Stage> kChain = {
      &SplitIdenticalReactions,
      &WriteReorderedVariantsFirst,
      &WriteReorderedVariantsSecond,
      &MatchReorderedReactions,
      &PairCommonReactions,
      &RemovePairedReactions,
      &PairAndReportCommon,
      &ApplyRateTolerance,
      &WriteReportFiles,
      &FinishRun,
  };
  return kChain;
}

}  // namespace veltrane
