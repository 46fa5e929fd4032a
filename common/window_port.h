#pragma once

#include <chrono>
#include <string>

namespace veltrane {

// The controls of the main window the engine reads or writes, by their names.
enum class Option { OptB1, OptB2, OptB3, OptB4, OptB5, OptB6 };
enum class TextBox { T1txt, T2txt, percentage, Text1, Text2, Text3, Text4, Text5, Text6 };
enum class Label { FirstLbl, SecondLbl, OutputLbl };

// The icon of a modal message box.
enum class Icon { kCritical, kExclamation, kInformation };

// What the Open dialog answered.
struct OpenDialogResult {
  enum class Kind { kChosen, kCancelled, kFailed };
  Kind kind = Kind::kCancelled;
  std::string path;  // the chosen file, "/" separating folders, when kChosen
};

// What the Open dialog is asked to show.
struct OpenDialogRequest {
  std::string title;
  // Pairs of description and pattern, each part followed by "|".
  std::string filter;
  int filter_index = 1;  // 1-based: which filter is preselected
  std::string initial_folder;
};

// Everything the engine does to the window goes through this interface, so the
// engine runs headless in tests and the window stays a thin shell around it.
// Every call happens on the user-interface thread.
class WindowPort {
 public:
  virtual ~WindowPort() = default;

  virtual bool IsOptionSelected(Option option) const = 0;
  virtual std::string GetText(TextBox box) const = 0;
  virtual void SetText(TextBox box, const std::string& text) = 0;
  virtual void SetLabel(Label label, const std::string& caption) = 0;
  virtual void SetPatienceVisible(bool visible) = 0;

  // Progress display: tick i beside step caption i, shown and painted at once;
  // the bar (0 to 140) shown at 0, set, or reset to 0 and hidden.
  virtual void ShowStageTick(int index) = 0;
  virtual void HideStageTicks() = 0;
  virtual void ShowProgressBar() = 0;
  virtual void SetProgressValue(int value) = 0;
  virtual void HideProgressBar() = 0;

  // A modal box with an OK button; returns when the user has closed it.
  virtual void ShowMessage(const std::string& text, const std::string& title, Icon icon) = 0;
  virtual OpenDialogResult ShowOpenDialog(const OpenDialogRequest& request) = 0;
  // The modeless error window: one instance, shown again if already open.
  virtual void ShowErrorWindow() = 0;
  virtual void CloseErrorWindow() = 0;
  // Opens a web or mail link with the desktop's default handler; reports nothing.
  virtual void OpenLink(const std::string& target) = 0;
  // Ends the program at once.
  virtual void EndProgram() = 0;
};

// The clock, apart so that tests set the time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point Now() = 0;
};

class SystemClock final : public Clock {
 public:
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
};

}  // namespace veltrane
