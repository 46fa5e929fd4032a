#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/window_port.h"
#include "common/work_table.h"

namespace veltrane {

// What a capacity check tells the variant writer that ran it.
enum class Capacity { kGoOn, kStop };

// The rows a variant writer keeps free below the variant table's row count.
inline constexpr std::int64_t kVariantCapacityMargin = 40;

// Run by every variant writer before each row of its work table (reaction,
// auxiliary or empty row alike). When next_variant_row is above the table's row
// count minus 40 (above 149960), shows the capacity message ("that's not a good
// news", critical icon), then runs `abort_run` once the user has closed it, and
// answers kStop: the writer ends its stage at once (no further row, no file, no
// progress value, no later stage). Otherwise answers kGoOn.
Capacity CheckVariantCapacity(std::int64_t next_variant_row, const VariantTable& table,
                              WindowPort& window, const std::function<void()>& abort_run);

// True when rows next_variant_row .. next_variant_row + row_count - 1 all lie
// within the variant table (its last row is RowCount() - 1). A writer asks it
// before a reaction's writings, since one work-table row can need more rows
// than the margin of CheckVariantCapacity leaves.
bool VariantRowsFit(std::int64_t next_variant_row, std::int64_t row_count,
                    const VariantTable& table);

// The capacity message alone: three lines joined by CR LF, title "that's not a
// good news", critical icon. For a writer that stops because a reaction's
// writings would not fit; it then runs the abort routine itself.
void ShowCapacityMessage(WindowPort& window);
// A capacity message of that style for another bound: its first two lines,
// then the third line and the title of the variant table's message.
void ShowCapacityMessage(WindowPort& window, std::string_view line1, std::string_view line2);

}  // namespace veltrane
