#include "common/decompose_reaction_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/expand_orderings.h"

namespace veltrane {
namespace {

// Loads lines into column 1 and decomposes them with the default layout.
void LoadAndDecompose(WorkTable& table, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    table.Set(static_cast<std::int64_t>(i) + 1, 1, lines[i]);
  }
  DecomposeReactionRows(table, static_cast<std::int64_t>(lines.size()));
}

std::vector<std::string> Row(const WorkTable& table, std::int64_t row) {
  std::vector<std::string> cells;
  for (int c = 1; c <= WorkTable::kColumns; ++c) cells.push_back(table.Get(row, c));
  return cells;
}

// A row as expected: column 1, 2, the six slots, the mark; the rest empty.
std::vector<std::string> Expected(const std::string& c1, const std::string& c2,
                                  const std::vector<std::string>& slots, const std::string& mark) {
  std::vector<std::string> cells(WorkTable::kColumns);
  cells[0] = c1;
  cells[1] = c2;
  for (std::size_t i = 0; i < slots.size(); ++i) cells[3 + i] = slots[i];
  cells[10] = mark;
  return cells;
}

TEST(DecomposeReactionRowsTest, NineShapesWithBothArrows) {
  struct Shape {
    const char* equation;  // with "<=>"
    const char* padded;
    std::vector<std::string> slots;
  };
  const Shape shapes[] = {
      {"A<=>D", "///+///+A<=>D+///+///", {"///", "///", "A", "D", "///", "///"}},
      {"A<=>D+E", "///+///+A<=>D+E+///", {"///", "///", "A", "D", "E", "///"}},
      {"A<=>D+E+F", "///+///+A<=>D+E+F", {"///", "///", "A", "D", "E", "F"}},
      {"A+B<=>D", "///+A+B<=>D+///+///", {"///", "A", "B", "D", "///", "///"}},
      {"A+B<=>D+E", "///+A+B<=>D+E+///", {"///", "A", "B", "D", "E", "///"}},
      {"A+B<=>D+E+F", "///+A+B<=>D+E+F", {"///", "A", "B", "D", "E", "F"}},
      {"A+B+C<=>D", "A+B+C<=>D+///+///", {"A", "B", "C", "D", "///", "///"}},
      {"A+B+C<=>D+E", "A+B+C<=>D+E+///", {"A", "B", "C", "D", "E", "///"}},
      {"A+B+C<=>D+E+F", "A+B+C<=>D+E+F", {"A", "B", "C", "D", "E", "F"}},
  };
  for (const bool irreversible : {false, true}) {
    for (const Shape& shape : shapes) {
      auto arrow = [&](std::string text) {
        if (irreversible) text.replace(text.find("<=>"), 3, "|=>");
        return text;
      };
      WorkTable table;
      LoadAndDecompose(table, {arrow(shape.equation) + " 1.0E+13 0.0 0.0"});
      EXPECT_EQ(Row(table, 1), Expected(arrow(shape.padded), " 1.0E+13 0.0 0.0", shape.slots,
                                        irreversible ? "Irr" : ""))
          << arrow(shape.equation);
    }
  }
}

TEST(DecomposeReactionRowsTest, WorkedLinesAndOtherRows) {
  const std::vector<std::string> lines = {
      "H+O2<=>O+OH 1.0E+13 0.0 0.0",         // "+" of the exponent is cut off first
      "H+O2+M<=>HO2+M 1.0E+13 0.0 0.0",      // third body as a species
      "H+O2+(M)<=>HO2+(M) 1.0E+13 0.0 0.0",  // fall-off partner in internal notation
      "A+B|=>D 1.0E+12 0.0 0.0",
      "A+B<=>D+E",          // no blank: no rate text
      "A+B<=>D+E   1 2 3",  // every blank kept in the rate text
      "A+2H<=>D 1 0 0",     // stoichiometric prefix belongs to the species
      " A+B<=>C 1 0 0",     // leading blank: the equation part is empty
      "! A=>B",             // "=>" only after the first blank
      "A+B<=>D+E1.0E13",    // rate glued to the last species
      "DUP",
      "",
      "LOW / 2.0E+15 0.0 0.0 /",
      "A=B 1 0 0",      // lone "=": no reaction row
      "C+D<=>E 1 0 0",  // an empty row above does not stop the decomposition
  };
  WorkTable table;
  LoadAndDecompose(table, lines);
  const std::vector<std::string> none;
  EXPECT_EQ(Row(table, 1), Expected("///+H+O2<=>O+OH+///", " 1.0E+13 0.0 0.0",
                                    {"///", "H", "O2", "O", "OH", "///"}, ""));
  EXPECT_EQ(Row(table, 2), Expected("H+O2+M<=>HO2+M+///", " 1.0E+13 0.0 0.0",
                                    {"H", "O2", "M", "HO2", "M", "///"}, ""));
  EXPECT_EQ(Row(table, 3), Expected("H+O2+(M)<=>HO2+(M)+///", " 1.0E+13 0.0 0.0",
                                    {"H", "O2", "(M)", "HO2", "(M)", "///"}, ""));
  EXPECT_EQ(Row(table, 4), Expected("///+A+B|=>D+///+///", " 1.0E+12 0.0 0.0",
                                    {"///", "A", "B", "D", "///", "///"}, "Irr"));
  EXPECT_EQ(Row(table, 5),
            Expected("///+A+B<=>D+E+///", "", {"///", "A", "B", "D", "E", "///"}, ""));
  EXPECT_EQ(Row(table, 6),
            Expected("///+A+B<=>D+E+///", "   1 2 3", {"///", "A", "B", "D", "E", "///"}, ""));
  EXPECT_EQ(Row(table, 7),
            Expected("///+A+2H<=>D+///+///", " 1 0 0", {"///", "A", "2H", "D", "///", "///"}, ""));
  EXPECT_EQ(Row(table, 8), Expected("", " A+B<=>C 1 0 0", none, ""));
  EXPECT_EQ(Row(table, 9), Expected("!", " A=>B", none, ""));
  EXPECT_EQ(Row(table, 10),
            Expected("///+A+B<=>D+E1.0E13+///", "", {"///", "A", "B", "D", "E1.0E13", "///"}, ""));
  EXPECT_EQ(Row(table, 11), Expected("DUP", "", none, ""));
  EXPECT_EQ(Row(table, 12), Expected("", "", none, ""));
  EXPECT_EQ(Row(table, 13), Expected("LOW / 2.0E+15 0.0 0.0 /", "", none, ""));
  EXPECT_EQ(Row(table, 14), Expected("A=B 1 0 0", "", none, ""));
  EXPECT_EQ(Row(table, 15),
            Expected("///+C+D<=>E+///+///", " 1 0 0", {"///", "C", "D", "E", "///", "///"}, ""));
}

TEST(DecomposeReactionRowsTest, MoreThanThreeSpeciesOnASideIsRefused) {
  const std::vector<std::string> lines = {
      "A<=>B+C+D+E 1 0 0",        // four products facing one reactant
      "A+B|=>C+D+E+F 1 0 0",      // four products facing two reactants
      "A+B+C<=>D+E+F+G 1 0 0",    // four products facing three reactants
      "A+B+C+D<=>E 1 0 0",        // four reactants
      "A+B+C+(M)<=>E+(M) 1 0 0",  // a fall-off partner makes the fourth
  };
  WorkTable table;
  LoadAndDecompose(table, lines);
  for (std::int64_t row = 1; row <= 5; ++row) {
    const std::string& line = lines[row - 1];
    const std::string equation = line.substr(0, line.find(' '));
    EXPECT_EQ(Row(table, row), Expected(equation, " 1 0 0", {}, "")) << line;
    EXPECT_FALSE(ReactionListsFromRow(table, row)) << line;
  }
}

TEST(DecomposeReactionRowsTest, ColumnMapServesTheRecordAndRemovalLayouts) {
  // Records: the equation alone in column 3, padded in 11, slots 12..17, mark
  // 22, every row a reaction.
  WorkTable records;
  records.Set(1, 3, "A+B|=>C");
  records.Set(2, 3, "A<=>B");
  DecomposeOptions record_layout;
  record_layout.columns = {
      .source = 3, .rate = 0, .as_read = 0, .padded = 11, .first_slot = 12, .irreversible = 22};
  record_layout.split_rate_text = false;
  record_layout.reaction_rows_only = false;
  DecomposeReactionRows(records, 2, record_layout);
  EXPECT_EQ(records.Get(1, 3), "A+B|=>C");
  EXPECT_EQ(records.Get(1, 11), "///+A+B|=>C+///+///");
  EXPECT_EQ(records.Get(1, 13), "A");
  EXPECT_EQ(records.Get(1, 14), "B");
  EXPECT_EQ(records.Get(1, 15), "C");
  EXPECT_EQ(records.Get(1, 22), "Irr");
  EXPECT_EQ(records.Get(1, 1), "");
  EXPECT_EQ(records.Get(2, 11), "///+///+A<=>B+///+///");
  EXPECT_EQ(records.Get(2, 22), "");

  // Removal lines: the equation as read also kept in column 3.
  WorkTable removal;
  removal.Set(1, 1, "B+A<=>C 1.0E12 0.0 500.0");
  removal.Set(2, 1, "X<=>Y");
  DecomposeOptions removal_layout;
  removal_layout.columns.as_read = 3;
  removal_layout.reaction_rows_only = false;
  DecomposeReactionRows(removal, 2, removal_layout);
  EXPECT_EQ(removal.Get(1, 1), "///+B+A<=>C+///+///");
  EXPECT_EQ(removal.Get(1, 2), " 1.0E12 0.0 500.0");
  EXPECT_EQ(removal.Get(1, 3), "B+A<=>C");
  EXPECT_EQ(removal.Get(2, 2), "");
  EXPECT_EQ(removal.Get(2, 3), "X<=>Y");
}

// Whatever a line holds, every cut stays inside it: run under the sanitizers,
// a negative length or a read past the text would stop this test.
TEST(DecomposeReactionRowsTest, MalformedLinesNeverCutBackwards) {
  std::mt19937 rng(4242);
  const std::string alphabet = "AB+=<>|/( ) M";
  const std::vector<std::string> fixed = {"A<B+C<=>D", "=>",        "+=>+",     "<=>",
                                          "|=>+++",    "A+B>C<=>D", ">A+B<=>C", "+<=>+ 1"};
  std::vector<std::string> lines = fixed;
  for (int i = 0; i < 3000; ++i) {
    std::string line;
    const int n = 1 + static_cast<int>(rng() % 14);
    for (int k = 0; k < n; ++k) line += alphabet[rng() % alphabet.size()];
    if (rng() % 2) line.insert(rng() % (line.size() + 1), "=>");
    lines.push_back(line);
  }
  WorkTable table;
  LoadAndDecompose(table, lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto row = static_cast<std::int64_t>(i) + 1;
    for (int c = 4; c <= 9; ++c) {
      // Every slot is a piece of the padded equation in column 1.
      EXPECT_NE(table.Get(row, 1).find(table.Get(row, c)), std::string::npos) << lines[i];
    }
  }
}

}  // namespace
}  // namespace veltrane
