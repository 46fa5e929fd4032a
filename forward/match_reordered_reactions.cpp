#include "forward/match_reordered_reactions.h"

#include "common/match_whole_lines.h"
#include "common/notation.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"

namespace veltrane {

namespace {

// One half of the matching: `outer` against the writings of `inner_path`.
// Without writings the residue list is a line-for-line copy of the outer list
// and no line is matched; answers whether the lookup ran.
bool MatchHalf(RunContext& engine, const std::vector<std::string>& outer,
               const std::string& inner_path, const std::string& residue_path,
               const std::function<void(const std::string&)>& on_match) {
  const std::string inner_text = ReadFileBytes(engine.RunFile(inner_path));
  engine.MSFlexGrid2().Clear();
  TextWriter residue(engine.created_files(), engine.RunFile(residue_path),
                     TextWriter::Mode::kOutput);
  const bool looked_up =
      MatchAgainstWritings(engine.MSFlexGrid1(), outer, inner_text, residue, on_match);
  residue.Commit();
  engine.MSFlexGrid2().Clear();
  return looked_up;
}

}  // namespace

StageResult MatchReorderedReactions(RunContext& engine) {
  ModPubVar& s = engine.state();
  engine.window().ShowStageTick(2);

  // First half: the second mechanism against the first one's writings; a hit
  // is recorded from the first mechanism's side in the second half.
  s.R2an1cPath = WorkFilePath(s, work_file::kR2an1c);
  MatchHalf(engine, ReadLines(engine.RunFile(s.R2an1aPath)), s.R1an2bPath, s.R2an1cPath, nullptr);

  // Second half: the first mechanism against the second one's writings.
  s.R1an2cPath = WorkFilePath(s, work_file::kR1an2c);
  TextWriter common(engine.created_files(), engine.RunFile(s.ComcomPath),
                    TextWriter::Mode::kAppend);
  const bool looked_up =
      MatchHalf(engine, ReadLines(engine.RunFile(s.R1an2aPath)), s.R2an1bPath, s.R1an2cPath,
                [&common](const std::string& line) { common.WriteLine("(#)" + CommonLine(line)); });
  if (looked_up) {
    common.Commit();
    engine.window().SetProgressValue(50);
  }

  s.CommonReactionCount =
      static_cast<std::int32_t>(CountReactionLines(ReadLines(engine.RunFile(s.ComcomPath))));
  return StageResult::kContinue;
}

}  // namespace veltrane
