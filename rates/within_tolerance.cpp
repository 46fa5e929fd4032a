/*
 * Turns the typed tolerance into a bound on absolute decimal log ratios and tests each pair row
 * against it at both temperatures. Passing pairs are marked in place, and their member lines are
 * packed into the top rows of columns 17 and 18 in the order found.
 */
#include "rates/within_tolerance.h"

#include <cmath>

#include "common/remove_pairs_from_residues.h"
#include "common/report_numbers.h"
#include "common/text_ops.h"
#include "rates/pair_table.h"

namespace veltrane {

double ToleranceLimit(std::string_view percentage_text) {
  return ReadNumber(percentage_text) / 100.0;
}

bool WithinTolerance(const WorkTable& table, std::int64_t row, double limit) {
  const std::string& at_t1 = table.Get(row, pair_column::kLogRatioAtT1);
  const std::string& at_t2 = table.Get(row, pair_column::kLogRatioAtT2);
  if (at_t1 == kNoValue || at_t2 == kNoValue) return false;
  // The test is strict: with a limit of 0.02, log ratios 0.01 and -0.019 pass, but 0.02 at either
  // temperature fails.
  return std::abs(ReadNumber(at_t1)) < limit && std::abs(ReadNumber(at_t2)) < limit;
}

std::int64_t MarkIdenticalPairs(WorkTable& table, std::int64_t rows, double limit) {
  using namespace pair_column;
  std::int64_t identical = 0;
  for (std::int64_t r = 1; r <= rows; ++r) {
    if (!WithinTolerance(table, r, limit)) continue;
    table.Set(r, kIdenticalMark, "*");
    ++identical;
    // Row `identical` is never below row r, so no cell still to be tested changes.
    const std::string& reaction = table.Get(r, kReaction);
    // Packing example: if only rows 2 and 5 pass, their lines land in rows 1 and 2, replacing
    // whatever those rows held in columns 17 and 18.
    table.Set(identical, kFirstMemberLine,
              RemovalLine(reaction, table.Get(r, kA1), table.Get(r, kN1), table.Get(r, kEa1)));
    table.Set(identical, kSecondMemberLine,
              RemovalLine(reaction, table.Get(r, kA2), table.Get(r, kN2), table.Get(r, kEa2)));
  }
  return identical;
}

}  // namespace veltrane
