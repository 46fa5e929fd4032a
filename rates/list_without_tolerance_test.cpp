/*
 * Produces every output of a skipped-test run from the pair lines and the residue files alone.
 * comreac.int and the pair lines of the common list are written in one pass over the pairs. The
 * two final lists are copied from r1an2c.int and r2an1c.int, and the opposite-direction section is
 * appended last. Both writers stay open across the final-list writing and are committed together
 * at the end.
 */
#include "rates/list_without_tolerance_test.h"

#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "rates/append_opposed_section.h"
#include "rates/list_lines.h"
#include "rates/not_in_list.h"

namespace veltrane {

namespace {

constexpr int kListStars = 15;

}  // namespace

void ListWithoutToleranceTest(RunContext& context, const std::vector<std::string>& pairs) {
  ModPubVar& s = context.state();
  context.MSFlexGrid1().Clear();
  context.MSFlexGrid2().Clear();

  s.ComreacPath = WorkFilePath(s, work_file::kComreac);
  TextWriter comreac(context.created_files(), context.RunFile(s.ComreacPath),
                     TextWriter::Mode::kOutput);
  comreac.WriteLine(s.MechanismName1 + " vs " + s.MechanismName2);
  comreac.WriteLine("Reactions that appear in both mechanisms");
  comreac.WriteLine("but with different rate constants expressions");
  comreac.WriteLine(std::string(45, '*'));
  TextWriter comcom(context.created_files(), context.RunFile(s.ComcomPath),
                    TextWriter::Mode::kAppend);
  std::int64_t different = 0;
  for (const std::string& pair : pairs) {
    const std::string line = PairListLine(pair);
    // Only lines holding "=>" are counted, but every line is written to both files.
    if (Holds(line, "=>")) ++different;
    comreac.WriteLine(line);
    comcom.WriteLine(PairReportLine(pair));
  }
  s.DifferentRateCount = CountText(different);

  WriteFinalList(context, work_file::kR1anr2,
                 "In " + s.MechanismName1 + "& not in " + s.MechanismName2, kListStars,
                 ReadLines(context.RunFile(s.R1an2cPath)), s.R1anr2Path, s.ReactionsOnlyIn1,
                 s.DuplicatesOnlyIn1);
  WriteFinalList(context, work_file::kR2anr1,
                 "In " + s.MechanismName2 + "& not in " + s.MechanismName1, kListStars,
                 ReadLines(context.RunFile(s.R2an1cPath)), s.R2anr1Path, s.ReactionsOnlyIn2,
                 s.DuplicatesOnlyIn2);

  // This section follows the pair lines in the common list and uses 76 stars, where the tested
  // path uses 75.
  AppendOpposedSection(comcom, ReadOpposedList(context), 76);
  comreac.Commit();
  comcom.Commit();
}

}  // namespace veltrane
