/*
 * Flattens a decomposed work table into lines: for each row its line as read, then the forward
 * writings of its case, each ending with the row's rate text.
 */
#include "common/expand_orderings.h"

namespace veltrane {

void ExpandOrderingsWrittenFirst(const WorkTable& table, std::int64_t row_count,
                                 std::vector<std::string>& out) {
  std::string scratch;
  for (std::int64_t row = 1; row <= row_count; ++row) {
    const std::string& tail = table.Get(row, 2);
    out.push_back(table.Get(row, 3) + tail);
    const std::optional<ReactionLists> lists = ReactionListsFromRow(table, row, 4);
    if (!lists) continue;
    // A non-empty column 11 holds the irreversibility mark, which selects "|=>".
    const std::string_view arrow = WritingArrow(!table.Get(row, 11).empty());
    ExpandOrderings(
        *lists, arrow, tail, OrderingMode::kForward, scratch,
        [&out](const OrderingEntry&, std::string_view writing) { out.emplace_back(writing); });
  }
}

}  // namespace veltrane
