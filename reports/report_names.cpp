#include "reports/report_names.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/file_access.h"
#include "common/messages.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"

namespace veltrane {

namespace {

namespace fs = std::filesystem;

// Every file looked at here is reached through the held folder when it lies
// in it, so the checks look at the folder the run will write in.
struct Checks {
  const ModPubVar& s;
  const FolderLock& folder;

  // True when the two paths name one file: the same path once "." and ".."
  // are resolved (a comparison of texts alone), or, for files that exist, the
  // same file through a link.
  bool SamePath(const std::string& a, const std::string& b) const {
    if (a.empty() || b.empty()) return false;
    if (fs::path(a).lexically_normal() == fs::path(b).lexically_normal()) return true;
    return SameFile(folder.Reach(a), folder.Reach(b));
  }

  // True when `path` lies directly in the working folder under `name`, letter
  // case of A-Z aside: on a folder that ignores case (a FAT stick, many
  // network shares) the two are one file even before either exists.
  bool SameName(const std::string& name, const std::string& path) const {
    return path.size() > s.WorkFolder.size() && path.starts_with(s.WorkFolder) &&
           EqualIgnoringCaseAToZ(name, std::string_view(path).substr(s.WorkFolder.size()));
  }

  // True when writing the report `name` would write the file at `path`.
  bool SameOutput(const std::string& name, const std::string& path) const {
    return SameName(name, path) || SamePath(s.WorkFolder + name, path);
  }

  // True when a folder stands at the report's name, or a link to one.
  bool NamesFolder(const FileAt& file) const {
    struct stat info {};
    return ::fstatat(file.folder(), file.name(), &info, 0) == 0 && S_ISDIR(info.st_mode);
  }
};

// Why the working folder or its summary file could not take this run's
// output; empty when they can.
std::string SummaryOrFolderRefusal(const ModPubVar& s, const FolderLock& folder) {
  if (!folder.held() || !FolderTakesNewFiles(folder.descriptor())) {
    return std::string(msg::kFolderUnwritableStart) + s.WorkFolder +
           std::string(msg::kFolderUnwritableEnd);
  }
  const FileAt summary = folder.At(s.WorkFolder + std::string(kSummaryFileName));
  const Standing standing = WhatStandsAt(summary);
  const std::string start = std::string(msg::kSummaryFileStart) + s.WorkFolder;
  if (NotOrdinary(standing)) {
    return start + std::string(msg::kSummaryFileIs) + std::string(StandingText(standing)) +
           std::string(msg::kNotOrdinaryEnd);
  }
  if (standing != Standing::kRegular) return "";
  if (!CanWriteInPlace(summary)) return start + std::string(msg::kSummaryUnwritable);
  if (HasOtherNames(summary)) return start + std::string(msg::kSummaryOtherNames);
  // The end of the run reads its last byte before it appends.
  if (!CanReadInPlace(summary)) return start + std::string(msg::kSummaryUnreadable);
  return "";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string FileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

// Mechanism n as a refusal names it: "the first mechanism" and its quoted name.
std::string MechanismText(const ModPubVar& s, int n) {
  return std::string(n == 1 ? msg::kClashMechanism1 : msg::kClashMechanism2) +
         Quoted(n == 1 ? s.MechanismName1 : s.MechanismName2);
}

// What writing the report `name` would destroy, as the refusal names it;
// empty when nothing. The program's own files are matched by name as well,
// letter case of A-Z aside; a mechanism, which exists, by the file it is.
std::string Clash(const Checks& c, const std::string& name) {
  const ModPubVar& s = c.s;
  const std::string path = s.WorkFolder + name;
  const std::string summary = s.WorkFolder + std::string(kSummaryFileName);
  if (c.SameOutput(name, summary)) {
    return std::string(msg::kClashSummary) + Quoted(FileNameOf(summary));
  }
  for (const std::string& copy :
       {s.WorkCopyPath1, s.WorkCopyPath2, s.WorkFolder + std::string(kWorkCopyName1),
        s.WorkFolder + std::string(kWorkCopyName2)}) {
    if (c.SameOutput(name, copy)) {
      return std::string(msg::kClashWorkingCopy) + Quoted(FileNameOf(copy));
    }
  }
  for (std::string_view work : work_file::kAll) {
    if (c.SameOutput(name, s.WorkFolder + std::string(work))) {
      return std::string(msg::kClashWorkFile) + Quoted(std::string(work));
    }
  }
  for (int n = 1; n <= 2; ++n) {
    if (c.SamePath(path, n == 1 ? s.MechanismPath1 : s.MechanismPath2)) return MechanismText(s, n);
  }
  return "";
}

// Why a work file of the run would be written over a chosen mechanism: an
// ordinary file at a work file's name in the working folder (no link followed
// there) is the file the mechanism's path leads to. The first mechanism is
// looked at before the second; empty when neither is a work file.
std::string WorkFileClash(const ModPubVar& s, const FolderLock& folder) {
  for (int n = 1; n <= 2; ++n) {
    if (const std::optional<std::string_view> work =
            folder.NameOfFileAt(n == 1 ? s.MechanismPath1 : s.MechanismPath2, work_file::kAll)) {
      return std::string(msg::kWorkFileOverwritesStart) + std::string(*work) +
             std::string(msg::kWorkFileOverwritesMiddle) + MechanismText(s, n) +
             std::string(msg::kReportNameEnd);
    }
  }
  return "";
}

}  // namespace

std::string ReportName(const ReportEntry& report, const std::string& box_text) {
  return box_text.empty() ? std::string(report.fallback_name) : box_text;
}

std::array<std::string, 6> CurrentReportNames(const WindowPort& window) {
  std::array<std::string, 6> names;
  for (std::size_t i = 0; i < kReports.size(); ++i) {
    names[i] = ReportName(kReports[i], window.GetText(kReports[i].box));
  }
  return names;
}

std::optional<std::string> ReportNameRefusal(const ModPubVar& state, const FolderLock& folder,
                                             const std::array<std::string, 6>& names) {
  const Checks checks{state, folder};
  const std::string summary = state.WorkFolder + std::string(kSummaryFileName);
  for (int n = 1; n <= 2; ++n) {
    if (checks.SamePath(summary, n == 1 ? state.MechanismPath1 : state.MechanismPath2)) {
      return std::string(msg::kSummaryIntoMechanism) + MechanismText(state, n) +
             std::string(msg::kReportNameEnd);
    }
  }
  if (std::string refusal = SummaryOrFolderRefusal(state, folder); !refusal.empty()) {
    return refusal;
  }
  if (std::string refusal = WorkFileClash(state, folder); !refusal.empty()) return refusal;
  const std::size_t longest = LongestFileName(folder.descriptor());
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < kReports.size(); ++i) {
    const std::string path = state.WorkFolder + names[i];
    const std::string start = std::string(msg::kReportNameStart) + std::string(kReports[i].role) +
                              std::string(msg::kReportNameMiddle) + names[i];
    // Every report is written in the working folder, under its name alone.
    if (!IsFileName(names[i])) return start + std::string(msg::kReportNameNotFileName);
    if (names[i].size() > longest) {
      return start + std::string(msg::kReportNameTooLongStart) + std::to_string(longest) +
             std::string(msg::kReportNameTooLongEnd);
    }
    const FileAt file = folder.At(path);
    if (checks.NamesFolder(file)) return start + std::string(msg::kReportNameFolder);
    std::string clash = Clash(checks, names[i]);
    for (std::size_t j = 0; clash.empty() && j < paths.size(); ++j) {
      if (checks.SameOutput(names[i], paths[j])) {
        clash = std::string(msg::kClashReportStart) + std::string(kReports[j].role) +
                std::string(msg::kClashReportEnd);
      }
    }
    if (!clash.empty()) {
      return start + std::string(msg::kReportNameOverwrites) + clash +
             std::string(msg::kReportNameEnd);
    }
    if (HasOtherNames(file)) return start + std::string(msg::kReportNameOtherNames);
    const Standing standing = WhatStandsAt(file);
    if (NotOrdinary(standing)) {
      return start + std::string(msg::kReportNameNames) + std::string(StandingText(standing)) +
             std::string(msg::kNotOrdinaryEnd);
    }
    if (standing == Standing::kRegular && !CanWriteInPlace(file)) {
      return start + std::string(msg::kReportNameUnwritable);
    }
    paths.push_back(path);
  }
  return std::nullopt;
}

}  // namespace veltrane
