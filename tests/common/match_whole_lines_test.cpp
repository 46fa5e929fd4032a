/*
 * Checks the whole-line matching pieces. CopyAuxiliaryLines counts how many of the three rows
 * after a reaction go with it. InnerList's lookup is held to a line-by-line scan on seeded random
 * lists. MatchWholeLines runs on a small list to show which lines reach the sink and what the
 * residue file keeps.
 */
#include "common/match_whole_lines.h"

#include <gtest/gtest.h>

#include <random>

#include "common/text_ops.h"
#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::TempDir;

TEST(CopyAuxiliaryLinesTest, WindowRule) {
  struct Case {
    const char* name;
    const char* t1;
    const char* t2;
    const char* t3;
    int want;
  };
  // The count stops at the first row holding a reaction arrow, either "<=>" or "|=>". An empty
  // first row gives 0, yet empty rows after a non-empty one still count, so "DUP", "", "" gives 3.
  const Case cases[] = {
      {"three auxiliary lines", "DUP", "LOW/1/", "TROE/1/", 3},
      {"third is a reaction", "DUP", "LOW/1/", "A<=>B 1 0 0", 2},
      {"second is a reaction", "DUP", "A<=>B 1 0 0", "x", 1},
      {"first is a reaction", "A|=>B 1 0 0", "DUP", "DUP", 0},
      {"empty first row", "", "DUP", "DUP", 0},
      {"empty rows inside travel", "DUP", "", "", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CopyAuxiliaryLines(c.t1, c.t2, c.t3), c.want) << c.name;
  }
}

// The plain scan the hashed lookup replaces: open the list, compare line by
// line, the first equal line ends the search.
bool ScanForLine(const std::string& line, const std::vector<std::string>& inner) {
  for (const std::string& candidate : inner) {
    if (candidate == line) return true;
  }
  return false;
}

TEST(InnerListTest, AgreesWithThePlainScanOnRandomLists) {
  std::mt19937 rng(12345);
  const char* species[] = {"H", "O2", "OH", "H2O", "CO", "M", "(M)", "HO2"};
  auto random_line = [&] {
    std::string s = species[rng() % 8];
    s += rng() % 2 ? "+" : "";
    s += species[rng() % 8];
    s += rng() % 3 ? "<=>" : "|=>";
    s += species[rng() % 8];
    s += " 1.0E1" + std::to_string(rng() % 3) + " 0.0 0.0";
    // One line in five gets a trailing blank, so a probe can differ from a listed line only there
    // and the lookup must compare the text exactly.
    if (rng() % 5 == 0) s += " ";
    return s;
  };
  for (int round = 0; round < 50; ++round) {
    // Sizes run from 0 to 39, so an empty list is tried too.
    std::vector<std::string> inner(rng() % 40);
    for (std::string& l : inner) l = random_line();
    const InnerList index(inner);
    for (int k = 0; k < 40; ++k) {
      const std::string probe = random_line();
      ASSERT_EQ(index.FindVerbatimLine(probe), ScanForLine(probe, inner)) << probe;
    }
  }
}

TEST(MatchWholeLinesTest, ResidueCarriesWindowsAndMatchesGoToTheSink) {
  const std::vector<std::string> outer = {
      "X<=>Y 1 0 0",
      "  DUP",  // auxiliary, loses its blanks in the window
      "A+B<=>C 1 0 0", "LOW/ 1 0 0/", "B<=>D 2 0 0", "REV/ 1 0 0/",
  };
  WorkTable table;
  LoadLineList(table, outer);
  const std::vector<std::string> inner = {"A+B<=>C 1 0 0"};
  TempDir dir;
  CreatedFiles created;
  TextWriter residue(created, FileAt::ByPath(dir.PathOf("residue.int")), TextWriter::Mode::kOutput);
  std::vector<std::string> matched;
  MatchWholeLines(outer, table, InnerList(inner), residue,
                  [&](const std::string& line) { matched.push_back(line); });
  residue.Commit();
  EXPECT_EQ(matched, std::vector<std::string>{"A+B<=>C 1 0 0"});
  // The matched reaction leaves with its "LOW/" line, which reaches neither the sink nor the
  // residue. The kept "  DUP" is written without its leading blanks, and the file ends with two
  // empty lines.
  EXPECT_EQ(dir.Read("residue.int"),
            testing::Crlf({"X<=>Y 1 0 0", "DUP", "B<=>D 2 0 0", "REV/ 1 0 0/", "", ""}));
}

}  // namespace
}  // namespace veltrane
