#pragma once

#include "engine/run_context.h"

namespace veltrane {

// First stage of the species-order variants: counts both unmatched reaction
// lists, writes their marked copies r1an2a.int and r2an1a.int, decomposes the
// first one and writes every other same-direction order of each of its
// reactions, each followed by its auxiliary lines, to r1an2b.int. Progress 30.
// Stops the run (kStop, after the capacity message and the abort) when the
// variant table would overflow. Throws RunFailure.
StageResult WriteReorderedVariantsFirst(RunContext& engine);

// The same variant writing for the second mechanism's r2an1a.int into
// r2an1b.int, with its trace erreur.int (one line " row/ next variant row" per
// work-table row). Progress 40. Throws RunFailure.
StageResult WriteReorderedVariantsSecond(RunContext& engine);

}  // namespace veltrane
