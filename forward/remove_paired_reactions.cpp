#include "forward/remove_paired_reactions.h"

#include <algorithm>

#include "common/remove_pairs_from_residues.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "engine/pair_residue_lists.h"

namespace veltrane {

StageResult RemovePairedReactions(RunContext& engine) {
  ModPubVar& s = engine.state();
  WorkTable& table = engine.MSFlexGrid1();

  // Each pair's two lines: its reaction with the first, then with the second
  // mechanism's rate parameters.
  std::vector<PairMembers> pairs;
  pairs.reserve(static_cast<std::size_t>(std::max(s.CommonPairCount, 0)));
  for (std::int64_t r = 1; r <= s.CommonPairCount; ++r) {
    const std::string& reaction = table.Get(r, 1);
    pairs.push_back({RemovalLine(reaction, table.Get(r, 2), table.Get(r, 3), table.Get(r, 4)),
                     RemovalLine(reaction, table.Get(r, 7), table.Get(r, 8), table.Get(r, 9))});
  }
  table.Clear();
  engine.MSFlexGrid2().Clear();

  const RemovalResult result = RemovePairsFromResidueLists(engine, pairs);

  s.R2anr1xxxPath = WorkFilePath(s, work_file::kR2anr1xxx);
  WriteLinesFile(engine.created_files(), engine.RunFile(s.R2anr1xxxPath), result.remaining2);
  // Counted for good by the tolerance step when it runs; until then no
  // duplicate is known to be left.
  s.DuplicatesOnlyIn2 = CountText(0);
  s.R1anr2xxxPath = WorkFilePath(s, work_file::kR1anr2xxx);
  WriteLinesFile(engine.created_files(), engine.RunFile(s.R1anr2xxxPath), result.remaining1);

  table.Clear();
  engine.MSFlexGrid2().Clear();
  engine.window().SetProgressValue(70);
  return StageResult::kContinue;
}

}  // namespace veltrane
