/*
 * Takes the member lines of the pairs found within the tolerance out of the residue lists and
 * reports the result. The pairs are read from the work table before both tables are cleared for
 * RemovePairsFromResidueLists. Each mechanism's removed lines are appended, numbered, to the open
 * common-list writer, the second mechanism first. The remaining lines become the final lists
 * r2anr1.int and r1anr2.int. The caller commits the common list.
 */
#include "rates/remove_identical_pairs.h"

#include <vector>

#include "common/remove_pairs_from_residues.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "engine/pair_residue_lists.h"
#include "rates/list_lines.h"
#include "rates/not_in_list.h"
#include "rates/pair_table.h"

namespace veltrane {

namespace {

constexpr int kListStars = 37;

void AppendRemovals(TextWriter& comcom, const std::vector<std::string>& removed) {
  std::int64_t k = 0;
  // Numbering restarts at 1 for each mechanism: three removals give "1/", "2/" and "3/" after the
  // count-text trimming.
  for (const std::string& line : removed) comcom.WriteLine(NumberedRemovalLine(++k, line));
}

}  // namespace

void RemoveIdenticalPairs(RunContext& context, TextWriter& comcom, std::int64_t identical,
                          const std::string& percentage_text) {
  ModPubVar& s = context.state();
  WorkTable& table = context.MSFlexGrid1();
  std::vector<PairMembers> pairs;
  pairs.reserve(static_cast<std::size_t>(identical));
  // This reads row j, not the pair's own row, so it relies on MarkIdenticalPairs having packed the
  // member lines of the j-th marked pair into row j.
  for (std::int64_t j = 1; j <= identical; ++j) {
    pairs.push_back({table.Get(j, pair_column::kFirstMemberLine),
                     table.Get(j, pair_column::kSecondMemberLine)});
  }
  // The pairs are copied out first; reading the table after this clear would give empty lines.
  table.Clear();
  context.MSFlexGrid2().Clear();

  const RemovalResult result = RemovePairsFromResidueLists(context, pairs);

  comcom.WriteLine("Reactions that are identical within the set tolerance of " + percentage_text +
                   "%");
  comcom.WriteLine(std::string(59, '*'));
  // The removal headings use the mechanism paths, while the final-list titles below use the
  // mechanism names.
  comcom.WriteLine("In " + s.MechanismPath2 + ":");
  comcom.WriteLine(std::string(22, '*'));
  AppendRemovals(comcom, result.removed2);
  // A blank line separates the two mechanisms' removals.
  comcom.WriteLine("");
  comcom.WriteLine("In " + s.MechanismPath1 + ":");
  comcom.WriteLine(std::string(18, '*'));
  AppendRemovals(comcom, result.removed1);

  WriteFinalList(context, work_file::kR2anr1,
                 "In " + s.MechanismName2 + " & not in " + s.MechanismName1, kListStars,
                 result.remaining2, s.R2anr1Path, s.ReactionsOnlyIn2, s.DuplicatesOnlyIn2);
  WriteFinalList(context, work_file::kR1anr2,
                 "In " + s.MechanismName1 + " & not in " + s.MechanismName2, kListStars,
                 result.remaining1, s.R1anr2Path, s.ReactionsOnlyIn1, s.DuplicatesOnlyIn1);

  table.Clear();
  context.MSFlexGrid2().Clear();
  context.window().SetProgressValue(130);
}

}  // namespace veltrane
