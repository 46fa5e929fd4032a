#pragma once

#include <string>
#include <vector>

#include "engine/run_state.h"

namespace veltrane {

// The 15 lines appended to the summary file for a completed run: both
// mechanisms, their species and reaction counts, what each has that the other
// lacks, the pairs whose rate expressions differ, the test settings (an empty
// line when the numerical test was skipped), a star line and an empty line.
// Count texts are shown as the run state holds them, leading blank included;
// `percentage` is the tolerance text as typed.
std::vector<std::string> SummaryRecord(const ModPubVar& state, const std::string& percentage);

}  // namespace veltrane
