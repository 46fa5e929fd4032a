/*
 * Pins down the reordering tables. OrderingTable must list all 72 entries in the order given,
 * OrderingCase must return the contiguous slice for one left:right count, and ReversedOrderingCase
 * must number every order of a swapped case exactly once. Entries carry 1-based positions, which
 * Side renders as "a1+a2" text so each can be compared with the expected strings. Reversed cases
 * are numbered straight on from 1 across the nine cases, taken in loop order.
 */
#include "common/ordering_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/expand_orderings.h"

namespace veltrane {
namespace {

// One expected row, written in the same text that Side builds from an OrderingEntry.
struct ExpectedEntry {
  int number;
  const char* kase;   // n:m
  const char* left;   // positions of the left list, joined by "+"
  const char* right;  // positions of the right list, joined by "+"
};

// The whole table, in emission order.
// clang-format off
constexpr ExpectedEntry kExpected[] = {
    {1, "1:2", "a1", "b2+b1"},
    {2, "1:3", "a1", "b2+b1+b3"},
    {3, "1:3", "a1", "b3+b2+b1"},
    {4, "1:3", "a1", "b1+b3+b2"},
    {5, "1:3", "a1", "b3+b1+b2"},
    {6, "1:3", "a1", "b2+b3+b1"},
    {7, "2:1", "a2+a1", "b1"},
    {8, "2:2", "a1+a2", "b2+b1"},
    {9, "2:2", "a2+a1", "b2+b1"},
    {10, "2:2", "a2+a1", "b1+b2"},
    {11, "2:3", "a1+a2", "b2+b1+b3"},
    {12, "2:3", "a1+a2", "b3+b2+b1"},
    {13, "2:3", "a1+a2", "b1+b3+b2"},
    {14, "2:3", "a1+a2", "b3+b1+b2"},
    {15, "2:3", "a1+a2", "b2+b3+b1"},
    {16, "2:3", "a2+a1", "b1+b2+b3"},
    {17, "2:3", "a2+a1", "b2+b1+b3"},
    {18, "2:3", "a2+a1", "b3+b2+b1"},
    {19, "2:3", "a2+a1", "b1+b3+b2"},
    {20, "2:3", "a2+a1", "b3+b1+b2"},
    {21, "2:3", "a2+a1", "b2+b3+b1"},
    {22, "3:1", "a1+a3+a2", "b1"},
    {23, "3:1", "a2+a1+a3", "b1"},
    {24, "3:1", "a2+a3+a1", "b1"},
    {25, "3:1", "a3+a1+a2", "b1"},
    {26, "3:1", "a3+a2+a1", "b1"},
    {27, "3:2", "a1+a2+a3", "b2+b1"},
    {28, "3:2", "a1+a3+a2", "b2+b1"},
    {29, "3:2", "a2+a1+a3", "b2+b1"},
    {30, "3:2", "a2+a3+a1", "b2+b1"},
    {31, "3:2", "a3+a1+a2", "b2+b1"},
    {32, "3:2", "a3+a2+a1", "b2+b1"},
    {33, "3:2", "a1+a3+a2", "b1+b2"},
    {34, "3:2", "a2+a1+a3", "b1+b2"},
    {35, "3:2", "a2+a3+a1", "b1+b2"},
    {36, "3:2", "a3+a1+a2", "b1+b2"},
    {37, "3:2", "a3+a2+a1", "b1+b2"},
    {38, "3:3", "a1+a2+a3", "b2+b1+b3"},
    {39, "3:3", "a1+a2+a3", "b3+b2+b1"},
    {40, "3:3", "a1+a2+a3", "b1+b3+b2"},
    {41, "3:3", "a1+a2+a3", "b3+b1+b2"},
    {42, "3:3", "a1+a2+a3", "b2+b3+b1"},
    {43, "3:3", "a1+a3+a2", "b1+b2+b3"},
    {44, "3:3", "a2+a1+a3", "b1+b2+b3"},
    {45, "3:3", "a2+a3+a1", "b1+b2+b3"},
    {46, "3:3", "a3+a1+a2", "b1+b2+b3"},
    {47, "3:3", "a3+a2+a1", "b1+b2+b3"},
    {48, "3:3", "a1+a3+a2", "b2+b1+b3"},
    {49, "3:3", "a2+a1+a3", "b2+b1+b3"},
    {50, "3:3", "a2+a3+a1", "b2+b1+b3"},
    {51, "3:3", "a3+a1+a2", "b2+b1+b3"},
    {52, "3:3", "a3+a2+a1", "b2+b1+b3"},
    {53, "3:3", "a1+a3+a2", "b3+b2+b1"},
    {54, "3:3", "a2+a1+a3", "b3+b2+b1"},
    {55, "3:3", "a2+a3+a1", "b3+b2+b1"},
    {56, "3:3", "a3+a1+a2", "b3+b2+b1"},
    {57, "3:3", "a3+a2+a1", "b3+b2+b1"},
    {58, "3:3", "a1+a3+a2", "b1+b3+b2"},
    {59, "3:3", "a2+a1+a3", "b1+b3+b2"},
    {60, "3:3", "a2+a3+a1", "b1+b3+b2"},
    {61, "3:3", "a3+a1+a2", "b1+b3+b2"},
    {62, "3:3", "a3+a2+a1", "b1+b3+b2"},
    {63, "3:3", "a1+a3+a2", "b3+b1+b2"},
    {64, "3:3", "a2+a1+a3", "b3+b1+b2"},
    {65, "3:3", "a2+a3+a1", "b3+b1+b2"},
    {66, "3:3", "a3+a1+a2", "b3+b1+b2"},
    {67, "3:3", "a3+a2+a1", "b3+b1+b2"},
    {68, "3:3", "a1+a3+a2", "b2+b3+b1"},
    {69, "3:3", "a2+a1+a3", "b2+b3+b1"},
    {70, "3:3", "a2+a3+a1", "b2+b3+b1"},
    {71, "3:3", "a3+a1+a2", "b2+b3+b1"},
    {72, "3:3", "a3+a2+a1", "b2+b3+b1"},
};
// clang-format on

std::string Side(char list, const std::array<std::int8_t, 3>& order, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += '+';
    out += list;
    // Positions run from 1 to 3 in these tables, so each turns into one digit character.
    out += static_cast<char>('0' + order[i]);
  }
  return out;
}

TEST(OrderingTableTest, AllSeventyTwoEntriesInEmissionOrder) {
  const auto table = OrderingTable();
  // ASSERT rather than EXPECT, so a size mismatch ends the test before the loop can read past
  // either array.
  ASSERT_EQ(std::size(kExpected), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const OrderingEntry& got = table[i];
    const ExpectedEntry& want = kExpected[i];
    SCOPED_TRACE("entry " + std::to_string(want.number));
    EXPECT_EQ(got.number, want.number);
    EXPECT_EQ(std::to_string(got.left_count) + ":" + std::to_string(got.right_count), want.kase);
    EXPECT_EQ(Side('a', got.left, got.left_count), want.left);
    EXPECT_EQ(Side('b', got.right, got.right_count), want.right);
  }
}

TEST(OrderingTableTest, CasesAreTheirSlicesOfTheTable) {
  struct Case {
    int n, m;
    std::size_t count;
    int first;
  };
  // Each case leaves out only the written order, so its count is n!·m! − 1: 1:3 gives 6 − 1 = 5,
  // 3:3 gives 36 − 1 = 35, and 1:1 gives none. Slices follow one another, so 2:3 starts at 11,
  // after 2:2's three entries from 8. A count of 0 or 4 on either side gives an empty slice.
  const Case cases[] = {{1, 1, 0, 0},   {1, 2, 1, 1},   {1, 3, 5, 2},  {2, 1, 1, 7},
                        {2, 2, 3, 8},   {2, 3, 11, 11}, {3, 1, 5, 22}, {3, 2, 11, 27},
                        {3, 3, 35, 38}, {0, 2, 0, 0},   {4, 1, 0, 0},  {2, 4, 0, 0}};
  for (const Case& c : cases) {
    const auto entries = OrderingCase(c.n, c.m);
    ASSERT_EQ(entries.size(), c.count) << c.n << ":" << c.m;
    for (std::size_t k = 0; k < entries.size(); ++k) {
      EXPECT_EQ(entries[k].number, c.first + static_cast<int>(k)) << c.n << ":" << c.m;
      EXPECT_EQ(entries[k].left_count, c.n);
      EXPECT_EQ(entries[k].right_count, c.m);
    }
  }
}

TEST(OrderingTableTest, ReversedCasesNumberEveryOrderOnce) {
  // Factorials indexed by count, 0 to 3. A reversed case keeps every order, the written one
  // included, so it has n!·m! entries.
  const int factorial[] = {1, 1, 2, 6};
  // Numbering runs on across cases: 1:1 takes number 1, 1:2 takes 2 and 3, and 1:3 starts at 4.
  int next = 1;
  for (int n = 1; n <= 3; ++n) {
    for (int m = 1; m <= 3; ++m) {
      const auto entries = ReversedOrderingCase(n, m);
      ASSERT_EQ(entries.size(), static_cast<std::size_t>(factorial[n] * factorial[m]))
          << n << ":" << m;
      // The backwards reading first: the written order of the swapped case.
      EXPECT_EQ(Side('a', entries[0].left, entries[0].left_count), m == 1   ? "a1"
                                                                   : m == 2 ? "a1+a2"
                                                                            : "a1+a2+a3");
      std::set<std::string> orders;
      for (const OrderingEntry& e : entries) {
        EXPECT_EQ(e.number, next++);
        // Reversed entries swap the counts, so the left side has m positions and the right side
        // has n.
        EXPECT_EQ(e.left_count, m);
        EXPECT_EQ(e.right_count, n);
        // A repeated order would collapse in the set, so an equal size shows that every order
        // appears once.
        orders.insert(Side('a', e.left, e.left_count) + "|" + Side('b', e.right, e.right_count));
      }
      EXPECT_EQ(orders.size(), entries.size()) << n << ":" << m;
    }
  }
  // The nine cases hold (1+2+6)·(1+2+6) = 81 entries, and the constant must equal that sum.
  EXPECT_EQ(next - 1, kReversedOrderingTableSize);
  // Counts outside 1 to 3 give no entries.
  EXPECT_TRUE(ReversedOrderingCase(0, 1).empty());
  EXPECT_TRUE(ReversedOrderingCase(2, 4).empty());
}

}  // namespace
}  // namespace veltrane
