#include "common/remove_pairs_from_residues.h"

#include "common/decompose_reaction_rows.h"
#include "common/expand_orderings.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_table.h"

namespace veltrane {

ResidueRows::ResidueRows(std::vector<std::string> lines)
    : lines_(std::move(lines)), emptied_(lines_.size(), false) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].empty()) continue;  // the empty line is never looked up
    holders_[lines_[i]].rows.push_back(static_cast<std::int64_t>(i) + 1);
  }
}

const std::string& ResidueRows::Row(std::int64_t row) const {
  static const std::string kEmpty;
  if (row < 1 || row > size() || emptied_[row - 1]) return kEmpty;
  return lines_[row - 1];
}

std::int64_t ResidueRows::RemoveReactionBlock(std::string_view line) {
  const auto found = holders_.find(line);
  if (found == holders_.end()) return 0;
  Holders& holders = found->second;
  // The rows before `first` were emptied already; skip the ones emptied since
  // (as auxiliary lines of another reaction, say). Rows never come back, so the
  // index only moves forward.
  while (holders.first < holders.rows.size() && emptied_[holders.rows[holders.first] - 1]) {
    ++holders.first;
  }
  if (holders.first == holders.rows.size()) return 0;
  const std::int64_t k = holders.rows[holders.first++];
  Empty(k);
  for (std::int64_t r = k + 1; r <= k + 3 && r <= size(); ++r) {
    if (Holds(Row(r), "=>")) break;
    Empty(r);
  }
  return k;
}

std::vector<std::string> ResidueRows::Remaining() const {
  std::vector<std::string> left;
  for (std::int64_t r = 1; r <= size(); ++r) {
    if (!Row(r).empty()) left.push_back(Row(r));
  }
  return left;
}

std::string RemovalLine(std::string_view reaction, std::string_view a, std::string_view n,
                        std::string_view ea) {
  std::string line = ReplaceAll(reaction, "(#)", "");
  line.append(" ").append(a).append(" ").append(n).append(" ").append(ea);
  return line;
}

RemovalResult RemovePairsFromResidues(CreatedFiles& created, const FolderLock& folder,
                                      const std::vector<PairMembers>& pairs,
                                      const RemovalPaths& paths) {
  RemovalResult result;
  TextWriter members2(created, folder.At(paths.members2), TextWriter::Mode::kOutput);
  for (const PairMembers& pair : pairs) members2.WriteLine(pair.second);
  members2.Commit();

  // The second mechanism: each second member as it stands.
  {
    ResidueRows rows(ReadLines(folder.At(paths.residue2)));
    for (const PairMembers& pair : pairs) {
      if (rows.RemoveReactionBlock(pair.second) != 0) result.removed2.push_back(pair.second);
    }
    result.remaining2 = rows.Remaining();
  }

  // The first mechanism: every species order of each first member, its own
  // line first, so whichever order the residue list holds is found.
  std::vector<std::string> writings;
  {
    WorkTable rows;
    const std::int64_t count = static_cast<std::int64_t>(pairs.size());
    for (std::int64_t r = 1; r <= count; ++r) rows.Set(r, 1, pairs[r - 1].first);
    DecomposeOptions options;
    options.columns.as_read = 3;
    options.reaction_rows_only = false;
    DecomposeReactionRows(rows, count, options);
    ExpandOrderingsWrittenFirst(rows, count, writings);
  }
  TextWriter members1(created, folder.At(paths.members1), TextWriter::Mode::kOutput);
  for (const std::string& writing : writings) {
    if (!writing.empty()) members1.WriteLine(writing);
  }
  members1.Commit();
  {
    ResidueRows rows(ReadLines(folder.At(paths.residue1)));
    for (const std::string& writing : writings) {
      if (rows.RemoveReactionBlock(writing) != 0) result.removed1.push_back(writing);
    }
    result.remaining1 = rows.Remaining();
  }
  return result;
}

}  // namespace veltrane
