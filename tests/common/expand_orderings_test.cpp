#include "common/expand_orderings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/decompose_reaction_rows.h"

namespace veltrane {
namespace {

// The forward writings of one reaction line, decomposed as the variant writers
// decompose it.
std::vector<std::string> Writings(const std::string& line) {
  WorkTable table;
  table.Set(1, 1, line);
  DecomposeReactionRows(table, 1);
  std::vector<std::string> out;
  const std::optional<ReactionLists> lists = ReactionListsFromRow(table, 1);
  if (!lists) return out;
  std::string scratch;
  const int n = ExpandOrderings(
      *lists, WritingArrow(!table.Get(1, 11).empty()), table.Get(1, 2), OrderingMode::kForward,
      scratch, [&out](const OrderingEntry&, std::string_view w) { out.emplace_back(w); });
  EXPECT_EQ(n, static_cast<int>(out.size()));
  return out;
}

using Lines = std::vector<std::string>;

TEST(ExpandOrderingsTest, WritingsOfTheCases) {
  EXPECT_EQ(Writings("CH2OH<=>CH3O 1 0 0"), Lines{});
  EXPECT_EQ(Writings("H+O2<=>O+OH 2.0E14 0.0 800.0"),
            (Lines{"H+O2<=>OH+O 2.0E14 0.0 800.0", "O2+H<=>OH+O 2.0E14 0.0 800.0",
                   "O2+H<=>O+OH 2.0E14 0.0 800.0"}));
  EXPECT_EQ(Writings("CH2O|=>H2+CO 1 0 0"), Lines{"CH2O|=>CO+H2 1 0 0"});
  EXPECT_EQ(Writings("CH2O<=>H2+CO 1 0 0"), Lines{"CH2O<=>CO+H2 1 0 0"});
  // No rate text: the writings end with the last product.
  EXPECT_EQ(Writings("A+B<=>C"), Lines{"B+A<=>C"});
  // The rate text is appended as it stands.
  EXPECT_EQ(Writings("A<=>B+C  1;2  0 0  "), Lines{"A<=>C+B  1;2  0 0  "});
}

TEST(ExpandOrderingsTest, RepeatsAreAllHandedOver) {
  // Case 3:2 with two equal reactants: eleven writings, repeats included, and
  // entry 8 is the reaction as written.
  const Lines got = Writings("H+H+M<=>H2+M 1 0 0");
  ASSERT_EQ(got.size(), 11u);
  EXPECT_EQ(got[1], "H+M+H<=>M+H2 1 0 0");
  EXPECT_EQ(got[3], got[1]);
  EXPECT_EQ(got[0], got[2]);
  EXPECT_EQ(got[4], got[5]);
  EXPECT_EQ(got[6], got[8]);
  EXPECT_EQ(got[9], got[10]);
  EXPECT_EQ(got[7], "H+H+M<=>H2+M 1 0 0");

  const Lines falloff = Writings("H+O2+(M)<=>HO2+(M) 1 0 0");
  ASSERT_EQ(falloff.size(), 11u);
  EXPECT_EQ(falloff.back(), "(M)+O2+H<=>HO2+(M) 1 0 0");
}

TEST(ExpandOrderingsTest, ThreeByThree) {
  const Lines got = Writings("A+B+C<=>D+E+F 1 0 0");
  ASSERT_EQ(got.size(), 35u);
  EXPECT_EQ(got.front(), "A+B+C<=>E+D+F 1 0 0");
  EXPECT_EQ(got.back(), "C+B+A<=>E+F+D 1 0 0");
  for (const std::string& w : got) EXPECT_NE(w, "A+B+C<=>D+E+F 1 0 0");
}

TEST(ExpandOrderingsTest, SlotPatternsWithoutACase) {
  using Slots = std::array<std::string_view, 6>;
  struct Case {
    const char* name;
    Slots slots;
    bool has_case;
  };
  const Case cases[] = {
      {"one on each side", {"///", "///", "A", "D", "///", "///"}, true},
      {"species over a placeholder", {"A", "///", "B", "D", "E", "///"}, false},
      {"placeholder before a species", {"///", "A", "B", "D", "///", "E"}, false},
      {"refused row", {"", "", "", "", "", ""}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReactionListsFromSlots(c.slots).has_value(), c.has_case) << c.name;
  }
  const std::optional<ReactionLists> one = ReactionListsFromSlots(cases[0].slots);
  ASSERT_TRUE(one);
  EXPECT_TRUE(OrderingsFor(*one, OrderingMode::kForward).empty());
}

TEST(ExpandOrderingsTest, MoreThanThreeSpeciesGetNoWriting) {
  EXPECT_EQ(Writings("A<=>B+C+D+E 1 0 0"), Lines{});
  EXPECT_EQ(Writings("A+B+C+D<=>E+F 1 0 0"), Lines{});
}

}  // namespace
}  // namespace veltrane
