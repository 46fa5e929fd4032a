/*
 * Copies a folder's regular files when the bar reaches a set value, then runs a callback; the base
 * class records the value first.
 */
#include "tests/support/snapshot_window.h"

namespace veltrane::testing {

namespace fs = std::filesystem;

void SnapshotWindow::TakeSnapshotAt(int value, fs::path folder, fs::path target,
                                    std::function<void()> then) {
  value_ = value;
  folder_ = std::move(folder);
  target_ = std::move(target);
  then_ = std::move(then);
}

void SnapshotWindow::SetProgressValue(int value) {
  RecordingWindow::SetProgressValue(value);
  // Nothing happens until TakeSnapshotAt names a target; each time the value recurs, the copy is
  // repeated with overwriting.
  if (value != value_ || target_.empty()) return;
  fs::create_directories(target_);
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.is_regular_file()) {
      fs::copy_file(entry.path(), target_ / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
  taken_ = true;
  // Counted before the callback runs, so any messages it causes come after.
  messages_before_ = messages().size();
  if (then_) then_();
}

}  // namespace veltrane::testing
