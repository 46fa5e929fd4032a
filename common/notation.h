#pragma once

#include <string>
#include <string_view>

namespace veltrane {

// A reaction line of the common list: the line in the internal notation with
// every carried comma ";" turned back into ",", every "+(" back into "(+" and
// every blank into a TAB, so that a spreadsheet opens it as columns and a
// comma inside a species name reaches the user intact.
std::string CommonLine(std::string_view line);

// RestoreReactionNotation: a line of the internal notation back in the
// mechanism's own: every "|=>" becomes "=>", then every "+(" becomes "(+", then
// every carried ";" becomes "," (never deleted, so a comma inside a species
// name survives into every report).
std::string RestoreReactionNotation(std::string_view line);

}  // namespace veltrane
