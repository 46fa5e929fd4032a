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

void AppendPairingOrderings(const ReactionLists& lists, bool irreversible,
                            std::vector<MarkedOrdering>& out) {
  const bool left_equal = AllEqual(lists.left, lists.left_count);
  const bool right_equal = AllEqual(lists.right, lists.right_count);
  if (left_equal && right_equal) return;
  if (lists.left_count == 2 && lists.right_count == 2 && lists.left[0] == lists.left[1] &&
      lists.right[0] == lists.right[1]) {
    return;  // every order repeats the reaction as written
  }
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
  const std::string_view arrow = WritingArrow(irreversible);
  const std::size_t first = out.size();
  std::string scratch;
  ExpandOrderings(routed, arrow, {}, OrderingMode::kForward, scratch,
                  [&out](const OrderingEntry&, std::string_view writing) {
                    out.push_back({std::string(writing), false});
                  });
  std::string written = left_side;
  written.append(arrow).append(right_side);
  MarkRepeatedOrderings(std::span<MarkedOrdering>(out).subspan(first), written);
}

}  // namespace veltrane
