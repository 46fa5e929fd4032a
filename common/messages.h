#pragma once

#include <string>
#include <string_view>

namespace veltrane {

// Every text the program shows in a message box or a label, named once.
namespace msg {
inline constexpr std::string_view kLineBreak = "\r\n";

inline constexpr std::string_view kNotPossibleTitle = "Comparison not possible? But why?";
inline constexpr std::string_view kNoFileChosen =
    "You need to select 2 files, if you want to use this function!";
inline constexpr std::string_view kOnlySecondChosen =
    "You have only selected the second file, please select the first one!";
inline constexpr std::string_view kOnlyFirstChosen =
    "You have only selected the first file, please select the second one!";

// A report name refused at the Compare click, under kNotPossibleTitle:
// kReportNameStart, the report's role, kReportNameMiddle, the name as typed,
// then kReportNameOverwrites and what it would overwrite, or kReportNameFolder.
inline constexpr std::string_view kReportNameStart = "The name of the ";
inline constexpr std::string_view kReportNameMiddle = " report, \"";
inline constexpr std::string_view kReportNameOverwrites = "\", would overwrite ";
inline constexpr std::string_view kReportNameFolder = "\", names a folder.";
inline constexpr std::string_view kReportNameEnd = ".";
// A report name that is no file name of the working folder, or that stands
// where no report may be written.
inline constexpr std::string_view kReportNameNotFileName =
    "\", is not a file name: every report is written in the folder of the mechanism chosen last.";
inline constexpr std::string_view kReportNameTooLongStart = "\", is longer than the ";
inline constexpr std::string_view kReportNameTooLongEnd =
    " bytes this folder allows for a file name.";
// kReportNameNames, what stands there ("a link", "a pipe", ...), kNotOrdinaryEnd.
inline constexpr std::string_view kReportNameNames = "\", names ";
inline constexpr std::string_view kNotOrdinaryEnd = ", not an ordinary file.";
inline constexpr std::string_view kReportNameUnwritable =
    "\", names a file that cannot be written.";
inline constexpr std::string_view kReportNameOtherNames =
    "\", names a file with other names (hard links), which would change with it. Remove that "
    "file or copy it to a file of its own, then click again.";
// The summary file of the working folder: kSummaryFileStart, the folder, then
// kSummaryFileIs, what stands there and kNotOrdinaryEnd, or kSummaryUnwritable,
// kSummaryOtherNames or kSummaryUnreadable.
inline constexpr std::string_view kSummaryFileStart = "The summary file \"Summary.txt\" in ";
inline constexpr std::string_view kSummaryFileIs = " is ";
inline constexpr std::string_view kSummaryUnwritable = " cannot be written.";
inline constexpr std::string_view kSummaryOtherNames =
    " has other names (hard links), which would change with it. Remove it or copy it to a file "
    "of its own, then click again.";
inline constexpr std::string_view kSummaryUnreadable = " cannot be read.";
// The working folder itself: kFolderUnwritableStart, the folder, kFolderUnwritableEnd.
inline constexpr std::string_view kFolderUnwritableStart =
    "The reports of this run cannot be written in the folder ";
inline constexpr std::string_view kFolderUnwritableEnd = ".";

// Another comparison holds the folder a choice or a run would write into:
// kFolderBusyStart, the folder, kFolderBusyEnd. A choice shows it under its
// refusal title, a Compare click under kNotPossibleTitle.
inline constexpr std::string_view kFolderBusyStart = "Another comparison is writing in the folder ";
inline constexpr std::string_view kFolderBusyEnd =
    ". Wait until it ends, then choose the file again.";
inline std::string FolderBusy(std::string_view folder) {
  return std::string(kFolderBusyStart).append(folder).append(kFolderBusyEnd);
}
// The folder a choice or a run would write into may not be read, so no other
// comparison can be kept out of it; shown like kFolderBusyStart.
inline std::string FolderUnreadable(std::string_view folder) {
  return std::string("Veltrane cannot keep other comparisons out of the folder ")
      .append(folder)
      .append(", because it may not read that folder. Allow reading it, or use another folder.");
}
// A working copy that is no longer the file its choice wrote, under
// kNotPossibleTitle: kCopyChangedStart, the mechanism's path, kCopyChangedEnd.
inline constexpr std::string_view kCopyChangedStart = "The working copy of ";
inline constexpr std::string_view kCopyChangedEnd =
    " was changed by another program after it was chosen. Choose the mechanism again.";
inline constexpr std::string_view kClashSummary = "the summary file ";
inline constexpr std::string_view kClashWorkingCopy = "the working copy ";
inline constexpr std::string_view kClashWorkFile = "the work file ";
inline constexpr std::string_view kClashMechanism1 = "the first mechanism ";
inline constexpr std::string_view kClashMechanism2 = "the second mechanism ";
inline constexpr std::string_view kClashReportStart = "the ";
inline constexpr std::string_view kClashReportEnd = " report";
// A work file of the run is a chosen mechanism, under kNotPossibleTitle:
// kWorkFileOverwritesStart, the work file's name, kWorkFileOverwritesMiddle,
// kClashMechanism1 or kClashMechanism2 with the quoted name, kReportNameEnd.
inline constexpr std::string_view kWorkFileOverwritesStart = "The work file \"";
inline constexpr std::string_view kWorkFileOverwritesMiddle = "\" of this run would overwrite ";
// The summary record would go into a chosen mechanism: kSummaryIntoMechanism,
// kClashMechanism1 or kClashMechanism2 with the name, then kReportNameEnd.
inline constexpr std::string_view kSummaryIntoMechanism =
    "The summary record of this run would be appended to ";

inline constexpr std::string_view kRefusal1 = "Your file can not be treated !";
inline constexpr std::string_view kRefusalTitle1 = "Error !";
inline constexpr std::string_view kRefusal2 = "Your file can not be treated!";
inline constexpr std::string_view kRefusalTitle2 = "Error!";
inline constexpr std::string_view kErrorWindowText =
    "Veltrane can not read this file. This is not a valid file, or it was not previously "
    "formatted by Purvane.";

inline constexpr std::string_view kAbortTitle = "Error";
inline constexpr std::string_view kAbortLine1 =
    "An unexpected error happened during the comparison process.";
inline constexpr std::string_view kAbortLine2 =
    "Try to detect the problem or contact the authors of this software tool.";

inline constexpr std::string_view kCapacityTitle = "that's not a good news";
inline constexpr std::string_view kCapacityLine1 = "Your mechanism is too big and";
inline constexpr std::string_view kCapacityLine2 = "exceeds the limit of MSFlexGrid2";
inline constexpr std::string_view kCapacityLine3 = "Please, contact Dr. Quenby or Dr. Larrow";
// A run whose pairing by equation would pass its bound; the third line and the
// title are those of the variant table's message.
inline constexpr std::string_view kPairCapacityLine1 =
    "Your mechanisms pair too many reactions and";
inline constexpr std::string_view kPairCapacityLine2 = "exceed the limit of 150000 pairs";

// Shown before the abort box when a run fails for a reason the user can act
// on (a file that cannot be read or written, a temperature out of range); the
// reason itself follows on the next line.
inline constexpr std::string_view kFailureTitle = "Error";
inline constexpr std::string_view kWorkFileMissingStart = "The work file ";
inline constexpr std::string_view kWorkFileMissingEnd = " was not written by this run.";
inline constexpr std::string_view kTemperatureOverflow =
    "A customised temperature does not fit between -32768 and 32767 K.";
inline constexpr std::string_view kNoEnergyUnit =
    "No unit of activation energy is chosen (J/mol, cal/mol or Kelvin).";

// A choice refused before anything is written; the path follows on the next
// line. Shown under the refusal title of the mechanism being chosen.
inline constexpr std::string_view kReservedName =
    "Veltrane writes a file of this name itself in the mechanism's folder and would overwrite "
    "it. Copy the mechanism under another name and choose the copy.";
// A chosen mechanism that is itself a file the program writes in the chosen
// file's folder, reached through a link of another name or as another name of
// that file; the path follows on the next line, as for kReservedName.
inline std::string MechanismIsProgramFile(std::string_view name) {
  return std::string("This mechanism is also the file \"")
      .append(name)
      .append(
          "\" of its folder, which Veltrane writes itself and would overwrite. Copy the "
          "mechanism under another name and choose the copy.");
}
// The working copy a choice would write is the other chosen mechanism, whose
// ordinal ("first" or "second") and name are given; shown like kReservedName.
inline std::string CopyOverwritesMechanism(std::string_view copy_name, std::string_view ordinal,
                                           std::string_view name) {
  return std::string("The working copy \"")
      .append(copy_name)
      .append("\" of this mechanism would overwrite the ")
      .append(ordinal)
      .append(" mechanism \"")
      .append(name)
      .append("\". Copy the ")
      .append(ordinal)
      .append(" mechanism under another name and choose that copy as the ")
      .append(ordinal)
      .append(" mechanism.");
}
inline constexpr std::string_view kChoiceOutOfMemory =
    "There is not enough memory available to read this file.";
// A run that ran out of memory, shown before the abort box.
inline constexpr std::string_view kRunOutOfMemory =
    "The comparison needs more memory than is available.";

// The closing box of a completed run and the output-folder label.
inline constexpr std::string_view kSuccessTitle = "Thanks !";
inline constexpr std::string_view kSuccessLine1 = "COMPARISON SUCCESSFUL IN:";
inline constexpr std::string_view kDiscrepancyTitle = "Warning...";
inline constexpr std::string_view kDiscrepancyLine1 = "COMPARISON ACHIEVED BUT:";
inline constexpr std::string_view kOutputFolderWhole = "Output files copied in this directory:";
inline constexpr std::string_view kOutputFolderCut =
    "Output files copied in the following directory:";

inline constexpr std::string_view kOpenTitle1 = "Select the first file...";
inline constexpr std::string_view kOpenTitle2 = "Select the second file...";
inline constexpr std::string_view kOpenFilter =
    "RXN Files (*.RXN)|*.rxn|MECH Files (*.MECH)|*.mech|All Files (*.*)|*.*|";
inline constexpr std::string_view kLoadedPrefix = "Loaded: ";
inline constexpr std::string_view kLoadedShortened = "/[...]/";
}  // namespace msg

}  // namespace veltrane
