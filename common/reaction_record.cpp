/*
 * Converts between reaction lines, comma-separated reaction records and nine-field pair records,
 * and loads pair lines into a work table. Each line is read on its own, with missing fields left
 * empty.
 */
#include "common/reaction_record.h"

#include "common/fields.h"
#include "common/text_ops.h"

namespace veltrane {

std::string ReactionRecordText(std::string_view reaction_line) {
  // Only blanks become field separators; a carried ";" is left as it is, so a comma inside a
  // species name never splits a field.
  return ReplaceAll(reaction_line, " ", ",");
}

std::vector<std::string> ReactionRecordLines(const std::vector<std::string>& residue) {
  std::vector<std::string> records;
  for (const std::string& line : residue) {
    if (Holds(line, "=>")) records.push_back(ReactionRecordText(line));
  }
  return records;
}

ReactionRecord ReadReactionRecord(std::string_view line) {
  std::vector<std::string> fields = SplitFields(line);
  // Pads with empty fields or drops those past the fourth, so the four moves below are always in
  // range.
  fields.resize(4);
  return {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3])};
}

std::vector<ReactionRecord> ReadReactionRecords(const std::vector<std::string>& lines) {
  std::vector<ReactionRecord> records;
  records.reserve(lines.size());
  for (const std::string& line : lines) records.push_back(ReadReactionRecord(line));
  return records;
}

std::string RecordText(const ReactionRecord& r) {
  std::string text;
  text.reserve(r.key.size() + r.a.size() + r.n.size() + r.ea.size() + 3);
  text.append(r.key).append(",").append(r.a).append(",").append(r.n).append(",").append(r.ea);
  return text;
}

std::string PairRecordText(std::string_view prefix, std::string_view first_record,
                           const ReactionRecord& second) {
  std::string text;
  text.reserve(prefix.size() + first_record.size() + second.a.size() + second.n.size() +
               second.ea.size() + 5);
  // The ",,," leaves two empty fields between the first record's Ea and the second's A: with an
  // empty prefix, first "k,1,2,3" and second A 4, n 5, Ea 6 give "k,1,2,3,,,4,5,6".
  text.append(prefix).append(first_record).append(",,,");
  text.append(second.a).append(",").append(second.n).append(",").append(second.ea);
  return text;
}

std::string PairRecordText(std::string_view prefix, const ReactionRecord& first,
                           const ReactionRecord& second) {
  return PairRecordText(prefix, RecordText(first), second);
}

PairRecord ReadPairRecord(std::string_view line) {
  std::vector<std::string> fields = SplitFields(line);
  PairRecord record;
  // Copies at most nine fields; entries without a field stay empty.
  for (std::size_t i = 0; i < record.size() && i < fields.size(); ++i) {
    record[i] = std::move(fields[i]);
  }
  return record;
}

void LoadPairTable(WorkTable& table, const std::vector<std::string>& pair_lines) {
  for (std::size_t k = 0; k < pair_lines.size(); ++k) {
    PairRecord fields = ReadPairRecord(pair_lines[k]);
    for (int c = 1; c <= kPairRecordFields; ++c) {
      // Record k goes to row k+1, and field c-1 to column c.
      table.Set(static_cast<std::int64_t>(k) + 1, c, std::move(fields[c - 1]));
    }
  }
}

}  // namespace veltrane
