#include "common/mark_repeated_orderings.h"

#include <gtest/gtest.h>

#include "common/decompose_reaction_rows.h"
#include "common/ordering_table.h"
#include "common/work_table.h"

namespace veltrane {
namespace {

// The orderings the pairing gives one equation, each as its text with " DUP"
// after a repeat: decomposed in the pairing layout as the pairing does it.
std::vector<std::string> Orderings(const std::string& equation) {
  WorkTable table;
  table.Set(1, 3, equation);
  DecomposeOptions options;
  options.columns.source = 3;
  options.columns.padded = 11;
  options.columns.first_slot = 12;
  options.columns.irreversible = 22;
  options.split_rate_text = false;
  options.reaction_rows_only = false;
  DecomposeReactionRows(table, 1, options);
  std::vector<MarkedOrdering> marked;
  const std::optional<ReactionLists> lists = ReactionListsFromRow(table, 1, 12);
  if (lists) PairingOrderings(*lists, !table.Get(1, 22).empty(), marked);
  std::vector<std::string> rows;
  for (const MarkedOrdering& o : marked) rows.push_back(o.writing + (o.repeat ? " DUP" : ""));
  return rows;
}

TEST(MarkRepeatedOrderingsTest, OrderingRowsOfEachCase) {
  using Rows = std::vector<std::string>;
  struct Case {
    const char* equation;
    Rows want;
  };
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

TEST(MarkRepeatedOrderingsTest, MarksFollowTheEqualitiesOfEveryTemplate) {
  const std::vector<std::string> conditions = RepeatConditions();
  ASSERT_EQ(conditions.size(), static_cast<std::size_t>(kOrderingTableSize));
  const char* names[] = {"X", "Y", "Z"};
  int checked = 0;
  for (int n = 1; n <= 3; ++n) {
    for (int m = 1; m <= 3; ++m) {
      const std::span<const OrderingEntry> entries = OrderingCase(n, m);
      int combos = 1;
      for (int i = 0; i < n + m; ++i) combos *= 3;
      for (int code = 0; code < combos; ++code) {
        std::vector<std::string> a, b;
        int rest = code;
        for (int i = 0; i < n; ++i, rest /= 3) a.push_back(std::string(names[rest % 3]) + "a");
        for (int i = 0; i < m; ++i, rest /= 3) b.push_back(std::string(names[rest % 3]) + "b");
        const bool left3 = n == 3 && a[0] == a[1] && a[1] == a[2];
        const bool right3 = m == 3 && b[0] == b[1] && b[1] == b[2];
        const bool double22 = n == 2 && m == 2 && a[0] == a[1] && b[0] == b[1];
        if (left3 || right3 || double22) continue;  // routed apart, see the table above
        ReactionLists lists;
        lists.left_count = n;
        lists.right_count = m;
        for (int i = 0; i < n; ++i) lists.left[i] = a[i];
        for (int i = 0; i < m; ++i) lists.right[i] = b[i];
        std::vector<MarkedOrdering> marked;
        PairingOrderings(lists, false, marked);
        ASSERT_EQ(marked.size(), entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
          const std::string& cond = conditions[entries[k].number - 1];
          ASSERT_EQ(marked[k].repeat, Holds(cond, a, b))
              << "template " << entries[k].number << " " << marked[k].writing;
          ++checked;
        }
      }
    }
  }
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

}  // namespace
}  // namespace veltrane
