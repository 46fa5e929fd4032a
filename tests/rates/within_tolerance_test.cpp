/*
 * Checks three things: the tolerance text parser, the test that a pair's two log ratios lie within
 * that tolerance, and MarkIdenticalPairs. MarkIdenticalPairs marks each passing row and gathers
 * the member lines of the passing pairs from the top of the table down.
 */
#include "rates/within_tolerance.h"

#include <gtest/gtest.h>

#include "rates/pair_table.h"

namespace veltrane {
namespace {

using namespace pair_column;

// The limit is the text's leading number divided by 100. A comma ends the number, a blank inside
// it is dropped ("2 5" reads 25), an exponent is read and a leading blank is allowed. Text with no
// number gives 0.
TEST(ToleranceLimitTest, LeadingNumberOfTheTextInPercent) {
  struct Case {
    const char* text;
    double limit;
  };
  const Case cases[] = {
      {"2", 0.02}, {"2,5", 0.02}, {"2.5%", 0.025}, {"2 5", 0.25}, {"1E1", 0.1},
      {"", 0.0},   {"abc", 0.0},  {"%", 0.0},      {"-3", -0.03}, {" 0.5", 0.005},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ToleranceLimit(c.text), c.limit) << c.text;
}

TEST(WithinToleranceTest, BothTemperaturesStrictlyBelowTheLimit) {
  struct Case {
    const char* name;
    const char* at_t1;
    const char* at_t2;
    const char* tolerance;
    bool within;
  };
  // Both cells are taken by their size and must be strictly below the limit. An n/a at either
  // temperature fails, and since a size is never below zero, a zero or negative limit never
  // passes.
  const Case cases[] = {
      {"both below", "0.019", "0.015", "2", true},
      {"at the limit at one temperature", "0.02", "0.015", "2", false},
      {"at the limit at the other", "0.01", "0.02", "2", false},
      {"above at one temperature", "0.01", "0.03", "2", false},
      {"equal constants, zero limit", "0", "0", "0", false},
      {"negative limit", "0", "0", "-3", false},
      {"not comparable at one temperature", "n/a", "0", "2", false},
      {"not comparable at the other", "0", "n/a", "2", false},
      {"a negative cell is taken as its size", "-0.01", "0.001", "2", true},
      {"stored with an exponent", "1E-07", "2.5E-03", "0.5", true},
  };
  for (const Case& c : cases) {
    WorkTable t;
    t.Set(3, kLogRatioAtT1, c.at_t1);
    t.Set(3, kLogRatioAtT2, c.at_t2);
    EXPECT_EQ(WithinTolerance(t, 3, ToleranceLimit(c.tolerance)), c.within) << c.name;
  }
}

TEST(MarkIdenticalPairsTest, MarksAndGathersTheMemberLines) {
  WorkTable t;
  const auto pair = [&t](std::int64_t row, const char* reaction, const char* at_t1,
                         const char* at_t2) {
    t.Set(row, kReaction, reaction);
    t.Set(row, kA1, "1.0E+13");
    t.Set(row, kN1, "0.0");
    t.Set(row, kEa1, "0.0");
    t.Set(row, kA2, "1.01E+13");
    t.Set(row, kN2, "0.1");
    t.Set(row, kEa2, "5.0");
    t.Set(row, kLogRatioAtT1, at_t1);
    t.Set(row, kLogRatioAtT2, at_t2);
  };
  pair(1, "A+B<=>C", "0.5", "0.5");
  pair(2, "(#)H+O2+(M)|=>HO2+(M)", "0.001", "0.002");
  pair(3, "C3H6;1+H<=>P", "n/a", "0");
  pair(4, "D<=>E", "0", "0");

  // Rows 2 and 4 pass at 0.02. Row 1 is 0.5 off and row 3 has n/a, so the count is 2.
  EXPECT_EQ(MarkIdenticalPairs(t, 4, 0.02), 2);
  EXPECT_EQ(t.Get(1, kIdenticalMark), "");
  EXPECT_EQ(t.Get(2, kIdenticalMark), "*");
  EXPECT_EQ(t.Get(3, kIdenticalMark), "");
  EXPECT_EQ(t.Get(4, kIdenticalMark), "*");
  // The j-th identical pair's lines go to row j, "(#)" dropped and the
  // internal notation kept, as the residue lists write the reactions.
  EXPECT_EQ(t.Get(1, kFirstMemberLine), "H+O2+(M)|=>HO2+(M) 1.0E+13 0.0 0.0");
  EXPECT_EQ(t.Get(1, kSecondMemberLine), "H+O2+(M)|=>HO2+(M) 1.01E+13 0.1 5.0");
  EXPECT_EQ(t.Get(2, kFirstMemberLine), "D<=>E 1.0E+13 0.0 0.0");
  EXPECT_EQ(t.Get(2, kSecondMemberLine), "D<=>E 1.01E+13 0.1 5.0");
  EXPECT_EQ(t.Get(3, kFirstMemberLine), "");
  // The pair columns themselves are left as they were.
  EXPECT_EQ(t.Get(1, kReaction), "A+B<=>C");

  WorkTable none;
  // A table with zero rows marks nothing and returns 0.
  EXPECT_EQ(MarkIdenticalPairs(none, 0, 0.02), 0);
}

}  // namespace
}  // namespace veltrane
