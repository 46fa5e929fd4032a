#include "rates/list_lines.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ListLinesTest, PairLines) {
  struct Case {
    const char* record;
    const char* list_line;
    const char* report_line;
  };
  const Case cases[] = {
      {"(#)B+A<=>C,1.0E+13,0.0,0.0,,,2.0E+13,0.0,0.0",
       "(#)B+A<=>C 1.0E+13 0.0 0.0   2.0E+13 0.0 0.0",
       "(##)(#)B+A<=>C\t1.0E+13\t0.0\t0.0\t2.0E+13\t0.0\t0.0"},
      // The mechanism's notation comes back: arrow, fall-off opening and the
      // comma inside a name, which is not split again.
      {"H+O2+(M)|=>HO2+(M),4.65E+12,0.44,0.0,,,9.3E+12,0.44,0.0",
       "H+O2(+M)=>HO2(+M) 4.65E+12 0.44 0.0   9.3E+12 0.44 0.0",
       "(##)H+O2(+M)=>HO2(+M)\t4.65E+12\t0.44\t0.0\t9.3E+12\t0.44\t0.0"},
      {"C3H6;1+H<=>P,1,0,0,,,2,0,0", "C3H6,1+H<=>P 1 0 0   2 0 0",
       "(##)C3H6,1+H<=>P\t1\t0\t0\t2\t0\t0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PairListLine(c.record), c.list_line) << c.record;
    EXPECT_EQ(PairReportLine(c.record), c.report_line) << c.record;
  }
}

TEST(ListLinesTest, OpposedSectionLines) {
  struct Case {
    const char* opposed;
    const char* shown;
  };
  const Case cases[] = {
      // A match line in the internal notation: all of it turned back.
      {"(###)J+K|=>L;1+(M) 1.0 0.0 0.0", "(###)J+K=>L,1(+M)\t1.0\t0.0\t0.0"},
      // A pair line: its three TABs in a row fold to one field break.
      {"(###)M+N<=>O\t1.0\t0.0\t0.0\t\t\t2.0\t0.0\t0.0",
       "(###)M+N<=>O\t1.0\t0.0\t0.0\t2.0\t0.0\t0.0"},
      // Each fold runs once: four blanks end as one TAB, five as two.
      {"A<=>B    1", "A<=>B\t1"},
      {"A<=>B     1", "A<=>B\t\t1"},
      {"LOW/ 1.0 2.0/", "LOW/\t1.0\t2.0/"},
  };
  for (const Case& c : cases) EXPECT_EQ(OpposedSectionLine(c.opposed), c.shown) << c.opposed;
}

TEST(ListLinesTest, NumberedRemovalLines) {
  EXPECT_EQ(NumberedRemovalLine(3, "H+O2+(M)<=>HO2+(M) 4.65E+12 0.44 0.0"),
            "3/H+O2(+M)<=>HO2(+M) 4.65E+12 0.44 0.0");
  EXPECT_EQ(NumberedRemovalLine(12, "C3H6;1+H|=>P 1 0 0"), "12/C3H6,1+H=>P 1 0 0");
}

}  // namespace
}  // namespace veltrane
