/*
 * Runs on the pair table that PairAndReportCommon loaded and evaluated in MSFlexGrid1. It marks
 * the pairs within the tolerance and writes every other pair to comreac.int. It then appends the
 * opposite-direction section and the removal results to the common list through one writer, which
 * is committed last.
 */
#include "rates/apply_rate_tolerance.h"

#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "rates/append_opposed_section.h"
#include "rates/numerical_test.h"
#include "rates/pair_table.h"
#include "rates/rate_comparison_table.h"
#include "rates/remove_identical_pairs.h"
#include "rates/within_tolerance.h"

namespace veltrane {

StageResult ApplyRateTolerance(RunContext& context) {
  ModPubVar& s = context.state();
  if (NumericalTestSkipped(s)) return StageResult::kContinue;
  context.window().ShowStageTick(6);
  const std::string percentage_text = context.window().GetText(TextBox::percentage);
  WorkTable& table = context.MSFlexGrid1();
  // The returned count tells RemoveIdenticalPairs how many rows of member lines to read.
  const std::int64_t identical =
      MarkIdenticalPairs(table, s.CommonPairCount, ToleranceLimit(percentage_text));

  s.ComreacPath = WorkFilePath(s, work_file::kComreac);
  TextWriter comreac(context.created_files(), context.RunFile(s.ComreacPath),
                     TextWriter::Mode::kOutput);
  comreac.WriteLine(s.MechanismName1 + " vs " + s.MechanismName2);
  comreac.WriteLine(RateComparisonHeader(s.TemperatureT1, s.TemperatureT2));
  std::int64_t different = 0;
  for (std::int64_t r = 1; r <= s.CommonPairCount; ++r) {
    // Marked rows are left out: for example, 10 pairs with 3 marked give 7 rows and a count text
    // of 7.
    if (table.Get(r, pair_column::kIdenticalMark) == "*") continue;
    comreac.WriteLine(RateComparisonRow(table, r));
    ++different;
  }
  comreac.Commit();
  s.DifferentRateCount = CountText(different);

  TextWriter comcom(context.created_files(), context.RunFile(s.ComcomPath),
                    TextWriter::Mode::kAppend);
  AppendOpposedSection(comcom, ReadOpposedList(context), 75);
  // RemoveIdenticalPairs clears the work table, so it must come after the comparison loop has read
  // every row.
  RemoveIdenticalPairs(context, comcom, identical, percentage_text);
  comcom.Commit();
  return StageResult::kContinue;
}

}  // namespace veltrane
