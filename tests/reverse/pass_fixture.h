#pragma once

#include <string>
#include <vector>

#include "tests/forward/stage_fixture.h"

namespace veltrane::testing {

// An engine in the middle of the opposite-direction pass: the stage fixture
// with every path of the pass set as the stages before it would set them. A
// test writes the files it needs.
struct PassFixture : StageFixture {
  PassFixture() {
    engine.Form_Load();
    ModPubVar& s = state();
    s.R1anr2xxxPath = dir.PathOf("r1anr2xxx.int");
    s.R2anr1xxxPath = dir.PathOf("r2anr1xxx.int");
    s.R1an2aInvPath = dir.PathOf("r1an2ainv.int");
    s.R2an1aInvPath = dir.PathOf("r2an1ainv.int");
    s.R1an2bInvPath = dir.PathOf("r1an2binv.int");
    s.R2an1bInvPath = dir.PathOf("r2an1binv.int");
  }

  // Writes `lines` as r2an1ainv.int and loads and decomposes them as the
  // second mechanism's residues (LineCount2 = their number).
  void LoadSecond(const std::vector<std::string>& lines);
  // The same for the first mechanism's r1an2ainv.int (LineCount1).
  void LoadFirst(const std::vector<std::string>& lines);

  // True when no cell of rows 1..rows of the work table holds text and the
  // variant table is empty.
  bool TablesClear(std::int64_t rows = 50);
};

}  // namespace veltrane::testing
