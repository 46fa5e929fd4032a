/*
 * Checks the passes that write every ordering of each reversed reaction of a mechanism's residue:
 * ExpandReversedOrderings1 for the first mechanism into r1an2binv.int and ExpandReversedOrderings2
 * for the second into r2an1binv.int. The second pass also replaces the trace erreur.int with one
 * line per input row, giving the row and the next free variant row as that row starts. Sides are
 * swapped, every permutation of the species on each side is written, and up to three following
 * auxiliary lines are copied after each writing. The tests cover the progress value each pass
 * sets, empty input, the auxiliary window, and the variant table's capacity, where a stop removes
 * the run's work files and clears the tables.
 */
#include "reverse/expand_reversed_orderings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/reverse/pass_fixture.h"
#include "tests/support/shown_messages.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::PassFixture;
using testing::ShownMessage;
using Lines = std::vector<std::string>;

TEST(ExpandReversedOrderingsTest, SecondMechanismWritingsAndTrace) {
  PassFixture f;
  // An earlier four-line trace, which the pass overwrites rather than extends.
  f.Write("erreur.int", {" 1/ 1", " 2/ 2", " 3/ 2", " 4/ 2"});  // the forward writer's trace
  f.LoadSecond(
      {"A|=>B+C 2.0E12 0.5 150.0", "DUP", "A<=>B 1.0E13 0.0 0.0", "A+A<=>B 1.0E10 0.0 0.0"});
  // A|=>B+C has two orderings, each with its DUP line, filling rows 1 to 4, so rows 2 and 3 start
  // at 5. A<=>B takes row 5, so row 4 starts at 6. The two orderings of A+A are alike, and both
  // are written.
  ASSERT_EQ(ExpandReversedOrderings2(f.engine), StageResult::kContinue);
  EXPECT_EQ(f.Read("r2an1binv.int"),
            Crlf({"C+B|=>A 2.0E12 0.5 150.0", "DUP", "B+C|=>A 2.0E12 0.5 150.0", "DUP",
                  "B<=>A 1.0E13 0.0 0.0", "B<=>A+A 1.0E10 0.0 0.0", "B<=>A+A 1.0E10 0.0 0.0"}));
  // One line per row, auxiliary rows included; the earlier trace is replaced.
  EXPECT_EQ(f.Read("erreur.int"), Crlf({" 1/ 1", " 2/ 5", " 3/ 5", " 4/ 6"}));
  const ModPubVar& s = f.state();
  EXPECT_EQ(s.R2an1bInvPath, f.dir.PathOf("r2an1binv.int"));
  EXPECT_EQ(s.ErreurPath, f.dir.PathOf("erreur.int"));
  // The second pass sets the bar to 90; the first pass sets it to 80.
  EXPECT_EQ(f.window.set_values(), std::vector<int>{90});
  EXPECT_TRUE(f.window.messages().empty());
  // The pass leaves its tables empty once the file is written.
  EXPECT_TRUE(f.TablesClear());
}

TEST(ExpandReversedOrderingsTest, FirstMechanismKeepsNoTrace) {
  PassFixture f;
  f.Write("erreur.int", {" 1/ 1"});
  f.LoadFirst({"A+B<=>C+D 1.0E13 0.0 0.0", "X+Y+Z+W<=>V 1 0 0", "DUP", "E<=>F 2 0 0"});
  ASSERT_EQ(ExpandReversedOrderings1(f.engine), StageResult::kContinue);
  // A side of four species gets no writing and holds up nothing after it.
  EXPECT_EQ(f.Read("r1an2binv.int"),
            Crlf({"D+C<=>B+A 1.0E13 0.0 0.0", "D+C<=>A+B 1.0E13 0.0 0.0",
                  "C+D<=>A+B 1.0E13 0.0 0.0", "C+D<=>B+A 1.0E13 0.0 0.0", "F<=>E 2 0 0"}));
  // The first mechanism's pass leaves an existing trace exactly as it was.
  EXPECT_EQ(f.Read("erreur.int"), Crlf({" 1/ 1"}));
  EXPECT_EQ(f.state().R1an2bInvPath, f.dir.PathOf("r1an2binv.int"));
  EXPECT_EQ(f.window.set_values(), std::vector<int>{80});
  EXPECT_TRUE(f.TablesClear());
}

TEST(ExpandReversedOrderingsTest, EmptyResiduesGiveEmptyFiles) {
  PassFixture f;
  f.LoadFirst({});
  ASSERT_EQ(ExpandReversedOrderings1(f.engine), StageResult::kContinue);
  f.LoadSecond({});
  ASSERT_EQ(ExpandReversedOrderings2(f.engine), StageResult::kContinue);
  // Even an empty residue creates both output files, and the second pass still rewrites the trace,
  // here to nothing.
  for (const char* name : {"r1an2binv.int", "r2an1binv.int", "erreur.int"}) {
    EXPECT_TRUE(f.dir.Exists(name)) << name;
    EXPECT_EQ(f.Read(name), "") << name;
  }
  EXPECT_EQ(f.window.set_values(), (std::vector<int>{80, 90}));
}

// The auxiliary window after every writing, and the variant rows it takes
// (the trace shows the next free row as each row starts): empty look-ahead
// rows past the data take their rows and are left out of the file.
TEST(ExpandReversedOrderingsTest, AuxiliaryWindows) {
  struct Case {
    const char* name;
    Lines lines;
    Lines file;
    Lines trace;
  };
  // Each trace line gives where a row starts. With one auxiliary line at the end of the data, two
  // empty look-ahead rows join the window, so each of the two writings takes four rows and a next
  // row would start at 9. Only DUP is written after each writing. A fourth auxiliary line falls
  // outside the three-row window: it is not copied but still gets a trace line.
  const Case cases[] = {
      {"no auxiliary line, then a reaction",
       {"A+B<=>C 1", "D<=>E 2"},
       {"C<=>B+A 1", "C<=>A+B 1", "E<=>D 2"},
       {" 1/ 1", " 2/ 3"}},
      {"one auxiliary line, then a reaction",
       {"A+B<=>C 1", "X", "D<=>E 2"},
       {"C<=>B+A 1", "X", "C<=>A+B 1", "X", "E<=>D 2"},
       {" 1/ 1", " 2/ 5", " 3/ 5"}},
      {"two auxiliary lines, then a reaction",
       {"A+B<=>C 1", "X", "Y", "D<=>E 2"},
       {"C<=>B+A 1", "X", "Y", "C<=>A+B 1", "X", "Y", "E<=>D 2"},
       {" 1/ 1", " 2/ 7", " 3/ 7", " 4/ 7"}},
      {"three auxiliary lines, the last of the data",
       {"A+B<=>C 1", "X", "Y", "Z"},
       {"C<=>B+A 1", "X", "Y", "Z", "C<=>A+B 1", "X", "Y", "Z"},
       {" 1/ 1", " 2/ 9", " 3/ 9", " 4/ 9"}},
      {"four auxiliary lines: the fourth is not carried",
       {"A+B<=>C 1", "X1", "X2", "X3", "X4"},
       {"C<=>B+A 1", "X1", "X2", "X3", "C<=>A+B 1", "X1", "X2", "X3"},
       {" 1/ 1", " 2/ 9", " 3/ 9", " 4/ 9", " 5/ 9"}},
      {"last reaction with one auxiliary line: two empty rows a writing",
       {"A+B<=>C 1", "DUP"},
       {"C<=>B+A 1", "DUP", "C<=>A+B 1", "DUP"},
       {" 1/ 1", " 2/ 9"}},
      {"last reaction with two auxiliary lines: one empty row a writing",
       {"A<=>B 1", "X", "  Y"},
       {"B<=>A 1", "X", "  Y"},
       {" 1/ 1", " 2/ 5", " 3/ 5"}},
      {"last reaction without auxiliary line",
       {"A<=>B+C+D 1"},
       {"D+C+B<=>A 1", "D+B+C<=>A 1", "C+D+B<=>A 1", "C+B+D<=>A 1", "B+D+C<=>A 1", "B+C+D<=>A 1"},
       {" 1/ 1"}},
      {"no rate text", {"A+B<=>C"}, {"C<=>B+A", "C<=>A+B"}, {" 1/ 1"}},
  };
  for (const Case& c : cases) {
    PassFixture f;
    f.LoadSecond(c.lines);
    ASSERT_EQ(ExpandReversedOrderings2(f.engine), StageResult::kContinue) << c.name;
    EXPECT_EQ(f.Read("r2an1binv.int"), Crlf(c.file)) << c.name;
    EXPECT_EQ(f.Read("erreur.int"), Crlf(c.trace)) << c.name;
  }
}

TEST(ExpandReversedOrderingsTest, ThreeByThreeWithThreeAuxiliaryLinesTakes144Rows) {
  PassFixture f;
  f.LoadSecond({"A+B+C<=>D+E+F 1", "X", "Y", "Z", "G<=>H 2"});
  ASSERT_EQ(ExpandReversedOrderings2(f.engine), StageResult::kContinue);
  // 3! × 3! = 36 orderings, each written with its three auxiliary lines, take 144 rows, so every
  // later row starts at 145, where H<=>G is written.
  EXPECT_EQ(f.Read("erreur.int"), Crlf({" 1/ 1", " 2/ 145", " 3/ 145", " 4/ 145", " 5/ 145"}));
  const Lines file = SplitLines(f.Read("r2an1binv.int"));
  ASSERT_EQ(file.size(), 145u);
  EXPECT_EQ(Lines(file.begin(), file.begin() + 4), (Lines{"F+E+D<=>C+B+A 1", "X", "Y", "Z"}));
  // Index 140 is 35 × 4, the start of the 36th and last ordering.
  EXPECT_EQ(file[140], "D+E+F<=>B+A+C 1");
  EXPECT_EQ(file.back(), "H<=>G 2");
}

// Reactions of case 3:3 without auxiliary lines (36 rows each) and of case 1:1
// (one row) that fill the variant rows 1..rows exactly.
Lines FillTo(std::int64_t rows) {
  // For example, FillTo(149959) gives 4165 reactions of 3:3 filling 149940 rows, then 19 of 1:1
  // filling rows up to 149959, so the next input row starts at 149960.
  Lines lines(static_cast<std::size_t>(rows / 36), "P+Q+R<=>S+T+U 1 0 0");
  lines.resize(lines.size() + static_cast<std::size_t>(rows % 36), "P<=>S 1 0 0");
  return lines;
}

// A capacity stop shows the pass's own message and then the abort routine's, in that order.
const ShownMessage kCapacity = testing::kCapacityMessage;
const ShownMessage kAbort = testing::kAbortMessage;

TEST(ExpandReversedOrderingsTest, CapacityBoundary) {
  {
    SCOPED_TRACE("a row starting at 149960 is handled");
    PassFixture f;
    Lines lines = FillTo(149959);
    lines.push_back("X<=>Y 1");
    f.LoadSecond(lines);
    ASSERT_EQ(ExpandReversedOrderings2(f.engine), StageResult::kContinue);
    const Lines trace = SplitLines(f.Read("erreur.int"));
    // The trace's last line is for the appended row, the 4185th, which starts at 149960, the last
    // start the pass accepts.
    EXPECT_EQ(trace.back(), " " + std::to_string(lines.size()) + "/ 149960");
    const Lines file = SplitLines(f.Read("r2an1binv.int"));
    EXPECT_EQ(file.size(), 149960u);
    EXPECT_EQ(file.back(), "Y<=>X 1");
    EXPECT_TRUE(f.window.messages().empty());
  }
  {
    SCOPED_TRACE("a 3:3 reaction starting at 149960 ends at row 149995");
    PassFixture f;
    Lines lines = FillTo(149959);
    lines.push_back("A+B+C<=>D+E+F 1");
    f.LoadFirst(lines);
    ASSERT_EQ(ExpandReversedOrderings1(f.engine), StageResult::kContinue);
    const Lines file = SplitLines(f.Read("r1an2binv.int"));
    EXPECT_EQ(file.size(), 149995u);
    // 149960 + 35 = 149995: a 3:3 reaction that starts in time may run past row 149960 as long as
    // it fits.
    EXPECT_EQ(file.back(), "D+E+F<=>B+A+C 1");
  }
  struct Stop {
    const char* name;
    Lines tail;  // after rows 1..149959 of the variant table are filled
  };
  const Stop stops[] = {
      {"a row starting at 149961 stops the run", {"X<=>Y 1", "X<=>Y 1"}},
      {"the check stops on an auxiliary row", {"X<=>Y 1", "DUP", "X<=>Y 1"}},
      // Passes the check at 149960 but needs 36 * 4 rows: stopped before
      // anything is written past the table's last row.
      {"a reaction that would not fit", {"A+B+C<=>D+E+F 1", "X1", "X2", "X3"}},
  };
  for (const Stop& stop : stops) {
    // Both passes must stop in the same way and leave the same clean state.
    for (const bool second : {false, true}) {
      SCOPED_TRACE(std::string(stop.name) + (second ? ", second mechanism" : ", first mechanism"));
      PassFixture f;
      f.Write("erreur.int", {" 1/ 1"});
      // An earlier work file of the run, which the stop removes along with the trace, as the empty
      // listing below requires.
      f.Write("r1an2ainv.int", {"A<=>B 1 0 0"});  // an earlier file of the run
      Lines lines = FillTo(149959);
      lines.insert(lines.end(), stop.tail.begin(), stop.tail.end());
      if (second) {
        f.LoadSecond(lines);
        EXPECT_EQ(ExpandReversedOrderings2(f.engine), StageResult::kStop);
      } else {
        f.LoadFirst(lines);
        EXPECT_EQ(ExpandReversedOrderings1(f.engine), StageResult::kStop);
      }
      // One capacity message, then the abort routine's, once; the work files
      // of the run are gone, the stage wrote none, and the bar was not set.
      EXPECT_EQ(f.window.messages(), (std::vector<ShownMessage>{kCapacity, kAbort}));
      EXPECT_TRUE(f.window.set_values().empty());
      EXPECT_EQ(f.state().RunPending, 0);
      EXPECT_EQ(f.dir.Files(), std::vector<std::string>{});
      EXPECT_TRUE(f.TablesClear());
    }
  }
}

}  // namespace
}  // namespace veltrane
