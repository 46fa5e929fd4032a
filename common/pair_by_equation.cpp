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

std::vector<std::string> WriteRecords(const std::string& residue_path,
                                      const std::string& records_path) {
  std::vector<std::string> lines = ReactionRecordLines(ReadLines(residue_path));
  WriteLinesFile(records_path, lines);
  return lines;
}

// The distinct other writings of every first-list reaction, as ordering
// record lines, in reaction order.
std::vector<std::string> OrderingRecordLines(const std::vector<ReactionRecord>& records) {
  const std::int64_t count = static_cast<std::int64_t>(records.size());
  WorkTable rows;
  for (std::int64_t k = 1; k <= count; ++k) rows.Set(k, kEquationColumn, records[k - 1].key);
  DecomposeOptions options;
  options.columns.source = kEquationColumn;
  options.columns.padded = 11;
  options.columns.first_slot = kFirstSlotColumn;
  options.columns.irreversible = kMarkColumn;
  options.split_rate_text = false;
  options.reaction_rows_only = false;
  DecomposeReactionRows(rows, count, options);

  std::vector<std::string> lines;
  std::vector<MarkedOrdering> orderings;
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::optional<ReactionLists> lists = ReactionListsFromRow(rows, k, kFirstSlotColumn);
    if (!lists) continue;
    orderings.clear();
    AppendPairingOrderings(*lists, !rows.Get(k, kMarkColumn).empty(), orderings);
    const ReactionRecord& r = records[k - 1];
    for (const MarkedOrdering& o : orderings) {
      if (!o.repeat) lines.push_back(RecordText({o.writing, r.a, r.n, r.ea}));
    }
  }
  return lines;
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

PairingCounts PairByEquation(const PairingPaths& paths) {
  PairingCounts counts;
  const std::vector<ReactionRecord> records1 =
      ReadReactionRecords(WriteRecords(paths.residue1, paths.records1));
  const std::vector<ReactionRecord> records2 =
      ReadReactionRecords(WriteRecords(paths.residue2, paths.records2));
  counts.records1 = static_cast<std::int32_t>(records1.size());
  counts.records2 = static_cast<std::int32_t>(records2.size());
  const RecordIndex index2(records2);

  TextWriter pairs(paths.pairs, TextWriter::Mode::kOutput);
  auto write_pair = [&pairs, &counts](std::string_view prefix) {
    return [&pairs, &counts, prefix](const ReactionRecord& first, const ReactionRecord& second) {
      pairs.WriteLine(PairRecordText(prefix, first, second));
      ++counts.pairs;
    };
  };
  PairByKey(records1, records2, index2, write_pair(""));

  const std::vector<std::string> ordering_lines = OrderingRecordLines(records1);
  WriteLinesFile(paths.orderings, ordering_lines);
  counts.orderings = static_cast<std::int32_t>(ordering_lines.size());
  PairByKey(ReadReactionRecords(ordering_lines), records2, index2, write_pair("(#)"));
  pairs.Commit();
  return counts;
}

}  // namespace veltrane
