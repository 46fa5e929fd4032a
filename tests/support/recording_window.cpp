/*
 * Test double for the engine's window: settings live in maps that the engine reads back through
 * the getters, and each visible change is both applied to state and appended as a text event.
 * Tests can then check both the final look and the order in which it came about. Open dialog
 * answers are queued by the test beforehand and consumed one per dialog.
 */
#include "tests/support/recording_window.h"

#include <string>

#include "engine/run_state.h"

namespace veltrane::testing {

// gtest uses this when an assertion over ShownMessage fails; the text is printed with its CR LF
// unescaped.
void PrintTo(const ShownMessage& message, std::ostream* out) {
  *out << "{\"" << message.text << "\", \"" << message.title << "\", " << IconName(message.icon)
       << "}";
}

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::kCritical:
      return "critical";
    case Icon::kExclamation:
      return "exclamation";
    case Icon::kInformation:
      return "information";
  }
  // Reached only for a value outside the three named icons.
  return "none";
}

namespace {

const char* LabelName(Label label) {
  switch (label) {
    case Label::FirstLbl:
      return "FirstLbl";
    case Label::SecondLbl:
      return "SecondLbl";
    case Label::OutputLbl:
      return "OutputLbl";
  }
  return "?";
}

}  // namespace

// One option of each group starts selected, as Select keeps it: OptB2 for the units, OptB4 for the
// tests.
RecordingWindow::RecordingWindow() {
  options_[Option::OptB2] = true;
  options_[Option::OptB4] = true;
  texts_[TextBox::T1txt] = std::to_string(kDefaultTemperatureT1);
  texts_[TextBox::T2txt] = std::to_string(kDefaultTemperatureT2);
  texts_[TextBox::percentage] = "2";
  texts_[TextBox::Text1] = "elemspec.txt";
  texts_[TextBox::Text2] = "plusm.txt";
  texts_[TextBox::Text3] = "reactions.txt";
  texts_[TextBox::Text4] = "reactions2.txt";
  texts_[TextBox::Text5] = "common.txt";
  texts_[TextBox::Text6] = "comreac.txt";
}

void RecordingWindow::Select(Option option) {
  // The unit options form one group, the test options another.
  const bool unit = option == Option::OptB1 || option == Option::OptB2 || option == Option::OptB6;
  static constexpr std::array<Option, 3> kUnits = {Option::OptB1, Option::OptB2, Option::OptB6};
  static constexpr std::array<Option, 3> kTests = {Option::OptB3, Option::OptB4, Option::OptB5};
  // Clearing the whole group first leaves exactly one option on: Select(OptB6) clears OptB1, OptB2
  // and OptB6, then sets OptB6. Any option outside the three unit options clears the test group.
  for (Option o : unit ? kUnits : kTests) options_[o] = false;
  options_[option] = true;
}

bool RecordingWindow::IsOptionSelected(Option option) const {
  const auto it = options_.find(option);
  return it != options_.end() && it->second;
}

std::string RecordingWindow::GetText(TextBox box) const {
  const auto it = texts_.find(box);
  // A box never typed or set reads as empty.
  return it == texts_.end() ? std::string() : it->second;
}

void RecordingWindow::SetLabel(Label label, const std::string& caption) {
  labels_[label] = caption;
  events_.push_back(std::string("LABEL ") + LabelName(label) + " = " + caption);
}

std::string RecordingWindow::label(Label l) const {
  const auto it = labels_.find(l);
  return it == labels_.end() ? std::string() : it->second;
}

void RecordingWindow::SetPatienceVisible(bool visible) {
  patience_visible_ = visible;
  events_.push_back(visible ? "PATIENCE on" : "PATIENCE off");
}

void RecordingWindow::ShowStageTick(int index) {
  // at() throws std::out_of_range for an index outside 0 to 8.
  ticks_.at(index) = true;
  events_.push_back("TICK " + std::to_string(index));
}

void RecordingWindow::HideStageTicks() {
  ticks_.fill(false);
  events_.push_back("TICKS HIDDEN");
}

void RecordingWindow::ShowProgressBar() {
  bar_visible_ = true;
  bar_value_ = 0;
  // This 0 goes into progress_values_ but not into set_values_, which holds only the values from
  // SetProgressValue.
  progress_values_.push_back(0);
  events_.push_back("BAR SHOWN");
}

void RecordingWindow::SetProgressValue(int value) {
  bar_value_ = value;
  progress_values_.push_back(value);
  set_values_.push_back(value);
  events_.push_back("BAR " + std::to_string(value));
}

void RecordingWindow::HideProgressBar() {
  bar_value_ = 0;
  bar_visible_ = false;
  progress_values_.push_back(0);
  events_.push_back("BAR HIDDEN");
}

void RecordingWindow::ShowMessage(const std::string& text, const std::string& title, Icon icon) {
  messages_.push_back({text, title, icon});
  events_.push_back("MESSAGE " + title + " | " + IconName(icon) + " | " + text);
}

OpenDialogResult RecordingWindow::ShowOpenDialog(const OpenDialogRequest& request) {
  // The request is recorded even when no answer is left and the dialog cancels with an empty path.
  dialog_requests_.push_back(request);
  if (dialog_answers_.empty()) return {OpenDialogResult::Kind::kCancelled, ""};
  OpenDialogResult answer = dialog_answers_.front();
  dialog_answers_.pop_front();
  return answer;
}

void RecordingWindow::ShowErrorWindow() {
  error_window_open_ = true;
  ++error_window_shown_;
  events_.push_back("ERROR WINDOW");
}

// Closing adds no event and leaves the shown count as it was.
void RecordingWindow::CloseErrorWindow() { error_window_open_ = false; }

}  // namespace veltrane::testing
