#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/created_files.h"
#include "common/file_access.h"

namespace veltrane {

// What a final list of unique reactions holds below its two heading lines.
struct NotInListCounts {
  std::int64_t reactions = 0;   // rows holding "=>"
  std::int64_t duplicates = 0;  // rows beginning with "DUP"
};

// NotInList: writes a final list of the reactions of one mechanism that the
// other lacks: `title`, a line of `stars` "*", then every row in the
// mechanism's notation (RestoreReactionNotation). Only the rows are counted,
// so a file name in the title that holds "=>" or begins a heading with "DUP"
// adds nothing. Throws RunFailure.
NotInListCounts WriteNotInList(CreatedFiles& created, const FileAt& file, const std::string& title,
                               int stars, const std::vector<std::string>& rows);

}  // namespace veltrane
