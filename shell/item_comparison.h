#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltrane {

class Engine;

// The items of a comma list, one per field of every line in order; in a
// species list every ";" (a carried comma) becomes "," again.
std::vector<std::string> ItemListRewrite(const std::vector<std::string>& comma_lines, bool species);

// The items of `items` that equal no line of `other`, in order, once per
// occurrence. A hashed lookup with the result of a plain scan.
std::vector<std::string> ItemsAbsentFrom(const std::vector<std::string>& items,
                                         const std::vector<std::string>& other);

// The difference list of two item lists, with both headings and "***", and
// the two absent-counts.
struct DifferenceList {
  std::vector<std::string> lines;
  std::int64_t only_in_1 = 0;
  std::int64_t only_in_2 = 0;
};
DifferenceList MakeDifferenceList(const std::vector<std::string>& list1,
                                  const std::vector<std::string>& list2, const std::string& name1,
                                  const std::string& name2);

}  // namespace veltrane
