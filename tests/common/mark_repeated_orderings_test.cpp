#include "common/mark_repeated_orderings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/decompose_reaction_rows.h"
#include "common/ordering_table.h"
#include "common/work_table.h"

namespace veltrane {
namespace {

// The orderings the pairing gives one equation, each as its text with " DUP"
// after a repeat: decomposed in the pairing layout as the pairing does it.
// With `reversed`, the sides-swapped orderings of the pairing across
// directions.
std::vector<std::string> Orderings(const std::string& equation, bool reversed = false) {
  WorkTable table;
  table.Set(1, 3, equation);
  DecomposeReactionRows(table, 1, PairingRowOptions());
  std::vector<MarkedOrdering> marked;
  const std::optional<ReactionLists> lists = ReactionListsFromRow(table, 1, 12);
  if (lists) {
    (reversed ? ReversedPairingOrderings : PairingOrderings)(*lists, !table.Get(1, 22).empty(),
                                                             marked);
  }
  std::vector<std::string> rows;
  for (const MarkedOrdering& o : marked) rows.push_back(o.writing + (o.repeat ? " DUP" : ""));
  return rows;
}

using Rows = std::vector<std::string>;

// An equation and the ordering rows it gives, " DUP" after a repeat.
struct Case {
  const char* equation;
  Rows want;
};

TEST(MarkRepeatedOrderingsTest, OrderingRowsOfEachCase) {
  const Case cases[] = {
      {"A<=>B", {}},
      {"H+O2<=>HO2", {"O2+H<=>HO2"}},
      {"H+H<=>H2", {"H+H<=>H2 DUP"}},
      {"H2O2<=>OH+OH", {"H2O2<=>OH+OH DUP"}},
      {"A+A<=>B+B", {}},
      {"A+A<=>B+C", {"A+A<=>C+B", "A+A<=>C+B DUP", "A+A<=>B+C DUP"}},
      {"A+B+A<=>C", {"A+A+B<=>C", "B+A+A<=>C", "B+A+A<=>C DUP", "A+A+B<=>C DUP", "A+B+A<=>C DUP"}},
      {"A+A+B<=>C", {"A+B+A<=>C", "A+A+B<=>C DUP", "A+B+A<=>C DUP", "B+A+A<=>C", "B+A+A<=>C DUP"}},
      {"A+A+A<=>B+C+D",
       {"A+A+A<=>C+B+D", "A+A+A<=>D+C+B", "A+A+A<=>B+D+C", "A+A+A<=>D+B+C", "A+A+A<=>C+D+B"}},
      {"A+A+A<=>B+B+C",
       {"A+A+A<=>B+B+C DUP", "A+A+A<=>C+B+B", "A+A+A<=>B+C+B", "A+A+A<=>C+B+B DUP",
        "A+A+A<=>B+C+B DUP"}},
      {"A+B+A<=>C+C+C",
       {"A+A+B<=>C+C+C", "B+A+A<=>C+C+C", "B+A+A<=>C+C+C DUP", "A+A+B<=>C+C+C DUP",
        "A+B+A<=>C+C+C DUP"}},
      {"A+A+A<=>B+B", {"A+A+A<=>B+B DUP"}},
      {"A+A+A<=>B+C", {"A+A+A<=>C+B"}},
      {"A+B<=>C+C+C", {"B+A<=>C+C+C"}},
      {"A+A+A<=>B", {}},
      {"A<=>B+B+B", {}},
      {"A+A+A<=>B+B+B", {}},
      {"A+B|=>C", {"B+A|=>C"}},
      {"A+A+A|=>B+C", {"A+A+A|=>C+B"}},
      {"X+Y+Y|=>Z+Z+Z",
       {"X+Y+Y|=>Z+Z+Z DUP", "Y+X+Y|=>Z+Z+Z", "Y+Y+X|=>Z+Z+Z", "Y+X+Y|=>Z+Z+Z DUP",
        "Y+Y+X|=>Z+Z+Z DUP"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Orderings(c.equation), c.want) << c.equation;

  auto unmarked = [](const Rows& rows) {
    int n = 0;
    for (const std::string& r : rows) n += r.find(" DUP") == std::string::npos;
    return n;
  };
  const Rows six = Orderings("A+B+C<=>D+E+F");
  EXPECT_EQ(six.size(), 35u);
  EXPECT_EQ(unmarked(six), 35);
  const Rows b12 = Orderings("A+B+C<=>D+D+F");
  EXPECT_EQ(b12.size(), 35u);
  EXPECT_EQ(unmarked(b12), 17);
  EXPECT_EQ(b12.back(), "C+B+A<=>D+F+D DUP");
  EXPECT_EQ(Orderings("A+B+C<=>D+E").size(), 11u);
  EXPECT_EQ(unmarked(Orderings("A+B+C<=>D+E")), 11);
}

// The repeat condition of every writing of the ordering table, as equalities
// of the species of a side ("a1=a2|b1=b3": either equality marks it). With
// these, a writing is marked exactly when its text repeats the reaction as
// written or an earlier writing of the same reaction.
std::vector<std::string> RepeatConditions() {
  const std::string a3 = "a1=a2|a1=a3|a2=a3";
  const std::string b3 = "b1=b2|b1=b3|b2=b3";
  std::vector<std::string> c = {// 1:2, 1:3
                                "b1=b2", "b1=b2", "b1=b3", "b2=b3", b3, b3,
                                // 2:1, 2:2
                                "a1=a2", "b1=b2", "a1=a2", "a1=a2|b1=b2",
                                // 2:3
                                "b1=b2", "b1=b3", "b2=b3", b3, b3, "a1=a2", "a1=a2|b1=b2",
                                "a1=a2|b1=b3", "a1=a2|b2=b3", "a1=a2|" + b3, "a1=a2|" + b3,
                                // 3:1
                                "a2=a3", "a1=a2", "a1=a2|a1=a3", "a1=a3|a2=a3", a3,
                                // 3:2
                                "b1=b2", "a2=a3", "a1=a2", "a1=a2|a1=a3", "a1=a3|a2=a3", a3,
                                "a2=a3|b1=b2", "a1=a2|b1=b2", "a1=a2|a1=a3|b1=b2",
                                "a1=a3|a2=a3|b1=b2", a3 + "|b1=b2",
                                // 3:3, the reactants as written
                                "b1=b2", "b1=b3", "b2=b3", b3, b3};
  // 3:3, the five other reactant orders with each product order in turn.
  const std::vector<std::string> left = {"a2=a3", "a1=a2", "a1=a2|a1=a3", "a1=a3|a2=a3", a3};
  for (const std::string right : {"", "b1=b2", "b1=b3", "b2=b3", "B", "B"}) {
    for (const std::string& l : left) {
      const std::string r = right == std::string("B") ? b3 : right;
      c.push_back(r.empty() ? l : l + "|" + r);
    }
  }
  return c;
}

bool Holds(const std::string& condition, const std::vector<std::string>& a,
           const std::vector<std::string>& b) {
  std::size_t start = 0;
  while (start < condition.size()) {
    const std::size_t bar = condition.find('|', start);
    const std::string eq = condition.substr(start, bar - start);
    const auto& s1 = eq[0] == 'a' ? a : b;
    if (s1[eq[1] - '1'] == s1[eq[4] - '1']) return true;
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return false;
}

// Calls fn(a, b, lists) for every case n:m and every way of naming its left
// species a and right species b from three names a side, so that every
// pattern of equal species occurs; `lists` views a and b.
template <typename Fn>
void ForEachSpeciesPattern(Fn&& fn) {
  const char* names[] = {"X", "Y", "Z"};
  for (int n = 1; n <= 3; ++n) {
    for (int m = 1; m <= 3; ++m) {
      int combos = 1;
      for (int i = 0; i < n + m; ++i) combos *= 3;
      for (int code = 0; code < combos; ++code) {
        std::vector<std::string> a, b;
        int rest = code;
        for (int i = 0; i < n; ++i, rest /= 3) a.push_back(std::string(names[rest % 3]) + "a");
        for (int i = 0; i < m; ++i, rest /= 3) b.push_back(std::string(names[rest % 3]) + "b");
        ReactionLists lists;
        lists.left_count = n;
        lists.right_count = m;
        for (int i = 0; i < n; ++i) lists.left[i] = a[i];
        for (int i = 0; i < m; ++i) lists.right[i] = b[i];
        fn(a, b, lists);
      }
    }
  }
}

TEST(MarkRepeatedOrderingsTest, MarksFollowTheEqualitiesOfEveryTemplate) {
  const std::vector<std::string> conditions = RepeatConditions();
  ASSERT_EQ(conditions.size(), static_cast<std::size_t>(kOrderingTableSize));
  int checked = 0;
  ForEachSpeciesPattern([&](const std::vector<std::string>& a, const std::vector<std::string>& b,
                            const ReactionLists& lists) {
    const int n = lists.left_count;
    const int m = lists.right_count;
    const bool left3 = n == 3 && a[0] == a[1] && a[1] == a[2];
    const bool right3 = m == 3 && b[0] == b[1] && b[1] == b[2];
    const bool double22 = n == 2 && m == 2 && a[0] == a[1] && b[0] == b[1];
    if (left3 || right3 || double22) return;  // routed apart, see the table above
    const std::span<const OrderingEntry> entries = OrderingCase(n, m);
    std::vector<MarkedOrdering> marked;
    PairingOrderings(lists, false, marked);
    ASSERT_EQ(marked.size(), entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const std::string& cond = conditions[entries[k].number - 1];
      ASSERT_EQ(marked[k].repeat, Holds(cond, a, b))
          << "template " << entries[k].number << " " << marked[k].writing;
      ++checked;
    }
  });
  EXPECT_GT(checked, 10000);
}

TEST(MarkRepeatedOrderingsTest, WithoutTheWrittenOrderOnlyEarlierWritingsCount) {
  std::vector<MarkedOrdering> w = {{"X<=>W+W", false}, {"X<=>W+W", false}, {"W+W<=>X", false}};
  MarkRepeatedOrderings(w, std::nullopt);
  EXPECT_FALSE(w[0].repeat);
  EXPECT_TRUE(w[1].repeat);
  EXPECT_FALSE(w[2].repeat);
  MarkRepeatedOrderings(w, std::string_view("W+W<=>X"));
  EXPECT_TRUE(w[2].repeat);
}

TEST(MarkRepeatedOrderingsTest, ReversedOrderingsMarkOnlyEarlierRepeats) {
  const Case cases[] = {
      {"W<=>X", {"X<=>W"}},
      {"W|=>X", {"X|=>W"}},
      {"W+X<=>Y+Z", {"Z+Y<=>X+W", "Z+Y<=>W+X", "Y+Z<=>W+X", "Y+Z<=>X+W"}},
      {"W+X|=>Y+Z", {"Z+Y|=>X+W", "Z+Y|=>W+X", "Y+Z|=>W+X", "Y+Z|=>X+W"}},
      {"W+W<=>X", {"X<=>W+W", "X<=>W+W DUP"}},
      {"W+W<=>X+Y", {"Y+X<=>W+W", "Y+X<=>W+W DUP", "X+Y<=>W+W", "X+Y<=>W+W DUP"}},
      {"W+W<=>X+X", {"X+X<=>W+W", "X+X<=>W+W DUP", "X+X<=>W+W DUP", "X+X<=>W+W DUP"}},
      {"W<=>X+X+X",
       {"X+X+X<=>W", "X+X+X<=>W DUP", "X+X+X<=>W DUP", "X+X+X<=>W DUP", "X+X+X<=>W DUP",
        "X+X+X<=>W DUP"}},
      // Equal to the reaction as written is no repeat here.
      {"W+X<=>X+W", {"W+X<=>X+W", "W+X<=>W+X", "X+W<=>W+X", "X+W<=>X+W"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Orderings(c.equation, true), c.want) << c.equation;

  auto unmarked = [](const Rows& rows) {
    Rows kept;
    for (const std::string& r : rows) {
      if (r.find(" DUP") == std::string::npos) kept.push_back(r);
    }
    return kept;
  };
  const Rows left3 = Orderings("W+W+W<=>X+Y+Z", true);
  EXPECT_EQ(left3.size(), 36u);
  EXPECT_EQ(unmarked(left3), (Rows{"Z+Y+X<=>W+W+W", "Z+X+Y<=>W+W+W", "Y+Z+X<=>W+W+W",
                                   "Y+X+Z<=>W+W+W", "X+Z+Y<=>W+W+W", "X+Y+Z<=>W+W+W"}));
  EXPECT_EQ(unmarked(Orderings("X+Y+Z<=>W+W+W", true)),
            (Rows{"W+W+W<=>Z+Y+X", "W+W+W<=>Y+Z+X", "W+W+W<=>X+Y+Z", "W+W+W<=>Z+X+Y",
                  "W+W+W<=>X+Z+Y", "W+W+W<=>Y+X+Z"}));
  const Rows both3 = Orderings("W+W+W<=>X+X+X", true);
  EXPECT_EQ(both3.size(), 36u);
  EXPECT_EQ(unmarked(both3), Rows{"X+X+X<=>W+W+W"});
  const Rows twelfth = Orderings("A+B+B<=>C+C+D", true);
  EXPECT_EQ(twelfth[11], "D+C+C<=>B+B+A DUP");  // repeats through L2 = L3 (or R1 = R2)
  EXPECT_EQ(Orderings("A+B+C+D<=>E", true), Rows{});
}

// Over every pattern of equal species in each of the nine cases, the unmarked
// reversed orderings are the distinct orderings, each once, in the order of
// their first emission; repeats on one side never hide an order of the other.
TEST(MarkRepeatedOrderingsTest, ReversedMarksLeaveEveryDistinctOrderOnce) {
  // The number of distinct orders of a side.
  auto orders = [](std::vector<std::string> side) {
    std::sort(side.begin(), side.end());
    std::size_t k = 0;
    do {
      ++k;
    } while (std::next_permutation(side.begin(), side.end()));
    return k;
  };
  ForEachSpeciesPattern([&](const std::vector<std::string>& a, const std::vector<std::string>& b,
                            const ReactionLists& lists) {
    std::vector<MarkedOrdering> marked;
    ReversedPairingOrderings(lists, false, marked);
    std::vector<std::string> distinct, kept;
    for (const MarkedOrdering& o : marked) {
      if (std::find(distinct.begin(), distinct.end(), o.writing) == distinct.end()) {
        distinct.push_back(o.writing);
      }
      if (!o.repeat) kept.push_back(o.writing);
    }
    ASSERT_EQ(kept, distinct) << a.size() << ":" << b.size();
    ASSERT_EQ(kept.size(), orders(a) * orders(b)) << a.size() << ":" << b.size();
  });
}

}  // namespace
}  // namespace veltrane
