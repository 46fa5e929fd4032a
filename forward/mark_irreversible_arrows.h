#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/created_files.h"
#include "common/file_access.h"

namespace veltrane {

// The marking rule of the irreversible arrow, applied to a whole line (rate
// text and auxiliary lines included): a line that holds "<=>" anywhere, or no
// "=>", comes back unchanged; otherwise every "=>" becomes "|=>".
std::string MarkIrreversibleArrow(std::string_view line);

// Reads `list`, writes every line through the marking rule to `afile`
// (replacing it; every line ended by CR LF) and answers the marked lines.
// Throws RunFailure when a file cannot be read or written.
std::vector<std::string> MarkIrreversibleArrows(CreatedFiles& created, const FileAt& list,
                                                const FileAt& afile);

}  // namespace veltrane
