/*
 * Starts the opposite-direction pass: clears what earlier stages handed over, reads both residue
 * lists whole, records their line counts and writes each list unchanged to a fresh copy. CopyList
 * ends with CommitAndKeep, so the copy is both committed to disk and kept in memory, and the
 * stages of the pass read its text from handed_over() instead of the disk.
 */
#include "reverse/prepare_inverse_files.h"

#include <string>
#include <vector>

#include "common/text_file.h"
#include "common/work_file_names.h"

namespace veltrane {

namespace {

// Copies `lines` to `path` and hands the copy on.
void CopyList(RunContext& engine, const std::vector<std::string>& lines, const std::string& path) {
  TextWriter copy(engine.created_files(), engine.RunFile(path), TextWriter::Mode::kOutput);
  for (const std::string& line : lines) copy.WriteLine(line);
  engine.handed_over().CommitAndKeep(copy);
}

}  // namespace

StageResult PrepareInverseFiles(RunContext& engine) {
  ModPubVar& s = engine.state();
  // The pass hands its files over afresh in every run.
  engine.handed_over().Clear();
  engine.window().ShowStageTick(4);

  const std::vector<std::string> lines1 = ReadLines(engine.RunFile(s.R1anr2xxxPath));
  const std::vector<std::string> lines2 = ReadLines(engine.RunFile(s.R2anr1xxxPath));
  // These counts are the bounds SplitInverseReactions1 and SplitInverseReactions2 later pass to
  // DecomposeReactionRows.
  s.LineCount1 = static_cast<std::int32_t>(lines1.size());
  s.LineCount2 = static_cast<std::int32_t>(lines2.size());

  s.R1an2aInvPath = WorkFilePath(s, work_file::kR1an2aInv);
  s.R2an1aInvPath = WorkFilePath(s, work_file::kR2an1aInv);
  CopyList(engine, lines1, s.R1an2aInvPath);
  CopyList(engine, lines2, s.R2an1aInvPath);
  return StageResult::kContinue;
}

}  // namespace veltrane
