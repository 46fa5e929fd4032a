/*
 * Checks the stage that splits two reaction lists into lines common to both and lines found in
 * only one. It runs that stage alone on lists written straight to the work files. Each test then
 * compares the three files it writes and the counts it stores, which are strings with a leading
 * blank.
 */
#include "shell/verbatim_split.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::EngineTest;
using testing::Mechanism;

class VerbatimSplitTest : public EngineTest {
 protected:
  // Runs the intake and the verbatim split alone on the two reaction blocks.
  void Split(const std::vector<std::string>& reactions1,
             const std::vector<std::string>& reactions2) {
    Choose(1, dir_.Write("one.mech", Mechanism({"H"}, {"H2"}, reactions1)));
    Choose(2, dir_.Write("two.mech", Mechanism({"H"}, {"H2"}, reactions2)));
    ModPubVar& s = engine_.state();
    // Holding the folder and setting RunPending leave the engine as a run would be when this stage
    // is reached.
    engine_.HoldRunFolder(FolderLock::Take(dir_.folder()));
    s.RunPending = 1;
    s.Reactions1Path = dir_.PathOf("reactions1.int");
    s.Reactions2Path = dir_.PathOf("reactions2.int");
    // The given lines are written straight into the work files the stage reads.
    testing::WriteList(s.Reactions1Path, reactions1);
    testing::WriteList(s.Reactions2Path, reactions2);
    ASSERT_EQ(SplitIdenticalReactions(engine_), StageResult::kContinue);
  }
};

TEST_F(VerbatimSplitTest, WorkedExample) {
  // Only E+F=>G is identical in both lists, so it alone goes to comcom.int, with tabs between its
  // fields. H+I<=>J differs in its first coefficient and stays in both one-sided files.
  Split({"A+B<=>C+D 1.0E13 0.0 0.0", "DUP", "E+F=>G 2.0E12 0.0 100.0", "LOW/ 1.0E16 0.0 0.0/",
         "H+I<=>J 3.0E13 0.0 0.0"},
        {"E+F=>G 2.0E12 0.0 100.0", "H+I<=>J 4.0E13 0.0 0.0", "  TROE/ 0.5 100 1000/"});
  const ModPubVar& s = engine_.state();
  // The three reactions of the first list are counted; its LOW/ and DUP lines are not.
  EXPECT_EQ(s.ReactionCount1, " 3");
  EXPECT_EQ(s.DuplicateCount1, " 1");
  EXPECT_EQ(s.ReactionCount2, " 2");
  EXPECT_EQ(s.DuplicateCount2, " 0");
  // The TROE line loses its leading blanks, and this file ends with two empty lines.
  EXPECT_EQ(dir_.Read("react2an1.int"),
            Crlf({"H+I<=>J 4.0E13 0.0 0.0", "TROE/ 0.5 100 1000/", "", ""}));
  EXPECT_EQ(dir_.Read("react1an2.int"),
            Crlf({"A+B<=>C+D 1.0E13 0.0 0.0", "DUP", "H+I<=>J 3.0E13 0.0 0.0"}));
  EXPECT_EQ(dir_.Read("comcom.int"), Crlf({"E+F=>G\t2.0E12\t0.0\t100.0"}));
  EXPECT_TRUE(window_.tick_visible(0));
  // The stage sets the bar once, to 20.
  EXPECT_EQ(window_.set_values(), std::vector<int>{20});
  EXPECT_EQ(engine_.MSFlexGrid1().Get(1, 1), "");
}

TEST_F(VerbatimSplitTest, WindowsDuplicatesAndCommas) {
  Split({"X;Y+Z+(M)<=>W+(M) 1 0 0", "X;Y+Z+(M)<=>W+(M) 1 0 0", "Q<=>R 1 0 0", "  DUP", "a", "b",
         "c", "S<=>T 1 0 0", "", "LOW/1/", "  DUP"},
        {"X;Y+Z+(M)<=>W+(M) 1 0 0", "q<=>r 1 0 0"});
  // A line twice in the first list gives two common lines; nothing is consumed.
  EXPECT_EQ(dir_.Read("comcom.int"),
            Crlf({"X,Y+Z(+M)<=>W(+M)\t1\t0\t0", "X,Y+Z(+M)<=>W(+M)\t1\t0\t0"}));
  // A fourth auxiliary line is dropped; an empty first look-ahead row empties the
  // window; an indented DUP loses its blanks and is not counted.
  EXPECT_EQ(dir_.Read("react1an2.int"), Crlf({"Q<=>R 1 0 0", "DUP", "a", "b", "S<=>T 1 0 0"}));
  EXPECT_EQ(engine_.state().DuplicateCount1, " 0");
  EXPECT_EQ(dir_.Read("react2an1.int"), Crlf({"q<=>r 1 0 0"}));
}

TEST_F(VerbatimSplitTest, EmptyLists) {
  // With an empty first list nothing is common, and every line of the second goes to
  // react2an1.int.
  Split({}, {"A<=>B 1 0 0", "DUP"});
  EXPECT_EQ(dir_.Read("react1an2.int"), "");
  EXPECT_EQ(dir_.Read("comcom.int"), "");
  EXPECT_EQ(dir_.Read("react2an1.int"), Crlf({"A<=>B 1 0 0", "DUP", "", ""}));
  EXPECT_EQ(engine_.state().ReactionCount1, " 0");
}

}  // namespace
}  // namespace veltrane
