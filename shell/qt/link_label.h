#pragma once

#include <QLabel>
#include <functional>

namespace veltrane {

// A label that acts as a link: blue, underlined, with a pointing-hand pointer;
// a left click on it calls the given handler.
class LinkLabel final : public QLabel {
 public:
  explicit LinkLabel(QWidget* parent = nullptr);
  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> handler_;
};

}  // namespace veltrane
