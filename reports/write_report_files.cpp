/*
 * Assembles the six reports from the run's work files and writes them into the working folder.
 * Each builder reads its sources through the run's folder lock and returns plain lines.
 * WriteReportFiles first settles the six names, then builds all six line lists, then writes them.
 * Paths, built lists and kReports share one index, so the i-th report always goes to the i-th
 * name.
 */
#include "reports/write_report_files.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/messages.h"
#include "common/notation.h"
#include "common/run_failure.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "reports/report_names.h"

namespace veltrane {

namespace {

using Lines = std::vector<std::string>;

// On a reaction line every blank becomes a TAB (a run of blanks gives as many
// TABs, an empty spreadsheet column each); any other line stays as it is.
std::string TabifyReactionLine(std::string_view line) {
  return IsReactionLine(line) ? ReplaceAll(line, " ", "\t") : std::string(line);
}

void Append(Lines& report, const Lines& source) {
  report.insert(report.end(), source.begin(), source.end());
}

// An empty elements or species file still gives both headings and the blank line between them.
Lines ElementsAndSpecies(const ModPubVar& s, const FolderLock& folder) {
  Lines report = {"ELEMENTS"};
  Append(report, ReadWorkFileLines(folder, s.ElementsPath, work_file::kElements));
  report.push_back("");
  report.push_back("SPECIES");
  Append(report, ReadWorkFileLines(folder, s.SpeciesPath, work_file::kSpecies));
  return report;
}

Lines ThirdBodyReactions(const ModPubVar& s, const FolderLock& folder) {
  const std::string heading = "Number of Third body or pressure-dependent reactions in ";
  // Three heading lines, two counts and an 85-star rule, come before the third-body lines, which
  // are copied without tabifying or restoring.
  Lines report = {heading + s.MechanismName1 + ": " + CountText(s.ThirdBodyCount1),
                  heading + s.MechanismName2 + ": " + CountText(s.ThirdBodyCount2),
                  std::string(85, '*')};
  Append(report, ReadWorkFileLines(folder, s.PlusmPath, work_file::kPlusm));
  return report;
}

// Every line of these lists comes from a mechanism's REACTIONS block in the
// internal notation, auxiliary lines included, so every line is restored.
void AppendRestored(Lines& report, const Lines& source) {
  for (const std::string& line : source) {
    // Blanks become TABs first, and only then is the notation restored on the tabified line.
    report.push_back(RestoreReactionNotation(TabifyReactionLine(line)));
  }
}

Lines UniqueReactions(const ModPubVar& s, const FolderLock& folder) {
  // The count in each heading comes from CountReactionLines, so auxiliary lines are appended to
  // the list but not counted.
  const Lines list1 = ReadWorkFileLines(folder, s.R1anr2xxxPath, work_file::kR1anr2xxx);
  const Lines list2 = ReadWorkFileLines(folder, s.R2anr1xxxPath, work_file::kR2anr1xxx);
  const Lines opposed = ReadWorkFileLines(folder, s.ComcomInvPath, work_file::kComcomInv);
  Lines report;
  report.push_back(CountText(CountReactionLines(list1)) + " reactions in " + s.MechanismName1 +
                   " and not in " + s.MechanismName2);
  report.push_back(std::string(51, '*'));
  AppendRestored(report, list1);
  report.push_back(CountText(CountReactionLines(list2)) + " reactions in " + s.MechanismName2 +
                   " and not in " + s.MechanismName1);
  report.push_back(std::string(51, '*'));
  AppendRestored(report, list2);
  report.push_back("Warning: these " + CountText(CountReactionLines(opposed)) +
                   " reactions are written in opposing directions in the opposing mechanisms");
  report.push_back(std::string(86, '*'));
  AppendRestored(report, opposed);
  return report;
}

// The final lists are written in the mechanism's notation already.
Lines UniqueAfterTolerance(const ModPubVar& s, const FolderLock& folder) {
  Lines report;
  // No headings are added here: each final list already carries its own heading, star line and
  // counts. As non-reaction lines these pass through TabifyReactionLine unchanged, and nothing is
  // restored.
  for (const Lines& list : {ReadWorkFileLines(folder, s.R1anr2Path, work_file::kR1anr2),
                            ReadWorkFileLines(folder, s.R2anr1Path, work_file::kR2anr1)}) {
    for (const std::string& line : list) report.push_back(TabifyReactionLine(line));
  }
  return report;
}

// The common list's headings hold the user's own texts (paths, the tolerance
// as typed), so only its reaction lines are restored.
Lines CommonReactions(const ModPubVar& s, const FolderLock& folder, const std::string& percentage) {
  // The bracket shows the tolerance as typed and both temperatures through CountText, separated by
  // slashes.
  Lines report = {
      s.MechanismName1 + " vs " + s.MechanismName2 + " [" + percentage + "/" +
          CountText(s.TemperatureT1) + "/" + CountText(s.TemperatureT2) + "]",
      std::string(64, '-'),
      CountText(s.CommonReactionCount) + " Reactions that appear as written in both mechanisms and",
      "have identical rate constants expressions at the input test temperatures",
      std::string(70, '*')};
  for (const std::string& line : ReadWorkFileLines(folder, s.ComcomPath, work_file::kComcom)) {
    report.push_back(IsReactionLine(line) ? RestoreReactionNotation(TabifyReactionLine(line))
                                          : line);
  }
  return report;
}

}  // namespace

StageResult WriteReportFiles(RunContext& context) {
  ModPubVar& s = context.state();
  WindowPort& window = context.window();
  const FolderLock& folder = context.run_folder();
  // Stage 6 is ticked only when the tolerance step was skipped and no temperatures were set,
  // neither the defaults nor custom ones; any other combination ticks 7.
  const bool skipped = s.SkipToleranceStep && !s.DefaultTemperatures && s.CustomTemperatures == 0;
  window.ShowStageTick(skipped ? 6 : 7);

  std::vector<std::string> paths;
  for (const ReportEntry& report : kReports) {
    const std::string text = window.GetText(report.box);
    // Writing the fallback into the box, with the path built from the text read before, keeps the
    // window and the written file name in agreement.
    if (text.empty()) window.SetText(report.box, std::string(report.fallback_name));
    paths.push_back(s.WorkFolder + ReportName(report, text));
  }

  const Lines reports[] = {
      ElementsAndSpecies(s, folder),
      ThirdBodyReactions(s, folder),
      UniqueReactions(s, folder),
      UniqueAfterTolerance(s, folder),
      CommonReactions(s, folder, window.GetText(TextBox::percentage)),
      ReadWorkFileLines(folder, s.ComreacPath, work_file::kComreac),
  };
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Reports are registered as kept, so the end-of-run deletion of work files spares them.
    WriteLinesFile(context.created_files(), folder.At(paths[i]), reports[i], FileKind::kKept);
  }
  return StageResult::kContinue;
}

}  // namespace veltrane
