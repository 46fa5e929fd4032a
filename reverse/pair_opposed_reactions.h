#pragma once

#include <string>
#include <string_view>

#include "engine/run_context.h"

namespace veltrane {

// The pair record of an opposite-direction pair as the pair file holds it:
// "(###)" and the first mechanism's equation turned back into its own
// direction (the ordering's right side, its arrow, its left side), then
// `first_parameters` (A,n,Ea of the first mechanism's reaction), two empty
// fields and `second_parameters` (those of the second's): nine comma-separated
// fields in the internal notation.
std::string OpposedPairRecord(std::string_view ordering, std::string_view first_parameters,
                              std::string_view second_parameters);

// A pair record as a line of comcominv.int: "|=>" becomes "=>", every comma a
// TAB, "+(" becomes "(+" and only then every ";" a comma, so that a comma of a
// species name stays inside its field.
std::string OpposedPairLine(std::string_view pair_record);

// Pairs the residues left by the opposite-direction matching across the two
// directions: a first-mechanism reaction of r1an2cinv.int and a second-
// mechanism reaction of r2an1cinv.int pair when one of the first one's
// distinct sides-swapped orderings is, arrow included, the second one's
// equation; their rate parameters may differ. Writes the private files
// r1an2pinv.int and r2an1pinv.int (reaction records), r1combinv.int (the
// orderings with A, n and Ea) and r12cominv.int (the pair records, in the order
// ordering, then second-mechanism record), and appends every pair to
// comcominv.int as an OpposedPairLine. A reaction with more than three species
// on a side gets no ordering. Leaves both tables clear and sets the bar to 110.
// Throws RunFailure.
StageResult PairOpposedReactions(RunContext& engine);

}  // namespace veltrane
