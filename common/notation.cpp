/*
 * Converts lines between the internal reaction notation and the forms written out, and counts
 * reaction lines.
 */
#include "common/notation.h"

#include "common/text_ops.h"

namespace veltrane {

std::string CommonLine(std::string_view line) {
  return ReplaceAll(ReplaceAll(ReplaceAll(line, ";", ","), "+(", "(+"), " ", "\t");
}

std::int64_t CountReactionLines(const std::vector<std::string>& lines) {
  std::int64_t n = 0;
  // Each line counts once, however many arrows it holds.
  for (const std::string& line : lines) n += IsReactionLine(line) ? 1 : 0;
  return n;
}

std::string RestoreReactionNotation(std::string_view line) {
  return ReplaceAll(ReplaceAll(ReplaceAll(line, "|=>", "=>"), "+(", "(+"), ";", ",");
}

}  // namespace veltrane
