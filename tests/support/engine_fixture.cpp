/*
 * Builds mechanism text for tests: each of the three blocks is its heading, its lines as given,
 * then END, all joined by Crlf.
 */
#include "tests/support/engine_fixture.h"

namespace veltrane::testing {

std::string Mechanism(const std::vector<std::string>& elements,
                      const std::vector<std::string>& species,
                      const std::vector<std::string>& reactions) {
  std::vector<std::string> lines = {"ELEMENTS"};
  lines.insert(lines.end(), elements.begin(), elements.end());
  lines.push_back("END");
  lines.push_back("SPECIES");
  lines.insert(lines.end(), species.begin(), species.end());
  lines.push_back("END");
  lines.push_back("REACTIONS");
  lines.insert(lines.end(), reactions.begin(), reactions.end());
  lines.push_back("END");
  // Empty blocks keep their heading and END: ({"H"}, {}, {}) gives seven lines, ELEMENTS, H, END,
  // SPECIES, END, REACTIONS, END.
  return Crlf(lines);
}

}  // namespace veltrane::testing
