/*
 * Splits one list of reaction lines against another by exact line equality, writing each unmatched
 * reaction line and up to three lines after it to a residue writer. MatchAgainstWritings loads the
 * outer list into the work table, indexes only the writings that equal an outer reaction line,
 * runs MatchWholeLines and clears the table again. The auxiliary window is read from the table
 * rows that follow each reaction.
 */
#include "common/match_whole_lines.h"

#include "common/fields.h"
#include "common/text_ops.h"

namespace veltrane {

int CopyAuxiliaryLines(std::string_view t1, std::string_view t2, std::string_view t3) {
  // Example: t1 "k=1", t2 "", t3 "A=>B" gives 2, so the empty t2 travels but the next reaction
  // does not.
  if (t1.empty() || Holds(t1, "=>")) return 0;
  if (Holds(t2, "=>")) return 1;
  if (Holds(t3, "=>")) return 2;
  return 3;
}

std::vector<std::string> AuxiliaryWindow(const WorkTable& table, std::int64_t row, int column) {
  const std::string& t1 = table.Get(row + 1, column);
  const std::string& t2 = table.Get(row + 2, column);
  const std::string& t3 = table.Get(row + 3, column);
  const int n = CopyAuxiliaryLines(t1, t2, t3);
  std::vector<std::string> window;
  window.reserve(n);
  if (n >= 1) window.push_back(t1);
  if (n >= 2) window.push_back(t2);
  if (n >= 3) window.push_back(t3);
  return window;
}

void LoadLineList(WorkTable& table, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    table.Set(static_cast<std::int64_t>(i) + 1, 1, FirstField(lines[i]));
  }
}

void MatchWholeLines(const std::vector<std::string>& outer, const WorkTable& table,
                     const InnerList& inner, TextWriter& residue,
                     const std::function<void(const std::string&)>& on_match) {
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::string& line = outer[i];
    if (!Holds(line, "=>")) continue;
    if (inner.FindVerbatimLine(line)) {
      if (on_match) on_match(line);
      continue;
    }
    residue.WriteLine(line);
    // outer[i] sits in row i + 1 of the table, so its window is rows i + 2 to i + 4.
    for (const std::string& aux : AuxiliaryWindow(table, static_cast<std::int64_t>(i) + 1)) {
      residue.WriteLine(aux);
    }
  }
}

bool MatchAgainstWritings(WorkTable& table, const std::vector<std::string>& outer,
                          std::string_view writings, TextWriter& residue,
                          const std::function<void(const std::string&)>& on_match) {
  const std::vector<std::string_view> inner = SplitLineViews(writings);
  std::unordered_set<std::string_view> outer_reactions;
  for (const std::string& line : outer) {
    if (Holds(line, "=>")) outer_reactions.insert(line);
  }
  std::vector<std::string_view> found;
  for (std::string_view line : inner) {
    if (outer_reactions.count(line) != 0) found.push_back(line);
  }
  table.Clear();
  LoadLineList(table, outer);
  // Without writings every outer line, reaction or not, is copied and on_match is never called.
  if (inner.empty()) {
    for (const std::string& line : outer) residue.WriteLine(line);
  } else {
    MatchWholeLines(outer, table, InnerList(found), residue, on_match);
  }
  table.Clear();
  return !inner.empty();
}

}  // namespace veltrane
