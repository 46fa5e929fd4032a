/*
 * Walks the work table's reaction rows, checks capacity before each, and streams each reaction's
 * writings and auxiliary window lines straight to the output file. Only a counter of variant rows
 * advances: the variant table is read for its bound, never filled. The order is fixed: row check,
 * trace callback, reaction test, orderings, fit check for the whole reaction, then writing.
 */
#include "common/write_variant_rows.h"

#include <string>

#include "common/match_whole_lines.h"
#include "common/text_ops.h"

namespace veltrane {

// Both numbers go through CountText, so the trace matches the program's other count texts.
std::string TraceLine(std::int64_t row, std::int64_t next_variant_row) {
  std::string line = CountText(row);
  line.append("/").append(CountText(next_variant_row));
  return line;
}

Capacity WriteVariantRows(const WorkTable& table, std::int64_t row_count,
                          const VariantTable& variants, TextWriter& out, WindowPort& window,
                          const std::function<void()>& abort_run, const VariantRowsOptions& options,
                          std::int64_t& next_variant_row) {
  // Reset here so each call counts from the first variant row, whatever the caller passed in.
  next_variant_row = 1;
  std::string scratch;  // one writing buffer for the whole stage
  for (std::int64_t row = 1; row <= row_count; ++row) {
    // Checked for every row, reaction or not, so a full table stops the stage even between
    // reactions.
    if (CheckVariantCapacity(next_variant_row, variants, window, abort_run) == Capacity::kStop) {
      return Capacity::kStop;
    }
    if (options.on_row) options.on_row(row, next_variant_row);
    // Rows without "=>" are not reactions (auxiliary or other lines) and take no variant rows of
    // their own.
    if (!Holds(table.Get(row, 1), "=>")) continue;
    const std::optional<ReactionLists> lists = ReactionListsFromRow(table, row);
    if (!lists) continue;
    const std::int64_t writings =
        static_cast<std::int64_t>(OrderingsFor(*lists, options.mode).size());
    if (writings == 0) continue;

    const std::string& t1 = table.Get(row + 1, 1);
    const std::string& t2 = table.Get(row + 2, 1);
    const std::string& t3 = table.Get(row + 3, 1);
    // Returns how many of the next three rows belong to this reaction's window; only that many are
    // written.
    const int window_size = CopyAuxiliaryLines(t1, t2, t3);
    const std::string* const window_texts[3] = {&t1, &t2, &t3};

    // For example 2 writings with a window of 3 need 2 * (1 + 3) = 8 rows, even when some window
    // texts are empty and are not written.
    const std::int64_t rows_needed = writings * (1 + window_size);
    // Checked for the whole reaction before any of it is written, so `out` never holds part of a
    // reaction.
    if (!VariantRowsFit(next_variant_row, rows_needed, variants)) {
      ShowCapacityMessage(window);
      if (abort_run) abort_run();
      return Capacity::kStop;
    }

    // A nonempty mark column 11 selects the other arrow.
    const std::string_view arrow = WritingArrow(!table.Get(row, 11).empty());
    ExpandOrderings(*lists, arrow, table.Get(row, 2), options.mode, scratch,
                    [&](const OrderingEntry&, std::string_view writing) {
                      out.WriteLine(writing);
                      for (int k = 0; k < window_size; ++k) {
                        if (!window_texts[k]->empty()) out.WriteLine(*window_texts[k]);
                      }
                    });
    next_variant_row += rows_needed;
  }
  return Capacity::kGoOn;
}

}  // namespace veltrane
