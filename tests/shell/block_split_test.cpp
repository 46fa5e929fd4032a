/*
 * Checks how SplitBlocks cuts a mechanism's working copy into its element, species and reaction
 * blocks, how each block's lines are rewritten, and that it throws RunFailure when the copy has
 * fewer than three END lines.
 */
#include "shell/block_split.h"

#include <gtest/gtest.h>

#include "common/run_failure.h"

namespace veltrane {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitBlocksTest, SmallMechanism) {
  const Lines copy = {
      "ELEMENTS",
      "H   O    N",
      "END",
      "SPECIES",
      "H2   O2   A,B",
      "END",
      "REACTIONS",
      "CH+CO(+M)<=>HCCO(+M) 5.0E13 0.0 0.0",
      "LOW/ 2.7E28 -3.74 1936.0/",
      "CH4+M<=>CH3+H+M 1.0E16 0.0 0.0",
      "A,B+H<=>C 1.0 0.0 0.0",
      "",
      "h+m<=>x 1 0 0",
      "END",
      "after the third END",
  };
  // Blank runs become commas in the element and species lines, a comma inside a species name
  // becomes a semicolon, "(+M)" becomes "+(M)", and text after the third END is dropped.
  const MechanismBlocks b = SplitBlocks(copy, "/x/tempo.velt");
  EXPECT_EQ(b.elements, (Lines{"H,O, N"}));
  EXPECT_EQ(b.species, (Lines{"H2,O2,A;B"}));
  EXPECT_EQ(b.reactions, (Lines{"CH+CO+(M)<=>HCCO+(M) 5.0E13 0.0 0.0", "LOW/ 2.7E28 -3.74 1936.0/",
                                "CH4+M<=>CH3+H+M 1.0E16 0.0 0.0", "A;B+H<=>C 1.0 0.0 0.0", "",
                                "h+m<=>x 1 0 0"}));
  // Only the two lines with an uppercase +M go to the third-body list, with blanks turned to tabs;
  // the LOW line and lowercase "h+m" are left out.
  EXPECT_EQ(b.third_body,
            (Lines{"CH+CO(+M)<=>HCCO(+M)\t5.0E13\t0.0\t0.0", "CH4+M<=>CH3+H+M\t1.0E16\t0.0\t0.0"}));
}

TEST(SplitBlocksTest, OnlyExactKeywordsAndEndLinesCount) {
  const Lines copy = {
      "! comment", "ELEMENTS H", " END", "end",         "END",
      "SPECIES",   "ELEMENTS",   "END",  "REACTIONS  ", "END",
  };
  const MechanismBlocks b = SplitBlocks(copy, "c");
  // Only a line exactly "END" closes a block, and only an exact keyword line is dropped as a
  // heading, so " END", "end" and "REACTIONS  " stay.
  EXPECT_EQ(b.elements, (Lines{"! comment", "ELEMENTS H", " END", "end"}));
  EXPECT_EQ(b.species, (Lines{"ELEMENTS"}));
  EXPECT_EQ(b.reactions, (Lines{"REACTIONS  "}));
}

TEST(SplitBlocksTest, FewerThanThreeEndLinesIsAFailure) {
  EXPECT_THROW(SplitBlocks({"ELEMENTS", "END", "SPECIES", "END", "A<=>B 1 0 0"}, "c"), RunFailure);
  EXPECT_THROW(SplitBlocks({}, "c"), RunFailure);
}

}  // namespace
}  // namespace veltrane
