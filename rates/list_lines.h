#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrane {

// The lines this stage adds to the lists it hands to the report writer. Every
// reaction in them is shown in the mechanism's own notation
// (RestoreReactionNotation), so a comma inside a species name, a fall-off
// third body and an irreversible arrow read as the mechanism wrote them.

// PairListLine: a pair record with every comma turned into a blank, in the
// mechanism's notation: the reaction (with its "(#)" mark), A1 n1 Ea1, three
// blanks where the two empty fields stood, A2 n2 Ea2.
std::string PairListLine(std::string_view pair_record);

// PairReportLine: "(##)" then the PairListLine with its blanks folded and
// turned into TABs (FoldBlanksToTabs): seven TAB-separated fields for a
// well-formed record.
std::string PairReportLine(std::string_view pair_record);

// A line of the opposite-direction list as the common list shows it: TABs
// read as blanks, blanks folded and turned into TABs, in the mechanism's
// notation.
std::string OpposedSectionLine(std::string_view opposed_line);

// A removed reaction line as the common list records it: its number k, "/"
// and the line in the mechanism's notation, blanks kept.
std::string NumberedRemovalLine(std::int64_t k, std::string_view removed_line);

// Folds every run of three blanks, then every run of two, into one blank (each
// once, left to right, so five blanks end as two) and turns every blank into a
// TAB, so that a spreadsheet opens the line as columns.
std::string FoldBlanksToTabs(std::string_view line);

}  // namespace veltrane
