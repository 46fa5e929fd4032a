#pragma once

#include <cstdint>
#include <string>

#include "common/text_file.h"
#include "engine/run_context.h"

namespace veltrane {

// Takes both members of every pair found within the tolerance (rows
// 1..identical of columns 17 and 18 of the pair table) out of the residue lists
// with their auxiliary lines (RemovePairsFromResidues, which rewrites
// r2rfile1.int and r2rfile2.int), records the removed reaction lines in the
// common list under "Reactions that are identical within the set tolerance of
// <text>%" (the second mechanism's first, each list numbered from 1), and
// writes what is left, empty lines dropped, as the final lists r2anr1.int and
// r1anr2.int under "In a & not in b" and 37 "*", with their reaction and
// duplicate counts. Leaves both work tables clear and the bar at 130.
// `percentage_text` is the tolerance as the user typed it. Throws RunFailure.
void RemoveIdenticalPairs(RunContext& context, TextWriter& comcom, std::int64_t identical,
                          const std::string& percentage_text);

}  // namespace veltrane
