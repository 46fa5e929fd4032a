#pragma once

#include <cstdint>
#include <string_view>

#include "common/work_table.h"

namespace veltrane {

// ToleranceLimit: the bound on the decimal logarithm of the ratio of two rate
// constants, from the tolerance text in percent as the user typed it: its
// leading number (ReadNumber; a text without one reads 0) divided by 100.
// "2" gives 0.02: the larger constant must be less than 10^0.02 (about 1.047)
// times the smaller at both temperatures.
double ToleranceLimit(std::string_view percentage_text);

// WithinTolerance: true when both log ratios of the pair on `row` (columns 12
// and 13), taken as absolute values, are strictly below `limit`. A pair that
// cannot be compared at either temperature (kNoValue there) never is; that is
// tested before any number is read, since a number reader takes "n/a" as 0.
bool WithinTolerance(const WorkTable& table, std::int64_t row, double limit);

// The tolerance test over rows 1..rows of the pair table: marks every pair
// within `limit` with "*" in column 16 and puts the two member lines of the
// j-th such pair (its reaction without "(#)", then A, n and Ea of that member,
// joined by single blanks, as the residue lists write it) in columns 17 and
// 18 of row j. Answers the number of such pairs.
std::int64_t MarkIdenticalPairs(WorkTable& table, std::int64_t rows, double limit);

}  // namespace veltrane
