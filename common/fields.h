#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// The comma-field reader, one line at a time so that one malformed record never
// shifts the ones after it. Each field has its leading blanks dropped and ends
// at a comma or at the end of the line; a field that begins with a double quote
// runs to the next double quote on the same line (or to the line's end), commas
// inside it included, and text after the closing quote up to the next comma is
// dropped. An empty line gives one empty field; n commas give n + 1 fields.
std::vector<std::string> SplitFields(std::string_view line);

// The first field of a line as the comma-field reader gives it: the text a row
// of a list loaded into the work table holds.
std::string FirstField(std::string_view line);

}  // namespace veltrane
