#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/window_port.h"

namespace veltrane::testing {

// One message box as the user saw it.
struct ShownMessage {
  std::string text;
  std::string title;
  Icon icon;
  bool operator==(const ShownMessage&) const = default;
};

const char* IconName(Icon icon);
// How a failing test shows a message box.
void PrintTo(const ShownMessage& message, std::ostream* out);

// A window that answers the engine from a script and records everything the
// engine showed, so a test asserts exactly what a user saw. Its settings start
// at the defaults of the real window.
class RecordingWindow : public WindowPort {
 public:
  RecordingWindow();

  // Settings, as a user would set them.
  void Select(Option option);
  void Type(TextBox box, const std::string& text) { texts_[box] = text; }
  // Answers for the next Open dialogs, in order; with none left it cancels.
  void AnswerOpenDialog(OpenDialogResult answer) { dialog_answers_.push_back(std::move(answer)); }
  void AnswerOpenDialogWith(const std::string& path) {
    AnswerOpenDialog({OpenDialogResult::Kind::kChosen, path});
  }

  // WindowPort.
  bool IsOptionSelected(Option option) const override;
  std::string GetText(TextBox box) const override;
  void SetText(TextBox box, const std::string& text) override { texts_[box] = text; }
  void SetLabel(Label label, const std::string& caption) override;
  void SetPatienceVisible(bool visible) override;
  void ShowStageTick(int index) override;
  void HideStageTicks() override;
  void ShowProgressBar() override;
  void SetProgressValue(int value) override;
  void HideProgressBar() override;
  void ShowMessage(const std::string& text, const std::string& title, Icon icon) override;
  OpenDialogResult ShowOpenDialog(const OpenDialogRequest& request) override;
  void ShowErrorWindow() override;
  void CloseErrorWindow() override;
  void OpenLink(const std::string& target) override { links_.push_back(target); }
  void EndProgram() override { ended_ = true; }

  // What was shown.
  std::string label(Label l) const;
  const std::vector<ShownMessage>& messages() const { return messages_; }
  // Every value the bar took, in order (0 from ShowProgressBar and HideProgressBar
  // included).
  const std::vector<int>& progress_values() const { return progress_values_; }
  // The values set by SetProgressValue alone, in order.
  const std::vector<int>& set_values() const { return set_values_; }
  const std::vector<OpenDialogRequest>& dialog_requests() const { return dialog_requests_; }
  // The events in order, one text each: "MESSAGE title | icon | text",
  // "ERROR WINDOW", "TICK i", "TICKS HIDDEN", "BAR SHOWN", "BAR i", "BAR HIDDEN",
  // "PATIENCE on|off", "LABEL name = text".
  const std::vector<std::string>& events() const { return events_; }
  bool tick_visible(int i) const { return ticks_[i]; }
  bool bar_visible() const { return bar_visible_; }
  int bar_value() const { return bar_value_; }
  bool patience_visible() const { return patience_visible_; }
  bool error_window_open() const { return error_window_open_; }
  int error_window_shown() const { return error_window_shown_; }
  const std::vector<std::string>& links() const { return links_; }
  bool ended() const { return ended_; }

 private:
  std::map<Option, bool> options_;
  std::map<TextBox, std::string> texts_;
  std::map<Label, std::string> labels_;
  std::deque<OpenDialogResult> dialog_answers_;
  std::vector<OpenDialogRequest> dialog_requests_;
  std::vector<ShownMessage> messages_;
  std::vector<int> progress_values_;
  std::vector<int> set_values_;
  std::vector<std::string> events_;
  std::vector<std::string> links_;
  std::array<bool, 9> ticks_{};
  bool bar_visible_ = true;  // visible at design until the window loads
  int bar_value_ = 0;
  bool patience_visible_ = true;
  bool error_window_open_ = false;
  int error_window_shown_ = 0;
  bool ended_ = false;
};

// A clock that answers a time the test sets.
class FixedClock : public Clock {
 public:
  std::chrono::system_clock::time_point Now() override { return now_; }
  void Set(std::chrono::system_clock::time_point t) { now_ = t; }

 private:
  std::chrono::system_clock::time_point now_{};
};

}  // namespace veltrane::testing
