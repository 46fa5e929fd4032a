#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ordering_table.h"
#include "common/work_table.h"

namespace veltrane {

// The real species of one reaction, each side in its written order: the left
// list a1..an and the right list b1..bm (n, m in 1..3). The views point into
// the caller's texts (work-table cells) and live as long as those.
struct ReactionLists {
  std::array<std::string_view, 3> left{};
  int left_count = 0;
  std::array<std::string_view, 3> right{};
  int right_count = 0;
};

// The lists of a decomposed reaction from its six slots L1 L2 L3 R1 R2 R3. The
// case comes from comparing L1, L2, R2 and R3 with "///": one reactant when L1
// and L2 hold it, two when only L1 does, three when neither does; one product
// when R2 and R3 hold it, two when only R3 does, three when neither does. The
// left list is then the last n left slots, the right list the first m right
// slots. Empty for a pattern the decomposition never makes ("///" in L2 under a
// species in L1, or in R2 before a species in R3) and for a row it refused
// (L3 or R1 empty): such a row has no case and no writing.
std::optional<ReactionLists> ReactionListsFromSlots(std::span<const std::string_view, 6> slots);

// The same, read from the six consecutive slot columns of `row` of a work table
// (columns 4..9 in the reaction row layout).
std::optional<ReactionLists> ReactionListsFromRow(const WorkTable& table, std::int64_t row,
                                                  int first_slot_column = 4);

// The arrow of every writing of a reaction: "|=>" when it carries the
// irreversibility mark, "<=>" otherwise. The equation's own arrow is not read.
std::string_view WritingArrow(bool irreversible);

// How ExpandOrderings writes a reaction.
enum class OrderingMode {
  // Every same-direction order of the species but the written one: the
  // templates of the lists' case, in table order (none for 1:1).
  kForward,
  // Every order of the species with the two sides swapped (products on the
  // left, reactants on the right): the backwards reading bm+...+b1 ARROW
  // an+...+a1 first, then the forward templates of case m:n applied to it.
  // n!*m! writings, one even for 1:1; the arrow itself is never turned.
  kReversed,
};

// The templates a reaction of these lists gets in `mode`, in emission order.
std::span<const OrderingEntry> OrderingsFor(const ReactionLists& lists, OrderingMode mode);

// The lists the templates of `mode` apply to: the reaction's own lists for
// kForward; for kReversed its backwards reading, the products last to first
// on the left and the reactants last to first on the right.
ReactionLists TemplateLists(const ReactionLists& lists, OrderingMode mode);

// One writing: the left list in the entry's left order joined by "+", the
// arrow, the right list in its right order joined by "+", then `tail` (the rate
// text with its leading blank, or nothing) unchanged. Replaces `out`, whose
// capacity is kept, so a caller that reuses it allocates once.
void BuildWriting(const ReactionLists& lists, const OrderingEntry& entry, std::string_view arrow,
                  std::string_view tail, std::string& out);

// Hands the writings of one reaction, in emission order, to
// sink(const OrderingEntry& entry, std::string_view writing); the view is valid
// during the call only. Nothing is compared: equal species give equal writings,
// all handed over. Uses `scratch` as the writing buffer. Answers the number of
// writings.
template <typename Sink>
int ExpandOrderings(const ReactionLists& lists, std::string_view arrow, std::string_view tail,
                    OrderingMode mode, std::string& scratch, Sink&& sink) {
  const std::span<const OrderingEntry> entries = OrderingsFor(lists, mode);
  const ReactionLists applied = TemplateLists(lists, mode);
  for (const OrderingEntry& entry : entries) {
    BuildWriting(applied, entry, arrow, tail, scratch);
    sink(entry, std::string_view(scratch));
  }
  return static_cast<int>(entries.size());
}

// ---- Written-first mode ---------------------------------------------------
// The removal of paired reactions looks a reaction up in whichever species
// order a residue list writes it, starting with the order the pair recorded.

// Walks rows 1..row_count of a work table in the reaction row layout as the
// removal decomposes it (column 3 the equation as read, 2 the rate text with
// its leading blank, 4..9 the slots, 11 the mark) and appends to `out`, for
// every row in order: the line as read (column 3 then column 2), then the
// forward writings of its case, each followed by column 2. A row without a
// case (one species a side, or refused by the decomposition) gives its line
// as read alone. Nothing is compared, so equal species give equal lines.
void ExpandOrderingsWrittenFirst(const WorkTable& table, std::int64_t row_count,
                                 std::vector<std::string>& out);

}  // namespace veltrane
