#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shell/engine.h"
#include "tests/support/recording_window.h"
#include "tests/support/test_files.h"

namespace veltrane::testing {

// An engine behind the recording window, its window loaded, and a fresh folder.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine_(window_, clock_) { engine_.Form_Load(); }

  // Chooses mechanism 1 or 2 through the Open dialog.
  void Choose(int n, const std::string& path) {
    window_.AnswerOpenDialogWith(path);
    if (n == 1) {
      engine_.FirstCmd_Click();
    } else {
      engine_.SecondCmd_Click();
    }
  }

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
