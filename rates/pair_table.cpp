/*
 * Copies each pair record's fields into row k+1, columns 1 to kPairRecordFields, moving the
 * strings out of the parsed record.
 */
#include "rates/pair_table.h"

#include "common/reaction_record.h"

namespace veltrane {

void LoadPairTable(WorkTable& table, const std::vector<std::string>& pair_lines) {
  for (std::size_t k = 0; k < pair_lines.size(); ++k) {
    PairRecord fields = ReadPairRecord(pair_lines[k]);
    for (int c = 1; c <= kPairRecordFields; ++c) {
      table.Set(static_cast<std::int64_t>(k) + 1, c, std::move(fields[c - 1]));
    }
  }
}

}  // namespace veltrane
