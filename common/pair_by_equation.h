#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/created_files.h"
#include "common/expand_orderings.h"
#include "common/folder_lock.h"
#include "common/mark_repeated_orderings.h"
#include "common/reaction_record.h"
#include "common/work_table.h"

namespace veltrane {

// The records of one list indexed by key, each key's records in list order, so
// that a lookup answers what a scan of the whole list would, in its order. The
// records must outlive the index.
class RecordIndex {
 public:
  explicit RecordIndex(const std::vector<ReactionRecord>& records);
  // Positions (0-based, ascending) of the records whose key equals `key`.
  std::span<const std::size_t> Find(std::string_view key) const;

 private:
  std::unordered_map<std::string_view, std::vector<std::size_t>> positions_;
};

// The most pairs one pairing makes: as many as the variant table has rows. A
// pairing that would make more makes none, so the memory it takes stays
// bounded whatever the mechanisms, and the caller stops the run.
inline constexpr std::int64_t kPairCapacity = VariantTable::kRowCount;

// The core of PairByEquation: for every outer record in order, every inner
// record with an equal key (exact, case-sensitive) in inner order; a key that
// occurs several times in either list gives every combination, outer first.
// A caller that pairs through it counts first (CountPairsByKey) and makes no
// pair above kPairCapacity.
void PairByKey(const std::vector<ReactionRecord>& outer, const std::vector<ReactionRecord>& inner,
               const RecordIndex& inner_index,
               const std::function<void(const ReactionRecord&, const ReactionRecord&)>& on_pair);
// The number of pairs PairByKey makes, counted without making them.
std::int64_t CountPairsByKey(const std::vector<ReactionRecord>& outer,
                             const RecordIndex& inner_index);

// Decomposes the equations of `records` into the work table `rows` in the
// pairing row layout and hands every writing that `writings` gives of each
// and does not mark as a repeat, in the order of the records and, within one,
// of the writings, to on_writing(writing, k), k being the record's place in
// `records`. Stops as soon as on_writing answers false, and answers false
// then; true when every writing was handed over.
using PairingWritings = void (*)(const ReactionLists& lists, bool irreversible,
                                 std::vector<MarkedOrdering>& out);
bool ForEachPairingWriting(
    WorkTable& rows, const std::vector<ReactionRecord>& records, PairingWritings writings,
    const std::function<bool(const std::string& writing, std::size_t k)>& on_writing);

struct PairingPaths {
  std::string residue1;   // r1an2c.int, read
  std::string residue2;   // r2an1c.int, read
  std::string records1;   // r1an2p.int
  std::string records2;   // r2an1p.int
  std::string pairs;      // r12com.int
  std::string orderings;  // r1comb.int
};

struct PairingCounts {
  std::int32_t records1 = 0;   // reaction records of the first list
  std::int32_t records2 = 0;   // reaction records of the second list
  std::int32_t orderings = 0;  // ordering records written
  std::int32_t pairs = 0;      // pair records written
  // The pairs would be more than kPairCapacity: none was made and the pair
  // file was not written (the other counts are then partial). The caller stops
  // the run: `if (counts.over_capacity) return StopAtPairCapacity(context);`.
  bool over_capacity = false;
};

// PairByEquation, same direction: pairs the reactions of two residue lists
// whose equations are equal, directly or through another order of the first
// reaction's species, whatever their rate parameters. Writes the reaction
// records of both lists, the first list's distinct other writings (ordering
// records) and the pair records: first the direct pairs, then, marked "(#)",
// the pairs through a writing, each in first-list order and, within one, in
// second-list order. The pair records also go to `pair_lines` when given, so
// that the pair table is loaded without reading the file back. Run twice on
// the same lists it writes the same files. Throws RunFailure.
PairingCounts PairByEquation(CreatedFiles& created, const FolderLock& folder,
                             const PairingPaths& paths,
                             std::vector<std::string>* pair_lines = nullptr);

}  // namespace veltrane
