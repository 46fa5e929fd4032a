/*
 * Checks two rewritings of a line, case by case: CommonLine turns blanks into tabs, a "+(M)"
 * partner into the "(+M)" form and ";" into ","; RestoreReactionNotation does the same but keeps
 * blanks and writes "|=>" as "=>", and an empty line stays empty.
 */
#include "common/notation.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(NotationTest, LinesGoBackToTheMechanismsNotation) {
  struct Case {
    const char* name;
    const char* line;
    const char* common;    // CommonLine
    const char* restored;  // RestoreReactionNotation
  };
  const Case cases[] = {
      {"plain", "A+B<=>C 1 0 0", "A+B<=>C\t1\t0\t0", "A+B<=>C 1 0 0"},
      {"irreversible", "A+B|=>C 1 0 0", "A+B|=>C\t1\t0\t0", "A+B=>C 1 0 0"},
      {"fall-off", "A+B+(M)<=>C+(M) 1 0 0", "A+B(+M)<=>C(+M)\t1\t0\t0", "A+B(+M)<=>C(+M) 1 0 0"},
      {"comma in a name", "C3H6;1+X|=>Y 1 0 0", "C3H6,1+X|=>Y\t1\t0\t0", "C3H6,1+X=>Y 1 0 0"},
      {"auxiliary line", "LOW/ 1 0 0/", "LOW/\t1\t0\t0/", "LOW/ 1 0 0/"},
      {"empty", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommonLine(c.line), c.common) << c.name;
    EXPECT_EQ(RestoreReactionNotation(c.line), c.restored) << c.name;
  }
}

}  // namespace
}  // namespace veltrane
