#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/work_table.h"

namespace veltrane {

// The pair table: the same-equation pairs in the work table, one row per pair
// record, rows 1..P in the order of the pair list. Every cell holds text; the
// number cells hold StoredNumberText or kNoValue.
namespace pair_column {
inline constexpr int kReaction = 1;  // the pair's reaction, "(#)" kept, internal notation
inline constexpr int kA1 = 2;        // A, n, Ea of the first member, as written
inline constexpr int kN1 = 3;
inline constexpr int kEa1 = 4;
inline constexpr int kK1AtT1 = 5;  // the first member's rate constant at T1 and T2
inline constexpr int kK1AtT2 = 6;
inline constexpr int kA2 = 7;  // A, n, Ea of the second member
inline constexpr int kN2 = 8;
inline constexpr int kEa2 = 9;
inline constexpr int kK2AtT1 = 10;  // the second member's rate constant at T1 and T2
inline constexpr int kK2AtT2 = 11;
inline constexpr int kLogRatioAtT1 = 12;  // |log10(k1/k2)| at T1 and T2, or kNoValue
inline constexpr int kLogRatioAtT2 = 13;
inline constexpr int kIdenticalMark = 16;  // "*" on the row of a pair within the tolerance
// Row j: the two member lines of the j-th pair found within the tolerance.
inline constexpr int kFirstMemberLine = 17;
inline constexpr int kSecondMemberLine = 18;
}  // namespace pair_column


}  // namespace veltrane
