// Timings of whole comparisons, one Compare click each, on a generated pair of
// mechanisms and on real ones, and of the hot stages on their own. Not a test:
// run build/bench/veltrane_bench. The real mechanisms are taken from the folder
// named by VELTRANE_MECHANISMS (by default /work/shared/data/mechanisms); when
// it is missing, their benchmarks are skipped with an error line.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bench/mechanism_generator.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "forward/match_reordered_reactions.h"
#include "forward/pair_common_reactions.h"
#include "forward/remove_paired_reactions.h"
#include "forward/write_reordered_variants.h"
#include "rates/apply_rate_tolerance.h"
#include "rates/pair_and_report_common.h"
#include "reports/report_names.h"
#include "reports/write_report_files.h"
#include "reverse/expand_reversed_orderings.h"
#include "reverse/match_reversed_reactions.h"
#include "reverse/pair_opposed_reactions.h"
#include "reverse/prepare_inverse_files.h"
#include "reverse/split_inverse_reactions.h"
#include "shell/engine.h"
#include "tests/support/stepped_window.h"
#include "tests/support/test_files.h"

namespace veltrane::bench {
namespace {

namespace fs = std::filesystem;
using veltrane::testing::CopyFiles;
using veltrane::testing::FixedClock;
using veltrane::testing::SteppedWindow;
using veltrane::testing::TempDir;

// How the window sets the numerical test.
enum class RateTest { kDefaultTemperatures, kSkipped };

// The generated pair: about 4000 reactions each, with every kind of difference
// the generator makes, some reactions written in the opposite direction so
// that the opposite-direction pass has hits.
MechanismOptions EveryKindOfDifference() {
  MechanismOptions options;
  options.reactions = 4000;
  options.identical = 0.50;
  options.reordered = 0.15;
  options.other_rate = 0.15;
  options.reversed = 0.08;
  options.only_in_first = 0.12;
  options.only_in_second = 0.10;
  return options;
}

// Generated pairs with the same equation differ by a factor 1.5 to 2.5 in A:
// at 30 % (rate constants within a factor 10^0.3, about 2) about half of them
// are found identical, so that the removal of identical pairs has work to do.
constexpr const char* kGeneratedTolerance = "30";

// Two mechanisms written into a fresh folder (a run writes beside them) and
// chosen in an engine as a user chooses them, the numerical test set as asked.
class ChosenPair {
 public:
  ChosenPair(const std::string& name1, const std::string& bytes1, const std::string& name2,
             const std::string& bytes2, RateTest test, const char* tolerance = nullptr) {
    engine_.Form_Load();
    if (test == RateTest::kSkipped) window_.Select(Option::OptB3);
    if (tolerance != nullptr) window_.Type(TextBox::percentage, tolerance);
    window_.AnswerOpenDialogWith(dir_.Write(name1, bytes1));
    window_.AnswerOpenDialogWith(dir_.Write(name2, bytes2));
    engine_.FirstCmd_Click();
    engine_.SecondCmd_Click();
  }

  // The generated pair.
  explicit ChosenPair(RateTest test) : ChosenPair(Generated(), test) {}

  // One Compare click; true when it ended as a sound run ends: the closing box
  // "Thanks !" its only message box and the bar set to 140.
  bool Compare() {
    const std::size_t messages_before = window_.messages().size();
    const std::size_t values_before = window_.set_values().size();
    engine_.RunCmd_Click();
    const auto& shown = window_.messages();
    const auto& values = window_.set_values();
    return shown.size() == messages_before + 1 && shown.back().title == msg::kSuccessTitle &&
           std::find(values.begin() + static_cast<std::ptrdiff_t>(values_before), values.end(),
                     140) != values.end();
  }

  // Runs the comparison once, copying the folder's files when the bar is set
  // to `bar_value`, then rewinds to that point. True when the run got there
  // without a message box and ended well.
  bool StopAt(int bar_value) {
    bool taken = false;
    std::size_t messages_before = 0;
    window_.At(bar_value, [&] {
      CopyFiles(dir_.folder(), Kept());
      taken = true;
      messages_before = window_.messages().size();
    });
    if (!Compare() || !taken || messages_before != 0) return false;
    // The stages then run on their own in the folder, held as a run holds it.
    engine_.HoldRunFolder(FolderLock::Take(dir_.folder()));
    Rewind();
    return true;
  }

  // Puts the work files back as they stood at the bar value of StopAt, so that
  // the stages after that point can run again on their own input and write
  // their files afresh, as in a run: every work file is deleted, then those of
  // that point are copied back. Reports and working copies stay.
  void Rewind() {
    engine_.created_files().DeleteWorkFiles(engine_.run_folder());
    for (const auto& entry : fs::directory_iterator(Kept())) {
      const std::string path = dir_.PathOf(entry.path().filename().string());
      if (fs::exists(path)) continue;
      fs::copy_file(entry.path(), path);
      engine_.created_files().Note(path, FileKind::kWorkFile);
    }
  }

  Engine& engine() { return engine_; }

  std::int64_t LinesOf(std::string_view name) const {
    return static_cast<std::int64_t>(
        ReadLines(FileAt::ByPath(dir_.PathOf(std::string(name)))).size());
  }

  // Bytes of the six reports the last run wrote.
  std::int64_t ReportBytes() const {
    std::int64_t bytes = 0;
    for (const std::string& name : CurrentReportNames(window_)) {
      bytes += static_cast<std::int64_t>(fs::file_size(dir_.PathOf(name)));
    }
    return bytes;
  }

 private:
  ChosenPair(const MechanismPair& pair, RateTest test)
      : ChosenPair("first.mech", pair.first, "second.mech", pair.second, test,
                   kGeneratedTolerance) {}
  static MechanismPair Generated() { return GenerateMechanismPair(EveryKindOfDifference()); }
  fs::path Kept() const { return fs::path(dir_.folder()) / "kept"; }

  TempDir dir_;
  SteppedWindow window_;
  FixedClock clock_;
  Engine engine_{window_, clock_};
};

// ---- Whole runs ---------------------------------------------------------------

// Times Compare clicks, each a whole comparison of the chosen pair. The first
// click, untimed, shows that the run ends well; a timed one that does not ends
// the benchmark with an error. Counters come from the last run.
void TimeWholeRuns(benchmark::State& state, ChosenPair& pair) {
  constexpr const char* kNotEndedWell =
      "the run did not end with the box \"Thanks !\" alone and the bar at 140";
  if (!pair.Compare()) {
    state.SkipWithError(kNotEndedWell);
    return;
  }
  for (auto _ : state) {
    if (!pair.Compare()) {
      state.SkipWithError(kNotEndedWell);
      return;
    }
  }
  const ModPubVar& s = pair.engine().state();
  state.counters["reactions1"] = ReadNumber(s.ReactionCount1);
  state.counters["reactions2"] = ReadNumber(s.ReactionCount2);
  state.counters["only_in1"] = ReadNumber(s.ReactionsOnlyIn1);
  state.counters["only_in2"] = ReadNumber(s.ReactionsOnlyIn2);
  state.counters["common"] = s.CommonReactionCount;
  state.counters["pairs"] = s.CommonPairCount;
  state.counters["different"] = ReadNumber(s.DifferentRateCount);
  state.counters["report_bytes"] = static_cast<double>(pair.ReportBytes());
}

void BM_WholeRunGenerated(benchmark::State& state, RateTest test) {
  ChosenPair pair(test);
  TimeWholeRuns(state, pair);
}
BENCHMARK_CAPTURE(BM_WholeRunGenerated, tested, RateTest::kDefaultTemperatures)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRunGenerated, skipped, RateTest::kSkipped)->Unit(benchmark::kMillisecond);

// The folder of the real mechanisms, read at run time.
fs::path RealMechanismFolder() {
  const char* folder = std::getenv("VELTRANE_MECHANISMS");
  return folder != nullptr && *folder != '\0' ? fs::path(folder)
                                              : fs::path("/work/shared/data/mechanisms");
}

// Two real mechanisms (Ea in cal/mol, the default unit), copied into a fresh
// folder, compared at the default temperatures and tolerance.
void BM_WholeRunReal(benchmark::State& state, const char* first, const char* second) {
  const fs::path folder = RealMechanismFolder();
  for (const char* name : {first, second}) {
    if (!fs::is_regular_file(folder / name)) {
      const std::string why = "no " + (folder / name).string() +
                              ": set VELTRANE_MECHANISMS to the folder of the real mechanisms";
      state.SkipWithError(why.c_str());
      return;
    }
  }
  ChosenPair pair(first, veltrane::testing::ReadBytes((folder / first).string()), second,
                  veltrane::testing::ReadBytes((folder / second).string()),
                  RateTest::kDefaultTemperatures);
  TimeWholeRuns(state, pair);
}
BENCHMARK_CAPTURE(BM_WholeRunReal, nc7_v31_vs_nc7_sk88, "nc7_v31.mech", "nc7_sk88.mech")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRunReal, gri30_vs_gri30_sk30, "gri30.mech", "gri30_sk30.mech")
    ->Unit(benchmark::kMillisecond);

// ---- Stages on their own ------------------------------------------------------

// A counter and the work file whose lines it counts after the rounds.
struct CountedFile {
  const char* counter;
  std::string_view file;
};

// Times `stages`, run in chain order as one round, on the work files a whole
// run of the generated pair had left when the bar was set to `bar_value`, just
// before the first of them. Before each round, untimed, the work files are
// rewound to that point (the common list, which stages append to, included)
// and the work tables are emptied, as the stage before leaves them, so that
// every round does the same work.
void TimeStages(benchmark::State& state, RateTest test, int bar_value,
                std::initializer_list<Stage> stages, std::initializer_list<CountedFile> counted) {
  ChosenPair pair(test);
  if (!pair.StopAt(bar_value)) {
    state.SkipWithError("the preparing run did not end well");
    return;
  }
  Engine& engine = pair.engine();
  for (auto _ : state) {
    state.PauseTiming();
    pair.Rewind();
    engine.MSFlexGrid1().Clear();
    engine.MSFlexGrid2().Clear();
    engine.state().RunPending = 1;
    state.ResumeTiming();
    for (Stage stage : stages) {
      if (stage(engine) != StageResult::kContinue) {
        state.SkipWithError("a stage stopped the run");
        return;
      }
    }
  }
  for (const CountedFile& c : counted) {
    state.counters[c.counter] = static_cast<double>(pair.LinesOf(c.file));
  }
}

// Species-order variants of the reactions the verbatim split left.
void BM_VariantStages(benchmark::State& state) {
  TimeStages(state, RateTest::kDefaultTemperatures, 20,
             {&WriteReorderedVariantsFirst, &WriteReorderedVariantsSecond},
             {{"input_lines1", work_file::kR1an2a},
              {"input_lines2", work_file::kR2an1a},
              {"variants1", work_file::kR1an2b},
              {"variants2", work_file::kR2an1b}});
}
BENCHMARK(BM_VariantStages)->Unit(benchmark::kMillisecond);

// Matching against the variants, pairing by equation, removal of the pairs.
void BM_SortingStages(benchmark::State& state) {
  TimeStages(state, RateTest::kDefaultTemperatures, 40,
             {&MatchReorderedReactions, &PairCommonReactions, &RemovePairedReactions},
             {{"orderings", work_file::kR1comb},
              {"pairs", work_file::kR12com},
              {"residues1", work_file::kR1anr2xxx},
              {"residues2", work_file::kR2anr1xxx}});
}
BENCHMARK(BM_SortingStages)->Unit(benchmark::kMillisecond);

// The whole opposite-direction pass on the residues of the sorting.
void BM_OppositeDirectionStages(benchmark::State& state) {
  TimeStages(state, RateTest::kDefaultTemperatures, 70,
             {&PrepareInverseFiles, &SplitInverseReactions1, &ExpandReversedOrderings1,
              &SplitInverseReactions2, &ExpandReversedOrderings2, &MatchReversedReactions,
              &PairOpposedReactions},
             {{"writings1", work_file::kR1an2bInv},
              {"writings2", work_file::kR2an1bInv},
              {"opposed", work_file::kComcomInv}});
}
BENCHMARK(BM_OppositeDirectionStages)->Unit(benchmark::kMillisecond);

// The final pairing and, with the numerical test, the rate evaluation, the
// tolerance test and the removal of identical pairs.
void BM_FinalStages(benchmark::State& state, RateTest test) {
  TimeStages(state, test, 110, {&PairAndReportCommon, &ApplyRateTolerance},
             {{"pairs", work_file::kR12com},
              {"final1", work_file::kR1anr2},
              {"final2", work_file::kR2anr1}});
}
BENCHMARK_CAPTURE(BM_FinalStages, tested, RateTest::kDefaultTemperatures)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FinalStages, skipped, RateTest::kSkipped)->Unit(benchmark::kMillisecond);

// The six reports, from the work files of a whole run.
void BM_ReportWriter(benchmark::State& state) {
  TimeStages(
      state, RateTest::kDefaultTemperatures, 140, {&WriteReportFiles},
      {{"unique_lines", kReports[2].fallback_name}, {"common_lines", kReports[4].fallback_name}});
}
BENCHMARK(BM_ReportWriter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrane::bench

BENCHMARK_MAIN();
