#include "reverse/expand_reversed_orderings.h"

#include <optional>
#include <string>

#include "common/text_file.h"
#include "common/work_file_names.h"
#include "common/write_variant_rows.h"

namespace veltrane {

namespace {

// Writes the reversed orderings of rows 1..line_count to `name` and keeps its
// path in `path_field`; with `trace`, writes erreur.int afresh beside it.
StageResult WriteReversedOrderings(RunContext& engine, std::int64_t line_count,
                                   std::string_view name, std::string ModPubVar::*path_field,
                                   bool trace, int progress) {
  ModPubVar& s = engine.state();
  VariantRowsOptions options;
  options.mode = OrderingMode::kReversed;
  // The trace reaches the disk only with the writings, so a stopped run leaves
  // none of it behind.
  std::optional<TextWriter> trace_file;
  if (trace) {
    s.ErreurPath = WorkFilePath(s, work_file::kErreur);
    trace_file.emplace(engine.created_files(), engine.RunFile(s.ErreurPath),
                       TextWriter::Mode::kOutput);
    options.on_row = [&trace_file](std::int64_t row, std::int64_t next_variant_row) {
      trace_file->WriteLine(TraceLine(row, next_variant_row));
    };
  }
  TextWriter writings(engine.created_files(), engine.RunFile(WorkFilePath(s, name)),
                      TextWriter::Mode::kOutput);
  std::int64_t next_variant_row = 1;
  if (WriteVariantRows(
          engine.MSFlexGrid1(), line_count, engine.MSFlexGrid2(), writings, engine.window(),
          [&engine] { engine.AbortRun(); }, options, next_variant_row) == Capacity::kStop) {
    return StageResult::kStop;
  }
  if (trace_file) trace_file->Commit();
  s.*path_field = writings.path();
  engine.handed_over().CommitAndKeep(writings);
  engine.MSFlexGrid1().Clear();
  engine.MSFlexGrid2().Clear();
  engine.window().SetProgressValue(progress);
  return StageResult::kContinue;
}

}  // namespace

StageResult ExpandReversedOrderings1(RunContext& engine) {
  return WriteReversedOrderings(engine, engine.state().LineCount1, work_file::kR1an2bInv,
                                &ModPubVar::R1an2bInvPath, false, 80);
}

StageResult ExpandReversedOrderings2(RunContext& engine) {
  return WriteReversedOrderings(engine, engine.state().LineCount2, work_file::kR2an1bInv,
                                &ModPubVar::R2an1bInvPath, true, 90);
}

}  // namespace veltrane
