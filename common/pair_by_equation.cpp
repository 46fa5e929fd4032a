#include "common/pair_by_equation.h"

#include "common/decompose_reaction_rows.h"
#include "common/expand_orderings.h"
#include "common/mark_repeated_orderings.h"
#include "common/text_file.h"
#include "common/work_table.h"

namespace veltrane {

namespace {

// The pairing row layout: the equation (3), A n Ea (4..6), the padded
// equation (11), the slots (12..17) and the mark (22).
constexpr int kEquationColumn = 3;
constexpr int kFirstSlotColumn = 12;
constexpr int kMarkColumn = 22;

std::vector<std::string> WriteRecords(CreatedFiles& created, const FolderLock& folder,
                                      const std::string& residue_path,
                                      const std::string& records_path) {
  std::vector<std::string> lines = ReactionRecordLines(ReadLines(folder.At(residue_path)));
  WriteLinesFile(created, folder.At(records_path), lines);
  return lines;
}

// Decomposes the first list's equations in the pairing row layout.
void DecomposeRecords(const std::vector<ReactionRecord>& records, WorkTable& rows) {
  const std::int64_t count = static_cast<std::int64_t>(records.size());
  for (std::int64_t k = 1; k <= count; ++k) rows.Set(k, kEquationColumn, records[k - 1].key);
  DecomposeReactionRows(rows, count, PairingRowOptions());
}

}  // namespace

RecordIndex::RecordIndex(const std::vector<ReactionRecord>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) positions_[records[i].key].push_back(i);
}

std::span<const std::size_t> RecordIndex::Find(std::string_view key) const {
  const auto found = positions_.find(key);
  if (found == positions_.end()) return {};
  return found->second;
}

void PairByKey(const std::vector<ReactionRecord>& outer, const std::vector<ReactionRecord>& inner,
               const RecordIndex& inner_index,
               const std::function<void(const ReactionRecord&, const ReactionRecord&)>& on_pair) {
  for (const ReactionRecord& o : outer) {
    for (std::size_t i : inner_index.Find(o.key)) on_pair(o, inner[i]);
  }
}

std::int64_t CountPairsByKey(const std::vector<ReactionRecord>& outer,
                             const RecordIndex& inner_index) {
  std::int64_t count = 0;
  for (const ReactionRecord& o : outer) {
    count += static_cast<std::int64_t>(inner_index.Find(o.key).size());
  }
  return count;
}

PairingCounts PairByEquation(CreatedFiles& created, const FolderLock& folder,
                             const PairingPaths& paths, std::vector<std::string>* pair_lines) {
  PairingCounts counts;
  const std::vector<ReactionRecord> records1 =
      ReadReactionRecords(WriteRecords(created, folder, paths.residue1, paths.records1));
  const std::vector<ReactionRecord> records2 =
      ReadReactionRecords(WriteRecords(created, folder, paths.residue2, paths.records2));
  counts.records1 = static_cast<std::int32_t>(records1.size());
  counts.records2 = static_cast<std::int32_t>(records2.size());
  const RecordIndex index2(records2);

  // Every pair is counted before any is made: the direct pairs, then those of
  // every distinct other writing of each first-list reaction. The writings are
  // written as ordering records on the way; those that find a partner are kept
  // for their pairs, which are therefore no more than the bound.
  std::int64_t total = CountPairsByKey(records1, index2);
  if (total > kPairCapacity) {
    counts.over_capacity = true;
    return counts;
  }
  struct Matched {
    std::string record;  // the ordering record
    std::span<const std::size_t> partners;
  };
  std::vector<Matched> matched;
  WorkTable rows;
  DecomposeRecords(records1, rows);
  TextWriter orderings(created, folder.At(paths.orderings), TextWriter::Mode::kOutput);
  std::vector<MarkedOrdering> writings;
  std::string record;
  for (std::size_t k = 0; k < records1.size(); ++k) {
    const std::int64_t row = static_cast<std::int64_t>(k) + 1;
    const std::optional<ReactionLists> lists = ReactionListsFromRow(rows, row, kFirstSlotColumn);
    if (!lists) continue;
    PairingOrderings(*lists, !rows.Get(row, kMarkColumn).empty(), writings);
    const ReactionRecord& r = records1[k];
    for (const MarkedOrdering& w : writings) {
      if (w.repeat) continue;
      record.assign(w.writing).append(",").append(r.a).append(",").append(r.n).append(",");
      record.append(r.ea);
      orderings.WriteLine(record);
      ++counts.orderings;
      const std::span<const std::size_t> partners = index2.Find(w.writing);
      if (partners.empty()) continue;
      total += static_cast<std::int64_t>(partners.size());
      if (total > kPairCapacity) {
        counts.over_capacity = true;
        return counts;
      }
      matched.push_back({record, partners});
    }
  }
  orderings.Commit();

  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(total));
  PairByKey(records1, records2, index2,
            [&lines](const ReactionRecord& first, const ReactionRecord& second) {
              lines.push_back(PairRecordText("", first, second));
            });
  for (const Matched& m : matched) {
    for (std::size_t i : m.partners) lines.push_back(PairRecordText("(#)", m.record, records2[i]));
  }
  WriteLinesFile(created, folder.At(paths.pairs), lines);
  counts.pairs = static_cast<std::int32_t>(lines.size());
  if (pair_lines != nullptr) *pair_lines = std::move(lines);
  return counts;
}

}  // namespace veltrane
