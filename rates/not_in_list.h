#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/created_files.h"
#include "common/file_access.h"
#include "engine/run_context.h"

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

// Writes the final list `file_name` of the working folder with NotInList,
// keeps its path in `path` and its counts, as count texts, in `reactions` and
// `duplicates`. Throws RunFailure.
void WriteFinalList(RunContext& context, std::string_view file_name, const std::string& title,
                    int stars, const std::vector<std::string>& rows, std::string& path,
                    std::string& reactions, std::string& duplicates);

}  // namespace veltrane
