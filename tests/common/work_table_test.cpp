/*
 * Checks the two text tables used for reaction rows. WorkTable grows to any row but refuses
 * columns past 23, while VariantTable keeps exactly 150000 rows. Cells never set, and the
 * out-of-range cells tried here, read as empty text, and Clear empties both.
 */
#include "common/work_table.h"

#include <gtest/gtest.h>

#include "common/run_failure.h"

namespace veltrane {
namespace {

TEST(WorkTableTest, GrowsAndReadsEmptyPastItsEnd) {
  WorkTable table;
  EXPECT_EQ(table.Get(1, 1), "");
  table.Set(20000, 1, "far");  // past the old fixed size: the table grows
  table.Set(3, 23, "last column");
  EXPECT_EQ(table.Get(20000, 1), "far");
  EXPECT_EQ(table.Get(20003, 1), "");
  EXPECT_EQ(table.Get(3, 23), "last column");
  EXPECT_EQ(table.Get(3, 24), "");
  EXPECT_EQ(table.Get(0, 1), "");
  // Writing column 24 throws RunFailure, although reading that column just gives empty text.
  EXPECT_THROW(table.Set(1, 24, "x"), RunFailure);
  table.Clear();
  EXPECT_EQ(table.Get(20000, 1), "");
}

TEST(VariantTableTest, NeverWrittenPastItsLastRow) {
  VariantTable table;
  EXPECT_EQ(table.RowCount(), 150000);
  table.Set(149999, "last");
  EXPECT_EQ(table.Get(149999), "last");
  // RowCount() is 150000 and row 150000 is refused, so the last writable row is 149999.
  EXPECT_THROW(table.Set(150000, "past"), RunFailure);
  EXPECT_EQ(table.Get(150000), "");
  table.Clear();
  EXPECT_EQ(table.Get(149999), "");
}

}  // namespace
}  // namespace veltrane
