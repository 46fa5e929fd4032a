#pragma once

#include "engine/run_context.h"

namespace veltrane {

// PairAndReportCommon: pairs the reactions left in the same-direction residue
// lists (r1an2c.int, r2an1c.int) by equation once more (PairByEquation, the
// same run with the same files as the earlier pairing), then goes the way the
// test mode selects:
// - test skipped: every pair is a pair with different rate expressions; writes
//   comreac.int, the pair lines and the opposite-direction section of the
//   common list, the final lists r1anr2.int and r2anr1.int (the residue lists
//   under a heading) and their counts (ListWithoutToleranceTest);
// - test run: appends the pair section to the common list, loads the pair
//   table into the work table and evaluates both members' rate constants and
//   their log ratios at the test temperatures (EvaluatePairRates), for
//   ApplyRateTolerance; the bar then shows 120.
// Throws RunFailure.
StageResult PairAndReportCommon(RunContext& context);

}  // namespace veltrane
