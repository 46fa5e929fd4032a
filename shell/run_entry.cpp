#include <ctime>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/folder_lock.h"
#include "common/messages.h"
#include "common/run_failure.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "reports/report_names.h"
#include "shell/block_split.h"
#include "shell/engine.h"
#include "shell/item_comparison.h"

namespace veltrane {

namespace {

// Reads the unit and the temperature mode from the window. Throws RunFailure
// when a customised temperature does not fit a 16-bit integer.
void CaptureSettings(RunContext& engine) {
  ModPubVar& s = engine.state();
  WindowPort& w = engine.window();
  if (w.IsOptionSelected(Option::OptB1)) s.EaUnit = "J";
  if (w.IsOptionSelected(Option::OptB2)) s.EaUnit = "C";
  if (w.IsOptionSelected(Option::OptB6)) s.EaUnit = "K";
  if (w.IsOptionSelected(Option::OptB5)) {
    const auto t1 = ToInt16(ReadNumber(w.GetText(TextBox::T1txt)));
    const auto t2 = ToInt16(ReadNumber(w.GetText(TextBox::T2txt)));
    if (!t1 || !t2) throw RunFailure(std::string(msg::kTemperatureOverflow));
    s.SkipToleranceStep = false;
    s.DefaultTemperatures = false;
    s.CustomTemperatures = -1;
    s.TemperatureT1 = *t1;
    s.TemperatureT2 = *t2;
  }
  if (w.IsOptionSelected(Option::OptB4)) {
    s.SkipToleranceStep = false;
    s.DefaultTemperatures = true;
    s.CustomTemperatures = 0;
    s.TemperatureT1 = kDefaultTemperatureT1;
    s.TemperatureT2 = kDefaultTemperatureT2;
  }
  if (w.IsOptionSelected(Option::OptB3)) {
    s.SkipToleranceStep = true;
    s.DefaultTemperatures = false;
    s.CustomTemperatures = 0;
  }
}

void ShowOutOfMemory(WindowPort& window) {
  window.ShowMessage(std::string(msg::kRunOutOfMemory), std::string(msg::kFailureTitle),
                     Icon::kCritical);
}

void NoteStartTime(RunContext& engine) {
  ModPubVar& s = engine.state();
  s.StartTime = engine.clock().Now();
  const std::time_t t = std::chrono::system_clock::to_time_t(s.StartTime);
  std::tm local{};
  localtime_r(&t, &local);
  s.StartMinute = static_cast<std::int16_t>(local.tm_min);
  s.StartSecond = static_cast<std::int16_t>(local.tm_sec);
}

// Splits one working copy into its element, species and reaction lists, and
// appends its third-body lines to plusm.int after the given title.
MechanismBlocks SplitOneCopy(RunContext& engine, const std::string& copy_text,
                             const std::string& copy_path, const std::string& mechanism_name,
                             bool first, const std::string& elements_path,
                             const std::string& species_path, const std::string& reactions_path) {
  ModPubVar& s = engine.state();
  MechanismBlocks blocks = SplitBlocks(SplitLines(copy_text), copy_path);
  s.EndLineCount = 3;
  CreatedFiles& created = engine.created_files();
  WriteLinesFile(created, engine.RunFile(elements_path), blocks.elements);
  WriteLinesFile(created, engine.RunFile(species_path), blocks.species);
  WriteLinesFile(created, engine.RunFile(reactions_path), blocks.reactions);
  TextWriter plusm(created, engine.RunFile(s.PlusmPath),
                   first ? TextWriter::Mode::kOutput : TextWriter::Mode::kAppend);
  plusm.WriteLine("Third body or pressure-dependent reactions in " + mechanism_name);
  plusm.WriteLine(std::string(56, '*'));
  for (const std::string& line : blocks.third_body) plusm.WriteLine(line);
  plusm.Commit();
  (first ? s.ThirdBodyCount1 : s.ThirdBodyCount2) =
      static_cast<std::int32_t>(blocks.third_body.size());
  return blocks;
}

// Rewrites a comma list as an item list and answers its items.
std::vector<std::string> RewriteItemList(CreatedFiles& created, const FileAt& file,
                                         const std::vector<std::string>& comma_lines, bool species,
                                         std::string& count) {
  std::vector<std::string> items = ItemListRewrite(comma_lines, species);
  count = CountText(static_cast<std::int64_t>(items.size()));
  WriteLinesFile(created, file, items);
  return items;
}

void WriteDifference(CreatedFiles& created, const FileAt& file,
                     const std::vector<std::string>& list1, const std::vector<std::string>& list2,
                     const ModPubVar& s, std::string& only1, std::string& only2) {
  const DifferenceList diff = MakeDifferenceList(list1, list2, s.MechanismName1, s.MechanismName2);
  WriteLinesFile(created, file, diff.lines);
  only1 = CountText(diff.only_in_1);
  only2 = CountText(diff.only_in_2);
}

// The run entry once both working copies are read: settings, start time,
// block split, element and species comparison. Throws RunFailure.
void StartRun(RunContext& engine, const std::string& copy1, const std::string& copy2) {
  ModPubVar& s = engine.state();
  WindowPort& w = engine.window();
  CaptureSettings(engine);
  NoteStartTime(engine);
  s.Elements1Path = WorkFilePath(s, work_file::kElements1);
  s.Species1Path = WorkFilePath(s, work_file::kSpecies1);
  s.Reactions1Path = WorkFilePath(s, work_file::kReactions1);
  s.PlusmPath = WorkFilePath(s, work_file::kPlusm);
  w.SetPatienceVisible(true);
  w.ShowProgressBar();

  const MechanismBlocks blocks1 =
      SplitOneCopy(engine, copy1, s.WorkCopyPath1, s.MechanismName1, true, s.Elements1Path,
                   s.Species1Path, s.Reactions1Path);
  const std::vector<std::string> elements1 =
      RewriteItemList(engine.created_files(), engine.RunFile(s.Elements1Path), blocks1.elements,
                      false, s.ElementCount1);

  s.Elements2Path = WorkFilePath(s, work_file::kElements2);
  s.Species2Path = WorkFilePath(s, work_file::kSpecies2);
  s.Reactions2Path = WorkFilePath(s, work_file::kReactions2);
  const MechanismBlocks blocks2 =
      SplitOneCopy(engine, copy2, s.WorkCopyPath2, s.MechanismName2, false, s.Elements2Path,
                   s.Species2Path, s.Reactions2Path);
  const std::vector<std::string> elements2 =
      RewriteItemList(engine.created_files(), engine.RunFile(s.Elements2Path), blocks2.elements,
                      false, s.ElementCount2);

  s.ElementsPath = WorkFilePath(s, work_file::kElements);
  WriteDifference(engine.created_files(), engine.RunFile(s.ElementsPath), elements1, elements2, s,
                  s.ElementsOnlyIn1, s.ElementsOnlyIn2);

  const std::vector<std::string> species1 =
      RewriteItemList(engine.created_files(), engine.RunFile(s.Species1Path), blocks1.species, true,
                      s.SpeciesCount1);
  const std::vector<std::string> species2 =
      RewriteItemList(engine.created_files(), engine.RunFile(s.Species2Path), blocks2.species, true,
                      s.SpeciesCount2);
  s.SpeciesPath = WorkFilePath(s, work_file::kSpecies);
  WriteDifference(engine.created_files(), engine.RunFile(s.SpeciesPath), species1, species2, s,
                  s.SpeciesOnlyIn1, s.SpeciesOnlyIn2);

  engine.MSFlexGrid1().Clear();
  engine.MSFlexGrid2().Clear();
  w.SetProgressValue(10);
}

// The text of mechanism n's working copy, read only while it is still the
// file its choice wrote and noted, from before its first byte to after its
// last. A copy in the run's folder is reached through the held folder; the
// copy of a mechanism chosen earlier in another folder by its path. Throws
// ReadFailure.
std::string ReadChosenCopy(RunContext& engine, int n) {
  const std::string& path = n == 1 ? engine.state().WorkCopyPath1 : engine.state().WorkCopyPath2;
  const std::optional<FileIdentity> identity = engine.created_files().NotedIdentity(path);
  if (!identity)
    throw ReadFailure(ReadFailure::Reason::kChanged,
                      "The working copy " + path + " was not written by this program.");
  return ReadUnchangedFile(engine.run_folder().Reach(path), *identity);
}

}  // namespace

void Engine::RunCmd_Click() {
  ResetRunState(*this);
  // Every way out lets the run's folder go; a refusal does so before its box.
  struct FolderRelease {
    RunContext& context;
    ~FolderRelease() { context.ReleaseRunFolder(); }
  } release{*this};
  const auto refuse = [this](const std::string& text) {
    ReleaseRunFolder();
    state().RunPending = 0;
    window().ShowMessage(text, std::string(msg::kNotPossibleTitle), Icon::kCritical);
  };
  // The folder is held from before the checks to the end of the run, so that
  // no other comparison writes or deletes its files there meanwhile.
  // A folder that cannot be held is not written in at all.
  if (const std::string& folder = state().WorkFolder; !folder.empty()) {
    FolderLock lock = FolderLock::Take(folder);
    switch (lock.outcome()) {
      case FolderLock::Outcome::kHeld:
        break;
      case FolderLock::Outcome::kBusy:
        refuse(msg::FolderBusy(folder));
        return;
      case FolderLock::Outcome::kUnreadable:
        refuse(msg::FolderUnreadable(folder));
        return;
      case FolderLock::Outcome::kCannotOpen:
        refuse(std::string(msg::kFolderUnwritableStart) + folder +
               std::string(msg::kFolderUnwritableEnd));
        return;
    }
    HoldRunFolder(std::move(lock));
  }
  const bool have1 = !state().WorkCopyPath1.empty();
  const bool have2 = !state().WorkCopyPath2.empty();
  if (!have1 || !have2) {
    refuse(std::string(!have1 && !have2 ? msg::kNoFileChosen
                       : !have1         ? msg::kOnlySecondChosen
                                        : msg::kOnlyFirstChosen));
    return;
  }
  // Report names are checked before anything is written, so a name that would
  // destroy a file of the run or of the user starts no run at all.
  if (const auto refusal = ReportNameRefusal(state(), run_folder(), CurrentReportNames(window()))) {
    refuse(*refusal);
    return;
  }
  try {
    // Both copies are read before anything is written: a copy that another
    // program has changed since its choice stops the run here, and that
    // mechanism is to be chosen again.
    std::string copies[2];
    bool changed = false;
    for (int n = 1; n <= 2; ++n) {
      try {
        copies[n - 1] = ReadChosenCopy(*this, n);
      } catch (const ReadFailure& failure) {
        if (failure.reason() == ReadFailure::Reason::kCannotRead) throw;
        changed = true;
        (n == 1 ? state().WorkCopyPath1 : state().WorkCopyPath2).clear();
        window().SetLabel(n == 1 ? Label::FirstLbl : Label::SecondLbl, "");
        refuse(std::string(msg::kCopyChangedStart) +
               (n == 1 ? state().MechanismPath1 : state().MechanismPath2) +
               std::string(msg::kCopyChangedEnd));
      }
    }
    if (changed) return;
    StartRun(*this, copies[0], copies[1]);
    for (Stage stage : RunChain()) {
      if (stage(*this) == StageResult::kStop) return;
    }
  } catch (const RunFailure& failure) {
    window().ShowMessage(failure.what(), std::string(msg::kFailureTitle), Icon::kCritical);
    AbortRun();
    return;
  } catch (const std::bad_alloc&) {
    ShowOutOfMemory(window());
    AbortRun();
    return;
  } catch (const std::length_error&) {  // a size beyond what can be asked for at all
    ShowOutOfMemory(window());
    AbortRun();
    return;
  } catch (...) {
    // Nothing else is expected to stop a run; whatever does is not told in its
    // own words, which mean nothing to a user: the abort box says it plainly.
    AbortRun();
    return;
  }
}

}  // namespace veltrane
