#pragma once

#include <QWidget>
#include <array>

#include "common/window_port.h"
#include "shell/engine.h"
#include "shell/qt/dialogs.h"
#include "shell/qt/input_gate.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace veltrane {

class ErrorWindow;

// The main window: it builds the controls, forwards every click to the
// engine's handler of that control and shows what the engine tells it through
// the WindowPort. It parses nothing, opens no file and computes nothing.
// Every control's object name is the name the engine and the tests use for it.
class MainWindow final : public QWidget, public WindowPort {
 public:
  // The window as the program shows it: Qt's own dialogs and the system clock.
  MainWindow();
  // The window with its dialogs and clock supplied, as tests drive it.
  MainWindow(Dialogs& dialogs, Clock& clock);
  ~MainWindow() override;

  // WindowPort.
  bool IsOptionSelected(Option option) const override;
  std::string GetText(TextBox box) const override;
  void SetText(TextBox box, const std::string& text) override;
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
  void OpenLink(const std::string& target) override;
  void EndProgram() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildSettingsTab();
  QWidget* BuildRunTab();
  QWidget* BuildAboutTab();
  void Connect();
  // Runs the engine's Compare handler with the window closed to input.
  void RunComparison();
  // Paints the given part of the window now: a run holds the user-interface
  // thread, so nothing else would show the change before the run ends.
  static void PaintNow(QWidget* widget);
  static void PaintAreaNow(QWidget* widget);

  SystemClock own_clock_;
  QtDialogs own_dialogs_;
  Dialogs& dialogs_;
  InputGate gate_;
  Engine engine_;

  QTabWidget* tabs_ = nullptr;
  std::array<QRadioButton*, 6> options_{};  // OptB1 .. OptB6
  std::array<QLineEdit*, 9> text_boxes_{};  // in the order of TextBox
  std::array<QLabel*, 3> labels_{};         // in the order of Label
  QPushButton* first_cmd_ = nullptr;
  QPushButton* second_cmd_ = nullptr;
  QPushButton* run_cmd_ = nullptr;
  QPushButton* quit_cmd_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* patience_ = nullptr;
  std::array<QLabel*, 9> ticks_{};
  ErrorWindow* error_window_ = nullptr;
};

}  // namespace veltrane
