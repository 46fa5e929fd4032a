/*
 * Shows the variant table's capacity message and runs the checks a variant writer makes: one for
 * the next single row against a margin below the row count, and one for a whole block of rows.
 */
#include "common/check_variant_capacity.h"

#include <string>

#include "common/messages.h"

namespace veltrane {

void ShowCapacityMessage(WindowPort& window, std::string_view line1, std::string_view line2) {
  std::string text;
  text.append(line1)
      .append(msg::kLineBreak)
      .append(line2)
      .append(msg::kLineBreak)
      .append(msg::kCapacityLine3);
  window.ShowMessage(text, std::string(msg::kCapacityTitle), Icon::kCritical);
}

void ShowCapacityMessage(WindowPort& window) {
  ShowCapacityMessage(window, msg::kCapacityLine1, msg::kCapacityLine2);
}

Capacity CheckVariantCapacity(std::int64_t next_variant_row, const VariantTable& table,
                              WindowPort& window, const std::function<void()>& abort_run) {
  // With a row count of 150000, row 149960 passes, while 149961 shows the message, runs abort_run
  // if one is set, and stops.
  if (next_variant_row <= table.RowCount() - kVariantCapacityMargin) return Capacity::kGoOn;
  ShowCapacityMessage(window);
  if (abort_run) abort_run();
  return Capacity::kStop;
}

bool VariantRowsFit(std::int64_t next_variant_row, std::int64_t row_count,
                    const VariantTable& table) {
  // A block starting at row 100 with 3 rows ends at row 102, which must not pass RowCount() - 1. A
  // count of zero or less always fits.
  return row_count <= 0 || next_variant_row + row_count - 1 <= table.RowCount() - 1;
}

}  // namespace veltrane
