#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/qt/dialogs.h"

namespace veltrane::testing {

// Dialogs that answer from a script and keep what they were asked, so a test
// drives the real window without a person at the screen.
class ScriptedDialogs final : public Dialogs {
 public:
  struct Message {
    QString text;
    QString title;
    Icon icon;
  };

  // Answers for the next Open dialogs, in order; with none left it cancels.
  void Answer(OpenDialogResult answer) { answers_.push_back(std::move(answer)); }
  void AnswerWith(const std::string& path) { Answer({OpenDialogResult::Kind::kChosen, path}); }
  // Called while each message box is open, as a user would look at the screen.
  void OnMessage(std::function<void(const Message&)> look) { look_ = std::move(look); }

  OpenDialogResult AskOpenFile(QWidget*, const OpenDialogRequest& request) override {
    requests_.push_back(request);
    if (answers_.empty()) return {OpenDialogResult::Kind::kCancelled, ""};
    OpenDialogResult answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  void ShowMessageBox(QWidget*, const QString& text, const QString& title, Icon icon) override {
    messages_.push_back({text, title, icon});
    if (look_) look_(messages_.back());
  }

  const std::vector<OpenDialogRequest>& requests() const { return requests_; }
  const std::vector<Message>& messages() const { return messages_; }

 private:
  std::deque<OpenDialogResult> answers_;
  std::vector<OpenDialogRequest> requests_;
  std::vector<Message> messages_;
  std::function<void(const Message&)> look_;
};

}  // namespace veltrane::testing
