#include "reports/report_names.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/messages.h"
#include "common/work_file_names.h"

namespace veltrane {

namespace {

namespace fs = std::filesystem;

// True when the two paths name one file: the same path once "." and ".."
// are resolved, or, for files that exist, the same file through a link.
bool SamePath(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  const fs::path pa = fs::path(a).lexically_normal();
  const fs::path pb = fs::path(b).lexically_normal();
  if (pa == pb) return true;
  std::error_code ec;
  if (!fs::exists(pa, ec) || !fs::exists(pb, ec)) return false;
  return fs::equivalent(pa, pb, ec) && !ec;
}

bool NamesFolder(const std::string& name, const std::string& path) {
  if (!name.empty() && name.back() == '/') return true;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string FileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

// What writing `path` would destroy, as the refusal names it; empty when nothing.
std::string Clash(const ModPubVar& s, const std::string& path) {
  const std::string summary = s.WorkFolder + std::string(kSummaryFileName);
  if (SamePath(path, summary)) return std::string(msg::kClashSummary) + Quoted(FileNameOf(summary));
  for (const std::string& copy :
       {s.WorkCopyPath1, s.WorkCopyPath2, s.WorkFolder + std::string(kWorkCopyName1),
        s.WorkFolder + std::string(kWorkCopyName2)}) {
    if (SamePath(path, copy)) return std::string(msg::kClashWorkingCopy) + Quoted(FileNameOf(copy));
  }
  for (std::string_view name : work_file::kAll) {
    if (SamePath(path, s.WorkFolder + std::string(name))) {
      return std::string(msg::kClashWorkFile) + Quoted(std::string(name));
    }
  }
  if (SamePath(path, s.MechanismPath1)) {
    return std::string(msg::kClashMechanism1) + Quoted(s.MechanismName1);
  }
  if (SamePath(path, s.MechanismPath2)) {
    return std::string(msg::kClashMechanism2) + Quoted(s.MechanismName2);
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

std::optional<std::string> ReportNameRefusal(const ModPubVar& state,
                                             const std::array<std::string, 6>& names) {
  const std::string summary = state.WorkFolder + std::string(kSummaryFileName);
  if (SamePath(summary, state.MechanismPath1)) {
    return std::string(msg::kSummaryIntoMechanism) + std::string(msg::kClashMechanism1) +
           Quoted(state.MechanismName1) + std::string(msg::kReportNameEnd);
  }
  if (SamePath(summary, state.MechanismPath2)) {
    return std::string(msg::kSummaryIntoMechanism) + std::string(msg::kClashMechanism2) +
           Quoted(state.MechanismName2) + std::string(msg::kReportNameEnd);
  }
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < kReports.size(); ++i) {
    const std::string path = state.WorkFolder + names[i];
    const std::string start = std::string(msg::kReportNameStart) + std::string(kReports[i].role) +
                              std::string(msg::kReportNameMiddle) + names[i];
    if (NamesFolder(names[i], path)) return start + std::string(msg::kReportNameFolder);
    std::string clash = Clash(state, path);
    for (std::size_t j = 0; clash.empty() && j < paths.size(); ++j) {
      if (SamePath(path, paths[j])) {
        clash = std::string(msg::kClashReportStart) + std::string(kReports[j].role) +
                std::string(msg::kClashReportEnd);
      }
    }
    if (!clash.empty()) {
      return start + std::string(msg::kReportNameOverwrites) + clash +
             std::string(msg::kReportNameEnd);
    }
    paths.push_back(path);
  }
  return std::nullopt;
}

}  // namespace veltrane
