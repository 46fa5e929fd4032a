#include "forward/pair_common_reactions.h"

#include "common/pair_by_equation.h"
#include "common/reaction_record.h"
#include "common/work_file_names.h"
#include "engine/stop_at_pair_capacity.h"

namespace veltrane {

StageResult PairCommonReactions(RunContext& engine) {
  ModPubVar& s = engine.state();
  engine.window().ShowStageTick(3);

  s.R1an2pPath = WorkFilePath(s, work_file::kR1an2p);
  s.R2an1pPath = WorkFilePath(s, work_file::kR2an1p);
  s.R12comPath = WorkFilePath(s, work_file::kR12com);
  s.R1combPath = WorkFilePath(s, work_file::kR1comb);
  std::vector<std::string> pairs;
  const PairingCounts counts = PairByEquation(
      engine.created_files(),
      {s.R1an2cPath, s.R2an1cPath, s.R1an2pPath, s.R2an1pPath, s.R12comPath, s.R1combPath}, &pairs);
  if (counts.over_capacity) return StopAtPairCapacity(engine);
  s.LineCount2 = counts.records2;
  s.LineCount1 = counts.orderings;

  // The pair table, from the pair records as written, one record a line.
  WorkTable& table = engine.MSFlexGrid1();
  table.Clear();
  engine.MSFlexGrid2().Clear();
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const PairRecord fields = ReadPairRecord(pairs[k]);
    for (int c = 1; c <= kPairRecordFields; ++c) {
      table.Set(static_cast<std::int64_t>(k) + 1, c, fields[c - 1]);
    }
  }
  s.CommonPairCount = static_cast<std::int32_t>(pairs.size());
  engine.window().SetProgressValue(60);
  return StageResult::kContinue;
}

}  // namespace veltrane
