/*
 * Formats the header and the per-pair lines of comreac.int from the pair table. Parameter cells
 * are copied as written. Rate and log-ratio cells are reparsed with ReadNumber and reformatted in
 * the report patterns, while kNoValue passes through unchanged.
 */
#include "rates/rate_comparison_table.h"

#include "common/notation.h"
#include "common/report_numbers.h"
#include "common/text_ops.h"
#include "rates/pair_table.h"

namespace veltrane {

namespace {

std::string TemperatureHeading(int t) { return "k(" + ReplaceAll(CountText(t), " ", "") + ")"; }

// A number cell in a report pattern; a cell without a value shows kNoValue.
std::string NumberCell(const std::string& cell, std::string (*pattern)(double)) {
  // kNoValue is tested first, so ReadNumber never receives it.
  if (cell == kNoValue) return std::string(kNoValue);
  return pattern(ReadNumber(cell));
}

}  // namespace

std::string RateComparisonHeader(int t1, int t2) {
  const std::string k1 = TemperatureHeading(t1);
  const std::string k2 = TemperatureHeading(t2);
  // The same two temperature headings are used for both members.
  return "Reactions\tA\tn\tEa\t" + k1 + "\t" + k2 + "\tA\tn\tEa\t" + k1 + "\t" + k2 +
         "\tDiffs1\tDiffs2";
}

std::string RateComparisonRow(const WorkTable& table, std::int64_t row) {
  using namespace pair_column;
  std::string line = RestoreReactionNotation(table.Get(row, kReaction));
  // Every field after the reaction gets a leading TAB, so the 13 fields are joined by 12 TABs.
  const auto add = [&line](const std::string& field) { line.append("\t").append(field); };
  add(table.Get(row, kA1));
  add(table.Get(row, kN1));
  add(table.Get(row, kEa1));
  add(NumberCell(table.Get(row, kK1AtT1), &ScientificText));
  add(NumberCell(table.Get(row, kK1AtT2), &ScientificText));
  add(table.Get(row, kA2));
  add(table.Get(row, kN2));
  add(table.Get(row, kEa2));
  add(NumberCell(table.Get(row, kK2AtT1), &ScientificText));
  add(NumberCell(table.Get(row, kK2AtT2), &ScientificText));
  add(NumberCell(table.Get(row, kLogRatioAtT1), &FixedText));
  add(NumberCell(table.Get(row, kLogRatioAtT2), &FixedText));
  return line;
}

}  // namespace veltrane
