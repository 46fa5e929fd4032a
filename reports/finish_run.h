#pragma once

#include "engine/run_context.h"

namespace veltrane {

// FinishRun: ends a completed run. Shows the last tick and the full bar,
// appends the summary record to "Summary.txt" in the working folder, shows the
// closing box (the elapsed time when the element, species and reaction counts
// agree, the three discrepancies otherwise), deletes the work files the run
// wrote, names the output folder, hides the bar and the patience caption and
// clears RunPending. The reports, the summary, the working copies and every
// file the program did not write stay. Throws RunFailure when the summary
// cannot be written, before any closing box is shown.
StageResult FinishRun(RunContext& context);

}  // namespace veltrane
