#pragma once

#include <string>
#include <string_view>

namespace veltrane {

// A reaction line of the common list: the line in the internal notation with
// every carried comma ";" turned back into ",", every "+(" back into "(+" and
// every blank into a TAB, so that a spreadsheet opens it as columns and a
// comma inside a species name reaches the user intact.
std::string CommonLine(std::string_view line);

}  // namespace veltrane
