/*
 * Turns the six slot cells of a decomposed reaction into per-side species lists, then builds that
 * reaction's writings from ordering templates. ReactionListsFromRow reads the slots from the work
 * table and hands them to ReactionListsFromSlots. OrderingsFor picks the template span for the
 * lists' counts, and TemplateLists turns both sides around for kReversed. BuildWriting then joins
 * one template's species with the arrow and the tail into a buffer the caller reuses.
 */
#include "common/expand_orderings.h"

#include "common/decompose_reaction_rows.h"

namespace veltrane {

std::optional<ReactionLists> ReactionListsFromSlots(std::span<const std::string_view, 6> s) {
  // A row the decomposition refused gets no slots, so its L3 and R1 stay empty and it has no case.
  if (s[kL3].empty() || s[kR1].empty()) return std::nullopt;
  const bool l1 = s[kL1] == kPlaceholderSpecies;
  const bool l2 = s[kL2] == kPlaceholderSpecies;
  const bool r2 = s[kR2] == kPlaceholderSpecies;
  const bool r3 = s[kR3] == kPlaceholderSpecies;
  ReactionLists lists;
  if (l1 && l2) {
    lists.left_count = 1;
  } else if (l1) {
    lists.left_count = 2;
  } else if (!l2) {
    lists.left_count = 3;
  } else {
    return std::nullopt;  // a species in L1 over a placeholder in L2
  }
  if (r2 && r3) {
    lists.right_count = 1;
  } else if (r3) {
    lists.right_count = 2;
  } else if (!r2) {
    lists.right_count = 3;
  } else {
    return std::nullopt;  // a placeholder in R2 before a species in R3
  }
  // The left list is the last n left slots: for n = 2 the start is kL3 - 2 + 1 = 1, so L2 then L3.
  for (int i = 0; i < lists.left_count; ++i) lists.left[i] = s[kL3 - lists.left_count + 1 + i];
  for (int i = 0; i < lists.right_count; ++i) lists.right[i] = s[kR1 + i];
  return lists;
}

std::optional<ReactionLists> ReactionListsFromRow(const WorkTable& table, std::int64_t row,
                                                  int first_slot_column) {
  std::array<std::string_view, 6> slots;
  for (int i = 0; i < 6; ++i) slots[i] = table.Get(row, first_slot_column + i);
  return ReactionListsFromSlots(slots);
}

std::string_view WritingArrow(bool irreversible) { return irreversible ? "|=>" : "<=>"; }

std::span<const OrderingEntry> OrderingsFor(const ReactionLists& lists, OrderingMode mode) {
  switch (mode) {
    case OrderingMode::kForward:
      return OrderingCase(lists.left_count, lists.right_count);
    case OrderingMode::kReversed:
      return ReversedOrderingCase(lists.left_count, lists.right_count);
  }
  // A mode value outside the two enumerators gives no templates.
  return {};
}

ReactionLists TemplateLists(const ReactionLists& lists, OrderingMode mode) {
  if (mode == OrderingMode::kForward) return lists;
  ReactionLists backwards;
  backwards.left_count = lists.right_count;
  backwards.right_count = lists.left_count;
  // Lists a1 a2 and b1 b2 b3 become left b3 b2 b1 and right a2 a1, the backwards reading the
  // reversed templates apply to.
  for (int i = 0; i < lists.right_count; ++i) {
    backwards.left[i] = lists.right[lists.right_count - 1 - i];
  }
  for (int i = 0; i < lists.left_count; ++i) {
    backwards.right[i] = lists.left[lists.left_count - 1 - i];
  }
  return backwards;
}

void BuildWriting(const ReactionLists& lists, const OrderingEntry& entry, std::string_view arrow,
                  std::string_view tail, std::string& out) {
  out.clear();
  for (int i = 0; i < entry.left_count; ++i) {
    if (i > 0) out += '+';
    // Template positions are 1-based, hence the - 1: entry order 2,1 over left a1 a2 writes a2+a1.
    out.append(lists.left[entry.left[i] - 1]);
  }
  out.append(arrow);
  for (int i = 0; i < entry.right_count; ++i) {
    if (i > 0) out += '+';
    out.append(lists.right[entry.right[i] - 1]);
  }
  out.append(tail);
}

}  // namespace veltrane
