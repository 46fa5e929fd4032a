#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shell/engine.h"
#include "tests/support/recording_window.h"
#include "tests/support/test_files.h"

namespace veltrane::testing {

// Chooses mechanism 1 or 2 through the Open dialog, as a user would.
inline void ChooseMechanism(RecordingWindow& window, Engine& engine, int n,
                            const std::string& path) {
  window.AnswerOpenDialogWith(path);
  if (n == 1) {
    engine.FirstCmd_Click();
  } else {
    engine.SecondCmd_Click();
  }
}

// An engine behind a recording window of type `Window`, its window loaded: for
// a test that needs a fresh one for each case, or more than one.
template <typename Window = RecordingWindow>
struct LoadedEngine {
  Window window;
  FixedClock clock;
  Engine engine{window, clock};
  LoadedEngine() { engine.Form_Load(); }
  void Choose(int n, const std::string& path) { ChooseMechanism(window, engine, n, path); }
};

// An engine behind the recording window, its window loaded, and a fresh folder.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine_(window_, clock_) { engine_.Form_Load(); }

  // Chooses mechanism 1 or 2 through the Open dialog.
  void Choose(int n, const std::string& path) { ChooseMechanism(window_, engine_, n, path); }

  RecordingWindow window_;
  FixedClock clock_;
  Engine engine_;
  TempDir dir_;
};

// A mechanism file in the layout the program reads, from its three blocks.
std::string Mechanism(const std::vector<std::string>& elements,
                      const std::vector<std::string>& species,
                      const std::vector<std::string>& reactions);

}  // namespace veltrane::testing
