#pragma once

#include <QDialog>

class QPushButton;

namespace veltrane {

// The small modeless window that tells why a chosen file was refused. Its
// content is fixed; its "&Exit" button is wired by the main window, whose
// engine decides what the click does.
class ErrorWindow final : public QDialog {
 public:
  explicit ErrorWindow(QWidget* parent);
  QPushButton* exit_button() const { return exit_button_; }

 private:
  QPushButton* exit_button_;
};

}  // namespace veltrane
