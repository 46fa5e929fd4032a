/*
 * Runs the second pairing pass over the residue lists, then forks on whether the numerical test is
 * skipped. PairResidueLists fills `pairs`; if the table would overflow, the stage ends through
 * StopAtPairCapacity before anything is written. The tested path appends the pair section to the
 * common list, then loads and evaluates the pair table in MSFlexGrid1. It also records
 * CommonPairCount for ApplyRateTolerance.
 */
#include "rates/pair_and_report_common.h"

#include <string>
#include <vector>

#include "common/messages.h"
#include "common/notation.h"
#include "common/reaction_record.h"
#include "common/run_failure.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "engine/pair_residue_lists.h"
#include "engine/stop_at_pair_capacity.h"
#include "rates/evaluate_pair_rates.h"
#include "rates/list_lines.h"
#include "rates/list_without_tolerance_test.h"
#include "rates/numerical_test.h"
#include "rates/pair_table.h"
#include "rates/rate_constant.h"

namespace veltrane {

namespace {

// The pair section of the common list, the pair table and its rates.
void EvaluateRatesOfPairs(RunContext& context, const std::vector<std::string>& pairs) {
  ModPubVar& s = context.state();
  const std::optional<double> gas_constant = GasConstant(s.EaUnit);
  // The unit is checked before the common list is opened, so an unknown unit fails before anything
  // is appended.
  if (!gas_constant) throw RunFailure(std::string(msg::kNoEnergyUnit));

  TextWriter comcom(context.created_files(), context.RunFile(s.ComcomPath),
                    TextWriter::Mode::kAppend);
  // The heading counts only reaction lines, while every pair line is written below it.
  comcom.WriteLine(CountText(CountReactionLines(pairs)) +
                   " Reactions that appear in both mechanisms");
  comcom.WriteLine("but with different rate constants expressions");
  comcom.WriteLine(std::string(45, '*'));
  for (const std::string& pair : pairs) comcom.WriteLine(PairReportLine(pair));
  // The pair section is committed before the table work begins.
  comcom.Commit();

  WorkTable& table = context.MSFlexGrid1();
  LoadPairTable(table, pairs);
  const auto rows = static_cast<std::int64_t>(pairs.size());
  EvaluatePairRates(table, rows, s.TemperatureT1, s.TemperatureT2, *gas_constant);
  // CommonPairCount is the number of pair-table rows that ApplyRateTolerance walks.
  s.CommonPairCount = static_cast<std::int32_t>(rows);
  context.window().SetProgressValue(120);
}

}  // namespace

StageResult PairAndReportCommon(RunContext& context) {
  context.window().ShowStageTick(5);
  // The lists are unchanged since the same-direction pairing, so this writes
  // the same four files again.
  std::vector<std::string> pairs;
  if (PairResidueLists(context, pairs).over_capacity) return StopAtPairCapacity(context);
  // Both tables are emptied after pairing, so the pair table loads into an empty MSFlexGrid1.
  context.MSFlexGrid1().Clear();
  context.MSFlexGrid2().Clear();
  if (NumericalTestSkipped(context.state())) {
    ListWithoutToleranceTest(context, pairs);
  } else {
    EvaluateRatesOfPairs(context, pairs);
  }
  return StageResult::kContinue;
}

}  // namespace veltrane
