#include "forward/pair_common_reactions.h"

#include "common/reaction_record.h"
#include "common/work_file_names.h"
#include "engine/pair_residue_lists.h"
#include "engine/stop_at_pair_capacity.h"

namespace veltrane {

StageResult PairCommonReactions(RunContext& engine) {
  ModPubVar& s = engine.state();
  engine.window().ShowStageTick(3);

  std::vector<std::string> pairs;
  if (PairResidueLists(engine, pairs).over_capacity) return StopAtPairCapacity(engine);

  // The pair table, from the pair records as written, one record a line.
  WorkTable& table = engine.MSFlexGrid1();
  table.Clear();
  engine.MSFlexGrid2().Clear();
  LoadPairTable(table, pairs);
  s.CommonPairCount = static_cast<std::int32_t>(pairs.size());
  engine.window().SetProgressValue(60);
  return StageResult::kContinue;
}

}  // namespace veltrane
