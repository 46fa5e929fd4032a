/*
 * Builds the difference lists of two item lists. ItemListRewrite flattens comma lines into single
 * items, ItemsAbsentFrom keeps the items that have no equal in the other list, and
 * MakeDifferenceList runs that check both ways around a "***" line and counts each side.
 */
#include "shell/item_comparison.h"

#include <string_view>
#include <unordered_set>

#include "common/fields.h"
#include "common/text_ops.h"

namespace veltrane {

std::vector<std::string> ItemListRewrite(const std::vector<std::string>& comma_lines,
                                         bool species) {
  std::vector<std::string> items;
  for (const std::string& line : comma_lines) {
    for (std::string& field : SplitFields(line)) {
      // In a species list a field "A;B" is given back as "A,B"; other fields are moved out of the
      // temporary field list unchanged.
      items.push_back(species ? ReplaceAll(field, ";", ",") : std::move(field));
    }
  }
  return items;
}

std::vector<std::string> ItemsAbsentFrom(const std::vector<std::string>& items,
                                         const std::vector<std::string>& other) {
  // The set holds views into the strings of `other`, which outlive it within this call; duplicates
  // in `other` collapse into one entry without changing any lookup.
  const std::unordered_set<std::string_view> present(other.begin(), other.end());
  std::vector<std::string> absent;
  for (const std::string& item : items) {
    // Each occurrence is tested on its own, so an item that appears twice in `items` and never in
    // `other` is listed twice.
    if (present.count(item) == 0) absent.push_back(item);
  }
  return absent;
}

DifferenceList MakeDifferenceList(const std::vector<std::string>& list1,
                                  const std::vector<std::string>& list2, const std::string& name1,
                                  const std::string& name2) {
  DifferenceList out;
  // The heading has no blank before "&": names "m1" and "m2" give "In m1& not in m2".
  out.lines.push_back("In " + name1 + "& not in " + name2);
  std::vector<std::string> absent1 = ItemsAbsentFrom(list1, list2);
  // The count is taken before the items are moved into the lines.
  out.only_in_1 = static_cast<std::int64_t>(absent1.size());
  for (std::string& item : absent1) out.lines.push_back(std::move(item));
  out.lines.push_back("***");
  out.lines.push_back("In " + name2 + "& not in " + name1);
  std::vector<std::string> absent2 = ItemsAbsentFrom(list2, list1);
  out.only_in_2 = static_cast<std::int64_t>(absent2.size());
  for (std::string& item : absent2) out.lines.push_back(std::move(item));
  return out;
}

}  // namespace veltrane
