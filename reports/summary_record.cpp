/*
 * Builds one run's summary lines from the run state's stored texts, joined as they stand. Only the
 * temperatures go through CountText; the tolerance line is assembled only when the numerical step
 * ran.
 */
#include "reports/summary_record.h"

#include "common/text_ops.h"

namespace veltrane {

std::vector<std::string> SummaryRecord(const ModPubVar& s, const std::string& percentage) {
  const std::string& name1 = s.MechanismName1;
  const std::string& name2 = s.MechanismName2;
  // A skipped step still yields an empty string here, so the record keeps its fixed length of 15
  // lines. The percentage goes in exactly as typed, so any blanks or extra characters the user
  // entered appear unchanged.
  const std::string test_line = s.SkipToleranceStep
                                    ? std::string()
                                    : "[Tolerance(%)= " + percentage +
                                          " ; T1(K)=" + CountText(s.TemperatureT1) +
                                          " ; T2(K)=" + CountText(s.TemperatureT2) + "]";
  // Line order is fixed: paths, separator, species counts, separator, reaction counts with
  // duplicates, differing-rate count, test line, a 61-star closer and an empty line that parts
  // this record from the next one appended.
  return {
      s.MechanismPath1 + " vs " + s.MechanismPath2,
      std::string(38, '-'),
      "Nbr Species (" + name1 + "): " + s.SpeciesCount1,
      "Nbr Species (" + name2 + "): " + s.SpeciesCount2,
      s.SpeciesOnlyIn1 + " in " + name1 + " & not in " + name2,
      s.SpeciesOnlyIn2 + " in " + name2 + " & not in " + name1,
      std::string(38, '-'),
      "Nbr Rxns (" + name1 + "): " + s.ReactionCount1 + " (" + s.DuplicateCount1 + " DUPLICATE)",
      "Nbr Rxns (" + name2 + "): " + s.ReactionCount2 + " (" + s.DuplicateCount2 + " DUPLICATE)",
      s.ReactionsOnlyIn1 + " in " + name1 + " & not in " + name2 + " (" + s.DuplicatesOnlyIn1 +
          " DUPLICATE)",
      s.ReactionsOnlyIn2 + " in " + name2 + " & not in " + name1 + " (" + s.DuplicatesOnlyIn2 +
          " DUPLICATE)",
      "with " + s.DifferentRateCount +
          " common Rxns, with rate expressions significantly different.",
      test_line,
      std::string(61, '*'),
      "",
  };
}

}  // namespace veltrane
