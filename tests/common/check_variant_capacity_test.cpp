/*
 * Checks the variant-row limit at its edges. CheckVariantCapacity passes a next row of 1 or 149960
 * silently. At 149961 it shows one critical message and then calls the abort callback.
 * VariantRowsFit accepts a start and a count only while the last row written stays at or below
 * 149999.
 */
#include "common/check_variant_capacity.h"

#include <gtest/gtest.h>

#include "tests/support/recording_window.h"

namespace veltrane {
namespace {

using testing::RecordingWindow;
using testing::ShownMessage;

// The exact text, title and icon the user must see, compared whole.
const ShownMessage kCapacityMessage{
    "Your mechanism is too big and\r\nexceeds the limit of MSFlexGrid2\r\nPlease, contact Dr. "
    "Quenby or Dr. Larrow",
    "that's not a good news", Icon::kCritical};

TEST(CheckVariantCapacityTest, PassesUpTo149960AndStopsAbove) {
  const VariantTable table;
  for (const std::int64_t next : {1, 149960}) {
    RecordingWindow window;
    int aborts = 0;
    EXPECT_EQ(CheckVariantCapacity(next, table, window, [&] { ++aborts; }), Capacity::kGoOn);
    EXPECT_TRUE(window.messages().empty());
    EXPECT_EQ(aborts, 0);
  }
  RecordingWindow window;
  std::vector<std::string> order;
  EXPECT_EQ(
      CheckVariantCapacity(
          149961, table, window,
          [&] { order.push_back("abort after " + std::to_string(window.messages().size())); }),
      Capacity::kStop);
  EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kCapacityMessage});
  EXPECT_EQ(order, std::vector<std::string>{"abort after 1"});
}

TEST(CheckVariantCapacityTest, RowsFitUpToTheLastRow) {
  const VariantTable table;
  EXPECT_TRUE(VariantRowsFit(149960, 40, table));   // ends at 149999
  EXPECT_FALSE(VariantRowsFit(149960, 41, table));  // would write row 150000
  EXPECT_FALSE(VariantRowsFit(149960, 140, table));
  // Zero rows at 149999 write nothing and fit. Starting at 1, 149999 rows end at 1 + 149999 - 1 =
  // 149999, which also fits.
  EXPECT_TRUE(VariantRowsFit(149999, 0, table));
  EXPECT_TRUE(VariantRowsFit(1, 149999, table));
}

}  // namespace
}  // namespace veltrane
