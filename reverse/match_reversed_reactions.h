#pragma once

#include "engine/run_context.h"

namespace veltrane {

// Looks every reaction line of each mechanism's residues up, whole, among the
// sides-swapped writings of the other's: a hit is the same reaction, arrow and
// rate text, written in the opposite direction.
//  - First pass: r2an1ainv.int against r1an2binv.int; hits are dropped, the
//    rest, with their auxiliary lines, make r2an1cinv.int.
//  - Second pass: r1an2ainv.int against r2an1binv.int; each hit goes to
//    comcominv.int as "(###)" and the line unchanged, the rest make
//    r1an2cinv.int.
// Without writings a pass copies its outer list line for line. comcominv.int
// is created afresh in every run, empty when the second mechanism has no
// writings; the bar is set to 100 only when it has some. Leaves both tables
// clear; hands both residue lists on in memory. Throws RunFailure.
StageResult MatchReversedReactions(RunContext& engine);

}  // namespace veltrane
