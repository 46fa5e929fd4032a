#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/text_file.h"
#include "common/work_table.h"

namespace veltrane {

// The auxiliary-line window of a reaction line: given the look-ahead texts t1,
// t2, t3 (the rows after it), answers how many of them, from t1 on, travel with
// the reaction: none when t1 is empty, otherwise up to the first text that holds
// "=>", at most three. An empty t2 or t3 inside the window travels as an empty
// line.
int CopyAuxiliaryLines(std::string_view t1, std::string_view t2, std::string_view t3);

// The window of the reaction at `row` of column `column` of a loaded table, as
// the lines to write after it.
std::vector<std::string> AuxiliaryWindow(const WorkTable& table, std::int64_t row, int column = 1);

// Loads `lines` into column 1 of rows 1..n of `table` as the comma-field reader
// reads them (leading blanks dropped; one row per line).
void LoadLineList(WorkTable& table, const std::vector<std::string>& lines);

// The inner list of a whole-line match, indexed once. FindVerbatimLine answers
// whether a line equals any line of the list (exact, case-sensitive), as a scan
// of the list would. The lines must outlive the index.
class InnerList {
 public:
  explicit InnerList(const std::vector<std::string>& lines) : lines_(lines.begin(), lines.end()) {}
  // The same over lines that are views into one text (see SplitLineViews).
  explicit InnerList(const std::vector<std::string_view>& lines)
      : lines_(lines.begin(), lines.end()) {}
  bool FindVerbatimLine(std::string_view line) const { return lines_.count(line) != 0; }
  bool empty() const { return lines_.empty(); }

 private:
  std::unordered_set<std::string_view> lines_;
};

// Splits an outer list against an inner list by exact whole-line equality of
// its reaction lines (lines holding "=>"). A matched line goes to `on_match`
// when one is given; an unmatched one is written unchanged to `residue`,
// followed by its auxiliary window from `table`, which holds the outer list as
// LoadLineList loads it. Other lines are never written on their own.
void MatchWholeLines(const std::vector<std::string>& outer, const WorkTable& table,
                     const InnerList& inner, TextWriter& residue,
                     const std::function<void(const std::string&)>& on_match);

// One half of a matching stage: the reaction list `outer` against
// `writings`, the text of the other mechanism's writings file. Loads `outer`
// into `table` (LoadLineList) and runs MatchWholeLines into `residue`; without
// writings, `residue` receives a line-for-line copy of `outer` and no line is
// matched. The writings are many and only looked up, so only those that equal
// a reaction line of `outer` are indexed: every lookup answers as over all of
// them. Leaves `table` clear; the caller commits `residue`. Answers whether
// the lookup ran (the writings were not empty).
bool MatchAgainstWritings(WorkTable& table, const std::vector<std::string>& outer,
                          std::string_view writings, TextWriter& residue,
                          const std::function<void(const std::string&)>& on_match);

}  // namespace veltrane
