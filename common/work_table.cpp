/*
 * Writes and clears the cells of the work table and the variant table; reads past the written end
 * answer a shared empty string.
 */
#include "common/work_table.h"

#include "common/run_failure.h"

namespace veltrane {

// A function-local static lets Get return a reference even for a cell that was never stored.
const std::string& WorkTable::Empty() {
  static const std::string kEmpty;
  return kEmpty;
}

void WorkTable::Set(std::int64_t row, int column, std::string text) {
  if (column < 1 || column > kColumns || row < 1) {
    throw RunFailure("A cell outside the work table was addressed.");
  }
  std::vector<std::string>& cells = columns_[column];
  // A column grows only when a nonempty text is set past its end, so Clear then reading stays
  // cheap.
  if (static_cast<std::size_t>(row) >= cells.size()) {
    if (text.empty()) return;  // an empty cell past the end already reads empty
    cells.resize(static_cast<std::size_t>(row) + 1);
  }
  cells[row] = std::move(text);
}

void WorkTable::Clear() {
  for (std::vector<std::string>& cells : columns_) cells.clear();
}

const std::string& VariantTable::Get(std::int64_t row) const {
  static const std::string kEmpty;
  if (row < 1 || row >= static_cast<std::int64_t>(cells_.size())) return kEmpty;
  return cells_[row];
}

void VariantTable::Set(std::int64_t row, std::string text) {
  // Rows 1 to kRowCount - 1 are accepted; row 0 and any lower row are refused too.
  if (row < 1 || row >= kRowCount) {
    throw RunFailure("A row past the end of the variant table was addressed.");
  }
  // Unlike WorkTable, an empty text still grows the table, so UsedRows counts the highest row
  // written, empty or not.
  if (row >= static_cast<std::int64_t>(cells_.size())) cells_.resize(row + 1);
  cells_[row] = std::move(text);
}

}  // namespace veltrane
