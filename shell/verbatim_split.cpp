/*
 * Counts reactions and duplicates in both reaction lists, then splits those lists by exact line
 * equality in two passes over the shared work table. The first pass writes only the second list's
 * unmatched lines. The second pass writes the first list's unmatched lines and, through a
 * callback, the common lines.
 */
#include "shell/verbatim_split.h"

#include "common/match_whole_lines.h"
#include "common/notation.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"

namespace veltrane {

namespace {

struct ListCounts {
  std::int64_t reactions = 0;
  std::int64_t duplicates = 0;
};

// A line can count as both, for example "DUP" adds one duplicate and no reaction. "A+B<=>C 1 0 0"
// adds one reaction, because "=>" is also found inside "<=>".
ListCounts CountList(const std::vector<std::string>& lines) {
  ListCounts counts;
  for (const std::string& line : lines) {
    if (BeginsWith(line, "DUP")) ++counts.duplicates;
    if (Holds(line, "=>")) ++counts.reactions;
  }
  return counts;
}

}  // namespace

StageResult SplitIdenticalReactions(RunContext& engine) {
  ModPubVar& s = engine.state();
  engine.window().ShowStageTick(0);

  const std::vector<std::string> list1 = ReadLines(engine.RunFile(s.Reactions1Path));
  const ListCounts counts1 = CountList(list1);
  s.ReactionCount1 = CountText(counts1.reactions);
  s.DuplicateCount1 = CountText(counts1.duplicates);
  const std::vector<std::string> list2 = ReadLines(engine.RunFile(s.Reactions2Path));
  const ListCounts counts2 = CountList(list2);
  s.ReactionCount2 = CountText(counts2.reactions);
  s.DuplicateCount2 = CountText(counts2.duplicates);

  WorkTable& table = engine.MSFlexGrid1();
  s.React1an2Path = WorkFilePath(s, work_file::kReact1an2);
  s.React2an1Path = WorkFilePath(s, work_file::kReact2an1);
  // The common list's path is set here, which is why ResetRunState leaves ComcomPath alone.
  s.ComcomPath = WorkFilePath(s, work_file::kComcom);

  // First pass: the second list against the first; matches are written from
  // the first mechanism's side in the second pass.
  LoadLineList(table, list2);
  TextWriter residue2(engine.created_files(), engine.RunFile(s.React2an1Path),
                      TextWriter::Mode::kOutput);
  // With a null callback, this pass collects no common lines, so none is written twice.
  MatchWholeLines(list2, table, InnerList(list1), residue2, nullptr);
  residue2.Commit();
  // Both tables are emptied so the second pass starts from a clean load of list1.
  table.Clear();
  engine.MSFlexGrid2().Clear();

  // Second pass: the first list against the second, matches to the common list.
  LoadLineList(table, list1);
  TextWriter residue1(engine.created_files(), engine.RunFile(s.React1an2Path),
                      TextWriter::Mode::kOutput);
  TextWriter common(engine.created_files(), engine.RunFile(s.ComcomPath),
                    TextWriter::Mode::kOutput);
  MatchWholeLines(list1, table, InnerList(list2), residue1,
                  [&common](const std::string& line) { common.WriteLine(CommonLine(line)); });
  common.Commit();
  residue1.Commit();
  table.Clear();
  engine.MSFlexGrid2().Clear();

  // Progress moves from StartRun's 10 to 20.
  engine.window().SetProgressValue(20);
  return StageResult::kContinue;
}

}  // namespace veltrane
