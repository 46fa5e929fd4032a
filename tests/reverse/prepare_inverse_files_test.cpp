#include "reverse/prepare_inverse_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_failure.h"
#include "reverse/split_inverse_reactions.h"
#include "tests/reverse/pass_fixture.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::PassFixture;
using Lines = std::vector<std::string>;

TEST(PrepareInverseFilesTest, CopiesBothListsExactlyAndCountsTheirLines) {
  PassFixture f;
  // Every kind of line, the last one without a line break, and line ends of
  // every system.
  f.dir.Write("r1anr2xxx.int",
              "H+O2+(M)<=>HO2+(M) 4.65E+12 0.44 0.0\r\n   LOW / 6.3E+20 -1.7 524.8 /\r\n"
              "DUP\nA;1+B|=>C 1 0 0\rTROE / 0.5 1E-30 1E+30 /");
  f.dir.Write("r2anr1xxx.int", "");

  ASSERT_EQ(PrepareInverseFiles(f.engine), StageResult::kContinue);
  EXPECT_EQ(f.Read("r1an2ainv.int"),
            Crlf({"H+O2+(M)<=>HO2+(M) 4.65E+12 0.44 0.0", "   LOW / 6.3E+20 -1.7 524.8 /", "DUP",
                  "A;1+B|=>C 1 0 0", "TROE / 0.5 1E-30 1E+30 /"}));
  EXPECT_TRUE(f.dir.Exists("r2an1ainv.int"));
  EXPECT_EQ(f.Read("r2an1ainv.int"), "");
  const ModPubVar& s = f.state();
  EXPECT_EQ(s.LineCount1, 5);
  EXPECT_EQ(s.LineCount2, 0);
  EXPECT_EQ(s.R1an2aInvPath, f.dir.PathOf("r1an2ainv.int"));
  EXPECT_EQ(s.R2an1aInvPath, f.dir.PathOf("r2an1ainv.int"));
  // Tick 4 shows; the bar keeps the value of the stage before.
  EXPECT_TRUE(f.window.tick_visible(4));
  EXPECT_FALSE(f.window.tick_visible(5));
  EXPECT_TRUE(f.window.set_values().empty());
  EXPECT_TRUE(f.TablesClear());
  // Both copies are work files of the run.
  EXPECT_TRUE(f.engine.created_files().Holds(s.R1an2aInvPath));
  EXPECT_TRUE(f.engine.created_files().Holds(s.R2an1aInvPath));
}

TEST(PrepareInverseFilesTest, AMissingResidueListStopsTheRunWithARunFailure) {
  PassFixture f;
  f.Write("r1anr2xxx.int", {"A<=>B 1 0 0"});
  EXPECT_THROW(PrepareInverseFiles(f.engine), RunFailure);
}

// The decomposition hands the next stage the loaded list in the reaction row
// layout, from the copy the preparation has just made.
TEST(SplitInverseReactionsTest, LoadsWholeLinesAndDecomposesTheReactionRows) {
  PassFixture f;
  f.Write("r1anr2xxx.int", {"A<=>B 1.0E+13 0.0 0.0", "  DUP", "H+O2|=>OH+O 2 0 0", "X+Y<=>Z"});
  f.Write("r2anr1xxx.int", {"Q<=>R 1 0 0"});
  ASSERT_EQ(PrepareInverseFiles(f.engine), StageResult::kContinue);
  ASSERT_EQ(SplitInverseReactions1(f.engine), StageResult::kContinue);

  const WorkTable& t = f.engine.MSFlexGrid1();
  auto row = [&t](std::int64_t r) {
    Lines cells;
    for (int c : {1, 2, 4, 5, 6, 7, 8, 9, 11}) cells.push_back(t.Get(r, c));
    return cells;
  };
  EXPECT_EQ(row(1), (Lines{"///+///+A<=>B+///+///", " 1.0E+13 0.0 0.0", "///", "///", "A", "B",
                           "///", "///", ""}));
  EXPECT_EQ(row(2), (Lines{"  DUP", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(row(3),
            (Lines{"///+H+O2|=>OH+O+///", " 2 0 0", "///", "H", "O2", "OH", "O", "///", "Irr"}));
  EXPECT_EQ(row(4), (Lines{"///+X+Y<=>Z+///+///", "", "///", "X", "Y", "Z", "///", "///", ""}));
  EXPECT_EQ(row(5), Lines(9, ""));
  EXPECT_LE(f.engine.MSFlexGrid2().UsedRows(), 0);

  // The second mechanism's list goes through the same routine.
  f.engine.MSFlexGrid1().Clear();
  ASSERT_EQ(SplitInverseReactions2(f.engine), StageResult::kContinue);
  EXPECT_EQ(t.Get(1, 1), "///+///+Q<=>R+///+///");
  EXPECT_EQ(t.Get(2, 1), "");
}

}  // namespace
}  // namespace veltrane
