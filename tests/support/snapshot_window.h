#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "tests/support/recording_window.h"

namespace veltrane::testing {

// A recording window that, when the bar is set to a given value, copies every
// file of a folder into another folder (created when missing) and then calls
// back, so a stage's work files stay observable although the end of the run
// deletes them.
class SnapshotWindow : public RecordingWindow {
 public:
  void TakeSnapshotAt(int value, std::filesystem::path folder, std::filesystem::path target,
                      std::function<void()> then = {});
  void SetProgressValue(int value) override;

  bool taken() const { return taken_; }
  // How many message boxes had been shown when the snapshot was taken.
  std::size_t messages_before() const { return messages_before_; }

 private:
  int value_ = -1;
  std::filesystem::path folder_;
  std::filesystem::path target_;
  std::function<void()> then_;
  bool taken_ = false;
  std::size_t messages_before_ = 0;
};

}  // namespace veltrane::testing
