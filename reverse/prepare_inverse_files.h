#pragma once

#include "engine/run_context.h"

namespace veltrane {

// Opens the opposite-direction pass: shows tick 4, counts the lines of both
// residue lists r1anr2xxx.int and r2anr1xxx.int into LineCount1 and LineCount2,
// and copies each, line for line and unchanged, into r1an2ainv.int and
// r2an1ainv.int (every line ended by CR LF, a last line without one
// included). The copies are handed to the later stages of the pass in memory
// too. Leaves the bar alone. Throws RunFailure.
StageResult PrepareInverseFiles(RunContext& engine);

}  // namespace veltrane
