#pragma once

#include <vector>

#include "engine/run_context.h"

namespace veltrane {

// The program behind the main window: the run context of every comparison,
// with the window's click handlers on top of it.
class Engine : public RunContext {
 public:
  Engine(WindowPort& window, Clock& clock) : RunContext(window, clock) {}

  // Handlers of the main window and of the error window.
  void Form_Load();
  void FirstCmd_Click();
  void SecondCmd_Click();
  void RunCmd_Click();
  void quitcmd_Click();
  void ErrorCmd_Click();
  void aboutxt3_Click();
  void aboutxt4_Click();

 private:
  void ChooseMechanism(int n);
};

// Clears the per-run part of the shared run state, hides the ticks and clears
// both work tables; the first step of every Compare click.
void ResetRunState(RunContext& context);

// The stages that follow the run entry, in the order they run.
using Stage = StageResult (*)(RunContext&);
const std::vector<Stage>& RunChain();

}  // namespace veltrane
