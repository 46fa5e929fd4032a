#pragma once

#include <string>
#include <vector>

namespace veltrane {

// One mechanism's working copy split into its three blocks, lines already in
// the layout of their work files: element and species lines as comma lists,
// reaction lines in the internal notation (";" for ",", "+(" for "(+"), and the
// third-body lines with every blank turned into a TAB.
struct MechanismBlocks {
  std::vector<std::string> elements;
  std::vector<std::string> species;
  std::vector<std::string> reactions;
  std::vector<std::string> third_body;
};

// Splits the lines of a working copy at its first three "END" lines; whatever
// follows the third is never looked at. Throws RunFailure naming `copy_path`
// when the copy holds fewer than three "END" lines.
MechanismBlocks SplitBlocks(const std::vector<std::string>& lines, const std::string& copy_path);

}  // namespace veltrane
