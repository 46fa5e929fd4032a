#pragma once

#include <string>
#include <vector>

#include "shell/engine.h"
#include "tests/support/recording_window.h"
#include "tests/support/test_files.h"

namespace veltrane::testing {

// An engine in the middle of a run: a pending run whose working folder is a
// fresh temporary folder, held as a run holds it, with the paths of the work files that the stages
// before the reordered matching would have set. A test writes those files.
struct StageFixture {
  TempDir dir;
  RecordingWindow window;
  FixedClock clock;
  Engine engine{window, clock};

  StageFixture() {
    ModPubVar& s = engine.state();
    s.WorkFolder = dir.folder();
    engine.HoldRunFolder(FolderLock::Take(dir.folder()));
    s.RunPending = 1;
    s.ComcomPath = dir.PathOf("comcom.int");
    s.R1an2aPath = dir.PathOf("r1an2a.int");
    s.R2an1aPath = dir.PathOf("r2an1a.int");
    s.R1an2bPath = dir.PathOf("r1an2b.int");
    s.R2an1bPath = dir.PathOf("r2an1b.int");
    s.R1an2cPath = dir.PathOf("r1an2c.int");
    s.R2an1cPath = dir.PathOf("r2an1c.int");
  }
  ModPubVar& state() { return engine.state(); }
  // Writes a work file as an earlier stage of this run would have.
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    engine.created_files().Note(dir.Write(name, Crlf(lines)), FileKind::kWorkFile);
  }
  std::string Read(const std::string& name) const { return dir.Read(name); }
  // The temperature mode of a run whose numerical test is skipped.
  void SkipTheTest() {
    state().SkipToleranceStep = true;
    state().DefaultTemperatures = false;
    state().CustomTemperatures = 0;
  }
};

}  // namespace veltrane::testing
