#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace veltrane {

// The test temperatures of the default mode, in K.
inline constexpr std::int16_t kDefaultTemperatureT1 = 1000;
inline constexpr std::int16_t kDefaultTemperatureT2 = 1500;

// The shared run state: every field that passes between the window, the run
// entry and the stages of a comparison run, other than the work files
// themselves. One instance lives as long as the program; ResetRunState clears
// its per-run part at the start of every Compare click.
struct ModPubVar {
  // File choice; lives across runs.
  std::string WorkFolder;  // folder of the file chosen last, ending in "/"
  std::string MechanismPath1, MechanismPath2;
  std::string MechanismName1, MechanismName2;
  std::string WorkCopyPath1, WorkCopyPath2;  // empty: that mechanism is not chosen

  // Settings captured by the run entry.
  std::string EaUnit;  // "J", "C" or "K"
  bool SkipToleranceStep = false;
  bool DefaultTemperatures = true;
  std::int16_t CustomTemperatures = 0;  // -1 set, 0 clear
  std::int16_t TemperatureT1 = kDefaultTemperatureT1;
  std::int16_t TemperatureT2 = kDefaultTemperatureT2;
  // The start of the run: one clock reading, whole, so that an elapsed time of
  // an hour or more shows its full minutes; minute and second are taken from it.
  std::chrono::system_clock::time_point StartTime{};
  std::int16_t StartMinute = 0;
  std::int16_t StartSecond = 0;

  // Run control.
  std::int16_t RunPending = 0;  // 1 while a run is under way
  std::string NewLine;          // CR LF, set when the window loads

  // Counts (at least 32-bit, so no list size overflows them).
  std::int32_t EndLineCount = 0;
  std::int32_t ThirdBodyCount1 = 0, ThirdBodyCount2 = 0;
  std::int32_t LineCount1 = 0, LineCount2 = 0;
  std::int32_t CommonPairCount = 0;
  std::int32_t CommonReactionCount = 0;

  // Count texts; empty until a stage of the run sets them.
  std::string ElementCount1, ElementCount2, ElementsOnlyIn1, ElementsOnlyIn2;
  std::string SpeciesCount1, SpeciesCount2, SpeciesOnlyIn1, SpeciesOnlyIn2;
  std::string ReactionCount1, ReactionCount2, ReactionsOnlyIn1, ReactionsOnlyIn2;
  std::string DuplicateCount1, DuplicateCount2, DuplicatesOnlyIn1, DuplicatesOnlyIn2;
  std::string DifferentRateCount;

  // Work-file paths: WorkFolder followed by the file's name, set by the stage
  // that first writes the file. ComcomPath lives across runs.
  std::string Elements1Path, Elements2Path, ElementsPath;
  std::string Species1Path, Species2Path, SpeciesPath;
  std::string Reactions1Path, Reactions2Path;
  std::string PlusmPath;
  std::string React1an2Path, React2an1Path;
  std::string ComcomPath;
  std::string R1an2aPath, R2an1aPath, R1an2bPath, R2an1bPath;
  std::string ErreurPath;
  std::string R1an2cPath, R2an1cPath, R1an2pPath, R2an1pPath;
  std::string R1combPath, R12comPath, R2rfile1Path, R2rfile2Path;
  std::string R1anr2xxxPath, R2anr1xxxPath;
  std::string R1an2aInvPath, R2an1aInvPath, R1an2bInvPath, R2an1bInvPath;
  std::string R1an2cInvPath, R2an1cInvPath, ComcomInvPath;
  std::string ComreacPath, R1anr2Path, R2anr1Path;
};

// The path of the work file `name` in the working folder.
inline std::string WorkFilePath(const ModPubVar& s, std::string_view name) {
  return s.WorkFolder + std::string(name);
}

}  // namespace veltrane
