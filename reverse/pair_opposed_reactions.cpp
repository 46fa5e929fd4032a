#include "reverse/pair_opposed_reactions.h"

#include <cstdint>
#include <span>
#include <vector>

#include "common/mark_repeated_orderings.h"
#include "common/pair_by_equation.h"
#include "common/reaction_record.h"
#include "common/text_file.h"
#include "common/text_ops.h"
#include "common/work_file_names.h"
#include "engine/stop_at_pair_capacity.h"

namespace veltrane {

namespace {

// A, n and Ea of every record, joined by commas.
std::vector<std::string> Parameters(const std::vector<ReactionRecord>& records) {
  std::vector<std::string> parameters;
  parameters.reserve(records.size());
  for (const ReactionRecord& r : records) {
    parameters.push_back(r.a);
    parameters.back().append(",").append(r.n).append(",").append(r.ea);
  }
  return parameters;
}

// Writes the records of a residue list's reaction lines to `path`; answers
// their lines.
std::vector<std::string> WriteRecords(RunContext& engine, const std::string& residue_path,
                                      const std::string& path) {
  std::vector<std::string> lines =
      ReactionRecordLines(SplitLines(engine.handed_over().Text(engine.RunFile(residue_path))));
  WriteLinesFile(engine.created_files(), engine.RunFile(path), lines);
  return lines;
}

}  // namespace

std::string OpposedPairRecord(std::string_view ordering, std::string_view first_parameters,
                              std::string_view second_parameters) {
  // The ordering is the first mechanism's products, the arrow ("<=>" or
  // "|=>", its first character standing just before the first "="), and its
  // reactants. A text without that shape stays as it is.
  std::string equation(ordering);
  const std::size_t q = ordering.find('=');
  const std::size_t g = ordering.find('>');
  if (q != std::string_view::npos && q >= 1 && g != std::string_view::npos && g > q) {
    equation.assign(ordering.substr(g + 1));
    equation.append(ordering.substr(q - 1, g - q + 2));
    equation.append(ordering.substr(0, q - 1));
  }
  std::string record = "(###)";
  record.append(equation).append(",").append(first_parameters).append(",,,");
  record.append(second_parameters);
  return record;
}

std::string OpposedPairLine(std::string_view pair_record) {
  return ReplaceAll(
      ReplaceAll(ReplaceAll(ReplaceAll(pair_record, "|=>", "=>"), ",", "\t"), "+(", "(+"), ";",
      ",");
}

StageResult PairOpposedReactions(RunContext& engine) {
  ModPubVar& s = engine.state();

  const std::vector<ReactionRecord> records1 = ReadReactionRecords(
      WriteRecords(engine, s.R1an2cInvPath, WorkFilePath(s, work_file::kR1an2pInv)));
  const std::vector<ReactionRecord> records2 = ReadReactionRecords(
      WriteRecords(engine, s.R2an1cInvPath, WorkFilePath(s, work_file::kR2an1pInv)));
  s.LineCount2 = static_cast<std::int32_t>(records2.size());
  TextWriter pairs(engine.created_files(), engine.RunFile(WorkFilePath(s, work_file::kR12comInv)),
                   TextWriter::Mode::kOutput);

  // Each ordering is written and at once paired with every second-mechanism
  // record of an equal key, so the pairs come in the order of a scan of the
  // ordering file against the record file. The pairs are bounded as those of
  // the same-direction pairing, so that the memory they take stays bounded
  // whatever the mechanisms: past the bound no pair is made and nothing of
  // this stage is written.
  TextWriter orderings(engine.created_files(),
                       engine.RunFile(WorkFilePath(s, work_file::kR1combInv)),
                       TextWriter::Mode::kOutput);
  TextWriter opposed(engine.created_files(), engine.RunFile(s.ComcomInvPath),
                     TextWriter::Mode::kAppend);
  const RecordIndex index2(records2);
  const std::vector<std::string> parameters1 = Parameters(records1);
  const std::vector<std::string> parameters2 = Parameters(records2);
  std::int32_t ordering_count = 0;
  std::int64_t pair_count = 0;
  std::string record;
  const bool within =
      ForEachPairingWriting(engine.MSFlexGrid1(), records1, ReversedPairingOrderings,
                            [&](const std::string& ordering, std::size_t reaction) {
                              record.assign(ordering).append(",").append(parameters1[reaction]);
                              orderings.WriteLine(record);
                              ++ordering_count;
                              const std::span<const std::size_t> partners = index2.Find(ordering);
                              pair_count += static_cast<std::int64_t>(partners.size());
                              if (pair_count > kPairCapacity) return false;
                              for (std::size_t i : partners) {
                                const std::string pair = OpposedPairRecord(
                                    ordering, parameters1[reaction], parameters2[i]);
                                pairs.WriteLine(pair);
                                opposed.WriteLine(OpposedPairLine(pair));
                              }
                              return true;
                            });
  if (!within) return StopAtPairCapacity(engine);
  orderings.Commit();
  s.LineCount1 = ordering_count;
  engine.MSFlexGrid1().Clear();
  engine.MSFlexGrid2().Clear();
  pairs.Commit();
  opposed.Commit();

  // The pass is over: nothing of it is handed further.
  engine.handed_over().Clear();
  engine.window().SetProgressValue(110);
  return StageResult::kContinue;
}

}  // namespace veltrane
