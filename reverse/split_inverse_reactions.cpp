/*
 * Loads a residue copy kept in memory by PrepareInverseFiles into the first work table and takes
 * its reaction rows apart; the two entry points differ only in the list and the count they use.
 */
#include "reverse/split_inverse_reactions.h"

#include <string_view>
#include <vector>

#include "common/decompose_reaction_rows.h"
#include "common/text_file.h"

namespace veltrane {

void SplitInverseReactions(RunContext& engine, const std::string& list_path,
                           std::int64_t line_count) {
  WorkTable& table = engine.MSFlexGrid1();
  const std::vector<std::string_view> lines =
      SplitLineViews(engine.handed_over().Text(engine.RunFile(list_path)));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Rows start at 1: line i goes to row i+1 of column 1, so the third line (i = 2) lands in row
    // 3.
    table.Set(static_cast<std::int64_t>(i) + 1, 1, std::string(lines[i]));
  }
  DecomposeReactionRows(table, line_count);
}

StageResult SplitInverseReactions1(RunContext& engine) {
  SplitInverseReactions(engine, engine.state().R1an2aInvPath, engine.state().LineCount1);
  return StageResult::kContinue;
}

StageResult SplitInverseReactions2(RunContext& engine) {
  SplitInverseReactions(engine, engine.state().R2an1aInvPath, engine.state().LineCount2);
  return StageResult::kContinue;
}

}  // namespace veltrane
