#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/expand_orderings.h"

namespace veltrane {

// One writing of a reaction as the pairing stages hold it: the text (species
// joined by "+" and the arrow, no rate text) and its repeat mark.
struct MarkedOrdering {
  std::string writing;
  bool repeat = false;
};

// Marks every writing of ONE reaction whose text equals `written` (when given:
// the reaction as written) or the text of an earlier writing in the span. The
// unmarked writings are then the reaction's distinct writings, each once, in
// the order they were first made. A caller hands one reaction at a time, so
// writings of different reactions are never compared; a marked writing keeps
// its place.
void MarkRepeatedOrderings(std::span<MarkedOrdering> writings,
                           std::optional<std::string_view> written);

// The same-direction writings that the pairing offers for one decomposed
// reaction, with their repeat marks, the reaction as written counting as a
// writing made before them; they replace the contents of `out` (whose strings
// are reused). A side of three equal species counts as a single species for the
// choice of writings (so the reaction gets the writings of case 1:m or n:1 with
// that side written in full); a reaction with such sides on both sides, and a
// 2:2 reaction whose two reactants are equal and whose two products are equal,
// gets none. Every distinct order but the written one is thus offered once,
// where the ordering table first gives it.
void PairingOrderings(const ReactionLists& lists, bool irreversible,
                      std::vector<MarkedOrdering>& out);

// The sides-swapped writings that the pairing across directions offers for
// one decomposed reaction (ExpandOrderings in reversed mode, no rate text),
// each marked when it repeats an earlier writing of the same reaction; the
// reaction as written is no reference. They replace the contents of `out`.
// The unmarked ones are every distinct order once, the backwards reading
// first.
void ReversedPairingOrderings(const ReactionLists& lists, bool irreversible,
                              std::vector<MarkedOrdering>& out);

}  // namespace veltrane
