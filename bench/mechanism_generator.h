#pragma once

#include <string>

namespace veltrane::bench {

// What the generated pair of mechanisms looks like. Every reaction is drawn
// once for the first mechanism; the second takes each reaction, or each
// duplicate pair as a whole, by one of the shares below (they should add up to
// 1 with only_in_first), then adds its own.
struct MechanismOptions {
  int reactions = 3000;         // reactions of the first mechanism
  double identical = 0.55;      // same line in the second mechanism
  double reordered = 0.15;      // same reaction, species in another order
  double other_rate = 0.15;     // same equation, another A
  double only_in_first = 0.15;  // missing from the second mechanism
  // Same reaction written in the opposite direction, its species shuffled on
  // each side: half with the same rate text, half with another A. Taken from
  // only_in_first's share when set.
  double reversed = 0.0;
  double only_in_second = 0.10;  // extra reactions of the second, as a share of `reactions`
  // Shape of the equations: share of reactions with three species on at least
  // one side (3:3 one in five of those), the rest 1:1 to 2:2.
  double three_on_a_side = 0.6;
  unsigned seed = 20240611;
};

struct MechanismPair {
  std::string first;  // whole file text, CR LF line ends
  std::string second;
};

// Two related mechanisms in the layout the program reads: ELEMENTS, SPECIES and
// REACTIONS blocks closed by "END", items separated by three blanks, one
// reaction per line with A, n and Ea after single blanks. The reactions mix
// reversible and irreversible arrows, third bodies ("+M"), fall-off reactions
// ("(+M)") with LOW and TROE lines, duplicate pairs marked "DUP", REV lines,
// and species whose names hold commas. The same options always give the same
// pair.
MechanismPair GenerateMechanismPair(const MechanismOptions& options);

}  // namespace veltrane::bench
