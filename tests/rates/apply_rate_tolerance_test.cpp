/*
 * Tests ApplyRateTolerance, which always runs on a RatesFixture engine after PairAndReportCommon
 * has paired the reactions of one.mech and two.mech. The tolerance typed into TextBox::percentage
 * decides which pairs count as identical. Those pairs leave comreac.int and the only-in lists, are
 * appended to comcom.int under their own heading, and are copied into r2rfile1.int and
 * r2rfile2.int. The tests also check the counts and paths stored in the state, the tick and bar
 * events sent to the window, and that every file written is registered for deletion.
 */
#include "rates/apply_rate_tolerance.h"

#include <gtest/gtest.h>

#include "common/run_failure.h"
#include "rates/pair_and_report_common.h"
#include "tests/rates/rates_fixture.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::RatesFixture;

// Header row of comreac.int: each member's A, n, Ea and its constants at 1000 and 1500, then the
// two log10 differences.
const char* const kHeader =
    "Reactions\tA\tn\tEa\tk(1000)\tk(1500)\tA\tn\tEa\tk(1000)\tk(1500)\tDiffs1\tDiffs2";

// Under the default 2% tolerance, A+B<=>C+D (1.0E+13 against 1.02E+13, log10 1.02 = 0.0086) and
// E+F<=>G are identical. H+O2 (ratio 2, 0.301) is beyond it, and C3H6 cannot be compared because
// one A is 0.
TEST(ApplyRateToleranceTest, RemovesThePairsWithinTheTolerance) {
  RatesFixture f;
  ASSERT_EQ(PairAndReportCommon(f.engine), StageResult::kContinue);
  EXPECT_EQ(ApplyRateTolerance(f.engine), StageResult::kContinue);

  // The pairs beyond the tolerance, the one that cannot be compared included.
  EXPECT_EQ(f.Read("comreac.int"),
            Crlf({
                "one.mech vs two.mech",
                kHeader,
                "H+O2(+M)=>HO2(+M)\t4.65E+12\t0.44\t0.0\t9.715E+13\t1.161E+14\t9.3E+12\t0.44\t0.0"
                "\t1.943E+14\t2.323E+14\t0.301\t0.301",
                "C3H6,1+H<=>P\t1.0E+12\t0.0\t0.0\t1.000E+12\t1.000E+12\t0\t0.0\t0.0\t0.000E+00"
                "\t0.000E+00\tn/a\tn/a",
            }));
  // Only the text after the last paired line is checked, since this stage appends to comcom.int.
  const std::string common = f.Read("comcom.int");
  const std::string last_pair = "(##)(#)F+E<=>G\t2.0E+13\t0.0\t0.0\t2.0E+13\t0.0\t0.0\r\n";
  ASSERT_NE(common.find(last_pair), std::string::npos);
  const std::string after_pairs = common.substr(common.find(last_pair) + last_pair.size());
  EXPECT_EQ(after_pairs,
            Crlf({
                " 2 Reactions that are written in opposing directions in the opposing mechanisms",
                std::string(75, '*'),
                "(###)J+K=>L,1(+M)\t1.0\t0.0\t0.0",
                "(###)M+N<=>O\t1.0\t0.0\t0.0\t2.0\t0.0\t0.0",
                "Reactions that are identical within the set tolerance of 2%",
                std::string(59, '*'),
                "In " + f.dir.PathOf("two.mech") + ":",
                std::string(22, '*'),
                "1/A+B<=>C+D 1.02E+13 0.0 0.0",
                "2/F+E<=>G 2.0E+13 0.0 0.0",
                "",
                "In " + f.dir.PathOf("one.mech") + ":",
                std::string(18, '*'),
                "1/A+B<=>C+D 1.0E+13 0.0 0.0",
                "2/E+F<=>G 2.0E+13 0.0 0.0",
            }));
  // Both members of each identical pair go, with their auxiliary lines; the
  // first mechanism's E+F<=>G is found through its other species order.
  EXPECT_EQ(f.Read("r2anr1.int"), Crlf({
                                      "In two.mech & not in one.mech",
                                      std::string(37, '*'),
                                      "H+O2(+M)=>HO2(+M) 9.3E+12 0.44 0.0",
                                      "C3H6,1+H<=>P 0 0.0 0.0",
                                      "Z<=>W 1 0 0",
                                  }));
  // X<=>Y keeps its DUP line and C3H6 keeps its auxiliary line, so both are counted below.
  EXPECT_EQ(f.Read("r1anr2.int"), Crlf({
                                      "In one.mech & not in two.mech",
                                      std::string(37, '*'),
                                      "H+O2(+M)=>HO2(+M) 4.65E+12 0.44 0.0",
                                      "C3H6,1/ 2.0/",
                                      "C3H6,1+H<=>P 1.0E+12 0.0 0.0",
                                      "X<=>Y 1 0 0",
                                      "DUP",
                                  }));
  // r2rfile2 holds the second mechanism's identical reactions as written. r2rfile1 holds the
  // first's in several species orders: four for A+B<=>C+D and two for E+F<=>G.
  EXPECT_EQ(f.Read("r2rfile2.int"),
            Crlf({"A+B<=>C+D 1.02E+13 0.0 0.0", "F+E<=>G 2.0E+13 0.0 0.0"}));
  EXPECT_EQ(f.Read("r2rfile1.int"), Crlf({
                                        "A+B<=>C+D 1.0E+13 0.0 0.0",
                                        "A+B<=>D+C 1.0E+13 0.0 0.0",
                                        "B+A<=>D+C 1.0E+13 0.0 0.0",
                                        "B+A<=>C+D 1.0E+13 0.0 0.0",
                                        "F+E<=>G 2.0E+13 0.0 0.0",
                                        "E+F<=>G 2.0E+13 0.0 0.0",
                                    }));

  // Counts are stored as text with a leading space. " 2" counts the H+O2 and C3H6 rows left in
  // comreac.int.
  const ModPubVar& s = f.state();
  EXPECT_EQ(s.DifferentRateCount, " 2");
  EXPECT_EQ(s.ReactionsOnlyIn1, " 3");
  EXPECT_EQ(s.DuplicatesOnlyIn1, " 1");
  EXPECT_EQ(s.ReactionsOnlyIn2, " 3");
  EXPECT_EQ(s.DuplicatesOnlyIn2, " 0");
  EXPECT_EQ(s.ComreacPath, f.dir.PathOf("comreac.int"));
  EXPECT_EQ(s.R1anr2Path, f.dir.PathOf("r1anr2.int"));
  EXPECT_EQ(s.R2anr1Path, f.dir.PathOf("r2anr1.int"));
  EXPECT_EQ(s.R2rfile1Path, f.dir.PathOf("r2rfile1.int"));
  // This stage sets ticks 5 and 6 and moves the bar to 120 and then 130.
  EXPECT_EQ(f.window.events(),
            (std::vector<std::string>{"TICK 5", "BAR 120", "TICK 6", "BAR 130"}));
  // The stage leaves row 1 of the grid empty in columns 1 and 17.
  EXPECT_EQ(f.engine.MSFlexGrid1().Get(1, 1), "");
  EXPECT_EQ(f.engine.MSFlexGrid1().Get(1, 17), "");
  // Every file written is the run's, so the end of the run deletes it.
  for (const char* name :
       {"comreac.int", "r1anr2.int", "r2anr1.int", "r2rfile1.int", "r12com.int", "r1comb.int"}) {
    EXPECT_TRUE(f.engine.created_files().Holds(f.dir.PathOf(name))) << name;
  }
}

// The text is written into the heading exactly as typed, so "0.9 %" gives "0.9 %%". Text that is
// not a number, like "abc", acts as 0.
TEST(ApplyRateToleranceTest, TheToleranceTextDecides) {
  struct Case {
    const char* text;
    const char* different;
    const char* heading;
  };
  const Case cases[] = {
      // Nothing is identical: every pair is listed and nothing is removed.
      {"0", " 4", "Reactions that are identical within the set tolerance of 0%"},
      {"abc", " 4", "Reactions that are identical within the set tolerance of abc%"},
      // log10 1.02 = 0.0086 passes 0.9 %, log10 2 does not pass 30.1 %.
      {"0.9 %", " 2", "Reactions that are identical within the set tolerance of 0.9 %%"},
      {"30.1", " 2", "Reactions that are identical within the set tolerance of 30.1%"},
      // 30.2 % lets log10 2 through; the pair that cannot be compared never.
      {"30.2", " 1", "Reactions that are identical within the set tolerance of 30.2%"},
  };
  // Each case builds a fresh fixture, because both stages write their files into the fixture's
  // directory.
  for (const Case& c : cases) {
    RatesFixture f;
    f.window.Type(TextBox::percentage, c.text);
    ASSERT_EQ(PairAndReportCommon(f.engine), StageResult::kContinue);
    ASSERT_EQ(ApplyRateTolerance(f.engine), StageResult::kContinue);
    EXPECT_EQ(f.state().DifferentRateCount, c.different) << c.text;
    EXPECT_NE(f.Read("comcom.int").find(std::string(c.heading) + "\r\n"), std::string::npos)
        << c.text;
    // " 4" means nothing passed, so r2rfile2 stays empty. ReactionsOnlyIn2 is then 5. At 30.2 H+O2
    // also goes, leaving 2; otherwise 3 remain.
    const bool none = std::string(c.different) == " 4";
    EXPECT_EQ(f.Read("r2rfile2.int").empty(), none) << c.text;
    EXPECT_EQ(f.state().ReactionsOnlyIn2, none                            ? " 5"
                                          : c.text == std::string("30.2") ? " 2"
                                                                          : " 3")
        << c.text;
  }
}

// PairAndReportCommon still continues with a ComcomInvPath that names no file. Only
// ApplyRateTolerance stops the run, by throwing RunFailure.
TEST(ApplyRateToleranceTest, AMissingOpposedListStopsTheRun) {
  RatesFixture f;
  f.state().ComcomInvPath = f.dir.PathOf("gone.int");
  ASSERT_EQ(PairAndReportCommon(f.engine), StageResult::kContinue);
  EXPECT_THROW(ApplyRateTolerance(f.engine), RunFailure);
}

}  // namespace
}  // namespace veltrane
