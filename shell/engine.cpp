#include "shell/engine.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/folder_lock.h"
#include "common/messages.h"
#include "common/run_failure.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "shell/about.h"

namespace veltrane {

namespace {

// The user's home folder, ending in "/", where the Open dialog starts.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  std::string folder = home != nullptr && *home != '\0' ? home : "/";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// Why choosing mechanism n, whose file's folder is held as `folder`, would
// write over a mechanism, judged by the files themselves and not by the names
// they were chosen by: the chosen file is one the program writes in that
// folder (reached through a link of another name, or another name of it), or
// the working copy this choice writes there is the other chosen mechanism.
// Nothing when neither holds.
std::optional<std::string> ChoiceOverwritesAMechanism(const ModPubVar& s, const FolderLock& folder,
                                                      int n) {
  const bool first = n == 1;
  if (const std::optional<std::string_view> name =
          folder.NameOfFileAt(first ? s.MechanismPath1 : s.MechanismPath2, kProgramFileNames)) {
    return msg::MechanismIsProgramFile(*name);
  }
  if ((first ? s.WorkCopyPath2 : s.WorkCopyPath1).empty()) return std::nullopt;
  const std::string_view copy_name = first ? kWorkCopyName1 : kWorkCopyName2;
  if (!folder.NameOfFileAt(first ? s.MechanismPath2 : s.MechanismPath1, std::array{copy_name})) {
    return std::nullopt;
  }
  return msg::CopyOverwritesMechanism(copy_name, first ? "second" : "first",
                                      first ? s.MechanismName2 : s.MechanismName1);
}

}  // namespace

void Engine::Form_Load() {
  // A write past a file-size limit then fails like any other write, and the
  // run ends with its message, instead of the system ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  window().HideProgressBar();
  window().SetPatienceVisible(false);
  state().NewLine = std::string(msg::kLineBreak);
  window().HideStageTicks();
}

void Engine::FirstCmd_Click() { ChooseMechanism(1); }
void Engine::SecondCmd_Click() { ChooseMechanism(2); }

void Engine::ChooseMechanism(int n) {
  const bool first = n == 1;
  std::string& mechanism_path = first ? state().MechanismPath1 : state().MechanismPath2;
  std::string& mechanism_name = first ? state().MechanismName1 : state().MechanismName2;
  std::string& copy_path = first ? state().WorkCopyPath1 : state().WorkCopyPath2;
  const Label label = first ? Label::FirstLbl : Label::SecondLbl;
  const std::string refusal_title(first ? msg::kRefusalTitle1 : msg::kRefusalTitle2);
  // A refusal told in a box: the reason, then the chosen file's path.
  const auto refuse = [this, &refusal_title](std::string_view reason, const std::string& path) {
    window().ShowMessage(std::string(reason) + std::string(msg::kLineBreak) + path, refusal_title,
                         Icon::kCritical);
  };

  mechanism_path.clear();
  state().WorkFolder.clear();
  window().SetLabel(label, "");
  mechanism_name.clear();
  window().SetLabel(Label::OutputLbl, "");

  OpenDialogRequest request;
  request.title = std::string(first ? msg::kOpenTitle1 : msg::kOpenTitle2);
  request.filter = std::string(msg::kOpenFilter);
  request.filter_index = 1;
  request.initial_folder = HomeFolder();
  const OpenDialogResult answer = window().ShowOpenDialog(request);
  // From here on, whatever ends the choice early leaves the mechanism not chosen.
  copy_path.clear();
  if (answer.kind != OpenDialogResult::Kind::kChosen || answer.path.empty()) {
    return;  // cancelled or failed: this mechanism is forgotten whole
  }
  mechanism_path = answer.path;
  const std::size_t slash = mechanism_path.rfind('/');
  if (slash == std::string::npos) return;  // not a full path: nothing to address files by

  // A mechanism named like a file the program writes beside it would be
  // overwritten by its own working copy or by a run: refused before anything
  // is read or written.
  if (IsProgramFileName(std::string_view(mechanism_path).substr(slash + 1))) {
    refuse(msg::kReservedName, mechanism_path);
    return;
  }

  std::string new_copy;
  try {
    // The chosen file is read whole before its working copy is written.
    std::vector<std::string> lines;
    try {
      lines = ReadLines(FileAt::ByPath(mechanism_path), Links::kFollow);
    } catch (const ReadFailure& failure) {
      // A file that is not there or cannot be read ends the choice without a
      // word; one that is no ordinary file, or too large, is told.
      const ReadFailure::Reason reason = failure.reason();
      if (reason == ReadFailure::Reason::kNotRegular || reason == ReadFailure::Reason::kTooLarge) {
        window().ShowMessage(failure.what(), refusal_title, Icon::kCritical);
      }
      return;
    }
    state().WorkFolder = mechanism_path.substr(0, slash + 1);
    mechanism_name = mechanism_path.substr(slash + 1);
    new_copy = state().WorkFolder + std::string(first ? kWorkCopyName1 : kWorkCopyName2);
    {
      // The folder is held while the copy is written, and let go before any
      // box is shown; a folder that cannot be held gets no copy.
      FolderLock lock = FolderLock::Take(state().WorkFolder);
      if (lock.busy()) {
        window().ShowMessage(msg::FolderBusy(state().WorkFolder), refusal_title, Icon::kCritical);
        return;
      }
      if (lock.outcome() == FolderLock::Outcome::kUnreadable) {
        window().ShowMessage(msg::FolderUnreadable(state().WorkFolder), refusal_title,
                             Icon::kCritical);
        return;
      }
      if (!lock.held()) return;
      if (const std::optional<std::string> refusal = ChoiceOverwritesAMechanism(state(), lock, n)) {
        lock.Release();
        refuse(*refusal, mechanism_path);
        return;
      }
      try {
        const FileAt copy = lock.At(new_copy);
        TextWriter writer(created_files(), copy, TextWriter::Mode::kOutput, FileKind::kWorkingCopy);
        for (const std::string& line : lines) writer.WriteLine(line);
        try {
          writer.Commit();
        } catch (const RunFailure&) {
          // A half-written copy goes; a file the program did not open stays.
          if (writer.opened()) DeleteRegularFile(copy, writer.identity());
          return;
        }
        // The writer noted what the copy is once written, seen on the
        // descriptor it was written through, so that a run compares only this
        // copy and Quit deletes only this copy.
        if (!writer.identity()) return;
      } catch (const RunFailure&) {
        return;
      }
    }

    int end_lines = 0;
    for (const std::string& line : lines) {
      if (line == "END") ++end_lines;
    }
    if (end_lines < 3) {
      window().ShowMessage(std::string(first ? msg::kRefusal1 : msg::kRefusal2), refusal_title,
                           Icon::kCritical);
      window().ShowErrorWindow();
      return;
    }
  } catch (const std::bad_alloc&) {
    refuse(msg::kChoiceOutOfMemory, mechanism_path);
    return;
  } catch (const std::length_error&) {  // a size beyond what can be asked for at all
    refuse(msg::kChoiceOutOfMemory, mechanism_path);
    return;
  }
  copy_path = new_copy;
  if (CharacterCount(mechanism_path) < 50) {
    window().SetLabel(label, std::string(msg::kLoadedPrefix) + mechanism_path);
  } else {
    window().SetLabel(label, std::string(msg::kLoadedPrefix) + std::string(msg::kLoadedShortened) +
                                 mechanism_name);
  }
}

void Engine::quitcmd_Click() {
  created_files().DeleteAll();
  window().EndProgram();
}

void Engine::ErrorCmd_Click() { window().CloseErrorWindow(); }

void Engine::aboutxt3_Click() { window().OpenLink(std::string(about::kMailLink)); }
void Engine::aboutxt4_Click() { window().OpenLink(std::string(about::kWebAddress)); }

}  // namespace veltrane
