#include "reports/finish_run.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "common/file_access.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "reports/report_names.h"
#include "reports/summary_record.h"

namespace veltrane {

namespace {

struct Elapsed {
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
};

// Whole seconds between the start reading and now, each reading cut to its
// second as a clock's minute and second show it; an hour or more keeps all its
// minutes, and a clock set back gives zero.
Elapsed ElapsedSince(std::chrono::system_clock::time_point start,
                     std::chrono::system_clock::time_point now) {
  using std::chrono::floor;
  using std::chrono::seconds;
  const std::int64_t total =
      std::max<std::int64_t>(0, (floor<seconds>(now) - floor<seconds>(start)).count());
  return {total / 60, total % 60};
}

// |(count1 - only1) - (count2 - only2)| from four count texts; an empty text
// reads 0. Zero when both mechanisms come to the same number of shared items.
double Discrepancy(const std::string& count1, const std::string& only1, const std::string& count2,
                   const std::string& only2) {
  return std::fabs((ReadNumber(count1) - ReadNumber(only1)) -
                   (ReadNumber(count2) - ReadNumber(only2)));
}

// A whole number in plain decimal, without a leading blank.
std::string Plain(double value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string Plain(std::int64_t value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

// True when the file exists, is not empty and its last byte ends no line, so
// that an appended record would otherwise run on from a user's last line.
bool EndsInsideALine(const FileAt& file) {
  const std::optional<char> last = LastByte(file);
  return last && *last != '\n' && *last != '\r';
}

void AppendSummaryRecord(RunContext& context) {
  const ModPubVar& s = context.state();
  const FileAt file = context.RunFile(s.WorkFolder + std::string(kSummaryFileName));
  TextWriter summary(context.created_files(), file, TextWriter::Mode::kAppend, FileKind::kKept);
  if (EndsInsideALine(file)) summary.WriteLine("");
  for (const std::string& line : SummaryRecord(s, context.window().GetText(TextBox::percentage))) {
    summary.WriteLine(line);
  }
  summary.Commit();
}

void ShowClosingMessage(RunContext& context, const Elapsed& elapsed) {
  const ModPubVar& s = context.state();
  const double elements =
      Discrepancy(s.ElementCount1, s.ElementsOnlyIn1, s.ElementCount2, s.ElementsOnlyIn2);
  const double species =
      Discrepancy(s.SpeciesCount1, s.SpeciesOnlyIn1, s.SpeciesCount2, s.SpeciesOnlyIn2);
  const double reactions =
      Discrepancy(s.ReactionCount1, s.ReactionsOnlyIn1, s.ReactionCount2, s.ReactionsOnlyIn2);
  const std::string& br = s.NewLine;
  if (elements == 0 && species == 0 && reactions == 0) {
    context.window().ShowMessage(std::string(msg::kSuccessLine1) + br + Plain(elapsed.minutes) +
                                     " minute(s) " + Plain(elapsed.seconds) + " second(s)",
                                 std::string(msg::kSuccessTitle), Icon::kExclamation);
  } else {
    context.window().ShowMessage(std::string(msg::kDiscrepancyLine1) + br +
                                     "CE =" + Plain(elements) + br + "CS =" + Plain(species) + br +
                                     "CR =" + Plain(reactions),
                                 std::string(msg::kDiscrepancyTitle), Icon::kCritical);
  }
}

std::string OutputFolderCaption(const std::string& folder) {
  constexpr std::size_t kShown = 50;
  if (CharacterCount(folder) >= kShown) {
    return std::string(msg::kOutputFolderCut) + std::string(msg::kLineBreak) +
           std::string(LeftCharacters(folder, kShown)) + "...";
  }
  return std::string(msg::kOutputFolderWhole) + std::string(msg::kLineBreak) + folder;
}

}  // namespace

StageResult FinishRun(RunContext& context) {
  ModPubVar& s = context.state();
  WindowPort& window = context.window();
  window.ShowStageTick(8);
  window.SetProgressValue(140);
  const Elapsed elapsed = ElapsedSince(s.StartTime, context.clock().Now());
  s.NewLine = std::string(msg::kLineBreak);

  AppendSummaryRecord(context);
  // The run writes nothing more: its folder is free before the box waits.
  context.EndRunWrites();
  ShowClosingMessage(context, elapsed);

  window.SetLabel(Label::OutputLbl, OutputFolderCaption(s.WorkFolder));
  window.HideProgressBar();
  window.SetPatienceVisible(false);
  s.RunPending = 0;
  return StageResult::kContinue;
}

}  // namespace veltrane
