#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/folder_lock.h"
#include "common/window_port.h"
#include "engine/run_state.h"

namespace veltrane {

// One of the six reports: the box that names it, the name used when that box
// is empty, and what it holds, as a refusal message names it.
struct ReportEntry {
  TextBox box;
  std::string_view fallback_name;
  std::string_view role;
};

// The six reports in the order they are written.
inline constexpr std::array<ReportEntry, 6> kReports = {{
    {TextBox::Text1, "elements.txt", "elements and species"},
    {TextBox::Text2, "plusm.txt", "third-body reactions"},
    {TextBox::Text3, "reactions.txt", "unique reactions"},
    {TextBox::Text4, "reactions2.txt", "unique reactions after the tolerance test"},
    {TextBox::Text5, "common.txt", "common reactions"},
    {TextBox::Text6, "comreac.txt", "rate comparison"},
}};

// The record of every completed run is appended to this file in the working
// folder; the program never deletes it.
inline constexpr std::string_view kSummaryFileName = "Summary.txt";

// The name a report is written under: the box's text as typed, or the
// report's fallback name when the box is empty (only the empty text falls back).
std::string ReportName(const ReportEntry& report, const std::string& box_text);

// The six report names the window holds now, each with its fallback applied;
// the boxes themselves are left as they are.
std::array<std::string, 6> CurrentReportNames(const WindowPort& window);

// Checked at the Compare click, before anything is written, in the working
// folder as the run holds it (`folder`): the refusal text when the summary
// file of the working folder is a chosen mechanism (its record would be
// appended to it); when the working folder cannot take new files; when the
// summary file is anything but an ordinary file, or cannot be written, has
// other names (hard links) or cannot be read; when an ordinary file at a work
// file's name in the working folder is a chosen mechanism (the run would
// write over it); when a report name is no file name of the working folder
// (a folder part, "." or "..", longer than the folder allows) or names a
// folder; when a report would be written over the summary file, a working
// copy, a work file or an earlier report of the same run (also by a name that
// differs only in the letter case of A-Z) or over either chosen mechanism;
// when a file with other names, a link, a
// pipe, a device or a socket stands at a report's name, or a file that cannot
// be written. Nothing when the run's output can be written.
std::optional<std::string> ReportNameRefusal(const ModPubVar& state, const FolderLock& folder,
                                             const std::array<std::string, 6>& names);

}  // namespace veltrane
