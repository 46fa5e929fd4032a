#include "common/mark_repeated_orderings.h"

namespace veltrane {

namespace {

std::string JoinSide(const std::array<std::string_view, 3>& species, int count) {
  std::string side;
  for (int i = 0; i < count; ++i) {
    if (i > 0) side += '+';
    side.append(species[i]);
  }
  return side;
}

bool AllEqual(const std::array<std::string_view, 3>& species, int count) {
  return count == 3 && species[0] == species[1] && species[1] == species[2];
}

// True when two species of the side are the same.
bool Repeats(const std::array<std::string_view, 3>& species, int count) {
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (species[i] == species[j]) return true;
    }
  }
  return false;
}

// Puts the writings of `lists` in `mode` into out[0..), reusing its strings,
// and answers how many there are; the repeat marks are left to the caller.
std::size_t FillWritings(const ReactionLists& lists, bool irreversible, OrderingMode mode,
                         std::vector<MarkedOrdering>& out) {
  std::size_t count = 0;
  std::string scratch;
  ExpandOrderings(lists, WritingArrow(irreversible), {}, mode, scratch,
                  [&out, &count](const OrderingEntry&, std::string_view writing) {
                    if (count == out.size()) out.emplace_back();
                    out[count++].writing.assign(writing);
                  });
  return count;
}

// Marks writings[0..count) against each other and `written` when a side
// repeats a species; with none repeated the writings are distinct orders and
// none is the written one, so nothing needs comparing.
void MarkWhereSpeciesRepeat(const ReactionLists& lists, std::span<MarkedOrdering> writings,
                            std::optional<std::string_view> written) {
  if (Repeats(lists.left, lists.left_count) || Repeats(lists.right, lists.right_count)) {
    MarkRepeatedOrderings(writings, written);
  } else {
    for (MarkedOrdering& w : writings) w.repeat = false;
  }
}

}  // namespace

void MarkRepeatedOrderings(std::span<MarkedOrdering> writings,
                           std::optional<std::string_view> written) {
  for (std::size_t i = 0; i < writings.size(); ++i) {
    const std::string& text = writings[i].writing;
    bool repeat = written.has_value() && text == *written;
    for (std::size_t j = 0; j < i && !repeat; ++j) repeat = writings[j].writing == text;
    writings[i].repeat = repeat;
  }
}

void PairingOrderings(const ReactionLists& lists, bool irreversible,
                      std::vector<MarkedOrdering>& out) {
  std::size_t count = 0;
  const bool left_equal = AllEqual(lists.left, lists.left_count);
  const bool right_equal = AllEqual(lists.right, lists.right_count);
  const bool doubled = lists.left_count == 2 && lists.right_count == 2 &&
                       lists.left[0] == lists.left[1] && lists.right[0] == lists.right[1];
  // With both, or with a doubled 2:2 reaction, every order repeats the reaction
  // as written: no writing.
  if (!(left_equal && right_equal) && !doubled) {
    // A side of three equal species stands in as one species written in full.
    const std::string left_side = JoinSide(lists.left, lists.left_count);
    const std::string right_side = JoinSide(lists.right, lists.right_count);
    ReactionLists routed = lists;
    if (left_equal) {
      routed.left = {left_side, {}, {}};
      routed.left_count = 1;
    } else if (right_equal) {
      routed.right = {right_side, {}, {}};
      routed.right_count = 1;
    }
    count = FillWritings(routed, irreversible, OrderingMode::kForward, out);
    std::string written = left_side;
    written.append(WritingArrow(irreversible)).append(right_side);
    MarkWhereSpeciesRepeat(lists, std::span<MarkedOrdering>(out).first(count), written);
  }
  out.resize(count);
}

void ReversedPairingOrderings(const ReactionLists& lists, bool irreversible,
                              std::vector<MarkedOrdering>& out) {
  const std::size_t count = FillWritings(lists, irreversible, OrderingMode::kReversed, out);
  MarkWhereSpeciesRepeat(lists, std::span<MarkedOrdering>(out).first(count), std::nullopt);
  out.resize(count);
}

}  // namespace veltrane
