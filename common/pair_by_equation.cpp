/*
 * Pairs the reactions of two residue lists by equal equation text. PairByEquation writes both
 * lists' records and indexes the second with RecordIndex. It then counts the direct pairs and
 * walks each first-list reaction's unrepeated other writings through ForEachPairingWriting,
 * writing each writing as an ordering record and looking it up. The running total is checked
 * against kPairCapacity before any pair line is built, so a run over the bound writes no pair
 * file.
 */
#include "common/pair_by_equation.h"

#include "common/decompose_reaction_rows.h"
#include "common/expand_orderings.h"
#include "common/mark_repeated_orderings.h"
#include "common/text_file.h"
#include "common/work_table.h"

namespace veltrane {

namespace {

// Writes the reaction records of one residue list and returns the same lines, so the caller reads
// them without opening the file again.
std::vector<std::string> WriteRecords(CreatedFiles& created, const FolderLock& folder,
                                      const std::string& residue_path,
                                      const std::string& records_path) {
  std::vector<std::string> lines = ReactionRecordLines(ReadLines(folder.At(residue_path)));
  WriteLinesFile(created, folder.At(records_path), lines);
  return lines;
}

}  // namespace

bool ForEachPairingWriting(
    WorkTable& rows, const std::vector<ReactionRecord>& records, PairingWritings writings,
    const std::function<bool(const std::string& writing, std::size_t k)>& on_writing) {
  const DecomposeOptions layout = PairingRowOptions();
  const std::int64_t count = static_cast<std::int64_t>(records.size());
  // Work-table rows are 1-based: record k-1 goes into row k, in the source column of the pairing
  // layout.
  for (std::int64_t k = 1; k <= count; ++k) rows.Set(k, layout.columns.source, records[k - 1].key);
  DecomposeReactionRows(rows, count, layout);
  std::vector<MarkedOrdering> marked;
  for (std::int64_t k = 1; k <= count; ++k) {
    const std::optional<ReactionLists> lists =
        ReactionListsFromRow(rows, k, layout.columns.first_slot);
    // A row whose lists cannot be read gives no writings.
    if (!lists) continue;
    writings(*lists, !rows.Get(k, layout.columns.irreversible).empty(), marked);
    for (const MarkedOrdering& w : marked) {
      if (!w.repeat && !on_writing(w.writing, static_cast<std::size_t>(k - 1))) return false;
    }
  }
  return true;
}

RecordIndex::RecordIndex(const std::vector<ReactionRecord>& records) {
  // Keys are views into the records' strings, so the records must not move or change while the
  // index lives; positions come out ascending because i does.
  for (std::size_t i = 0; i < records.size(); ++i) positions_[records[i].key].push_back(i);
}

std::span<const std::size_t> RecordIndex::Find(std::string_view key) const {
  const auto found = positions_.find(key);
  // An unknown key gives an empty span, so callers can iterate or size it without a check.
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
  // The direct pairs alone exceed the bound, so no ordering file is opened.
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
  // The ordering file is committed only after every writing stayed within the bound.
  TextWriter orderings(created, folder.At(paths.orderings), TextWriter::Mode::kOutput);
  std::string record;
  const bool within = ForEachPairingWriting(
      rows, records1, PairingOrderings, [&](const std::string& writing, std::size_t k) {
        const ReactionRecord& r = records1[k];
        // The ordering record puts the writing in place of the key and follows it with the first
        // reaction's A, n and Ea; reusing `record` keeps its buffer.
        record.assign(writing).append(",").append(r.a).append(",").append(r.n).append(",");
        record.append(r.ea);
        orderings.WriteLine(record);
        ++counts.orderings;
        const std::span<const std::size_t> partners = index2.Find(writing);
        if (partners.empty()) return true;
        total += static_cast<std::int64_t>(partners.size());
        // Only writings that find a partner add to the total; crossing the bound stops the walk at
        // once.
        if (total > kPairCapacity) return false;
        matched.push_back({record, partners});
        return true;
      });
  if (!within) {
    counts.over_capacity = true;
    return counts;
  }
  orderings.Commit();

  std::vector<std::string> lines;
  // `total` is exactly the number of lines built below, so one reservation suffices.
  lines.reserve(static_cast<std::size_t>(total));
  PairByKey(records1, records2, index2,
            [&lines](const ReactionRecord& first, const ReactionRecord& second) {
              lines.push_back(PairRecordText("", first, second));
            });
  for (const Matched& m : matched) {
    // The "(#)" prefix is prepended to the ordering record, whose key is the matching writing.
    for (std::size_t i : m.partners) lines.push_back(PairRecordText("(#)", m.record, records2[i]));
  }
  WriteLinesFile(created, folder.At(paths.pairs), lines);
  counts.pairs = static_cast<std::int32_t>(lines.size());
  if (pair_lines != nullptr) *pair_lines = std::move(lines);
  return counts;
}

}  // namespace veltrane
