#include "reverse/match_reversed_reactions.h"

#include <functional>
#include <string>
#include <vector>

#include "common/match_whole_lines.h"
#include "common/text_file.h"
#include "common/work_file_names.h"

namespace veltrane {

namespace {

// One pass: the list at `outer_path` against the writings at `writings_path`,
// the residue to `residue_path`, handed on. Answers whether the lookup ran.
bool MatchPass(RunContext& engine, const std::string& outer_path, const std::string& writings_path,
               const std::string& residue_path,
               const std::function<void(const std::string&)>& on_match) {
  HandedOverFiles& handed = engine.handed_over();
  const std::vector<std::string> outer = SplitLines(handed.Text(engine.RunFile(outer_path)));
  engine.MSFlexGrid2().Clear();
  TextWriter residue(engine.created_files(), engine.RunFile(residue_path),
                     TextWriter::Mode::kOutput);
  const bool looked_up = MatchAgainstWritings(
      engine.MSFlexGrid1(), outer, handed.Text(engine.RunFile(writings_path)), residue, on_match);
  handed.CommitAndKeep(residue);
  return looked_up;
}

}  // namespace

StageResult MatchReversedReactions(RunContext& engine) {
  ModPubVar& s = engine.state();

  // First pass: a hit is recorded from the first mechanism's side in the
  // second pass, which meets the same pair among the other writings.
  s.R2an1cInvPath = WorkFilePath(s, work_file::kR2an1cInv);
  MatchPass(engine, s.R2an1aInvPath, s.R1an2bInvPath, s.R2an1cInvPath, nullptr);

  s.R1an2cInvPath = WorkFilePath(s, work_file::kR1an2cInv);
  s.ComcomInvPath = WorkFilePath(s, work_file::kComcomInv);
  // Created in every run, so that a list left by an earlier run is never read
  // as this run's.
  TextWriter opposed(engine.created_files(), engine.RunFile(s.ComcomInvPath),
                     TextWriter::Mode::kOutput);
  const bool looked_up =
      MatchPass(engine, s.R1an2aInvPath, s.R2an1bInvPath, s.R1an2cInvPath,
                [&opposed](const std::string& line) { opposed.WriteLine("(###)" + line); });
  engine.handed_over().CommitAndKeep(opposed);
  engine.MSFlexGrid1().Clear();
  engine.MSFlexGrid2().Clear();
  if (looked_up) engine.window().SetProgressValue(100);
  return StageResult::kContinue;
}

}  // namespace veltrane
