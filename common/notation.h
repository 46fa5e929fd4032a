#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// A reaction line of the common list: the line in the internal notation with
// every carried comma ";" turned back into ",", every "+(" back into "(+" and
// every blank into a TAB, so that a spreadsheet opens it as columns and a
// comma inside a species name reaches the user intact.
std::string CommonLine(std::string_view line);

// A reaction line holds "=>" anywhere ("<=>" and "|=>" included); every other
// line (a heading, a star line, an auxiliary or empty line) is not one.
inline bool IsReactionLine(std::string_view line) {
  return line.find("=>") != std::string_view::npos;
}

// The number of reaction lines of a list, which is its number of reactions.
std::int64_t CountReactionLines(const std::vector<std::string>& lines);

// RestoreReactionNotation: a line of the internal notation back in the
// mechanism's own: every "|=>" becomes "=>", then every "+(" becomes "(+", then
// every carried ";" becomes "," (never deleted, so a comma inside a species
// name survives into every report).
std::string RestoreReactionNotation(std::string_view line);

}  // namespace veltrane
