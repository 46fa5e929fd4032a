/*
 * Builds the display lines for the pair, opposite-direction and removal sections. Each passes its
 * text through RestoreReactionNotation, and the report forms then fold blanks into TABs.
 */
#include "rates/list_lines.h"

#include "common/notation.h"
#include "common/text_ops.h"

namespace veltrane {

std::string FoldBlanksToTabs(std::string_view line) {
  return ReplaceAll(ReplaceAll(ReplaceAll(line, "   ", " "), "  ", " "), " ", "\t");
}

std::string PairListLine(std::string_view pair_record) {
  // The commas of the record go before the carried ";" comes back as ",".
  return RestoreReactionNotation(ReplaceAll(pair_record, ",", " "));
}

std::string PairReportLine(std::string_view pair_record) {
  return "(##)" + FoldBlanksToTabs(PairListLine(pair_record));
}

// TABs become blanks first, so they fold together with neighbouring blanks into single TABs.
std::string OpposedSectionLine(std::string_view opposed_line) {
  return FoldBlanksToTabs(RestoreReactionNotation(ReplaceAll(opposed_line, "\t", " ")));
}

std::string NumberedRemovalLine(std::int64_t k, std::string_view removed_line) {
  // The first character of the count text is dropped before the "/".
  return CountText(k).substr(1) + "/" + RestoreReactionNotation(removed_line);
}

}  // namespace veltrane
