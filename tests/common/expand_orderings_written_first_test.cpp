#include <gtest/gtest.h>

#include <algorithm>

#include "common/decompose_reaction_rows.h"
#include "common/expand_orderings.h"
#include "common/work_table.h"

namespace veltrane {
namespace {

// The lines the removal looks up for the given first-member lines: loaded and
// decomposed as the removal does it, then written with the line as read first.
std::vector<std::string> WrittenFirst(const std::vector<std::string>& lines) {
  WorkTable table;
  const std::int64_t count = static_cast<std::int64_t>(lines.size());
  for (std::int64_t r = 1; r <= count; ++r) table.Set(r, 1, lines[r - 1]);
  DecomposeOptions options;
  options.columns.as_read = 3;
  options.reaction_rows_only = false;
  DecomposeReactionRows(table, count, options);
  std::vector<std::string> out;
  ExpandOrderingsWrittenFirst(table, count, out);
  return out;
}

TEST(ExpandOrderingsWrittenFirstTest, LineAsReadThenEveryOtherOrder) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(WrittenFirst({"A+B<=>C+D 1.0E13 0.0 0.0"}),
            (Lines{"A+B<=>C+D 1.0E13 0.0 0.0", "A+B<=>D+C 1.0E13 0.0 0.0",
                   "B+A<=>D+C 1.0E13 0.0 0.0", "B+A<=>C+D 1.0E13 0.0 0.0"}));
  EXPECT_EQ(WrittenFirst({"A+B|=>C+D 1.0E13 0.0 0.0"}),
            (Lines{"A+B|=>C+D 1.0E13 0.0 0.0", "A+B|=>D+C 1.0E13 0.0 0.0",
                   "B+A|=>D+C 1.0E13 0.0 0.0", "B+A|=>C+D 1.0E13 0.0 0.0"}));
  EXPECT_EQ(WrittenFirst({}), Lines{});
  EXPECT_EQ(WrittenFirst({"A<=>B 1 2 3"}), Lines{"A<=>B 1 2 3"});
  // Equal species are not compared: equal lines are all written.
  EXPECT_EQ(WrittenFirst({"H+H<=>H2 1 0 0"}), (Lines{"H+H<=>H2 1 0 0", "H+H<=>H2 1 0 0"}));
  EXPECT_EQ(WrittenFirst({"A+A+A<=>B 1 0 0"}), Lines(6, "A+A+A<=>B 1 0 0"));
  // A reaction the decomposition refuses keeps its line as read.
  EXPECT_EQ(WrittenFirst({"A+B+C+D<=>E 1 0 0"}), Lines{"A+B+C+D<=>E 1 0 0"});
  // The second row's lines follow the first row's directly.
  EXPECT_EQ(WrittenFirst({"A<=>B+C 1  0", "D+E+(M)<=>F+(M) 2 0 0"}),
            (Lines{"A<=>B+C 1  0", "A<=>C+B 1  0", "D+E+(M)<=>F+(M) 2 0 0", "D+E+(M)<=>(M)+F 2 0 0",
                   "D+(M)+E<=>(M)+F 2 0 0", "E+D+(M)<=>(M)+F 2 0 0", "E+(M)+D<=>(M)+F 2 0 0",
                   "(M)+D+E<=>(M)+F 2 0 0", "(M)+E+D<=>(M)+F 2 0 0", "D+(M)+E<=>F+(M) 2 0 0",
                   "E+D+(M)<=>F+(M) 2 0 0", "E+(M)+D<=>F+(M) 2 0 0", "(M)+D+E<=>F+(M) 2 0 0",
                   "(M)+E+D<=>F+(M) 2 0 0"}));
}

TEST(ExpandOrderingsWrittenFirstTest, ThreeByThreeGivesEveryOrderOnce) {
  const std::vector<std::string> lines = WrittenFirst({"A+B+C<=>D+E+F 1 0 0"});
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines.front(), "A+B+C<=>D+E+F 1 0 0");
  EXPECT_EQ(lines.back(), "C+B+A<=>E+F+D 1 0 0");
  std::vector<std::string> sorted = lines;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.substr(line.find(' ')), " 1 0 0");
    EXPECT_EQ(line.find("///"), std::string::npos);
  }
}

}  // namespace
}  // namespace veltrane
