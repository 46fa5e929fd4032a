#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/created_files.h"
#include "common/folder_lock.h"

namespace veltrane {

// A residue list held whole for the removal of paired reactions: one row per
// line (leading blanks kept), rows numbered from 1, a removed row reading as
// the empty text. Rows are never moved, so the lines left come out in their
// order. Each text is indexed by the rows that still hold it, so a removal
// finds its row without scanning the list.
class ResidueRows {
 public:
  explicit ResidueRows(std::vector<std::string> lines);
  ResidueRows(const ResidueRows&) = delete;
  ResidueRows& operator=(const ResidueRows&) = delete;

  // RemoveReactionBlock: empties the first row still equal to `line` (whole
  // text, exact), then the rows after it up to the first that holds "=>", at
  // most three; an empty row does not end that run. Answers the row emptied
  // for the line, or 0 when no row equals it (the empty line never does).
  std::int64_t RemoveReactionBlock(std::string_view line);

  std::int64_t size() const { return static_cast<std::int64_t>(lines_.size()); }
  // Row `row` as it stands now; "" once removed or past the end.
  const std::string& Row(std::int64_t row) const;
  // The rows still holding text, in row order.
  std::vector<std::string> Remaining() const;

 private:
  struct Holders {
    std::vector<std::int64_t> rows;  // every row that held the text when loaded
    std::size_t first = 0;           // rows before it have been emptied
  };
  void Empty(std::int64_t row) { emptied_[row - 1] = true; }

  std::vector<std::string> lines_;  // as loaded; never changed, the index points into it
  std::vector<bool> emptied_;
  std::unordered_map<std::string_view, Holders> holders_;
};

// One pair as the removal takes it: the first mechanism's line and the second
// mechanism's line (RemovalLine).
struct PairMembers {
  std::string first;
  std::string second;
};

// A RemovalLine: the pair's reaction with every "(#)" deleted, then A, n and Ea,
// joined by single blanks.
std::string RemovalLine(std::string_view reaction, std::string_view a, std::string_view n,
                        std::string_view ea);

struct RemovalPaths {
  std::string residue1;  // the first mechanism's residue list, read
  std::string residue2;  // the second mechanism's residue list, read
  std::string members1;  // r2rfile1.int: the first members, then all their writings
  std::string members2;  // r2rfile2.int: the second members
};

struct RemovalResult {
  std::vector<std::string> remaining1;  // lines of residue1 left, empty lines dropped
  std::vector<std::string> remaining2;
  std::vector<std::string> removed1;  // reaction lines removed, in the order removed
  std::vector<std::string> removed2;
};

// Takes both members of every pair, with their auxiliary lines, out of the two
// residue lists. The second members are looked up as they are; each first
// member is looked up in every species order of its sides, its own line first,
// so that a pair recorded in another order than the first mechanism writes it
// still finds its reaction. Writes members1 (the writings) and members2.
// Throws RunFailure.
RemovalResult RemovePairsFromResidues(CreatedFiles& created, const FolderLock& folder,
                                      const std::vector<PairMembers>& pairs,
                                      const RemovalPaths& paths);

}  // namespace veltrane
