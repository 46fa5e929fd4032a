#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/work_table.h"

namespace veltrane {

// A record of the pairing files: a reaction line or one of its writings with
// its three rate parameters, one comma-separated record a line. The key is the
// equation (or writing) with its arrow, the text before the first comma. Every
// text keeps the internal reaction notation.
struct ReactionRecord {
  std::string key;
  std::string a;
  std::string n;
  std::string ea;
};

// The record of a reaction line: every blank turned into a comma, so that the
// equation and A, n and Ea become four fields.
std::string ReactionRecordText(std::string_view reaction_line);

// The records of a residue list: one for every line that holds "=>", in list
// order; auxiliary and empty lines give none.
std::vector<std::string> ReactionRecordLines(const std::vector<std::string>& residue);

// Reads one record, one line at a time so that a malformed record never shifts
// the ones after it: missing fields are empty, fields past the fourth are
// ignored, and a line without a comma is all key.
ReactionRecord ReadReactionRecord(std::string_view line);
std::vector<ReactionRecord> ReadReactionRecords(const std::vector<std::string>& lines);

// The record as a line: key, A, n and Ea joined by commas.
std::string RecordText(const ReactionRecord& record);

// A pair of a first-mechanism record and a second-mechanism record with equal
// keys, as one line of nine fields: `prefix` and the first record's key, its
// A, n and Ea, two empty fields, the second record's A, n and Ea.
std::string PairRecordText(std::string_view prefix, const ReactionRecord& first,
                           const ReactionRecord& second);
// The same with the first record given as its line.
std::string PairRecordText(std::string_view prefix, std::string_view first_record,
                           const ReactionRecord& second);

inline constexpr int kPairRecordFields = 9;
using PairRecord = std::array<std::string, kPairRecordFields>;

// Reads one pair line into its nine fields (missing fields empty, extra
// fields ignored).
PairRecord ReadPairRecord(std::string_view line);

// The pair table: loads pair records into rows 1..pair_lines.size() of
// `table`, the nine fields of each record into columns 1 to 9. One record a
// line, so a malformed record never shifts the rows after it.
void LoadPairTable(WorkTable& table, const std::vector<std::string>& pair_lines);

}  // namespace veltrane
