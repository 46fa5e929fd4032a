/*
 * Runs the pairing and the removal stages over the same-direction residue lists, keeping their
 * work-file paths and counts in the shared run state. The pairing must come first: its pairs feed
 * the removal, and both read the c-list paths set earlier.
 */
#include "engine/pair_residue_lists.h"

#include "common/work_file_names.h"

namespace veltrane {

PairingCounts PairResidueLists(RunContext& context, std::vector<std::string>& pairs) {
  ModPubVar& s = context.state();
  // The output paths are stored before pairing so that later stages and the cleanup find them in
  // the state.
  s.R1an2pPath = WorkFilePath(s, work_file::kR1an2p);
  s.R2an1pPath = WorkFilePath(s, work_file::kR2an1p);
  s.R12comPath = WorkFilePath(s, work_file::kR12com);
  s.R1combPath = WorkFilePath(s, work_file::kR1comb);
  const PairingCounts counts = PairByEquation(
      context.created_files(), context.run_folder(),
      {s.R1an2cPath, s.R2an1cPath, s.R1an2pPath, s.R2an1pPath, s.R12comPath, s.R1combPath}, &pairs);
  // On an over-capacity stop the previous LineCount1 and LineCount2 are left untouched.
  if (!counts.over_capacity) {
    s.LineCount1 = counts.orderings;
    s.LineCount2 = counts.records2;
  }
  return counts;
}

RemovalResult RemovePairsFromResidueLists(RunContext& context,
                                          const std::vector<PairMembers>& pairs) {
  ModPubVar& s = context.state();
  s.R2rfile1Path = WorkFilePath(s, work_file::kR2rfile1);
  s.R2rfile2Path = WorkFilePath(s, work_file::kR2rfile2);
  // The two c-lists are inputs; the two r2rfile paths receive what is written.
  return RemovePairsFromResidues(context.created_files(), context.run_folder(), pairs,
                                 {s.R1an2cPath, s.R2an1cPath, s.R2rfile1Path, s.R2rfile2Path});
}

}  // namespace veltrane
