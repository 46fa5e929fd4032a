/*
 * Reads the opposite-direction list from the working folder and appends it to an open common-list
 * writer, headed by its reaction count and a rule of stars; the caller chooses the star count and
 * commits the writer.
 */
#include "rates/append_opposed_section.h"

#include "common/notation.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "rates/list_lines.h"

namespace veltrane {

std::vector<std::string> ReadOpposedList(const RunContext& context) {
  return ReadWorkFileLines(context.run_folder(), context.state().ComcomInvPath,
                           work_file::kComcomInv);
}

void AppendOpposedSection(TextWriter& comcom, const std::vector<std::string>& opposed, int stars) {
  comcom.WriteLine(CountText(CountReactionLines(opposed)) +
                   " Reactions that are written in opposing directions in the opposing mechanisms");
  // ApplyRateTolerance passes 75 here and ListWithoutToleranceTest 76.
  comcom.WriteLine(std::string(static_cast<std::size_t>(stars), '*'));
  for (const std::string& line : opposed) comcom.WriteLine(OpposedSectionLine(line));
}

}  // namespace veltrane
