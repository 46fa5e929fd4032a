/*
 * Checks how element and species blocks become one item per line, and how the items found in only
 * one mechanism are listed and counted in both directions.
 */
#include "shell/item_comparison.h"

#include <gtest/gtest.h>

#include <random>

namespace veltrane {
namespace {

using Lines = std::vector<std::string>;

TEST(ItemListRewriteTest, FieldsBecomeItems) {
  // Each comma field becomes its own item, a leading blank is dropped, and empty lines and fields
  // stay as empty items.
  EXPECT_EQ(ItemListRewrite({"H,O, N", "", "C,,AR", "X,"}, false),
            (Lines{"H", "O", "N", "", "C", "", "AR", "X", ""}));
  // With true, the semicolon SplitBlocks put in a name turns back into a comma.
  EXPECT_EQ(ItemListRewrite({"H2,A;B"}, true), (Lines{"H2", "A,B"}));
  EXPECT_TRUE(ItemListRewrite({}, false).empty());
}

TEST(DifferenceListTest, BothWaysOncePerOccurrence) {
  const DifferenceList d =
      MakeDifferenceList({"H", "O", "AR", "AR", "he"}, {"H", "O", "N", "HE"}, "a.mech", "b.mech");
  // Each occurrence is listed, so AR counts twice and only_in_1 is 3; "he" and "HE" differ because
  // matching is case-sensitive.
  EXPECT_EQ(d.lines, (Lines{"In a.mech& not in b.mech", "AR", "AR", "he", "***",
                            "In b.mech& not in a.mech", "N", "HE"}));
  EXPECT_EQ(d.only_in_1, 3);
  EXPECT_EQ(d.only_in_2, 2);
}

TEST(DifferenceListTest, EmptyBlocks) {
  const DifferenceList both = MakeDifferenceList({}, {}, "a", "b");
  EXPECT_EQ(both.lines, (Lines{"In a& not in b", "***", "In b& not in a"}));
  const DifferenceList one = MakeDifferenceList({}, {"H", ""}, "a", "b");
  // An empty item is listed and counted like any other.
  EXPECT_EQ(one.lines, (Lines{"In a& not in b", "***", "In b& not in a", "H", ""}));
  EXPECT_EQ(one.only_in_2, 2);
}

// The plain scan the hashed lookup replaces.
Lines ScanAbsent(const Lines& items, const Lines& other) {
  Lines absent;
  for (const std::string& item : items) {
    bool found = false;
    for (const std::string& line : other) {
      if (line == item) {
        found = true;
        break;
      }
    }
    if (!found) absent.push_back(item);
  }
  return absent;
}

// The fixed seed makes every failure repeat; names differ by case or a trailing blank, and list
// lengths 0 to 11 include empty lists.
TEST(ItemsAbsentFromTest, AgreesWithThePlainScanOnRandomLists) {
  std::mt19937 rng(7);
  const char* names[] = {"H", "h", "O", "O2", "", "A,B", "N2 ", "AR"};
  for (int round = 0; round < 200; ++round) {
    Lines a(rng() % 12), b(rng() % 12);
    for (std::string& s : a) s = names[rng() % 8];
    for (std::string& s : b) s = names[rng() % 8];
    ASSERT_EQ(ItemsAbsentFrom(a, b), ScanAbsent(a, b));
  }
}

}  // namespace
}  // namespace veltrane
