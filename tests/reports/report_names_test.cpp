#include "reports/report_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/engine_fixture.h"

namespace veltrane {
namespace {

using testing::Mechanism;
using testing::ShownMessage;

// Two mechanisms chosen from one folder, a sub-folder and a link to the first
// mechanism beside them, and the six report names at their defaults.
struct ChosenPair {
  testing::TempDir dir;
  testing::RecordingWindow window;
  testing::FixedClock clock;
  Engine engine{window, clock};
  ChosenPair() {
    engine.Form_Load();
    window.AnswerOpenDialogWith(
        dir.Write("one.mech", Mechanism({"H"}, {"H2"}, {"H2<=>H+H 1 0 0"})));
    window.AnswerOpenDialogWith(
        dir.Write("two.mech", Mechanism({"H"}, {"H2"}, {"H2<=>H+H 2 0 0"})));
    engine.FirstCmd_Click();
    engine.SecondCmd_Click();
    std::filesystem::create_directory(dir.PathOf("sub"));
    std::filesystem::create_symlink(dir.PathOf("one.mech"), dir.PathOf("alias.mech"));
  }
};

TEST(ReportNamesTest, ClashingNamesAreRefusedAtTheCompareClick) {
  struct Case {
    TextBox box;
    const char* name;
    TextBox other_box;  // a second box to set, Text1 when unused
    const char* other_name;
    const char* message;
  };
  const std::string start = "The name of the ";
  const Case cases[] = {
      {TextBox::Text5, "Summary.txt", TextBox::Text1, "elemspec.txt",
       "common reactions report, \"Summary.txt\", would overwrite the summary file "
       "\"Summary.txt\"."},
      {TextBox::Text1, "tempo2.velt", TextBox::Text1, "tempo2.velt",
       "elements and species report, \"tempo2.velt\", would overwrite the working copy "
       "\"tempo2.velt\"."},
      {TextBox::Text3, "comcom.int", TextBox::Text1, "elemspec.txt",
       "unique reactions report, \"comcom.int\", would overwrite the work file \"comcom.int\"."},
      {TextBox::Text2, "./one.mech", TextBox::Text1, "elemspec.txt",
       "third-body reactions report, \"./one.mech\", would overwrite the first mechanism "
       "\"one.mech\"."},
      {TextBox::Text4, "alias.mech", TextBox::Text1, "elemspec.txt",
       "unique reactions after the tolerance test report, \"alias.mech\", would overwrite the "
       "first mechanism \"one.mech\"."},
      {TextBox::Text4, "two.mech", TextBox::Text1, "elemspec.txt",
       "unique reactions after the tolerance test report, \"two.mech\", would overwrite the "
       "second mechanism \"two.mech\"."},
      {TextBox::Text6, "plusm.txt", TextBox::Text1, "elemspec.txt",
       "rate comparison report, \"plusm.txt\", would overwrite the third-body reactions report."},
      {TextBox::Text5, "", TextBox::Text6, "common.txt",
       "rate comparison report, \"common.txt\", would overwrite the common reactions report."},
      {TextBox::Text3, "sub", TextBox::Text1, "elemspec.txt",
       "unique reactions report, \"sub\", names a folder."},
      {TextBox::Text3, "out/", TextBox::Text1, "elemspec.txt",
       "unique reactions report, \"out/\", names a folder."},
  };
  for (const Case& c : cases) {
    ChosenPair p;
    p.window.Type(c.other_box, c.other_name);
    p.window.Type(c.box, c.name);
    const std::vector<std::string> files = p.dir.Files();
    p.engine.RunCmd_Click();
    EXPECT_EQ(p.window.messages(),
              (std::vector<ShownMessage>{
                  {start + c.message, "Comparison not possible? But why?", Icon::kCritical}}))
        << c.name;
    EXPECT_EQ(p.engine.state().RunPending, 0) << c.name;
    EXPECT_TRUE(p.window.set_values().empty()) << c.name;
    EXPECT_EQ(p.dir.Files(), files) << c.name << ": nothing is written";
    EXPECT_EQ(p.window.GetText(c.box), c.name) << "the box is left as typed";
  }
}

// A mechanism that bears the summary file's name in the working folder would
// get the run's record appended: no run starts and the file stays as it was.
TEST(ReportNamesTest, AMechanismNamedLikeTheSummaryFileStartsNoRun) {
  testing::TempDir dir;
  testing::RecordingWindow window;
  testing::FixedClock clock;
  Engine engine{window, clock};
  engine.Form_Load();
  const std::string mechanism = Mechanism({"H"}, {"H2"}, {"H2<=>H+H 1 0 0"});
  window.AnswerOpenDialogWith(dir.Write("one.mech", mechanism));
  window.AnswerOpenDialogWith(dir.Write("Summary.txt", mechanism));
  engine.FirstCmd_Click();
  engine.SecondCmd_Click();
  engine.RunCmd_Click();
  EXPECT_EQ(window.messages(),
            (std::vector<ShownMessage>{{"The summary record of this run would be appended to the "
                                        "second mechanism \"Summary.txt\".",
                                        "Comparison not possible? But why?", Icon::kCritical}}));
  EXPECT_EQ(engine.state().RunPending, 0);
  EXPECT_EQ(dir.Read("Summary.txt"), mechanism);
  EXPECT_EQ(dir.Files(),
            (std::vector<std::string>{"Summary.txt", "one.mech", "tempo.velt", "tempo2.velt"}));
}

TEST(ReportNamesTest, NamesThatHarmNothingPass) {
  ChosenPair p;
  std::array<std::string, 6> names = CurrentReportNames(p.window);
  EXPECT_EQ(names, (std::array<std::string, 6>{"elemspec.txt", "plusm.txt", "reactions.txt",
                                               "reactions2.txt", "common.txt", "comreac.txt"}));
  EXPECT_EQ(ReportNameRefusal(p.engine.state(), names), std::nullopt);
  // A report in a sub-folder, a name that merely resembles a work file, and
  // the first box empty: its fallback name differs from the other reports'.
  names = {"elements.txt", "sub/plusm.txt", "comcom.int.txt", "summary.txt", "notes.int", " "};
  EXPECT_EQ(ReportNameRefusal(p.engine.state(), names), std::nullopt);
}

}  // namespace
}  // namespace veltrane
