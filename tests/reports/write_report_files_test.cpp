/*
 * Checks the stage that turns the run's work files into the six reports. WriteReportFiles reads
 * the item, third-body, residue, opposite-direction, common and rate-comparison lists that each
 * test writes through the fixture. It restores the internal notation (`;` back to a comma, `|=>`
 * to `=>`, `+(M)` to `(+M)`, blanks between rate fields to tabs) and writes each report, with CRLF
 * line ends, under the name in its box. The counts and paths in the fixture's state feed the
 * report headings, so tests set them before the call. Both test modes run on shared sources, and
 * further cases cover empty sources, empty boxes, a missing or stale work file and a report name
 * taken by a folder.
 */
#include "reports/write_report_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/run_failure.h"
#include "tests/reports/report_fixture.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::ReportFixture;

// Rules of stars as they stand in the work files; the reports copy such rules unchanged, so the
// same constants serve as sources and as expected output.
const std::string kStars37(37, '*');
const std::string kStars45(45, '*');

// The sources both test modes share: item differences, third-body list, the
// residue lists of the same-direction pass in the internal notation (an
// irreversible arrow, a carried comma in a name and in an auxiliary line, a
// fall-off opening, two blanks in a row) and the opposite-direction list.
void WriteSharedSources(ReportFixture& f) {
  // Headings and the `***` divider are copied as they stand under the report's ELEMENTS and
  // SPECIES headings; `A,1` already carries a real comma here, so nothing is restored.
  f.Write("elements.int",
          {"In one.mech& not in two.mech", "AR", "***", "In two.mech& not in one.mech"});
  f.Write("species.int",
          {"In one.mech& not in two.mech", "A,1", "***", "In two.mech& not in one.mech", "HE"});
  f.Write("plusm.int",
          {"Third body or pressure-dependent reactions in one.mech", std::string(56, '*'),
           "H+O2(+M)<=>HO2(+M)\t4.65E+12\t0.44\t0.0",
           "Third body or pressure-dependent reactions in two.mech", std::string(56, '*')});
  // The counts, not the lines of plusm.int, give the two "Number of ..." lines of plusm.txt,
  // printed as `:  1` and `:  0`.
  f.state().ThirdBodyCount1 = 1;
  f.state().ThirdBodyCount2 = 0;
  // Five lines, of which three are reactions, so the unique report heads this list " 3 reactions".
  // The two auxiliary lines are not counted: `A;1/2.0/` gets its comma back but keeps its blanks.
  // The double blank in the fall-off line becomes two tabs, an empty field.
  f.Write("r1anr2xxx.int", {
                               "CH2O+H|=>HCO+H2 2.3E+10 1.05 3.275E+03",
                               "A;1+OH<=>A;2+H2O 1.0E+12 0.0 0.0",
                               "A;1/2.0/ H2O/6.0/",
                               "H+O2+(M)<=>HO2+(M) 4.65E+12  0.44 0.0",
                               "LOW / 6.366E+20 -1.72 5.248E+02 /",
                           });
  // One reaction and its DUP line give the heading " 1 reactions in two.mech".
  f.Write("r2anr1xxx.int", {"HO2+H<=>H2+O2 1.66E+13 0.0 8.23E+02", "DUP"});
  // Three lines give "these  3 reactions". Tabs already in place pass through, while `|=>` and
  // `+(M)` are restored.
  f.Write("comcominv.int", {
                               "(###)H2O2<=>OH+OH 2.951E+14 0.0 4.843E+04",
                               "(###)B;C|=>D+(M) 1 0 0",
                               "(###)OH+H<=>H2O\t1\t0\t0\t\t\t2\t0\t0",
                           });
  // Heads common.txt with " 2 Reactions that appear as written in both mechanisms" in either mode;
  // the lines of comcom.int are not counted for it.
  f.state().CommonReactionCount = 2;
}

// The first three reports do not depend on the test mode.
std::string ElementsReport() {
  // A blank line separates the elements list from the SPECIES heading.
  return Crlf({"ELEMENTS", "In one.mech& not in two.mech", "AR", "***",
               "In two.mech& not in one.mech", "", "SPECIES", "In one.mech& not in two.mech", "A,1",
               "***", "In two.mech& not in one.mech", "HE"});
}

// The two count lines and an 85-star rule come first; plusm.int then follows line for line, its
// tabs as they were.
std::string ThirdBodyReport() {
  return Crlf({"Number of Third body or pressure-dependent reactions in one.mech:  1",
               "Number of Third body or pressure-dependent reactions in two.mech:  0",
               std::string(85, '*'), "Third body or pressure-dependent reactions in one.mech",
               std::string(56, '*'), "H+O2(+M)<=>HO2(+M)\t4.65E+12\t0.44\t0.0",
               "Third body or pressure-dependent reactions in two.mech", std::string(56, '*')});
}

// Three lists in order (first-only, second-only, opposite directions), each headed by its count
// and a rule. In "these  3" the count's leading blank follows the word's own blank.
std::string UniqueReport() {
  return Crlf({
      " 3 reactions in one.mech and not in two.mech",
      std::string(51, '*'),
      "CH2O+H=>HCO+H2\t2.3E+10\t1.05\t3.275E+03",
      "A,1+OH<=>A,2+H2O\t1.0E+12\t0.0\t0.0",
      "A,1/2.0/ H2O/6.0/",
      "H+O2(+M)<=>HO2(+M)\t4.65E+12\t\t0.44\t0.0",
      "LOW / 6.366E+20 -1.72 5.248E+02 /",
      " 1 reactions in two.mech and not in one.mech",
      std::string(51, '*'),
      "HO2+H<=>H2+O2\t1.66E+13\t0.0\t8.23E+02",
      "DUP",
      "Warning: these  3 reactions are written in opposing directions in the opposing mechanisms",
      std::string(86, '*'),
      "(###)H2O2<=>OH+OH\t2.951E+14\t0.0\t4.843E+04",
      "(###)B,C=>D(+M)\t1\t0\t0",
      "(###)OH+H<=>H2O\t1\t0\t0\t\t\t2\t0\t0",
  });
}

void ExpectSharedReports(const ReportFixture& f) {
  EXPECT_EQ(f.Read("elemspec.txt"), ElementsReport());
  EXPECT_EQ(f.Read("plusm.txt"), ThirdBodyReport());
  EXPECT_EQ(f.Read("reactions.txt"), UniqueReport());
}

TEST(WriteReportFilesTest, EveryReportWithTheNumericalTest) {
  ReportFixture f;
  WriteSharedSources(f);
  // Kept before the call because they appear in the "In <path>:" headings of the tolerance
  // section.
  const std::string path1 = f.state().MechanismPath1;
  const std::string path2 = f.state().MechanismPath2;
  // A ";" typed in the tolerance is the user's text, not a carried comma: the
  // headings keep it while the reaction lines below are restored.
  f.window.Type(TextBox::percentage, "2;5 %");
  // Already in commas and `=>`: for this list the report only turns the blanks of reaction lines
  // into tabs.
  f.Write("r1anr2.int",
          {"In one.mech & not in two.mech", kStars37, "CH2O+H=>HCO+H2 2.3E+10 1.05 3.275E+03",
           "A,1+OH<=>A,2+H2O 1.0E+12 0.0 0.0", "A,1/2.0/ H2O/6.0/"});
  f.Write("r2anr1.int", {"In two.mech & not in one.mech", kStars37,
                         "HO2+H<=>H2+O2 1.66E+13 0.0 8.23E+02", "DUP"});
  // The common list as its writers leave it, some lines still in the
  // internal notation.
  f.Write("comcom.int", {
                            "H+O<=>OH\t1\t0\t0",
                            "(#)B+A|=>C\t1\t0\t0",
                            " 1 Reactions that appear in both mechanisms",
                            "but with different rate constants expressions",
                            kStars45,
                            "(##)X<=>Y\t1.0E+13\t0.0\t0.0\t2.0E+13\t0.0\t0.0",
                            " 3 Reactions that are written in opposing directions in the "
                            "opposing mechanisms",
                            std::string(75, '*'),
                            "(###)H2O2<=>OH+OH\t2.951E+14\t0.0\t4.843E+04",
                            "(###)B,C|=>D(+M)\t1\t0\t0",
                            "(###)OH+H<=>H2O\t1\t0\t0\t2\t0\t0",
                            "Reactions that are identical within the set tolerance of 2;5 %",
                            std::string(59, '*'),
                            "In " + path2 + ":",
                            std::string(22, '*'),
                            "1/Z;1<=>W 1 0 0",
                            "",
                            "In " + path1 + ":",
                            std::string(18, '*'),
                            "1/Z;1<=>W 1.01 0 0",
                        });
  // Its tabs are already in place, so the report is expected to be this list unchanged.
  const std::vector<std::string> comreac = {
      "one.mech vs two.mech",
      "Reactions\tA\tn\tEa\tk(1000)\tk(1500)\tA\tn\tEa\tk(1000)\tk(1500)\tDiffs1\tDiffs2",
      "X<=>Y\t1.0E+13\t0.0\t0.0\t1.000E+13\t1.000E+13\t2.0E+13\t0.0\t0.0\t2.000E+13\t2.000E+13\t"
      "0.301\t0.301"};
  f.Write("comreac.int", comreac);

  EXPECT_EQ(WriteReportFiles(f.engine), StageResult::kContinue);
  ExpectSharedReports(f);
  // reactions2.txt is r1anr2.int followed by r2anr1.int, with headings, rules and the auxiliary
  // line unchanged.
  EXPECT_EQ(f.Read("reactions2.txt"),
            Crlf({"In one.mech & not in two.mech", kStars37,
                  "CH2O+H=>HCO+H2\t2.3E+10\t1.05\t3.275E+03", "A,1+OH<=>A,2+H2O\t1.0E+12\t0.0\t0.0",
                  "A,1/2.0/ H2O/6.0/", "In two.mech & not in one.mech", kStars37,
                  "HO2+H<=>H2+O2\t1.66E+13\t0.0\t8.23E+02", "DUP"}));
  // The heading names both mechanisms, then in brackets the tolerance as typed and the two test
  // temperatures, then a 64-dash rule and the count heading. In comcom.int only reaction lines
  // change: `(#)B+A|=>C` becomes `(#)B+A=>C` and `1/Z;1<=>W 1 0 0` becomes `1/Z,1<=>W\t1\t0\t0`.
  EXPECT_EQ(f.Read("common.txt"),
            Crlf({
                "one.mech vs two.mech [2;5 %/ 1000/ 1500]",
                std::string(64, '-'),
                " 2 Reactions that appear as written in both mechanisms and",
                "have identical rate constants expressions at the input test temperatures",
                std::string(70, '*'),
                "H+O<=>OH\t1\t0\t0",
                "(#)B+A=>C\t1\t0\t0",
                " 1 Reactions that appear in both mechanisms",
                "but with different rate constants expressions",
                kStars45,
                "(##)X<=>Y\t1.0E+13\t0.0\t0.0\t2.0E+13\t0.0\t0.0",
                " 3 Reactions that are written in opposing directions in the opposing mechanisms",
                std::string(75, '*'),
                "(###)H2O2<=>OH+OH\t2.951E+14\t0.0\t4.843E+04",
                "(###)B,C=>D(+M)\t1\t0\t0",
                "(###)OH+H<=>H2O\t1\t0\t0\t2\t0\t0",
                "Reactions that are identical within the set tolerance of 2;5 %",
                std::string(59, '*'),
                "In " + path2 + ":",
                std::string(22, '*'),
                "1/Z,1<=>W\t1\t0\t0",
                "",
                "In " + path1 + ":",
                std::string(18, '*'),
                "1/Z,1<=>W\t1.01\t0\t0",
            }));
  EXPECT_EQ(f.Read("comreac.txt"), Crlf(comreac));
  // The stage records a single window event here, "TICK 7"; with the test skipped it is "TICK 6".
  EXPECT_EQ(f.window.events(), std::vector<std::string>{"TICK 7"});
}

TEST(WriteReportFilesTest, EveryReportWithTheTestSkipped) {
  ReportFixture f;
  WriteSharedSources(f);
  // No tolerance is typed in this test, and the heading below shows `[2/ 1000/ 1500]`.
  f.SkipTheTest();
  // The blank line stays a blank line in reactions2.txt; the reaction lines around it get tabs.
  f.Write("r1anr2.int", {"In one.mech& not in two.mech", std::string(15, '*'),
                         "CH2O+H=>HCO+H2 2.3E+10 1.05 3.275E+03", "", "X<=>Y 1.0E+13 0.0 0.0"});
  f.Write("r2anr1.int", {"In two.mech& not in one.mech", std::string(15, '*'),
                         "HO2+H<=>H2+O2 1.66E+13 0.0 8.23E+02", "DUP", "X<=>Y 2.0E+13 0.0 0.0"});
  // No tolerance section in this mode: the list ends with the opposite-direction heading and its
  // 76-star rule.
  f.Write("comcom.int",
          {"H+O<=>OH\t1\t0\t0", "(##)X<=>Y\t1.0E+13\t0.0\t0.0\t2.0E+13\t0.0\t0.0",
           " 0 Reactions that are written in opposing directions in the opposing mechanisms",
           std::string(76, '*')});
  const std::vector<std::string> comreac = {"one.mech vs two.mech",
                                            "Reactions that appear in both mechanisms",
                                            "but with different rate constants expressions",
                                            kStars45, "X<=>Y 1.0E+13 0.0 0.0   2.0E+13 0.0 0.0"};
  f.Write("comreac.int", comreac);

  EXPECT_EQ(WriteReportFiles(f.engine), StageResult::kContinue);
  ExpectSharedReports(f);
  EXPECT_EQ(f.Read("reactions2.txt"),
            Crlf({"In one.mech& not in two.mech", std::string(15, '*'),
                  "CH2O+H=>HCO+H2\t2.3E+10\t1.05\t3.275E+03", "", "X<=>Y\t1.0E+13\t0.0\t0.0",
                  "In two.mech& not in one.mech", std::string(15, '*'),
                  "HO2+H<=>H2+O2\t1.66E+13\t0.0\t8.23E+02", "DUP", "X<=>Y\t2.0E+13\t0.0\t0.0"}));
  // The common report ends with comcom.int's last heading and rule, with nothing appended for the
  // skipped test.
  EXPECT_EQ(f.Read("common.txt"),
            Crlf({"one.mech vs two.mech [2/ 1000/ 1500]", std::string(64, '-'),
                  " 2 Reactions that appear as written in both mechanisms and",
                  "have identical rate constants expressions at the input test temperatures",
                  std::string(70, '*'), "H+O<=>OH\t1\t0\t0",
                  "(##)X<=>Y\t1.0E+13\t0.0\t0.0\t2.0E+13\t0.0\t0.0",
                  " 0 Reactions that are written in opposing directions in the opposing mechanisms",
                  std::string(76, '*')}));
  // The skip-mode list keeps its blanks.
  EXPECT_EQ(f.Read("comreac.txt"), Crlf(comreac));
  EXPECT_EQ(f.window.events(), std::vector<std::string>{"TICK 6"});
}

// Writes every source as an empty file.
void WriteEmptySources(ReportFixture& f) {
  for (const char* name :
       {"elements.int", "species.int", "plusm.int", "r1anr2xxx.int", "r2anr1xxx.int",
        "comcominv.int", "r1anr2.int", "r2anr1.int", "comcom.int", "comreac.int"}) {
    f.Write(name, {});
  }
}

TEST(WriteReportFilesTest, EmptyListsAndFallbackNames) {
  ReportFixture f;
  WriteEmptySources(f);
  // An empty box is given a fallback name, which is written back into the box before the report is
  // written under it.
  f.window.Type(TextBox::Text1, "");
  f.window.Type(TextBox::Text5, "");
  f.window.Type(TextBox::Text6, " ");  // only blanks: not empty, used as it stands
  EXPECT_EQ(WriteReportFiles(f.engine), StageResult::kContinue);

  // The first box's fallback is elements.txt, not elemspec.txt, so no elemspec.txt appears below.
  EXPECT_EQ(f.window.GetText(TextBox::Text1), "elements.txt");
  EXPECT_EQ(f.window.GetText(TextBox::Text5), "common.txt");
  EXPECT_EQ(f.window.GetText(TextBox::Text6), " ");
  // Empty lists still leave both headings and the blank line between them.
  EXPECT_EQ(f.Read("elements.txt"), Crlf({"ELEMENTS", "", "SPECIES"}));
  EXPECT_FALSE(f.dir.Exists("elemspec.txt"));
  EXPECT_TRUE(f.dir.Exists("common.txt"));
  EXPECT_TRUE(f.dir.Exists(" "));
  // Each list's heading and rule stay, with the counts printed as " 0".
  EXPECT_EQ(f.Read("reactions.txt"),
            Crlf({" 0 reactions in one.mech and not in two.mech", std::string(51, '*'),
                  " 0 reactions in two.mech and not in one.mech", std::string(51, '*'),
                  "Warning: these  0 reactions are written in opposing directions in the "
                  "opposing mechanisms",
                  std::string(86, '*')}));
  // Both of its sources are empty and it adds no heading of its own, so the file is empty.
  EXPECT_EQ(f.Read("reactions2.txt"), "");
}

TEST(WriteReportFilesTest, AMissingSourceWritesNoReport) {
  ReportFixture f;
  WriteEmptySources(f);
  // Every source is checked before any report is written: the earlier elemspec.txt keeps its bytes
  // and plusm.txt is never created.
  std::filesystem::remove(f.dir.PathOf("comcominv.int"));
  f.dir.Write("elemspec.txt", "an earlier run's report\r\n");
  EXPECT_THROW(WriteReportFiles(f.engine), RunFailure);
  EXPECT_EQ(f.Read("elemspec.txt"), "an earlier run's report\r\n");
  EXPECT_FALSE(f.dir.Exists("plusm.txt"));

  f.Write("comcominv.int", {});
  // comreac.int still exists, as an empty file. The check goes by the path this run recorded in
  // its state, not by the file's presence.
  f.state().ComreacPath.clear();  // the stage that writes it did not run
  try {
    WriteReportFiles(f.engine);
    ADD_FAILURE() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(), "The work file comreac.int was not written by this run.");
  }
}

TEST(WriteReportFilesTest, AReportThatCannotBeWrittenIsAFailure) {
  ReportFixture f;
  WriteEmptySources(f);
  // A folder under the common report's name makes that write fail, and the failure is thrown, not
  // returned as a stage result.
  std::filesystem::create_directory(f.dir.PathOf("common.txt"));
  EXPECT_THROW(WriteReportFiles(f.engine), RunFailure);
}

}  // namespace
}  // namespace veltrane
