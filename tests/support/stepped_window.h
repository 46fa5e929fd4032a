#pragma once

#include <functional>
#include <utility>

#include "tests/support/recording_window.h"

namespace veltrane::testing {

// A recording window that runs a step once, when the bar is set to a given
// value: something another program does while the run goes, or a look at the
// work files of a stage before the end of the run deletes them.
class SteppedWindow : public RecordingWindow {
 public:
  void At(int value, std::function<void()> step) {
    value_ = value;
    step_ = std::move(step);
  }
  void SetProgressValue(int value) override {
    RecordingWindow::SetProgressValue(value);
    if (value == value_ && step_) std::exchange(step_, {})();
  }

 private:
  int value_ = -1;
  std::function<void()> step_;
};

}  // namespace veltrane::testing
