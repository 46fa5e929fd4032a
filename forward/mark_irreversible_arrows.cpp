/*
 * Marks the one-way arrows of a list and saves the marked copy.
 */
#include "forward/mark_irreversible_arrows.h"

#include "common/text_file.h"
#include "common/text_ops.h"

namespace veltrane {

std::string MarkIrreversibleArrow(std::string_view line) {
  // For example "A+B=>C" becomes "A+B|=>C", while "A+B<=>C" or a line without an arrow is returned
  // as it is.
  if (Holds(line, "<=>") || !Holds(line, "=>")) return std::string(line);
  return ReplaceAll(line, "=>", "|=>");
}

std::vector<std::string> MarkIrreversibleArrows(CreatedFiles& created, const FileAt& list,
                                                const FileAt& afile) {
  std::vector<std::string> lines = ReadLines(list);
  for (std::string& line : lines) {
    // Lines without "=>" are kept in place, so the output keeps the input's line count and order.
    if (Holds(line, "=>")) line = MarkIrreversibleArrow(line);
  }
  WriteLinesFile(created, afile, lines);
  return lines;
}

}  // namespace veltrane
