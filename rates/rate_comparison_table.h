#pragma once

#include <cstdint>
#include <string>

#include "common/work_table.h"

namespace veltrane {

// The header line of the rate comparison table: "Reactions", A, n, Ea and the
// rate constants at both temperatures for each member ("k(1000)": the
// temperature's count text with its blank removed), then "Diffs1" and
// "Diffs2", joined by TABs.
std::string RateComparisonHeader(int t1, int t2);

// The line of the pair on `row` of the pair table: its reaction in the
// mechanism's notation ("(#)" kept), each member's A, n and Ea as written and
// its rate constants in the pattern "0.000E+00", then both log ratios in the
// pattern "0.000"; a cell that holds no value shows kNoValue. 13 fields joined
// by TABs.
std::string RateComparisonRow(const WorkTable& table, std::int64_t row);

}  // namespace veltrane
