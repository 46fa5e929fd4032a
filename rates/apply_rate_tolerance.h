#pragma once

#include "engine/run_context.h"

namespace veltrane {

// ApplyRateTolerance: when the numerical test runs, tests every pair of the
// pair table (left by PairAndReportCommon) against the tolerance typed in the
// window, writes the rate comparison table comreac.int with every pair not
// within it and counts them into DifferentRateCount, appends the
// opposite-direction section (75 "*") to the common list, then removes the
// pairs within the tolerance from the residue lists and writes the final lists
// (RemoveIdenticalPairs). When the test is skipped it does nothing: the
// listing without the test has already written all of it. Throws RunFailure.
StageResult ApplyRateTolerance(RunContext& context);

}  // namespace veltrane
