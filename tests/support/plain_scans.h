#pragma once

#include <functional>
#include <string>
#include <vector>

namespace veltrane::testing {

// One half of a whole-line matching as a plain scan, the reference the hashed
// lookups are held to: every reaction line of `outer` is compared with every
// line of `inner`; a hit goes to `on_match` (when given), any other reaction
// line to the residue, followed by its window of auxiliary lines taken from
// the outer lines with their leading blanks dropped (up to the next reaction
// line, three at most, rows past the end empty). Without inner lines the
// residue is `outer` itself.
std::vector<std::string> ScanWholeLineMatch(
    const std::vector<std::string>& outer, const std::vector<std::string>& inner,
    const std::function<void(const std::string&)>& on_match);

}  // namespace veltrane::testing
