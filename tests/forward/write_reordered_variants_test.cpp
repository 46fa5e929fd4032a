/*
 * Checks the two variant stages. From react1an2.int and react2an1.int they write, per mechanism,
 * an "a" file with irreversible "=>" marked "|=>", a "b" file with each reaction's other orderings
 * followed by its auxiliary lines, and the erreur.int trace. Start builds a pending run whose two
 * inputs are noted as the run's own. A capacity stop deletes every noted file, inputs included,
 * clears the tables and resets RunPending.
 */
#include "forward/write_reordered_variants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/work_file_names.h"
#include "shell/engine.h"
#include "tests/support/recording_window.h"
#include "tests/support/shown_messages.h"
#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::FixedClock;
using testing::RecordingWindow;
using testing::ShownMessage;
using testing::TempDir;
using Lines = std::vector<std::string>;

// An engine in the middle of a run, as the verbatim split leaves it: both
// unmatched lists written, both tables empty.
class VariantStagesTest : public ::testing::Test {
 protected:
  void Start(const Lines& react1an2, const Lines& react2an1) {
    ModPubVar& s = engine_.state();
    engine_.Form_Load();
    s.WorkFolder = dir_.folder();
    engine_.HoldRunFolder(FolderLock::Take(dir_.folder()));
    s.RunPending = 1;
    s.React1an2Path = dir_.Write("react1an2.int", Crlf(react1an2));
    s.React2an1Path = dir_.Write("react2an1.int", Crlf(react2an1));
    // Written by the verbatim split of this run.
    engine_.created_files().Note(s.React1an2Path, FileKind::kWorkFile);
    engine_.created_files().Note(s.React2an1Path, FileKind::kWorkFile);
  }

  // Runs both stages as the run entry would; answers the last result.
  StageResult RunBoth() {
    // A stop in the first stage returns at once, so the second stage never runs.
    if (WriteReorderedVariantsFirst(engine_) == StageResult::kStop) return StageResult::kStop;
    return WriteReorderedVariantsSecond(engine_);
  }

  // Every column of MSFlexGrid1's first 20 rows must be empty, and MSFlexGrid2 must report no used
  // row.
  bool TablesEmpty() {
    for (std::int64_t row = 1; row <= 20; ++row) {
      for (int c = 1; c <= WorkTable::kColumns; ++c) {
        if (!engine_.MSFlexGrid1().Get(row, c).empty()) return false;
      }
    }
    return engine_.MSFlexGrid2().UsedRows() <= 0;
  }

  TempDir dir_;
  RecordingWindow window_;
  FixedClock clock_;
  Engine engine_{window_, clock_};
};

TEST_F(VariantStagesTest, SecondMechanismWithItsTrace) {
  Start({},
        {"A+B<=>C+D 1.0E+13 0.0 0.0", "DUP", "E<=>F 2.0E+12 0.0 100.0", "G+H=>I 3.0E+13 0.0 0.0"});
  ASSERT_EQ(RunBoth(), StageResult::kContinue);

  EXPECT_EQ(dir_.Read("r2an1a.int"), Crlf({"A+B<=>C+D 1.0E+13 0.0 0.0", "DUP",
                                           "E<=>F 2.0E+12 0.0 100.0", "G+H|=>I 3.0E+13 0.0 0.0"}));
  EXPECT_EQ(dir_.Read("erreur.int"), Crlf({" 1/ 1", " 2/ 7", " 3/ 7", " 4/ 7"}));
  EXPECT_EQ(dir_.Read("r2an1b.int"),
            Crlf({"A+B<=>D+C 1.0E+13 0.0 0.0", "DUP", "B+A<=>D+C 1.0E+13 0.0 0.0", "DUP",
                  "B+A<=>C+D 1.0E+13 0.0 0.0", "DUP", "H+G|=>I 3.0E+13 0.0 0.0"}));
  // The first mechanism had nothing unmatched: its files exist, empty.
  EXPECT_EQ(dir_.Read("r1an2a.int"), "");
  EXPECT_TRUE(dir_.Exists("r1an2b.int"));
  EXPECT_EQ(dir_.Read("r1an2b.int"), "");

  const ModPubVar& s = engine_.state();
  // LineCount1 and LineCount2 count the input lines: 0 and 4.
  EXPECT_EQ(s.LineCount1, 0);
  EXPECT_EQ(s.LineCount2, 4);
  EXPECT_EQ(s.R1an2aPath, dir_.PathOf("r1an2a.int"));
  EXPECT_EQ(s.R2an1aPath, dir_.PathOf("r2an1a.int"));
  EXPECT_EQ(s.R1an2bPath, dir_.PathOf("r1an2b.int"));
  EXPECT_EQ(s.R2an1bPath, dir_.PathOf("r2an1b.int"));
  EXPECT_EQ(s.ErreurPath, dir_.PathOf("erreur.int"));
  // The first stage sets the bar to 30 and the second to 40.
  EXPECT_EQ(window_.set_values(), (std::vector<int>{30, 40}));
  EXPECT_TRUE(window_.tick_visible(1));
  EXPECT_FALSE(window_.tick_visible(2));
  EXPECT_TRUE(window_.messages().empty());
  EXPECT_TRUE(TablesEmpty());
}

TEST_F(VariantStagesTest, FirstMechanismThreeByThreeWithAuxiliaryLines) {
  // A 3:3 reaction has 3!·3! = 36 orderings, so 35 are written. Five reorder only the products,
  // five only the reactants, and 25 reorder both.
  Start({"A+B+C<=>D+E+F 1.0E+12 0.5 1000.0", "DUP", "LOW / 2.0E+15 0.0 0.0 /",
         "G<=>H 1.0E+10 0.0 0.0", "  REV / 1.0 0.0 0.0 /"},
        {});
  ASSERT_EQ(RunBoth(), StageResult::kContinue);
  const char* const kWritings[] = {
      "A+B+C<=>E+D+F", "A+B+C<=>F+E+D", "A+B+C<=>D+F+E", "A+B+C<=>F+D+E", "A+B+C<=>E+F+D",
      "A+C+B<=>D+E+F", "B+A+C<=>D+E+F", "B+C+A<=>D+E+F", "C+A+B<=>D+E+F", "C+B+A<=>D+E+F",
      "A+C+B<=>E+D+F", "B+A+C<=>E+D+F", "B+C+A<=>E+D+F", "C+A+B<=>E+D+F", "C+B+A<=>E+D+F",
      "A+C+B<=>F+E+D", "B+A+C<=>F+E+D", "B+C+A<=>F+E+D", "C+A+B<=>F+E+D", "C+B+A<=>F+E+D",
      "A+C+B<=>D+F+E", "B+A+C<=>D+F+E", "B+C+A<=>D+F+E", "C+A+B<=>D+F+E", "C+B+A<=>D+F+E",
      "A+C+B<=>F+D+E", "B+A+C<=>F+D+E", "B+C+A<=>F+D+E", "C+A+B<=>F+D+E", "C+B+A<=>F+D+E",
      "A+C+B<=>E+F+D", "B+A+C<=>E+F+D", "B+C+A<=>E+F+D", "C+A+B<=>E+F+D", "C+B+A<=>E+F+D"};
  Lines want;
  for (const char* w : kWritings) {
    // Each writing keeps the rates and is followed by the reaction's DUP and LOW lines.
    want.push_back(std::string(w) + " 1.0E+12 0.5 1000.0");
    want.push_back("DUP");
    want.push_back("LOW / 2.0E+15 0.0 0.0 /");
  }
  // G<=>H, one species a side, adds nothing, nor does its auxiliary line.
  EXPECT_EQ(dir_.Read("r1an2b.int"), Crlf(want));
  EXPECT_EQ(dir_.Read("erreur.int"), "");
  EXPECT_EQ(dir_.Read("r2an1b.int"), "");
  EXPECT_EQ(window_.set_values(), (std::vector<int>{30, 40}));
}

TEST_F(VariantStagesTest, ReactionWithFourProductsStaysWithoutWritings) {
  // A side of four species gets no writings, not even a DUP line. X+Y<=>Z still gives Y+X<=>Z, and
  // r1an2a.int is unchanged because no line is irreversible.
  Start({"A+B<=>C+D+E+F 1 0 0", "DUP", "X+Y<=>Z 2 0 0"}, {"A<=>B+C+D+E 1 0 0", "DUP"});
  ASSERT_EQ(RunBoth(), StageResult::kContinue);
  EXPECT_EQ(dir_.Read("r1an2a.int"), Crlf({"A+B<=>C+D+E+F 1 0 0", "DUP", "X+Y<=>Z 2 0 0"}));
  EXPECT_EQ(dir_.Read("r1an2b.int"), Crlf({"Y+X<=>Z 2 0 0"}));
  EXPECT_EQ(dir_.Read("r2an1b.int"), "");
  EXPECT_EQ(dir_.Read("erreur.int"), Crlf({" 1/ 1", " 2/ 1"}));
  EXPECT_TRUE(window_.messages().empty());
}

// Enough reactions of case 3:3 without auxiliary lines (35 variant rows each) to
// stop at reaction 4286, the first to begin above row 149960.
Lines TooManyReactions() { return Lines(4300, "P+Q+R<=>S+T+U 1.0E+12 0.0 0.0"); }

const ShownMessage kCapacity = testing::kCapacityMessage;
const ShownMessage kAbort = testing::kAbortMessage;

// 4285 reactions of 35 rows end at row 149975. The stop comes before any bar value is set.
TEST_F(VariantStagesTest, CapacityStopInTheFirstMechanism) {
  Start(TooManyReactions(), {"A+B<=>C 1 0 0"});
  EXPECT_EQ(WriteReorderedVariantsFirst(engine_), StageResult::kStop);
  // Both stop tests expect the capacity message first, then the abort box.
  EXPECT_EQ(window_.messages(), (std::vector<ShownMessage>{kCapacity, kAbort}));
  EXPECT_TRUE(window_.set_values().empty());
  EXPECT_EQ(engine_.state().RunPending, 0);
  EXPECT_EQ(dir_.Files(), std::vector<std::string>{});
  EXPECT_TRUE(TablesEmpty());
}

// The first stage finished and set 30, yet the first mechanism's files are deleted with the rest.
TEST_F(VariantStagesTest, CapacityStopInTheSecondMechanismLeavesNoTrace) {
  Start({"A+B<=>C 1 0 0"}, TooManyReactions());
  EXPECT_EQ(RunBoth(), StageResult::kStop);
  EXPECT_EQ(window_.messages(), (std::vector<ShownMessage>{kCapacity, kAbort}));
  EXPECT_EQ(window_.set_values(), std::vector<int>{30});
  EXPECT_EQ(dir_.Files(), std::vector<std::string>{});
}

TEST_F(VariantStagesTest, UnknownFileIsLeftAlone) {
  // A stopped run deletes the run's own files by name and nothing else.
  dir_.Write("notes.int", "mine");
  // notes.int is written before Start and never noted, so it is the only file left.
  Start({}, TooManyReactions());
  EXPECT_EQ(RunBoth(), StageResult::kStop);
  EXPECT_EQ(dir_.Files(), std::vector<std::string>{"notes.int"});
}

}  // namespace
}  // namespace veltrane
