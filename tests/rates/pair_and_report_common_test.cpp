/*
 * Checks PairAndReportCommon, the stage that pairs the two residue lists of RatesFixture again. It
 * writes the pair records and report lines, and fills the pair table with each pair's rate
 * constants at both temperatures and their log ratios. When the tolerance test is skipped, it
 * writes the final residue lists, the common list and the counts itself, so ApplyRateTolerance
 * then has nothing left to do. It returns kContinue when it gets through, and throws RunFailure on
 * a missing energy unit or input file.
 */
#include "rates/pair_and_report_common.h"

#include <gtest/gtest.h>

#include "common/messages.h"
#include "common/run_failure.h"
#include "rates/apply_rate_tolerance.h"
#include "rates/pair_table.h"
#include "tests/rates/rates_fixture.h"

namespace veltrane {
namespace {

using namespace pair_column;
using testing::Crlf;
using testing::FixturePairs;
using testing::RatesFixture;

// With the test to run, the pair records go to r12com.int with the orderings' match F+E<=>G last.
// Only the report block is appended to comcom.int, and r1anr2.int and comreac.int are not written.
TEST(PairAndReportCommonTest, PairsAgainAndEvaluatesTheRates) {
  RatesFixture f;
  EXPECT_EQ(PairAndReportCommon(f.engine), StageResult::kContinue);

  EXPECT_EQ(f.Read("r12com.int"), Crlf(FixturePairs()));
  // The first list's residue records are comma-separated. The DUP row after A+B<=>C+D is not
  // carried over, as the next record begins with E.
  EXPECT_EQ(f.Read("r1an2p.int").substr(0, 28), "A+B<=>C+D,1.0E+13,0.0,0.0\r\nE");
  const ModPubVar& s = f.state();
  EXPECT_EQ(s.R12comPath, f.dir.PathOf("r12com.int"));
  EXPECT_EQ(s.R1combPath, f.dir.PathOf("r1comb.int"));
  EXPECT_EQ(s.LineCount2, 5);   // reaction records of the second list
  EXPECT_EQ(s.LineCount1, 16);  // ordering records: 3 + 1 + 11 + 1 + 0
  // The four pairs here are the same figure shown at the head of the report block below.
  EXPECT_EQ(s.CommonPairCount, 4);

  // The earlier content of comcom.int stays first. The count in the heading carries a leading
  // blank, and the star line is 45 characters long.
  EXPECT_EQ(f.Read("comcom.int"),
            Crlf({
                "Q<=>R\t1\t0\t0",
                " 4 Reactions that appear in both mechanisms",
                "but with different rate constants expressions",
                std::string(45, '*'),
                "(##)A+B<=>C+D\t1.0E+13\t0.0\t0.0\t1.02E+13\t0.0\t0.0",
                "(##)H+O2(+M)=>HO2(+M)\t4.65E+12\t0.44\t0.0\t9.3E+12\t0.44\t0.0",
                "(##)C3H6,1+H<=>P\t1.0E+12\t0.0\t0.0\t0\t0.0\t0.0",
                "(##)(#)F+E<=>G\t2.0E+13\t0.0\t0.0\t2.0E+13\t0.0\t0.0",
            }));

  // The pair table: the records' fields, the rate constants (n = 0 and Ea = 0
  // give A) and their log ratios.
  const WorkTable& t = f.engine.MSFlexGrid1();
  EXPECT_EQ(t.Get(1, kReaction), "A+B<=>C+D");
  EXPECT_EQ(t.Get(1, kA2), "1.02E+13");
  // The constant is written as plain digits. The log ratio is log10(1.02E+13 / 1.0E+13) = log10
  // 1.02 ≈ 0.0086.
  EXPECT_EQ(t.Get(1, kK1AtT1), "10000000000000");
  EXPECT_EQ(t.Get(1, kK2AtT2), "10200000000000");
  EXPECT_EQ(t.Get(1, kLogRatioAtT1), "0.00860017176191758");
  // Here n = 0.44 counts: 4.65E+12 × 1000^0.44 ≈ 4.65E+12 × 20.89 ≈ 9.715E+13, which fits T1 =
  // 1000. Since A2 = 2 × A1 with equal n and Ea, the ratio at T2 is log10 2.
  EXPECT_EQ(t.Get(2, kK1AtT1), "97152270084712.8");
  EXPECT_EQ(t.Get(2, kLogRatioAtT2), "0.301029995663983");
  // A2 = 0 gives k2 = 0. The log of a zero ratio has no finite value, so the cell reads n/a
  // instead of a number.
  EXPECT_EQ(t.Get(3, kK2AtT1), "0");
  EXPECT_EQ(t.Get(3, kLogRatioAtT1), "n/a");
  EXPECT_EQ(t.Get(4, kReaction), "(#)F+E<=>G");
  EXPECT_EQ(t.Get(4, kLogRatioAtT2), "0");
  // Row 5 stays empty because the table holds just the four pairs.
  EXPECT_EQ(t.Get(5, kReaction), "");

  // Progress for this stage is tick 5 and the bar moved to 120.
  EXPECT_EQ(f.window.events(), (std::vector<std::string>{"TICK 5", "BAR 120"}));
  // The final lists are the tolerance test's to write.
  EXPECT_FALSE(f.dir.Exists("r1anr2.int"));
  EXPECT_FALSE(f.dir.Exists("comreac.int"));
}

// With the test skipped, every pair is treated as differing. comreac.int lists them all in
// list-line form, both members stay in the residue lists, and the stage sets the counts itself.
TEST(PairAndReportCommonTest, SkippedTestListsEveryPairAndKeepsBothMembers) {
  RatesFixture f;
  f.SkipTheTest();
  // A value set before the stage, to show that this mode leaves CommonPairCount alone.
  f.state().CommonPairCount = 7;
  EXPECT_EQ(PairAndReportCommon(f.engine), StageResult::kContinue);
  EXPECT_EQ(ApplyRateTolerance(f.engine), StageResult::kContinue);  // nothing more to do

  EXPECT_EQ(f.Read("comreac.int"), Crlf({
                                       "one.mech vs two.mech",
                                       "Reactions that appear in both mechanisms",
                                       "but with different rate constants expressions",
                                       std::string(45, '*'),
                                       "A+B<=>C+D 1.0E+13 0.0 0.0   1.02E+13 0.0 0.0",
                                       "H+O2(+M)=>HO2(+M) 4.65E+12 0.44 0.0   9.3E+12 0.44 0.0",
                                       "C3H6,1+H<=>P 1.0E+12 0.0 0.0   0 0.0 0.0",
                                       "(#)F+E<=>G 2.0E+13 0.0 0.0   2.0E+13 0.0 0.0",
                                   }));
  // In this mode the report block gets no count heading. The opposed-direction section follows,
  // each of its lines refolded as OpposedSectionLine does.
  EXPECT_EQ(f.Read("comcom.int"),
            Crlf({
                "Q<=>R\t1\t0\t0",
                "(##)A+B<=>C+D\t1.0E+13\t0.0\t0.0\t1.02E+13\t0.0\t0.0",
                "(##)H+O2(+M)=>HO2(+M)\t4.65E+12\t0.44\t0.0\t9.3E+12\t0.44\t0.0",
                "(##)C3H6,1+H<=>P\t1.0E+12\t0.0\t0.0\t0\t0.0\t0.0",
                "(##)(#)F+E<=>G\t2.0E+13\t0.0\t0.0\t2.0E+13\t0.0\t0.0",
                " 2 Reactions that are written in opposing directions in the opposing mechanisms",
                std::string(76, '*'),
                "(###)J+K=>L,1(+M)\t1.0\t0.0\t0.0",
                "(###)M+N<=>O\t1.0\t0.0\t0.0\t2.0\t0.0\t0.0",
            }));
  // The residue lists themselves, every line kept, in the mechanism's notation.
  EXPECT_EQ(f.Read("r1anr2.int"), Crlf({
                                      "In one.mech& not in two.mech",
                                      std::string(15, '*'),
                                      "A+B<=>C+D 1.0E+13 0.0 0.0",
                                      "DUP",
                                      "E+F<=>G 2.0E+13 0.0 0.0",
                                      "H+O2(+M)=>HO2(+M) 4.65E+12 0.44 0.0",
                                      "C3H6,1/ 2.0/",
                                      "C3H6,1+H<=>P 1.0E+12 0.0 0.0",
                                      "",
                                      "X<=>Y 1 0 0",
                                      "DUP",
                                  }));
  // In this mode the headings have no blank before "&" and are followed by 15 stars.
  EXPECT_EQ(f.Read("r2anr1.int"), Crlf({
                                      "In two.mech& not in one.mech",
                                      std::string(15, '*'),
                                      "A+B<=>C+D 1.02E+13 0.0 0.0",
                                      "DUP",
                                      "F+E<=>G 2.0E+13 0.0 0.0",
                                      "H+O2(+M)=>HO2(+M) 9.3E+12 0.44 0.0",
                                      "C3H6,1+H<=>P 0 0.0 0.0",
                                      "Z<=>W 1 0 0",
                                  }));
  const ModPubVar& s = f.state();
  EXPECT_EQ(s.DifferentRateCount, " 4");
  // The first list holds five arrow lines and two DUP rows, and these give the counts below.
  EXPECT_EQ(s.ReactionsOnlyIn1, " 5");
  EXPECT_EQ(s.DuplicatesOnlyIn1, " 2");
  EXPECT_EQ(s.ReactionsOnlyIn2, " 5");
  EXPECT_EQ(s.DuplicatesOnlyIn2, " 1");
  EXPECT_EQ(s.ComreacPath, f.dir.PathOf("comreac.int"));
  EXPECT_EQ(s.R1anr2Path, f.dir.PathOf("r1anr2.int"));
  EXPECT_EQ(s.R2anr1Path, f.dir.PathOf("r2anr1.int"));
  EXPECT_EQ(s.CommonPairCount, 7);  // not set in this mode
  // Tick 6 is the report writer's in this mode, and the bar is not moved.
  EXPECT_EQ(f.window.events(), std::vector<std::string>{"TICK 5"});
  EXPECT_EQ(f.engine.MSFlexGrid1().Get(1, 1), "");
  EXPECT_FALSE(f.dir.Exists("r2rfile1.int"));
}

// The second residue list and the opposed list are empty, tried in both modes. The counts read "
// 0", the second residue list gets only its heading and stars, and the opposed section still
// appears with count 0.
TEST(PairAndReportCommonTest, NoPairsAndNoOpposedReactions) {
  for (const bool skip : {true, false}) {
    RatesFixture f;
    if (skip) f.SkipTheTest();
    f.Write("r2an1c.int", {});
    f.Write("comcominv.int", {});
    ASSERT_EQ(PairAndReportCommon(f.engine), StageResult::kContinue);
    ASSERT_EQ(ApplyRateTolerance(f.engine), StageResult::kContinue);
    EXPECT_EQ(f.Read("r12com.int"), "") << skip;
    EXPECT_EQ(f.state().DifferentRateCount, " 0") << skip;
    EXPECT_EQ(f.state().ReactionsOnlyIn2, " 0") << skip;
    EXPECT_EQ(f.state().DuplicatesOnlyIn2, " 0") << skip;
    // The modes differ: when skipped there are 15 stars and no blank before "&", otherwise 37
    // stars and a blank. The opposed heading gets 76 stars when skipped and 75 otherwise.
    const std::string stars = skip ? std::string(15, '*') : std::string(37, '*');
    const std::string heading =
        skip ? "In two.mech& not in one.mech" : "In two.mech & not in one.mech";
    EXPECT_EQ(f.Read("r2anr1.int"), Crlf({heading, stars})) << skip;
    const std::string opposed =
        " 0 Reactions that are written in opposing directions in the opposing mechanisms";
    EXPECT_NE(f.Read("comcom.int").find(opposed + "\r\n" + std::string(skip ? 76 : 75, '*')),
              std::string::npos)
        << skip;
  }
}

// Each case spoils one input and expects a RunFailure. A case whose message is nullptr only needs
// some failure.
TEST(PairAndReportCommonTest, FailuresStopTheRun) {
  struct Case {
    const char* name;
    bool skip;
    void (*spoil)(RatesFixture&);
    const char* message;  // nullptr: any message
  };
  const Case cases[] = {
      {"no unit chosen", false, [](RatesFixture& f) { f.state().EaUnit = ""; },
       msg::kNoEnergyUnit.data()},
      {"residue list missing", false,
       [](RatesFixture& f) { f.state().R2an1cPath = f.dir.PathOf("gone.int"); }, nullptr},
      {"opposed list missing, test skipped", true,
       [](RatesFixture& f) { f.state().ComcomInvPath = f.dir.PathOf("gone.int"); }, nullptr},
  };
  for (const Case& c : cases) {
    RatesFixture f;
    if (c.skip) f.SkipTheTest();
    c.spoil(f);
    try {
      PairAndReportCommon(f.engine);
      // Reached only if the stage returned instead of throwing.
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const RunFailure& failure) {
      if (c.message != nullptr) {
        EXPECT_STREQ(failure.what(), c.message) << c.name;
      }
    }
  }
}

}  // namespace
}  // namespace veltrane
