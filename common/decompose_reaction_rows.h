#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/work_table.h"

namespace veltrane {

// The placeholder species that fills a side up to three places: in front of the
// reactants, after the products. It lives only in the work table; no file and
// no writing ever receives it.
inline constexpr std::string_view kPlaceholderSpecies = "///";

// The text of the irreversibility mark of a decomposed row.
inline constexpr std::string_view kIrreversibleMark = "Irr";

// The most species a side can hold. A reaction with more on either side is
// refused by the decomposition (see DecomposeReactionRows), so that no cut
// runs backwards and no writing treats two species as one.
inline constexpr int kMaxSpeciesPerSide = 3;

// SplitRateText: a reaction line cut at its first blank (a TAB does not cut).
struct RateSplit {
  std::string_view equation;  // the text before the first blank; the whole line without one
  std::string_view rate;      // the first blank and everything after it; empty without one
};
RateSplit SplitRateText(std::string_view line);

// The number of species on each side of an equation: "+" is the only
// separator, and the left side ends at the first "=". Only meaningful for a
// text that holds "=".
struct SpeciesCounts {
  int left = 0;
  int right = 0;
};
SpeciesCounts CountSpecies(std::string_view equation);

// PadSidesToThree, both passes: an equation of one to three species a side
// comes back with exactly three a side, "///+" in front of a short left side
// and "+///" after a short right side. Every other text goes through the same
// two passes (their tests are plain searches), whatever it holds.
std::string PadSidesToThree(std::string_view equation);

// The six slots of a padded equation, L1 L2 L3 R1 R2 R3, as views into it.
// A slot whose cut does not find its delimiters is not written (its bit in
// `written` stays clear); a cut whose delimiters stand in the wrong order gives
// the empty text, never a negative length. L3 ends at the first "<", or, when
// the equation holds none, at the first "|", which sets `irreversible`.
struct SpeciesSlots {
  std::array<std::string_view, 6> slot{};
  std::uint8_t written = 0;  // bit i: slot i was cut
  bool irreversible = false;
};
SpeciesSlots SplitSpeciesSlots(std::string_view padded);

// Slot numbers into SpeciesSlots::slot and into the six slot columns.
enum SlotIndex : int { kL1 = 0, kL2, kL3, kR1, kR2, kR3 };

// Where DecomposeReactionRows reads and writes. The defaults are the reaction
// row layout of the variant writers and of the opposite-direction pass:
// column 1 the line (then the padded equation), 2 the rate text, 4..9 the
// slots, 11 the mark.
struct DecomposeColumns {
  int source = 1;         // the loaded line, or the equation alone
  int rate = 2;           // the rate text, when split_rate_text
  int as_read = 0;        // when not 0: the equation as read, kept by SplitRateText
  int padded = 1;         // the equation padded to three species a side
  int first_slot = 4;     // L1, L2, L3, R1, R2, R3 in six consecutive columns
  int irreversible = 11;  // kIrreversibleMark for an equation whose L3 ends at "|"
};

struct DecomposeOptions {
  DecomposeColumns columns;
  // Cut the rate text off the source first. Off when the source holds the
  // equation alone; the padded column then starts as a copy of it.
  bool split_rate_text = true;
  // Decompose only rows whose source holds "=>" (and whose equation still holds
  // it after the cut), leaving every other row as loaded. Off when every row is
  // a reaction record.
  bool reaction_rows_only = true;
};

// The pairing row layout of the pairing stages: every row a reaction record
// whose equation alone stands in column 3 (no rate text to cut), padded into
// column 11, its slots in 12..17 and its mark in 22.
DecomposeOptions PairingRowOptions();

// Takes rows 1..row_count of the work table apart in place, row by row
// (rows do not influence one another): SplitRateText, PadSidesToThree,
// SplitSpeciesSlots. Cells a step does not write keep what they held, and the
// mark is only ever set, so the columns written must be empty beforehand.
//
// A reaction with more than three species on a side is refused: its rate text
// is cut off (and the equation kept as read) as for any reaction, but its
// equation stays unpadded, and it receives no slot and no mark. Such a row has
// no case (see ReactionListsFromSlots) and therefore no writing.
void DecomposeReactionRows(WorkTable& table, std::int64_t row_count,
                           const DecomposeOptions& options = {});

}  // namespace veltrane
