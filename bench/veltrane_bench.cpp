// Timings of whole runs and of the species-order variant stages on generated
// mechanisms of realistic size. Not a test: run build/bench/veltrane_bench.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/mechanism_generator.h"
#include "common/text_file.h"
#include "forward/match_reordered_reactions.h"
#include "forward/pair_common_reactions.h"
#include "forward/remove_paired_reactions.h"
#include "forward/write_reordered_variants.h"
#include "rates/apply_rate_tolerance.h"
#include "rates/pair_and_report_common.h"
#include "reports/write_report_files.h"
#include "reverse/expand_reversed_orderings.h"
#include "reverse/match_reversed_reactions.h"
#include "reverse/pair_opposed_reactions.h"
#include "reverse/prepare_inverse_files.h"
#include "reverse/split_inverse_reactions.h"
#include "shell/engine.h"
#include "shell/verbatim_split.h"
#include "tests/support/recording_window.h"
#include "tests/support/snapshot_window.h"
#include "tests/support/test_files.h"

namespace veltrane::bench {
namespace {

using veltrane::testing::FixedClock;
using veltrane::testing::RecordingWindow;
using veltrane::testing::SnapshotWindow;
using veltrane::testing::TempDir;

// Two generated mechanisms in a folder, chosen in an engine that has run the
// comparison once, with the work files of the stages up to the sorting put
// back in place for the stages timed here; the numerical test runs at the
// default temperatures or is skipped.
class PreparedRun {
 public:
  explicit PreparedRun(const MechanismOptions& options, bool skip_test = false) {
    const MechanismPair pair = GenerateMechanismPair(options);
    first_ = dir_.Write("first.mech", pair.first);
    second_ = dir_.Write("second.mech", pair.second);
    engine_.Form_Load();
    if (skip_test) window_.Select(Option::OptB3);
    window_.AnswerOpenDialogWith(first_);
    window_.AnswerOpenDialogWith(second_);
    engine_.FirstCmd_Click();
    engine_.SecondCmd_Click();
    const std::filesystem::path kept = std::filesystem::path(dir_.folder()) / "kept";
    window_.TakeSnapshotAt(70, dir_.folder(), kept);
    engine_.RunCmd_Click();
    // The end of a run deletes its work files: those of the sorting go back.
    if (!window_.taken()) return;
    for (const auto& entry : std::filesystem::directory_iterator(kept)) {
      const std::string path = dir_.PathOf(entry.path().filename().string());
      if (std::filesystem::exists(path)) continue;
      std::filesystem::copy_file(entry.path(), path);
      engine_.created_files().Note(path, FileKind::kWorkFile);
    }
  }

  // The run got past the sorting stages (the bar reached 70) without a message.
  bool Completed() const { return window_.taken() && window_.messages_before() == 0; }
  Engine& engine() { return engine_; }
  RecordingWindow& window() { return window_; }
  const TempDir& dir() const { return dir_; }
  std::int64_t LinesOf(const std::string& name) const {
    return static_cast<std::int64_t>(ReadLines(dir_.PathOf(name)).size());
  }
  std::int64_t ReactionsOf(const std::string& name) const {
    std::int64_t n = 0;
    for (const std::string& line : ReadLines(dir_.PathOf(name))) {
      n += line.find("=>") != std::string::npos ? 1 : 0;
    }
    return n;
  }

 private:
  TempDir dir_;
  std::string first_;
  std::string second_;
  SnapshotWindow window_;
  FixedClock clock_;
  Engine engine_{window_, clock_};
};

MechanismOptions Realistic(int reactions) {
  MechanismOptions options;
  options.reactions = reactions;
  return options;
}

// About `reactions` unmatched reactions in each mechanism: almost nothing is
// written identically.
MechanismOptions MostlyUnmatched(int reactions) {
  MechanismOptions options;
  options.reactions = reactions;
  options.identical = 0.04;
  options.reordered = 0.40;
  options.other_rate = 0.40;
  options.only_in_first = 0.16;
  options.only_in_second = 0.16;
  return options;
}

// The whole run as far as it goes: intake, element and species comparison,
// verbatim split, both variant stages, the same-direction sorting and the
// opposite-direction pass.
// The whole run as far as it goes.
void BM_RunSoFar(benchmark::State& state) {
  PreparedRun run(Realistic(static_cast<int>(state.range(0))));
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  // Counted first: the timed runs end by deleting their work files.
  state.counters["unmatched1"] = static_cast<double>(run.ReactionsOf("react1an2.int"));
  state.counters["unmatched2"] = static_cast<double>(run.ReactionsOf("react2an1.int"));
  for (auto _ : state) run.engine().RunCmd_Click();
}
BENCHMARK(BM_RunSoFar)->Arg(3000)->Unit(benchmark::kMillisecond);

// The verbatim split of the two reaction lists alone.
void BM_VerbatimSplit(benchmark::State& state) {
  PreparedRun run(Realistic(static_cast<int>(state.range(0))));
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  for (auto _ : state) SplitIdenticalReactions(run.engine());
}
BENCHMARK(BM_VerbatimSplit)->Arg(3000)->Unit(benchmark::kMillisecond);

// Both variant stages on the unmatched lists the verbatim split left.
void VariantStages(benchmark::State& state, const MechanismOptions& options) {
  PreparedRun run(options);
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  for (auto _ : state) {
    run.engine().state().RunPending = 1;
    if (WriteReorderedVariantsFirst(run.engine()) != StageResult::kContinue ||
        WriteReorderedVariantsSecond(run.engine()) != StageResult::kContinue) {
      state.SkipWithError("a variant stage stopped");
      break;
    }
  }
  state.counters["unmatched1"] = static_cast<double>(run.ReactionsOf("r1an2a.int"));
  state.counters["unmatched2"] = static_cast<double>(run.ReactionsOf("r2an1a.int"));
  state.counters["variants1"] = static_cast<double>(run.LinesOf("r1an2b.int"));
  state.counters["variants2"] = static_cast<double>(run.LinesOf("r2an1b.int"));
}

void BM_VariantStagesRealistic(benchmark::State& state) {
  VariantStages(state, Realistic(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_VariantStagesRealistic)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_VariantStagesMostlyUnmatched(benchmark::State& state) {
  VariantStages(state, MostlyUnmatched(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_VariantStagesMostlyUnmatched)->Arg(4200)->Unit(benchmark::kMillisecond);

// ---- Second reaction comparison and sorting out ----------------------------

// The whole run as far as it goes, counted on the sorting's files.
void RunToSorting(benchmark::State& state, const MechanismOptions& options) {
  PreparedRun run(options);
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  state.counters["unmatched1"] = static_cast<double>(run.ReactionsOf("r1an2a.int"));
  state.counters["unmatched2"] = static_cast<double>(run.ReactionsOf("r2an1a.int"));
  state.counters["pairs"] = static_cast<double>(run.LinesOf("r12com.int"));
  for (auto _ : state) run.engine().RunCmd_Click();
}

void BM_RunToSortingRealistic(benchmark::State& state) {
  RunToSorting(state, Realistic(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RunToSortingRealistic)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_RunToSortingMostlyUnmatched(benchmark::State& state) {
  RunToSorting(state, MostlyUnmatched(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RunToSortingMostlyUnmatched)->Arg(4200)->Unit(benchmark::kMillisecond);

// The three sorting stages alone, on the files the variant stages left.
void SortingStages(benchmark::State& state, const MechanismOptions& options) {
  PreparedRun run(options);
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  for (auto _ : state) {
    run.engine().state().RunPending = 1;
    MatchReorderedReactions(run.engine());
    PairCommonReactions(run.engine());
    RemovePairedReactions(run.engine());
  }
  state.counters["variants1"] = static_cast<double>(run.LinesOf("r1an2b.int"));
  state.counters["variants2"] = static_cast<double>(run.LinesOf("r2an1b.int"));
  state.counters["orderings"] = static_cast<double>(run.LinesOf("r1comb.int"));
}

void BM_SortingStagesRealistic(benchmark::State& state) {
  SortingStages(state, Realistic(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SortingStagesRealistic)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_SortingStagesMostlyUnmatched(benchmark::State& state) {
  SortingStages(state, MostlyUnmatched(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SortingStagesMostlyUnmatched)->Arg(4200)->Unit(benchmark::kMillisecond);

// ---- Final pairing, tolerance test and removal of identical pairs ----------

// The generated pairs with the same equation differ by a factor 1.5 to 2.5 in
// A; a tolerance of 30 % finds about half of them identical, so that the
// removal of identical pairs has work to do.
constexpr const char* kBenchTolerance = "30";

// The whole run, with the numerical test run or skipped.
void WholeRun(benchmark::State& state, const MechanismOptions& options, bool skip_test) {
  PreparedRun run(options, skip_test);
  run.window().Type(TextBox::percentage, kBenchTolerance);
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  for (auto _ : state) run.engine().RunCmd_Click();
  state.counters["pairs"] = static_cast<double>(run.LinesOf("r12com.int"));
}

void BM_WholeRunTested(benchmark::State& state) {
  WholeRun(state, Realistic(static_cast<int>(state.range(0))), false);
}
BENCHMARK(BM_WholeRunTested)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_WholeRunSkipped(benchmark::State& state) {
  WholeRun(state, Realistic(static_cast<int>(state.range(0))), true);
}
BENCHMARK(BM_WholeRunSkipped)->Arg(4000)->Unit(benchmark::kMillisecond);

// The final pairing and, with the test, the rate evaluation, the tolerance
// test and the removal of identical pairs, on the files the earlier stages
// left. The common list, to which these stages append, is put back before each
// round, so that it does not grow.
void FinalStages(benchmark::State& state, const MechanismOptions& options, bool skip_test) {
  PreparedRun run(options, skip_test);
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  run.window().Type(TextBox::percentage, kBenchTolerance);
  Engine& engine = run.engine();
  const std::string comcom = run.dir().Read("comcom.int");
  for (auto _ : state) {
    state.PauseTiming();
    run.dir().Write("comcom.int", comcom);
    state.ResumeTiming();
    engine.state().RunPending = 1;
    PairAndReportCommon(engine);
    ApplyRateTolerance(engine);
  }
  state.counters["pairs"] = static_cast<double>(run.LinesOf("r12com.int"));
  if (!skip_test) state.counters["identical"] = static_cast<double>(run.LinesOf("r2rfile2.int"));
}

void BM_FinalStagesTested(benchmark::State& state) {
  FinalStages(state, MostlyUnmatched(static_cast<int>(state.range(0))), false);
}
BENCHMARK(BM_FinalStagesTested)->Arg(4200)->Unit(benchmark::kMillisecond);

void BM_FinalStagesSkipped(benchmark::State& state) {
  FinalStages(state, MostlyUnmatched(static_cast<int>(state.range(0))), true);
}
BENCHMARK(BM_FinalStagesSkipped)->Arg(4200)->Unit(benchmark::kMillisecond);
// ---- Opposite-direction pass ------------------------------------------------

// The stages of the opposite-direction pass, in the order of the run chain, on
// the residue lists the same-direction pass left.
void OppositeDirectionStages(benchmark::State& state, const MechanismOptions& options) {
  PreparedRun run(options);
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  const Stage stages[] = {&PrepareInverseFiles,      &SplitInverseReactions1,
                          &ExpandReversedOrderings1, &SplitInverseReactions2,
                          &ExpandReversedOrderings2, &MatchReversedReactions,
                          &PairOpposedReactions};
  for (auto _ : state) {
    run.engine().state().RunPending = 1;
    for (Stage stage : stages) {
      if (stage(run.engine()) != StageResult::kContinue) {
        state.SkipWithError("a stage stopped");
        break;
      }
    }
  }
  state.counters["residues1"] = static_cast<double>(run.ReactionsOf("r1an2ainv.int"));
  state.counters["residues2"] = static_cast<double>(run.ReactionsOf("r2an1ainv.int"));
  state.counters["writings1"] = static_cast<double>(run.LinesOf("r1an2binv.int"));
  state.counters["writings2"] = static_cast<double>(run.LinesOf("r2an1binv.int"));
  state.counters["orderings"] = static_cast<double>(run.LinesOf("r1combinv.int"));
  state.counters["opposed"] = static_cast<double>(run.LinesOf("comcominv.int"));
}

// Realistic, with some reactions of the first mechanism written in the
// opposite direction in the second.
MechanismOptions SomeReversed(int reactions) {
  MechanismOptions options = Realistic(reactions);
  options.only_in_first = 0.07;
  options.reversed = 0.08;
  return options;
}

void BM_RunSoFarSomeReversed(benchmark::State& state) {
  PreparedRun run(SomeReversed(static_cast<int>(state.range(0))));
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  for (auto _ : state) run.engine().RunCmd_Click();
  state.counters["opposed"] = static_cast<double>(run.LinesOf("comcominv.int"));
}
BENCHMARK(BM_RunSoFarSomeReversed)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_OppositeDirectionStagesRealistic(benchmark::State& state) {
  OppositeDirectionStages(state, SomeReversed(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OppositeDirectionStagesRealistic)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_OppositeDirectionStagesMostlyUnmatched(benchmark::State& state) {
  OppositeDirectionStages(state, MostlyUnmatched(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OppositeDirectionStagesMostlyUnmatched)->Arg(4200)->Unit(benchmark::kMillisecond);

// ---- Report files -----------------------------------------------------------

// The report writer on lists of realistic size: the residue lists of the
// sorting stand in for the final lists and the pair list for the rate table,
// since only their sizes matter here.
void ReportFiles(benchmark::State& state, const MechanismOptions& options) {
  PreparedRun run(options);
  if (!run.Completed()) state.SkipWithError("the run did not complete");
  ModPubVar& s = run.engine().state();
  const std::vector<std::pair<std::string*, const char*>> stand_ins = {
      {&s.R1anr2Path, "r1anr2xxx.int"},
      {&s.R2anr1Path, "r2anr1xxx.int"},
      {&s.ComreacPath, "r12com.int"},
      {&s.ComcomInvPath, "r1anr2xxx.int"},
  };
  for (const auto& [field, name] : stand_ins) *field = run.dir().PathOf(name);
  for (auto _ : state) WriteReportFiles(run.engine());
  state.counters["common"] = static_cast<double>(run.LinesOf("comcom.int"));
  state.counters["unique1"] = static_cast<double>(run.LinesOf("r1anr2xxx.int"));
}

void BM_ReportFilesRealistic(benchmark::State& state) {
  ReportFiles(state, Realistic(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReportFilesRealistic)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ReportFilesMostlyUnmatched(benchmark::State& state) {
  ReportFiles(state, MostlyUnmatched(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReportFilesMostlyUnmatched)->Arg(4200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrane::bench

BENCHMARK_MAIN();
