#pragma once

#include <QObject>

namespace veltrane {

// Keeps the user's input away from the program while a run holds the
// user-interface thread. Clicks, keys and close requests made during a run
// wait in the event queue; while the gate is closed they are dropped as they
// come out of it, so none of them acts after the run. A modal message box shown
// during the run opens the gate for its own lifetime only, after the input
// queued before it has been dropped.
class InputGate final : public QObject {
 public:
  InputGate() = default;

  // Closes the gate: from now on input is dropped.
  void Close();
  // Drops the input queued so far, then opens the gate.
  void Open();
  bool closed() const { return closed_; }

  // While a message box is shown during a run: drops the queued input, then
  // lets input through until the box is closed. Does nothing when the gate is open.
  class ModalPass {
   public:
    explicit ModalPass(InputGate& gate);
    ~ModalPass();
    ModalPass(const ModalPass&) = delete;
    ModalPass& operator=(const ModalPass&) = delete;

   private:
    InputGate& gate_;
    bool was_closed_;
  };

  // True for the events that carry a user's input or a request to close.
  static bool IsInput(const QEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Delivers every event waiting, window-system input included; the filter
  // drops the input among them.
  void Drain();

  bool closed_ = false;
  bool installed_ = false;
};

}  // namespace veltrane
