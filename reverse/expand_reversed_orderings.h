#pragma once

#include "engine/run_context.h"

namespace veltrane {

// Writes, for every reaction row of the work table as SplitInverseReactions1
// leaves it (rows 1..LineCount1), every order of its species with the two
// sides swapped (ExpandOrderings in reversed mode: n!*m! writings, the arrow
// and the rate text kept), each writing followed by the reaction's auxiliary
// window, to r1an2binv.int; empty rows are not written. A reaction with more
// than three species on a side gets no writing. Clears both tables and sets
// the bar to 80. Under the variant table's capacity rule: a row that starts
// above row 149960, or a reaction whose writings would pass the table's last
// row, shows the capacity message and ends the run in the abort routine
// (kStop; no file, no progress value). Throws RunFailure.
StageResult ExpandReversedOrderings1(RunContext& engine);

// The same for the second mechanism's rows 1..LineCount2 into r2an1binv.int,
// with the trace erreur.int written afresh (one line " row/ next variant row"
// per work-table row; none is left by a stopped run). Sets the bar to 90.
StageResult ExpandReversedOrderings2(RunContext& engine);

}  // namespace veltrane
