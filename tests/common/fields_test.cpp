/*
 * Checks how SplitFields breaks one line into comma-separated fields, and how FirstField takes a
 * line's text without its leading blanks.
 */
#include "common/fields.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(SplitFieldsTest, OneLineAtATime) {
  struct Case {
    const char* name;
    const char* line;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"empty line", "", {""}},
      {"leading blanks dropped", "   DUP", {"DUP"}},
      {"two commas give an empty field", "H,,O", {"H", "", "O"}},
      {"n commas give n+1 fields", ",,", {"", "", ""}},
      {"trailing comma", "H,", {"H", ""}},
      {"blank after comma dropped", "O, N", {"O", "N"}},
      {"tab is not skipped", "\tX", {"\tX"}},
      {"quoted comma kept", "\"A,B\",C", {"A,B", "C"}},
      {"quote never runs past the line", "\"open", {"open"}},
      {"text after closing quote dropped", "\"A\"xyz,B", {"A", "B"}},
      {"record without comma", "A+B<=>C", {"A+B<=>C"}},
  };
  // Spaces are dropped at the line start and after each comma, but tabs are kept; a double quote
  // shields commas until it closes or the line ends.
  for (const Case& c : cases) {
    EXPECT_EQ(SplitFields(c.line), c.want) << c.name;
  }
}

TEST(FirstFieldTest, IsTheRowALoadedLineHolds) {
  EXPECT_EQ(FirstField("  TROE/ 0.5 100 1000/"), "TROE/ 0.5 100 1000/");
  EXPECT_EQ(FirstField("   "), "");
  // Only the leading blanks go, and inner spaces stay.
  EXPECT_EQ(FirstField("A+B<=>C 1 2 3"), "A+B<=>C 1 2 3");
}

}  // namespace
}  // namespace veltrane
