#include "shell/block_split.h"

#include "common/run_failure.h"
#include "common/text_ops.h"

namespace veltrane {

MechanismBlocks SplitBlocks(const std::vector<std::string>& lines, const std::string& copy_path) {
  MechanismBlocks blocks;
  int end_lines = 0;
  for (const std::string& line : lines) {
    if (line == "END") {
      if (++end_lines == 3) return blocks;
      continue;
    }
    if (end_lines == 0) {
      if (line != "ELEMENTS") blocks.elements.push_back(ReplaceAll(line, "   ", ","));
    } else if (end_lines == 1) {
      if (line != "SPECIES") {
        blocks.species.push_back(ReplaceAll(ReplaceAll(line, ",", ";"), "   ", ","));
      }
    } else if (line != "REACTIONS") {
      // The third-body list keeps the mechanism's own commas: it is read by
      // people, and a comma inside a species name must reach them intact.
      if (Holds(line, "+M") || Holds(line, "(+")) {
        blocks.third_body.push_back(ReplaceAll(line, " ", "\t"));
      }
      std::string carried = ReplaceAll(line, ",", ";");
      blocks.reactions.push_back(ReplaceAll(carried, "(+", "+("));
    }
  }
  throw RunFailure("The working copy " + copy_path +
                   " no longer holds three \"END\" lines. Please choose that mechanism again.");
}

}  // namespace veltrane
