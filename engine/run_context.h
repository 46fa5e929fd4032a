#pragma once

#include <string>
#include <utility>

#include "common/created_files.h"
#include "common/folder_lock.h"
#include "common/handed_over_files.h"
#include "common/window_port.h"
#include "common/work_table.h"
#include "engine/run_state.h"

namespace veltrane {

// What a stage of the run chain tells the run entry when it returns.
enum class StageResult { kContinue, kStop };

// What every stage of a comparison run works in: the shared run state, the two
// work tables, the files the program has created, and the window and the clock
// behind their interfaces. Stages are free functions that take it; the click
// handlers build on it. Lives as long as the program. Not copyable.
class RunContext {
 public:
  RunContext(WindowPort& window, Clock& clock) : window_(window), clock_(clock) {}
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  // Ends a run that cannot go on: acts only while a run is pending, at most once
  // per run. Clears both work tables and the handed-over texts, deletes the
  // work files the program has created (never a working copy, never a file it
  // did not write), lets the run's folder go, hides the bar and tells the user.
  void AbortRun();

  // Keeps the run's hold on its folder until the run lets the folder go.
  void HoldRunFolder(FolderLock lock) { run_folder_ = std::move(lock); }
  // The folder the run holds: every file of the run is reached through it.
  const FolderLock& run_folder() const { return run_folder_; }
  // The run's file at `path` (the working folder followed by a file name),
  // reached through the held folder. Throws RunFailure when it is not held.
  FileAt RunFile(const std::string& path) const { return run_folder_.At(path); }
  // The run writes nothing more: its work files are deleted and its folder
  // is let go, so that no box the run shows afterwards keeps another
  // comparison out of the folder.
  void EndRunWrites();
  // Lets the run's folder go; nothing when it is not held.
  void ReleaseRunFolder() { run_folder_.Release(); }

  ModPubVar& state() { return state_; }
  const ModPubVar& state() const { return state_; }
  WorkTable& MSFlexGrid1() { return grid1_; }
  VariantTable& MSFlexGrid2() { return grid2_; }
  CreatedFiles& created_files() { return created_; }
  // Work files handed from a stage to the stages after it in memory.
  HandedOverFiles& handed_over() { return handed_over_; }
  WindowPort& window() { return window_; }
  Clock& clock() { return clock_; }

 private:
  ModPubVar state_;
  WorkTable grid1_;
  VariantTable grid2_;
  CreatedFiles created_;
  HandedOverFiles handed_over_;
  FolderLock run_folder_;
  WindowPort& window_;
  Clock& clock_;
};

}  // namespace veltrane
