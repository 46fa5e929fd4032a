#pragma once

#include <cstdint>
#include <string>

#include "engine/run_context.h"

namespace veltrane {

// Loads a residue list of the opposite-direction pass into column 1 of the
// work table, one row per line exactly as read (leading blanks kept), and
// takes rows 1..line_count apart with DecomposeReactionRows (reaction row
// layout: padded equation, rate text, slots 4..9, mark 11). Writes no file:
// the filled table is what the reversed writing after it reads. The table
// must be clear. Throws RunFailure.
void SplitInverseReactions(RunContext& engine, const std::string& list_path,
                           std::int64_t line_count);

// The first mechanism's r1an2ainv.int, bound LineCount1.
StageResult SplitInverseReactions1(RunContext& engine);
// The second mechanism's r2an1ainv.int, bound LineCount2.
StageResult SplitInverseReactions2(RunContext& engine);

}  // namespace veltrane
