#pragma once

#include <string>
#include <vector>

#include "engine/run_context.h"

namespace veltrane {

// The listing of a run whose numerical test is skipped: nothing is evaluated
// or removed, so every same-equation pair counts as a pair with different rate
// expressions. Writes comreac.int (a heading, then every PairListLine),
// appends every PairReportLine and then the opposite-direction section (76
// "*") to the common list, writes the final lists r1anr2.int and r2anr1.int as
// the residue lists themselves, every line kept, under "In a& not in b" and 15
// "*", and sets DifferentRateCount and the reaction and duplicate counts of
// both final lists. `pairs` are the lines of the pair list r12com.int.
// Throws RunFailure.
void ListWithoutToleranceTest(RunContext& context, const std::vector<std::string>& pairs);

}  // namespace veltrane
