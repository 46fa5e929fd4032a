/*
 * Checks the pairing stage, which pairs reactions of r1an2c.int with those of r2an1c.int, writes
 * the pairs to r12com.int and the first list's other writings to r1comb.int, and loads one
 * MSFlexGrid1 row per pair. Three cases: pairs found, no pair, and too many pairs.
 */
#include "forward/pair_common_reactions.h"

#include <gtest/gtest.h>

#include "tests/forward/stage_fixture.h"
#include "tests/support/shown_messages.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::StageFixture;

TEST(PairCommonReactionsTest, LoadsThePairTable) {
  StageFixture f;
  // B+A<=>C meets A+B<=>C only through a reordered writing, so its row takes the second list's
  // writing with a "(#)" prefix. The DUP line and the lone E<=>F give no row.
  f.Write("r1an2c.int",
          {"A+B<=>C+D 1.0E12 0.0 500.0", "DUP", "B+A<=>C 1.0E12 0.0 500.0", "E<=>F 1 0 0"});
  f.Write("r2an1c.int", {"A+B<=>C+D 2.0E12 0.5 0.0", "A+B<=>C 2.0E12 0.0 0.0", "", ""});
  EXPECT_EQ(PairCommonReactions(f.engine), StageResult::kContinue);
  EXPECT_EQ(f.Read("r12com.int"), Crlf({"A+B<=>C+D,1.0E12,0.0,500.0,,,2.0E12,0.5,0.0",
                                        "(#)A+B<=>C,1.0E12,0.0,500.0,,,2.0E12,0.0,0.0"}));
  // r1comb.int holds the three other orderings of A+B<=>C+D and the one other ordering of B+A<=>C,
  // each with the first list's rates.
  EXPECT_EQ(f.Read("r1comb.int"), Crlf({"A+B<=>D+C,1.0E12,0.0,500.0", "B+A<=>D+C,1.0E12,0.0,500.0",
                                        "B+A<=>C+D,1.0E12,0.0,500.0", "A+B<=>C,1.0E12,0.0,500.0"}));
  const ModPubVar& s = f.state();
  EXPECT_EQ(s.CommonPairCount, 2);
  EXPECT_EQ(s.LineCount1, 4);  // the ordering records
  EXPECT_EQ(s.LineCount2, 2);
  EXPECT_EQ(s.R12comPath, f.dir.PathOf("r12com.int"));
  EXPECT_EQ(s.R1combPath, f.dir.PathOf("r1comb.int"));
  EXPECT_EQ(s.R1an2pPath, f.dir.PathOf("r1an2p.int"));
  EXPECT_EQ(s.R2an1pPath, f.dir.PathOf("r2an1p.int"));

  // Row 3 stays empty because only the two pairs are loaded.
  const WorkTable& t = f.engine.MSFlexGrid1();
  const std::vector<std::string> row2 = {"(#)A+B<=>C", "1.0E12", "0.0", "500.0", "",
                                         "",           "2.0E12", "0.0", "0.0"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(t.Get(2, c), row2[c - 1]) << "column " << c;
  EXPECT_EQ(t.Get(1, 1), "A+B<=>C+D");
  EXPECT_EQ(t.Get(3, 1), "");
  // The stage sets the bar once, to 60, and shows tick 3.
  EXPECT_EQ(f.window.set_values(), std::vector<int>{60});
  EXPECT_TRUE(f.window.tick_visible(3));
}

TEST(PairCommonReactionsTest, NoPairGivesAnEmptyTable) {
  StageFixture f;
  f.Write("r1an2c.int", {"A<=>B 1 0 0"});
  // A reversible and an irreversible writing of one reaction do not pair, and the stage still
  // clears the table's left-over cell.
  f.Write("r2an1c.int", {"A|=>B 1 0 0"});
  f.engine.MSFlexGrid1().Set(1, 1, "left over");
  EXPECT_EQ(PairCommonReactions(f.engine), StageResult::kContinue);
  EXPECT_EQ(f.Read("r12com.int"), "");
  EXPECT_EQ(f.state().CommonPairCount, 0);
  EXPECT_EQ(f.engine.MSFlexGrid1().Get(1, 1), "");
}

// Past the pair bound the stage stops the run: its own capacity message, then
// the abort box, and every work file of the run gone.
TEST(PairCommonReactionsTest, TooManyPairsStopTheRun) {
  StageFixture f;
  f.Write("r1an2c.int", std::vector<std::string>(388, "A+B<=>C 1 0 0"));
  f.Write("r2an1c.int", std::vector<std::string>(388, "A+B<=>C 2 0 0"));  // 150544 pairs
  // notes.int is never noted as a created file, so it outlives the stop while the noted residue
  // lists are deleted.
  f.dir.Write("notes.int", "mine\r\n");
  EXPECT_EQ(PairCommonReactions(f.engine), StageResult::kStop);
  EXPECT_EQ(f.window.messages(), (std::vector<testing::ShownMessage>{testing::kPairCapacityMessage,
                                                                     testing::kAbortMessage}));
  EXPECT_EQ(f.state().RunPending, 0);
  EXPECT_EQ(f.dir.Files(), std::vector<std::string>{"notes.int"});
  EXPECT_TRUE(f.window.set_values().empty());
}

}  // namespace
}  // namespace veltrane
