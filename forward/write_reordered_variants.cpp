/*
 * Turns the two unmatched reaction lists into variant files in two stages that must run in order.
 * The first stage marks irreversible arrows in both lists into their "a" files and records both
 * line counts, but decomposes only the first list. The second stage reads the second "a" file back
 * and relies on LineCount2 from the first stage. Each stage loads lines into MSFlexGrid1, lets
 * WriteVariantRows fill MSFlexGrid2 and the output file, commits its files only when no capacity
 * stop came, then clears both tables.
 */
#include "forward/write_reordered_variants.h"

#include <string>
#include <vector>

#include "common/decompose_reaction_rows.h"
#include "common/load_whole_lines.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "common/write_variant_rows.h"
#include "forward/mark_irreversible_arrows.h"

namespace veltrane {

namespace {

// Decomposes the loaded rows 1..line_count and writes their variants into
// `variants`. Answers kStop after a capacity stop.
StageResult DecomposeAndWriteVariants(RunContext& engine, std::int64_t line_count,
                                      TextWriter& variants, const VariantRowsOptions& options) {
  WorkTable& table = engine.MSFlexGrid1();
  DecomposeReactionRows(table, line_count);
  // A fresh counter for each call, starting at the first table row, so each file's variants are
  // numbered independently.
  std::int64_t next_variant_row = 1;
  const Capacity capacity = WriteVariantRows(
      table, line_count, engine.MSFlexGrid2(), variants, engine.window(),
      [&engine] { engine.AbortRun(); }, options, next_variant_row);
  return capacity == Capacity::kStop ? StageResult::kStop : StageResult::kContinue;
}

}  // namespace

StageResult WriteReorderedVariantsFirst(RunContext& engine) {
  ModPubVar& s = engine.state();
  engine.window().ShowStageTick(1);

  s.R1an2aPath = WorkFilePath(s, work_file::kR1an2a);
  s.R2an1aPath = WorkFilePath(s, work_file::kR2an1a);
  const std::vector<std::string> lines1 = MarkIrreversibleArrows(
      engine.created_files(), engine.RunFile(s.React1an2Path), engine.RunFile(s.R1an2aPath));
  const std::vector<std::string> lines2 = MarkIrreversibleArrows(
      engine.created_files(), engine.RunFile(s.React2an1Path), engine.RunFile(s.R2an1aPath));
  // LineCount2 is stored here because the second stage does not recount the second list.
  s.LineCount1 = static_cast<std::int32_t>(lines1.size());
  s.LineCount2 = static_cast<std::int32_t>(lines2.size());

  // Only the first list is loaded now; the second list reaches the next stage through the r2an1a
  // file on disk.
  LoadWholeLines(engine.MSFlexGrid1(), lines1);
  TextWriter variants(engine.created_files(), engine.RunFile(WorkFilePath(s, work_file::kR1an2b)),
                      TextWriter::Mode::kOutput);
  // Default options: the first list writes no trace.
  if (DecomposeAndWriteVariants(engine, s.LineCount1, variants, {}) == StageResult::kStop) {
    return StageResult::kStop;
  }
  s.R1an2bPath = variants.path();
  variants.Commit();
  // Both tables are emptied so the second stage starts from clean tables.
  engine.MSFlexGrid1().Clear();
  engine.MSFlexGrid2().Clear();
  engine.window().SetProgressValue(30);
  return StageResult::kContinue;
}

StageResult WriteReorderedVariantsSecond(RunContext& engine) {
  ModPubVar& s = engine.state();
  LoadWholeLines(engine.MSFlexGrid1(), ReadLines(engine.RunFile(s.R2an1aPath)));

  // The trace: one line per work-table row, " row/ next variant row". It reaches
  // the disk only with the variant file, so a stopped run leaves none behind.
  s.ErreurPath = WorkFilePath(s, work_file::kErreur);
  TextWriter trace(engine.created_files(), engine.RunFile(s.ErreurPath), TextWriter::Mode::kOutput);
  VariantRowsOptions options;
  // The trace is captured by reference and outlives DecomposeAndWriteVariants, so each row
  // reported during decomposition is written to it.
  options.on_row = [&trace](std::int64_t row, std::int64_t next_variant_row) {
    trace.WriteLine(TraceLine(row, next_variant_row));
  };
  TextWriter variants(engine.created_files(), engine.RunFile(WorkFilePath(s, work_file::kR2an1b)),
                      TextWriter::Mode::kOutput);
  if (DecomposeAndWriteVariants(engine, s.LineCount2, variants, options) == StageResult::kStop) {
    return StageResult::kStop;
  }
  // The trace is committed with the variant file and, like it, is skipped when the run stops.
  trace.Commit();
  s.R2an1bPath = variants.path();
  variants.Commit();
  engine.MSFlexGrid1().Clear();
  engine.MSFlexGrid2().Clear();
  engine.window().SetProgressValue(40);
  return StageResult::kContinue;
}

}  // namespace veltrane
