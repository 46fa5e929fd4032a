/*
 * Checks the header and rows of the rate comparison table: thirteen tab-separated columns taken
 * from the pair table, with the reaction turned back into the mechanism's notation.
 */
#include "rates/rate_comparison_table.h"

#include <gtest/gtest.h>

#include "rates/pair_table.h"

namespace veltrane {
namespace {

using namespace pair_column;

TEST(RateComparisonTableTest, HeaderNamesTheTemperatures) {
  // The temperatures are written as given, a negative one included, into the k headings of both
  // members.
  EXPECT_EQ(RateComparisonHeader(1000, 1500),
            "Reactions\tA\tn\tEa\tk(1000)\tk(1500)\tA\tn\tEa\tk(1000)\tk(1500)\tDiffs1\tDiffs2");
  EXPECT_EQ(RateComparisonHeader(-5, 300),
            "Reactions\tA\tn\tEa\tk(-5)\tk(300)\tA\tn\tEa\tk(-5)\tk(300)\tDiffs1\tDiffs2");
}

TEST(RateComparisonTableTest, RowsInTheReportPatterns) {
  WorkTable t;
  const char* row1[] = {"(#)H+O2+(M)|=>HO2;1+(M)",
                        "4.65E+12",
                        "0.44",
                        "0.0",
                        "12345",
                        "-12345",
                        "9.3E+12",
                        "0.44",
                        "0.0",
                        "9999600",
                        "0",
                        "0.0625",
                        "0.301029995663981"};
  const char* row2[] = {"A<=>B", "0", "0",   "0",      "0",   "0",  "1E+13",
                        "0",     "0", "n/a", "1E+300", "n/a", "n/a"};
  for (int c = 1; c <= 13; ++c) {
    t.Set(1, c, row1[c - 1]);
    t.Set(2, c, row2[c - 1]);
  }
  // A, n and Ea are copied as text. Rate constants get four significant digits with an exponent,
  // so 12345 becomes 1.235E+04. Log ratios get three decimals, and the tie 0.0625 rounds up to
  // 0.063.
  EXPECT_EQ(RateComparisonRow(t, 1),
            "(#)H+O2(+M)=>HO2,1(+M)\t4.65E+12\t0.44\t0.0\t1.235E+04\t-1.235E+04\t9.3E+12\t0.44\t0.0"
            "\t1.000E+07\t0.000E+00\t0.063\t0.301");
  // A pair that cannot be compared: its constants as far as they exist, "n/a"
  // for the rest; never "inf" or "nan".
  EXPECT_EQ(RateComparisonRow(t, 2),
            "A<=>B\t0\t0\t0\t0.000E+00\t0.000E+00\t1E+13\t0\t0\tn/a\t1.000E+300\tn/a\tn/a");
}

}  // namespace
}  // namespace veltrane
