#pragma once

#include "engine/run_context.h"

namespace veltrane {

// Looks every reaction of each mechanism's a-file up among the other
// mechanism's same-direction writings (b-file), as a whole line: a hit has the
// same species in another order, the same arrow and the same rate text. The
// second mechanism's hits are dropped, the first mechanism's are appended to
// comcom.int as "(#)" common lines; the rest, with their auxiliary lines, make
// the residue lists r2an1c.int and r1an2c.int. Counts the common list's
// reactions into CommonReactionCount. Throws RunFailure.
StageResult MatchReorderedReactions(RunContext& engine);

}  // namespace veltrane
