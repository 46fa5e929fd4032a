/*
 * Checks which orderings of a reaction's species ExpandOrderings hands over, both forward and with
 * the sides swapped. Each test line goes through Writings, which decomposes it in a one-row
 * WorkTable, builds its ReactionLists and collects the writings the callback receives, in emission
 * order. A side holds one to three species, and the case n:m names the reactant and product
 * counts. Forward mode leaves out the ordering as read, so it gives n!·m!−1 writings; reversed
 * mode gives all n!·m!, and both keep repeats.
 */
#include "common/expand_orderings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/decompose_reaction_rows.h"

namespace veltrane {
namespace {

// The writings of one reaction line in `mode`, decomposed as the variant
// writers decompose it.
std::vector<std::string> Writings(const std::string& line,
                                  OrderingMode mode = OrderingMode::kForward) {
  WorkTable table;
  // The reaction goes in column 1 of row 1, and the decomposition fills the other columns of that
  // row that are read below.
  table.Set(1, 1, line);
  DecomposeReactionRows(table, 1);
  std::vector<std::string> out;
  const std::optional<ReactionLists> lists = ReactionListsFromRow(table, 1);
  // No lists means the decomposition found no case, as with more than three species on a side, so
  // the test then expects no writings.
  if (!lists) return out;
  std::string scratch;
  // The arrow depends only on whether column 11 holds text, and column 2's text follows the
  // products; the cases below show it is the rate text, spacing kept.
  const int n = ExpandOrderings(
      *lists, WritingArrow(!table.Get(1, 11).empty()), table.Get(1, 2), mode, scratch,
      [&out](const OrderingEntry&, std::string_view w) { out.emplace_back(w); });
  // The count ExpandOrderings returns must match the writings it gave the callback.
  EXPECT_EQ(n, static_cast<int>(out.size()));
  return out;
}

using Lines = std::vector<std::string>;

TEST(ExpandOrderingsTest, WritingsOfTheCases) {
  // A 1:1 reaction has only its order as read, so forward mode writes nothing.
  EXPECT_EQ(Writings("CH2OH<=>CH3O 1 0 0"), Lines{});
  // Case 2:2 has four orderings, less the one as read.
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
  // Case 3:2 gives 3!·2!−1 = 11; the two H make repeated texts, and the callback still receives
  // each of them.
  ASSERT_EQ(got.size(), 11u);
  EXPECT_EQ(got[1], "H+M+H<=>M+H2 1 0 0");
  EXPECT_EQ(got[3], got[1]);
  EXPECT_EQ(got[0], got[2]);
  EXPECT_EQ(got[4], got[5]);
  EXPECT_EQ(got[6], got[8]);
  EXPECT_EQ(got[9], got[10]);
  // Swapping the equal H gives this text of the line as read, so the ordering left out is chosen
  // by position, not by text.
  EXPECT_EQ(got[7], "H+H+M<=>H2+M 1 0 0");

  // The falloff partner (M) counts as a species, giving three reactants and two products.
  const Lines falloff = Writings("H+O2+(M)<=>HO2+(M) 1 0 0");
  ASSERT_EQ(falloff.size(), 11u);
  EXPECT_EQ(falloff.back(), "(M)+O2+H<=>HO2+(M) 1 0 0");
}

TEST(ExpandOrderingsTest, ThreeByThree) {
  const Lines got = Writings("A+B+C<=>D+E+F 1 0 0");
  ASSERT_EQ(got.size(), 35u);
  EXPECT_EQ(got.front(), "A+B+C<=>E+D+F 1 0 0");
  EXPECT_EQ(got.back(), "C+B+A<=>E+F+D 1 0 0");
  // Case 3:3 gives 3!·3!−1 = 35, none of them the line as read.
  for (const std::string& w : got) EXPECT_NE(w, "A+B+C<=>D+E+F 1 0 0");
}

TEST(ExpandOrderingsTest, SlotPatternsWithoutACase) {
  using Slots = std::array<std::string_view, 6>;
  struct Case {
    const char* name;
    Slots slots;
    bool has_case;
  };
  // Slots are three left then three right, with "///" marking an empty slot; a placeholder between
  // species on a side, or an all-empty row, gives no ReactionLists.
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
  // Even a valid 1:1 case has no forward orderings.
  EXPECT_TRUE(OrderingsFor(*one, OrderingMode::kForward).empty());
}

TEST(ExpandOrderingsTest, MoreThanThreeSpeciesGetNoWriting) {
  EXPECT_EQ(Writings("A<=>B+C+D+E 1 0 0"), Lines{});
  EXPECT_EQ(Writings("A+B+C+D<=>E+F 1 0 0"), Lines{});
}

std::vector<std::string> Reversed(const std::string& line) {
  // Reversed mode writes the products first, then the reactants.
  return Writings(line, OrderingMode::kReversed);
}

// Every writing "LEFT|RIGHT" of `orders`, the bar standing for `arrow`, each
// followed by `tail`.
Lines WithArrow(const Lines& orders, const std::string& arrow, const std::string& tail) {
  Lines out;
  for (const std::string& o : orders) {
    // The first '|' separates the two sides and is replaced by the arrow; no order holds another
    // bar before it.
    const std::size_t bar = o.find('|');
    out.push_back(o.substr(0, bar) + arrow + o.substr(bar + 1) + tail);
  }
  return out;
}

// The sides-swapped writings of the nine cases, in emission order, for a
// reaction whose reactants stand in the last left slots and products in the
// first right slots, each slot named after itself.
TEST(ExpandOrderingsTest, ReversedWritingsOfTheNineCases) {
  // The first six writings keep the products as R3+R2+R1 over each reactant order; then each
  // reactant order takes the five other product orders in turn, 6 + 6·5 = 36.
  Lines three_by_three;
  const Lines left_orders = {"L3+L2+L1", "L2+L3+L1", "L1+L2+L3",
                             "L3+L1+L2", "L1+L3+L2", "L2+L1+L3"};
  for (const std::string& l : left_orders) three_by_three.push_back("R3+R2+R1|" + l);
  for (const std::string& l : left_orders) {
    for (const char* r : {"R3+R1+R2", "R2+R3+R1", "R2+R1+R3", "R1+R3+R2", "R1+R2+R3"}) {
      three_by_three.push_back(r + ("|" + l));
    }
  }
  struct Case {
    const char* name;
    std::string left, right;
    Lines orders;
  };
  const Case cases[] = {
      {"1:1", "L3", "R1", {"R1|L3"}},
      {"2:1", "L2+L3", "R1", {"R1|L3+L2", "R1|L2+L3"}},
      {"3:1",
       "L1+L2+L3",
       "R1",
       {"R1|L3+L2+L1", "R1|L2+L3+L1", "R1|L1+L2+L3", "R1|L3+L1+L2", "R1|L1+L3+L2", "R1|L2+L1+L3"}},
      {"1:2", "L3", "R1+R2", {"R2+R1|L3", "R1+R2|L3"}},
      {"2:2", "L2+L3", "R1+R2", {"R2+R1|L3+L2", "R2+R1|L2+L3", "R1+R2|L2+L3", "R1+R2|L3+L2"}},
      {"3:2",
       "L1+L2+L3",
       "R1+R2",
       {"R2+R1|L3+L2+L1", "R2+R1|L2+L3+L1", "R2+R1|L1+L2+L3", "R2+R1|L3+L1+L2", "R2+R1|L1+L3+L2",
        "R2+R1|L2+L1+L3", "R1+R2|L3+L2+L1", "R1+R2|L2+L3+L1", "R1+R2|L1+L2+L3", "R1+R2|L3+L1+L2",
        "R1+R2|L1+L3+L2", "R1+R2|L2+L1+L3"}},
      {"1:3",
       "L3",
       "R1+R2+R3",
       {"R3+R2+R1|L3", "R3+R1+R2|L3", "R2+R3+R1|L3", "R2+R1+R3|L3", "R1+R3+R2|L3", "R1+R2+R3|L3"}},
      {"2:3",
       "L2+L3",
       "R1+R2+R3",
       {"R3+R2+R1|L3+L2", "R3+R2+R1|L2+L3", "R3+R1+R2|L2+L3", "R2+R3+R1|L2+L3", "R2+R1+R3|L2+L3",
        "R1+R3+R2|L2+L3", "R1+R2+R3|L2+L3", "R3+R1+R2|L3+L2", "R2+R3+R1|L3+L2", "R2+R1+R3|L3+L2",
        "R1+R3+R2|L3+L2", "R1+R2+R3|L3+L2"}},
      {"3:3", "L1+L2+L3", "R1+R2+R3", three_by_three},
  };
  for (const Case& c : cases) {
    // Both arrows must give the same orders, each writing ending with the tail as given.
    for (const std::string arrow : {"<=>", "|=>"}) {
      const std::string tail = " 1.0E+13 0.5 -12.0";
      EXPECT_EQ(Reversed(c.left + arrow + c.right + tail), WithArrow(c.orders, arrow, tail))
          << c.name << " " << arrow;
    }
  }
  // Spot checks of the 3:3 list against its numbered writings.
  ASSERT_EQ(three_by_three.size(), 36u);
  // Index 6 is the first writing of the nested loop: the first of the five product orders with the
  // first reactant order.
  EXPECT_EQ(three_by_three[6], "R3+R1+R2|L3+L2+L1");
  EXPECT_EQ(three_by_three[10], "R1+R2+R3|L3+L2+L1");
  EXPECT_EQ(three_by_three[11], "R3+R1+R2|L2+L3+L1");
  EXPECT_EQ(three_by_three[35], "R1+R2+R3|L2+L1+L3");
}

TEST(ExpandOrderingsTest, ReversedWritingsKeepRepeatsAndTheRateText) {
  // Reversed mode keeps the order as read too, so A+B<=>C gives two writings.
  EXPECT_EQ(Reversed("A+B<=>C"), (Lines{"C<=>B+A", "C<=>A+B"}));
  EXPECT_EQ(Reversed("A+A<=>B 1.0E10 0.0 0.0"),
            (Lines{"B<=>A+A 1.0E10 0.0 0.0", "B<=>A+A 1.0E10 0.0 0.0"}));
  EXPECT_EQ(Reversed("A|=>B+C 2.0E12 0.5 150.0"),
            (Lines{"C+B|=>A 2.0E12 0.5 150.0", "B+C|=>A 2.0E12 0.5 150.0"}));
  const Lines same = Reversed("W+W+W<=>X+X+X 1");
  // With three equal species on each side, all 3!·3! = 36 writings have the same text, and none is
  // dropped.
  EXPECT_EQ(same, Lines(36, "X+X+X<=>W+W+W 1"));
  // The first reversed writing reverses both sides, (M) included.
  EXPECT_EQ(Reversed("H+O2+(M)<=>HO2+(M) 1").front(), "(M)+HO2<=>(M)+O2+H 1");
  // More than three species on a side gives nothing in reversed mode too.
  EXPECT_EQ(Reversed("A<=>B+C+D+E 1"), Lines{});
  EXPECT_EQ(Reversed("A+B+C+D<=>E 1"), Lines{});
}

}  // namespace
}  // namespace veltrane
