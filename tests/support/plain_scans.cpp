/*
 * Reference scan over reaction lines, those containing "=>": each is either a hit against the
 * inner list or goes to a residue together with the auxiliary rows that follow it.
 */
#include "tests/support/plain_scans.h"

namespace veltrane::testing {

std::vector<std::string> ScanWholeLineMatch(
    const std::vector<std::string>& outer, const std::vector<std::string>& inner,
    const std::function<void(const std::string&)>& on_match) {
  if (inner.empty()) return outer;
  // Row i with its leading spaces removed; a row past the end, or one of blanks only, is empty.
  auto row = [&outer](std::size_t i) {
    if (i >= outer.size()) return std::string();
    const std::size_t first = outer[i].find_first_not_of(' ');
    return first == std::string::npos ? std::string() : outer[i].substr(first);
  };
  auto arrow = [](const std::string& t) { return t.find("=>") != std::string::npos; };
  std::vector<std::string> residue;
  for (std::size_t i = 0; i < outer.size(); ++i) {
    if (!arrow(outer[i])) continue;
    bool hit = false;
    // Whole untrimmed lines are compared, so lines that differ only in leading blanks do not
    // match.
    for (const std::string& candidate : inner) hit = hit || candidate == outer[i];
    if (hit) {
      if (on_match) on_match(outer[i]);
      continue;
    }
    residue.push_back(outer[i]);
    // Only an empty first row ends the window with nothing added; rows two and three are pushed
    // even when empty. Example: "A=>B" followed by "  x" and "C=>D" adds "A=>B" and "x".
    const std::string t1 = row(i + 1), t2 = row(i + 2), t3 = row(i + 3);
    if (t1.empty() || arrow(t1)) continue;
    residue.push_back(t1);
    if (arrow(t2)) continue;
    residue.push_back(t2);
    if (arrow(t3)) continue;
    residue.push_back(t3);
  }
  return residue;
}

}  // namespace veltrane::testing
