/*
 * Checks the irreversible-arrow marking on single lines and on whole files. On a line with no
 * "<=>", each "=>" becomes "|=>"; every other line is copied unchanged. MarkIrreversibleArrows
 * returns the marked lines and writes them with CRLF ends.
 */
#include "forward/mark_irreversible_arrows.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::TempDir;

TEST(MarkIrreversibleArrowTest, MarkingRule) {
  struct Case {
    const char* name;
    const char* line;
    const char* want;
  };
  const Case cases[] = {
      {"irreversible arrow", "CH2O+H=>HCO+H2 2.3E+10 1.05 3.275E+03",
       "CH2O+H|=>HCO+H2 2.3E+10 1.05 3.275E+03"},
      {"reversible arrow", "H+O2<=>O+OH 1 0 0", "H+O2<=>O+OH 1 0 0"},
      {"\"<=>\" anywhere protects the line", "A+B<=>C 1 0 0 ! was A=>C",
       "A+B<=>C 1 0 0 ! was A=>C"},
      {"every \"=>\" is marked", "A=>B 1 0 0 ! or B=>C", "A|=>B 1 0 0 ! or B|=>C"},
      {"auxiliary line", "LOW / 1.0 0.0 0.0 /", "LOW / 1.0 0.0 0.0 /"},
      {"lone \"=\"", "A=B 1 0 0", "A=B 1 0 0"},
      {"empty line", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkIrreversibleArrow(c.line), c.want) << c.name;
}

TEST(MarkIrreversibleArrowsTest, CopiesEveryLineWithCrLf) {
  TempDir dir;
  CreatedFiles created;
  // Mixed line ends, an empty line inside and a last line without a line end.
  dir.Write("list.int", "A=>B 1 0 0\r\nDUP\n\rC<=>D 1 0 0\r\n\r\nE+F=>G");
  // The "\n\r" after DUP is two breaks, which gives the first empty line; "\r\n\r\n" gives the
  // second.
  const std::vector<std::string> want = {"A|=>B 1 0 0", "DUP", "", "C<=>D 1 0 0", "", "E+F|=>G"};
  const FolderLock folder = FolderLock::Take(dir.folder());
  const auto at = [&](const char* name) { return folder.At(dir.PathOf(name)); };
  EXPECT_EQ(MarkIrreversibleArrows(created, at("list.int"), at("a.int")), want);
  EXPECT_EQ(dir.Read("a.int"), Crlf(want));

  dir.Write("empty.int", "");
  EXPECT_TRUE(MarkIrreversibleArrows(created, at("empty.int"), at("b.int")).empty());
  // An empty input still creates the output file, and leaves it empty.
  EXPECT_TRUE(dir.Exists("b.int"));
  EXPECT_EQ(dir.Read("b.int"), "");
}

}  // namespace
}  // namespace veltrane
