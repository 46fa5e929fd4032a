#pragma once

#include <string>
#include <vector>

#include "common/text_file.h"
#include "engine/run_context.h"

namespace veltrane {

// The lines of the list of reactions written in opposite directions in the two
// mechanisms (comcominv.int), which the opposite-direction pass writes in every
// run. Throws RunFailure when it was not written or cannot be read.
std::vector<std::string> ReadOpposedList(const RunContext& context);

// AppendOpposedSection: adds to the common list the reactions written in
// opposite directions: the count text of the lines holding "=>" and
// " Reactions that are written in opposing directions in the opposing
// mechanisms", a line of `stars` "*", then every line of the list, none left
// out, as OpposedSectionLine shows it.
void AppendOpposedSection(TextWriter& comcom, const std::vector<std::string>& opposed, int stars);

}  // namespace veltrane
