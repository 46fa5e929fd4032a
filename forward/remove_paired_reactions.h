#pragma once

#include "engine/run_context.h"

namespace veltrane {

// Takes both members of every pair of the pair table (rows 1..CommonPairCount
// of the work table) out of the residue lists, with their auxiliary lines
// (RemovePairsFromResidues): what is left of r2an1c.int becomes r2anr1xxx.int
// and what is left of r1an2c.int becomes r1anr2xxx.int, empty lines dropped.
// Leaves both work tables clear. Throws RunFailure.
StageResult RemovePairedReactions(RunContext& engine);

}  // namespace veltrane
