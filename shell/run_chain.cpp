/*
 * Lists the stages that the run entry calls one after another once StartRun has split both copies.
 * Each stage takes the run context and answers kContinue or kStop. A kStop ends the run at that
 * stage, so each stage may rely on files and state written by those before it.
 */
#include "forward/match_reordered_reactions.h"
#include "forward/pair_common_reactions.h"
#include "forward/remove_paired_reactions.h"
#include "forward/write_reordered_variants.h"
#include "rates/apply_rate_tolerance.h"
#include "rates/pair_and_report_common.h"
#include "reports/finish_run.h"
#include "reports/write_report_files.h"
#include "reverse/expand_reversed_orderings.h"
#include "reverse/match_reversed_reactions.h"
#include "reverse/pair_opposed_reactions.h"
#include "reverse/prepare_inverse_files.h"
#include "reverse/split_inverse_reactions.h"
#include "shell/engine.h"
#include "shell/verbatim_split.h"

namespace veltrane {

// The vector is built once, on the first call, and the same one is returned every time. Moving an
// entry changes which work files exist when a later stage reads them.
const std::vector<Stage>& RunChain() {
  // One stage a line, in the order they run.
  // clang-format off
  static const std::vector<Stage> kChain = {
      &SplitIdenticalReactions,
      &WriteReorderedVariantsFirst,
      &WriteReorderedVariantsSecond,
      &MatchReorderedReactions,
      &PairCommonReactions,
      &RemovePairedReactions,
      &PrepareInverseFiles,
      &SplitInverseReactions1,
      &ExpandReversedOrderings1,
      &SplitInverseReactions2,
      &ExpandReversedOrderings2,
      &MatchReversedReactions,
      &PairOpposedReactions,
      &PairAndReportCommon,
      &ApplyRateTolerance,
      &WriteReportFiles,
      &FinishRun,
  };
  // clang-format on
  return kChain;
}

}  // namespace veltrane
