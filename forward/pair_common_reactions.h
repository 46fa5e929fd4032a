#pragma once

#include "engine/run_context.h"

namespace veltrane {

// Pairs the reactions left in the two residue lists (r1an2c.int, r2an1c.int)
// whose equations are equal, directly or through another species order of the
// first one, keeping both sets of rate parameters (PairByEquation). Loads the
// pair records of r12com.int into the work table as the pair table (columns 1
// to 9, one row per pair) for the removal that follows, and counts them into
// CommonPairCount. Throws RunFailure.
StageResult PairCommonReactions(RunContext& engine);

}  // namespace veltrane
