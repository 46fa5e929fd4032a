/*
 * Ends a run's file work: an abort clears the run's memory and files and tells the user, while
 * EndRunWrites only cleans up and releases the folder.
 */
#include "engine/run_context.h"

#include <string>

#include "common/messages.h"

namespace veltrane {

void RunContext::AbortRun() {
  // A zero RunPending makes any second call a no-op.
  if (state_.RunPending == 0) return;
  grid1_.Clear();
  grid2_.Clear();
  handed_over_.Clear();
  EndRunWrites();
  window_.HideProgressBar();
  window_.ShowMessage(
      std::string(msg::kAbortLine1) + std::string(msg::kLineBreak) + std::string(msg::kAbortLine2),
      std::string(msg::kAbortTitle), Icon::kCritical);
  state_.RunPending = 0;
}

void RunContext::EndRunWrites() {
  // Files are deleted while the folder is still held, then the hold is released.
  created_.DeleteWorkFiles(run_folder_);
  run_folder_.Release();
}

}  // namespace veltrane
