#include "shell/engine.h"

#include <cstdlib>
#include <string>

#include "common/messages.h"
#include "common/run_failure.h"
#include "common/text_file.h"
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

// Number of characters of a UTF-8 text (continuation bytes not counted).
std::size_t CharacterCount(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

void Engine::Form_Load() {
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
  if (answer.kind != OpenDialogResult::Kind::kChosen || answer.path.empty()) {
    // Cancelled or failed: this mechanism is forgotten whole.
    copy_path.clear();
    return;
  }
  mechanism_path = answer.path;

  // The chosen file is read whole before its working copy is written, so a file
  // that is itself a working copy is never destroyed by its own copying.
  std::vector<std::string> lines;
  try {
    lines = ReadLines(mechanism_path);
  } catch (const RunFailure&) {
    copy_path.clear();
    return;
  }
  const std::size_t slash = mechanism_path.rfind('/');
  if (slash == std::string::npos) {  // not a full path: nothing to address files by
    copy_path.clear();
    return;
  }
  state().WorkFolder = mechanism_path.substr(0, slash + 1);
  mechanism_name = mechanism_path.substr(slash + 1);
  const std::string new_copy =
      state().WorkFolder + std::string(first ? kWorkCopyName1 : kWorkCopyName2);
  try {
    WriteLinesFile(created_files(), new_copy, lines, FileKind::kWorkingCopy);
  } catch (const RunFailure&) {
    DeleteRegularFile(new_copy);
    copy_path.clear();
    return;
  }
  copy_path = new_copy;

  int end_lines = 0;
  for (const std::string& line : lines) {
    if (line == "END") ++end_lines;
  }
  if (end_lines < 3) {
    window().ShowMessage(std::string(first ? msg::kRefusal1 : msg::kRefusal2),
                         std::string(first ? msg::kRefusalTitle1 : msg::kRefusalTitle2),
                         Icon::kCritical);
    window().ShowErrorWindow();
    copy_path.clear();
    return;
  }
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
