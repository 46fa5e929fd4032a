#pragma once

#include <string>
#include <vector>

#include "common/pair_by_equation.h"
#include "common/remove_pairs_from_residues.h"
#include "engine/run_context.h"

namespace veltrane {

// Pairs the same-direction residue lists r1an2c.int and r2an1c.int by equation
// (PairByEquation): sets the paths of and writes r1an2p.int, r2an1p.int,
// r12com.int and r1comb.int, sets LineCount1 (ordering records) and LineCount2
// (second-list records), and fills `pairs` with the pair records as written.
// The same lists give the same files, so both pairings of a run share this.
// A caller stops the run when the pairs would pass the table's bound:
//   if (counts.over_capacity) return StopAtPairCapacity(context);
PairingCounts PairResidueLists(RunContext& context, std::vector<std::string>& pairs);

// Takes both members of every pair, with their auxiliary lines, out of the same
// residue lists (RemovePairsFromResidues): sets the paths of and writes
// r2rfile1.int and r2rfile2.int, and answers what is left of each list. Both
// removals of a run share this.
RemovalResult RemovePairsFromResidueLists(RunContext& context,
                                          const std::vector<PairMembers>& pairs);

}  // namespace veltrane
