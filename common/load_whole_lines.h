#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/work_table.h"

namespace veltrane {

// Loads `lines` into column `column` of rows 1..n of `table` exactly as read by
// the whole-line reader (leading blanks kept, empty lines as empty cells). The
// rows must be empty beforehand.
inline void LoadWholeLines(WorkTable& table, const std::vector<std::string>& lines,
                           int column = 1) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    table.Set(static_cast<std::int64_t>(i) + 1, column, lines[i]);
  }
}

}  // namespace veltrane
