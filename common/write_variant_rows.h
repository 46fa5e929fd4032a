#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/check_variant_capacity.h"
#include "common/expand_orderings.h"
#include "common/text_file.h"
#include "common/window_port.h"
#include "common/work_table.h"

namespace veltrane {

struct VariantRowsOptions {
  OrderingMode mode = OrderingMode::kForward;
  // Called for each work-table row once its capacity check has passed, with the
  // row and the next free variant row at that moment (the writer's trace). May
  // be empty.
  std::function<void(std::int64_t row, std::int64_t next_variant_row)> on_row;
};

// The variant writing loop shared by every variant writer. Walks rows
// 1..row_count of a work table in the reaction row layout (column 1 the padded
// equation or the line as loaded, 2 the rate text, 4..9 the slots, 11 the mark)
// with a next free variant row that starts at 1:
//  - before each row: CheckVariantCapacity;
//  - a row whose column 1 holds "=>" gets its writings (ExpandOrderings in
//    options.mode, tail = the rate text), each followed by the reaction's
//    auxiliary window (CopyAuxiliaryLines over rows row+1..row+3); each writing
//    and each window text takes one variant row, an empty text included;
//  - before a reaction's writings, when they and their windows would pass the
//    variant table's last row, the capacity message and `abort_run` end the
//    stage just the same.
// Each variant row's text goes to `out` in row order, empty texts left out, so
// `out` holds the saved variant table: the table itself is not filled.
// Answers kStop after a capacity stop (nothing more is written; `out` is then
// to be dropped uncommitted), kGoOn otherwise. `next_variant_row` receives the
// final next free row in both cases.
// A line of the trace a variant writer may keep of its loop: the work-table
// row and the next free variant row when that row started, each as count text,
// joined by "/" (" 1/ 1" for the first row).
std::string TraceLine(std::int64_t row, std::int64_t next_variant_row);

Capacity WriteVariantRows(const WorkTable& table, std::int64_t row_count,
                          const VariantTable& variants, TextWriter& out, WindowPort& window,
                          const std::function<void()>& abort_run, const VariantRowsOptions& options,
                          std::int64_t& next_variant_row);

}  // namespace veltrane
