/*
 * Puts the run state back to its starting values before a new comparison. Counts go to zero, count
 * texts and work-file paths are emptied, and temperatures return to the default mode. The output
 * label, the stage ticks and both work tables are cleared too.
 */
#include "shell/engine.h"

namespace veltrane {

void ResetRunState(RunContext& engine) {
  ModPubVar& s = engine.state();
  s.CommonReactionCount = 0;
  // RunPending is raised here, and the run entry's refusal path sets it back to 0.
  s.RunPending = 1;
  engine.window().SetLabel(Label::OutputLbl, "");
  s.LineCount1 = s.LineCount2 = 0;
  s.ThirdBodyCount1 = s.ThirdBodyCount2 = 0;
  s.CommonPairCount = 0;
  // These counts are kept as text, so they are emptied rather than set to "0".
  for (std::string* count :
       {&s.ElementCount1, &s.ElementCount2, &s.ElementsOnlyIn1, &s.ElementsOnlyIn2,
        &s.SpeciesCount1, &s.SpeciesCount2, &s.SpeciesOnlyIn1, &s.SpeciesOnlyIn2, &s.ReactionCount1,
        &s.ReactionCount2, &s.ReactionsOnlyIn1, &s.ReactionsOnlyIn2, &s.DuplicateCount1,
        &s.DuplicateCount2, &s.DuplicatesOnlyIn1, &s.DuplicatesOnlyIn2, &s.DifferentRateCount}) {
    count->clear();
  }
  s.EndLineCount = 0;
  s.EaUnit.clear();
  s.StartMinute = s.StartSecond = 0;
  s.StartTime = {};
  // Every work-file path but ComcomPath, which names the previous run's common
  // list until the verbatim split sets it again.
  for (std::string* path :
       {&s.Elements1Path, &s.Elements2Path,  &s.ElementsPath,   &s.Species1Path,  &s.Species2Path,
        &s.SpeciesPath,   &s.Reactions1Path, &s.Reactions2Path, &s.PlusmPath,     &s.React1an2Path,
        &s.React2an1Path, &s.R1an2aPath,     &s.R2an1aPath,     &s.R1an2bPath,    &s.R2an1bPath,
        &s.ErreurPath,    &s.R1an2cPath,     &s.R2an1cPath,     &s.R1an2pPath,    &s.R2an1pPath,
        &s.R1combPath,    &s.R12comPath,     &s.R2rfile1Path,   &s.R2rfile2Path,  &s.R1anr2xxxPath,
        &s.R2anr1xxxPath, &s.R1an2aInvPath,  &s.R2an1aInvPath,  &s.R1an2bInvPath, &s.R2an1bInvPath,
        &s.R1an2cInvPath, &s.R2an1cInvPath,  &s.ComcomInvPath,  &s.ComreacPath,   &s.R1anr2Path,
        &s.R2anr1Path}) {
    path->clear();
  }
  // These are the same values CaptureSettings sets for OptB4. CaptureSettings overwrites them when
  // another temperature option is selected.
  s.SkipToleranceStep = false;
  s.DefaultTemperatures = true;
  s.CustomTemperatures = 0;
  s.TemperatureT1 = kDefaultTemperatureT1;
  s.TemperatureT2 = kDefaultTemperatureT2;
  engine.window().HideStageTicks();
  // Both tables are cleared so the first stage loads into empty grids.
  engine.MSFlexGrid1().Clear();
  engine.MSFlexGrid2().Clear();
}

}  // namespace veltrane
