#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltrane {

// The work table: a table of text cells addressed by row and column, both
// numbered from 1 (row 0 and column 0 are never used). It grows as a list needs;
// a cell never written, or past the table's end, reads as the empty text.
// Columns are held apart so that a stage that walks one column touches only it.
class WorkTable {
 public:
  static constexpr int kColumns = 23;

  WorkTable() : columns_(kColumns + 1) {}
  WorkTable(const WorkTable&) = delete;
  WorkTable& operator=(const WorkTable&) = delete;

  const std::string& Get(std::int64_t row, int column) const {
    if (column < 1 || column > kColumns || row < 1) return Empty();
    const std::vector<std::string>& cells = columns_[column];
    return static_cast<std::size_t>(row) < cells.size() ? cells[row] : Empty();
  }
  void Set(std::int64_t row, int column, std::string text);
  // Every cell becomes empty.
  void Clear();

 private:
  static const std::string& Empty();
  std::vector<std::vector<std::string>> columns_;
};

// The variant table: a fixed number of rows of one used column, filled from row
// 1 by the variant writers and saved to a file. It is never written past its
// last row: Set refuses such a row with a RunFailure, which the capacity checks
// of the writers make unreachable.
class VariantTable {
 public:
  static constexpr std::int64_t kRowCount = 150000;

  VariantTable() = default;
  VariantTable(const VariantTable&) = delete;
  VariantTable& operator=(const VariantTable&) = delete;

  std::int64_t RowCount() const { return kRowCount; }
  const std::string& Get(std::int64_t row) const;
  void Set(std::int64_t row, std::string text);
  // The number of rows up to and including the last written one.
  std::int64_t UsedRows() const { return static_cast<std::int64_t>(cells_.size()) - 1; }
  void Clear() { cells_.clear(); }

 private:
  std::vector<std::string> cells_;  // index 0 unused once anything is written
};

}  // namespace veltrane
