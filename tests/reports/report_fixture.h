#pragma once

#include <string>
#include <vector>

#include "common/work_file_names.h"
#include "tests/forward/stage_fixture.h"

namespace veltrane::testing {

// A run that has come as far as the reports: two chosen mechanisms in a fresh
// folder, the counts the earlier stages set, and the paths of every work file
// the reports read. A test writes those files with Write().
struct ReportFixture : StageFixture {
  ReportFixture() {
    ModPubVar& s = state();
    s.MechanismName1 = "one.mech";
    s.MechanismName2 = "two.mech";
    s.MechanismPath1 = dir.PathOf("one.mech");
    s.MechanismPath2 = dir.PathOf("two.mech");
    s.NewLine = "\r\n";
    s.EaUnit = "C";
    s.ElementsPath = dir.PathOf(std::string(work_file::kElements));
    s.SpeciesPath = dir.PathOf(std::string(work_file::kSpecies));
    s.PlusmPath = dir.PathOf(std::string(work_file::kPlusm));
    s.R1anr2xxxPath = dir.PathOf(std::string(work_file::kR1anr2xxx));
    s.R2anr1xxxPath = dir.PathOf(std::string(work_file::kR2anr1xxx));
    s.ComcomInvPath = dir.PathOf(std::string(work_file::kComcomInv));
    s.R1anr2Path = dir.PathOf(std::string(work_file::kR1anr2));
    s.R2anr1Path = dir.PathOf(std::string(work_file::kR2anr1));
    s.ComreacPath = dir.PathOf(std::string(work_file::kComreac));
  }
};

}  // namespace veltrane::testing
