#pragma once

#include <vector>

#include "common/window_port.h"
#include "common/work_table.h"
#include "shell/run_state.h"

namespace veltrane {

// What a stage of the run chain tells the run entry when it returns.
enum class StageResult { kContinue, kStop };

// The program behind the main window: it owns the shared run state and the two
// work tables, talks to the window and the clock through their interfaces, and
// offers the window's click handlers. Stages are free functions that take it.
class Engine {
 public:
  Engine(WindowPort& window, Clock& clock) : window_(window), clock_(clock) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Handlers of the main window and of the error window.
  void Form_Load();
  void FirstCmd_Click();
  void SecondCmd_Click();
  void RunCmd_Click();
  void quitcmd_Click();
  void ErrorCmd_Click();
  void aboutxt3_Click();
  void aboutxt4_Click();

  // Ends a run that cannot go on: acts only while a run is pending, at most once
  // per run.
  void AbortRun();

  ModPubVar& state() { return state_; }
  const ModPubVar& state() const { return state_; }
  WorkTable& MSFlexGrid1() { return grid1_; }
  VariantTable& MSFlexGrid2() { return grid2_; }
  WindowPort& window() { return window_; }
  Clock& clock() { return clock_; }

 private:
  void ChooseMechanism(int n);

  ModPubVar state_;
  WorkTable grid1_;
  VariantTable grid2_;
  WindowPort& window_;
  Clock& clock_;
};

// Clears the per-run part of the shared run state, hides the ticks and clears
// both work tables; the first step of every Compare click.
void ResetRunState(Engine& engine);

// The stages that follow the run entry, in the order they run.
using Stage = StageResult (*)(Engine&);
const std::vector<Stage>& RunChain();

}  // namespace veltrane
