/*
 * Checks the removal stage, which reads CommonPairCount rows of the MSFlexGrid1 pair table and
 * splits both residue lists. Paired reactions go, in their writings, to r2rfile1.int and
 * r2rfile2.int, and unpaired ones, with their auxiliary lines, go to r1anr2xxx.int and
 * r2anr1xxx.int. A last test expects each sorting stage to throw RunFailure when one work file is
 * absent.
 */
#include "forward/remove_paired_reactions.h"

#include <gtest/gtest.h>

#include "common/run_failure.h"
#include "forward/match_reordered_reactions.h"
#include "forward/pair_common_reactions.h"
#include "tests/forward/stage_fixture.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::StageFixture;

// Fills one row in the pairing stage's layout: reaction, the first list's three rates, two blank
// columns, then the second list's three rates.
void SetPair(WorkTable& t, std::int64_t row, const std::vector<std::string>& fields) {
  for (int c = 1; c <= 9; ++c) t.Set(row, c, fields[c - 1]);
}

TEST(RemovePairedReactionsTest, DirectReorderedAndIrreversiblePairs) {
  StageFixture f;
  // H|=>I+J and H<=>I+J differ only in direction, so only the irreversible one matches row 3. The
  // other H line stays unpaired.
  f.Write("r1an2c.int", {
                            "A+B<=>C+D 1.0E12 0.0 500.0",
                            "DUP",
                            "F+E<=>G 1.0E12 0.0 500.0",
                            "LOW/1 2 3/",
                            "  TROE/1 2 3/",
                            "H|=>I+J 1 0 0",
                            "H<=>I+J 1 0 0",
                            "K<=>L 1 0 0",
                            "DUP",
                            "",
                            "",
                        });
  f.Write("r2an1c.int", {
                            "A+B<=>C+D 2.0E12 0.0 500.0",
                            "E+F<=>G 2.0E12 0.0 500.0",
                            "DUP",
                            "H|=>J+I 2 0 0",
                            "M<=>N 1 0 0",
                            "",
                        });
  WorkTable& t = f.engine.MSFlexGrid1();
  SetPair(t, 1, {"A+B<=>C+D", "1.0E12", "0.0", "500.0", "", "", "2.0E12", "0.0", "500.0"});
  SetPair(t, 2, {"(#)E+F<=>G", "1.0E12", "0.0", "500.0", "", "", "2.0E12", "0.0", "500.0"});
  SetPair(t, 3, {"(#)H|=>J+I", "1", "0", "0", "", "", "2", "0", "0"});
  f.state().CommonPairCount = 3;
  f.state().DuplicatesOnlyIn1 = "kept";

  EXPECT_EQ(RemovePairedReactions(f.engine), StageResult::kContinue);
  EXPECT_EQ(f.Read("r2rfile2.int"),
            Crlf({"A+B<=>C+D 2.0E12 0.0 500.0", "E+F<=>G 2.0E12 0.0 500.0", "H|=>J+I 2 0 0"}));
  // For each row, the table writing without "(#)" comes first, then its other orderings, all with
  // the first list's rates. The DUP, LOW and TROE lines of paired reactions are written nowhere.
  EXPECT_EQ(f.Read("r2rfile1.int"), Crlf({
                                        "A+B<=>C+D 1.0E12 0.0 500.0",
                                        "A+B<=>D+C 1.0E12 0.0 500.0",
                                        "B+A<=>D+C 1.0E12 0.0 500.0",
                                        "B+A<=>C+D 1.0E12 0.0 500.0",
                                        "E+F<=>G 1.0E12 0.0 500.0",
                                        "F+E<=>G 1.0E12 0.0 500.0",
                                        "H|=>J+I 1 0 0",
                                        "H|=>I+J 1 0 0",
                                    }));
  // K<=>L keeps its DUP, and the empty lines are dropped.
  EXPECT_EQ(f.Read("r1anr2xxx.int"), Crlf({"H<=>I+J 1 0 0", "K<=>L 1 0 0", "DUP"}));
  EXPECT_EQ(f.Read("r2anr1xxx.int"), Crlf({"M<=>N 1 0 0"}));
  // The residue lists themselves are only read.
  EXPECT_EQ(f.Read("r2an1c.int").substr(0, 28), "A+B<=>C+D 2.0E12 0.0 500.0\r\n");

  const ModPubVar& s = f.state();
  // The text keeps its leading blank, and DuplicatesOnlyIn1 keeps the value set before the stage.
  EXPECT_EQ(s.DuplicatesOnlyIn2, " 0");
  EXPECT_EQ(s.DuplicatesOnlyIn1, "kept");
  EXPECT_EQ(s.R2rfile1Path, f.dir.PathOf("r2rfile1.int"));
  EXPECT_EQ(s.R2rfile2Path, f.dir.PathOf("r2rfile2.int"));
  EXPECT_EQ(s.R1anr2xxxPath, f.dir.PathOf("r1anr2xxx.int"));
  EXPECT_EQ(s.R2anr1xxxPath, f.dir.PathOf("r2anr1xxx.int"));
  // The stage clears the pair table and sets the bar to 70.
  EXPECT_EQ(t.Get(1, 1), "");
  EXPECT_EQ(f.window.set_values(), std::vector<int>{70});
}

// With no pair, both r2rfile outputs are empty and only blank lines leave the residue lists.
TEST(RemovePairedReactionsTest, EmptyPairTableDropsOnlyEmptyLines) {
  StageFixture f;
  f.Write("r1an2c.int", {"A<=>B 1 0 0", "DUP", "", ""});
  f.Write("r2an1c.int", {"", "C<=>D 1 0 0"});
  f.state().CommonPairCount = 0;
  EXPECT_EQ(RemovePairedReactions(f.engine), StageResult::kContinue);
  EXPECT_EQ(f.Read("r2rfile1.int"), "");
  EXPECT_EQ(f.Read("r2rfile2.int"), "");
  EXPECT_EQ(f.Read("r1anr2xxx.int"), Crlf({"A<=>B 1 0 0", "DUP"}));
  EXPECT_EQ(f.Read("r2anr1xxx.int"), Crlf({"C<=>D 1 0 0"}));
  EXPECT_EQ(f.state().DuplicatesOnlyIn2, " 0");
}

TEST(SortingStagesTest, AMissingWorkFileStopsTheRunWithARunFailure) {
  struct Case {
    const char* name;
    StageResult (*stage)(RunContext&);
    const char* missing;
  };
  const Case cases[] = {
      {"reordered matching", &MatchReorderedReactions, "r2an1b.int"},
      {"pairing", &PairCommonReactions, "r2an1c.int"},
      {"removal", &RemovePairedReactions, "r1an2c.int"},
  };
  for (const Case& c : cases) {
    StageFixture f;
    for (const char* name : {"comcom.int", "r1an2a.int", "r2an1a.int", "r1an2b.int", "r2an1b.int",
                             "r1an2c.int", "r2an1c.int"}) {
      // The other six files are written with one reaction, so only the absent one can cause the
      // failure.
      if (std::string(name) != c.missing) f.Write(name, {"A<=>B 1 0 0"});
    }
    // The absence shows as a thrown RunFailure, not as a kStop result.
    EXPECT_THROW(c.stage(f.engine), RunFailure) << c.name;
  }
}

}  // namespace
}  // namespace veltrane
