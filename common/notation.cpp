#include "common/notation.h"

#include "common/text_ops.h"

namespace veltrane {

std::string CommonLine(std::string_view line) {
  return ReplaceAll(ReplaceAll(ReplaceAll(line, ";", ","), "+(", "(+"), " ", "\t");
}

std::string RestoreReactionNotation(std::string_view line) {
  return ReplaceAll(ReplaceAll(ReplaceAll(line, "|=>", "=>"), "+(", "(+"), ";", ",");
}

}  // namespace veltrane
