#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace veltrane::testing {

// Calls `act` with the modal dialog of type T (a QMessageBox, a QFileDialog)
// once it is shown, from the event loop that the dialog runs. Gives up after
// about five seconds, hiding whatever modal window is open, so that a test
// whose dialog never comes, or is of another type, fails instead of hanging.
template <typename T>
void WhenModalShown(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  auto* waited = new int(0);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    const bool give_up = ++*waited > 500;
    if ((dialog == nullptr || !dialog->isVisible()) && !give_up) return;
    timer->stop();
    timer->deleteLater();
    delete waited;
    if (dialog != nullptr && !give_up) {
      act(dialog);
    } else if (QWidget* open = QApplication::activeModalWidget()) {
      open->hide();
    }
  });
  timer->start(10);
}

}  // namespace veltrane::testing
