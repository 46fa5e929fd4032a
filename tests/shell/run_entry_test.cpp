#include <gtest/gtest.h>

#include "common/messages.h"
#include "tests/support/engine_fixture.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::EngineTest;
using testing::Mechanism;
using testing::ShownMessage;

class RunEntryTest : public EngineTest {
 protected:
  void ChooseBoth() {
    Choose(1, dir_.Write("one.mech", Mechanism({"H   O"}, {"H2"}, {"H+O<=>OH 1 0 0"})));
    Choose(2, dir_.Write("two.mech", Mechanism({"H"}, {"H2"}, {"H+O<=>OH 2 0 0"})));
  }
};

TEST_F(RunEntryTest, RefusesUnlessBothMechanismsAreChosen) {
  struct Case {
    const char* name;
    bool first;
    bool second;
    const char* message;
  };
  const Case cases[] = {
      {"neither", false, false, "You need to select 2 files, if you want to use this function!"},
      {"only second", false, true,
       "You have only selected the second file, please select the first one!"},
      {"only first", true, false,
       "You have only selected the first file, please select the second one!"},
  };
  for (const Case& c : cases) {
    testing::RecordingWindow window;
    testing::FixedClock clock;
    Engine engine(window, clock);
    engine.Form_Load();
    testing::TempDir dir;
    const std::string mech = dir.Write("m.mech", Mechanism({"H"}, {}, {}));
    if (c.first) {
      window.AnswerOpenDialogWith(mech);
      engine.FirstCmd_Click();
    }
    if (c.second) {
      window.AnswerOpenDialogWith(mech);
      engine.SecondCmd_Click();
    }
    engine.RunCmd_Click();
    EXPECT_EQ(window.messages(),
              (std::vector<ShownMessage>{
                  {c.message, "Comparison not possible? But why?", Icon::kCritical}}))
        << c.name;
    EXPECT_EQ(engine.state().RunPending, 0) << c.name;
    EXPECT_TRUE(window.set_values().empty()) << c.name;
    for (const std::string& f : dir.Files()) EXPECT_EQ(f.find(".int"), std::string::npos) << f;
  }
}

TEST_F(RunEntryTest, CapturesTheSettings) {
  ChooseBoth();
  window_.Select(Option::OptB6);
  window_.Select(Option::OptB5);
  window_.Type(TextBox::T1txt, "2.5");
  window_.Type(TextBox::T2txt, "1500K");
  engine_.RunCmd_Click();
  const ModPubVar& s = engine_.state();
  EXPECT_EQ(s.EaUnit, "K");
  EXPECT_EQ(s.CustomTemperatures, -1);
  EXPECT_FALSE(s.DefaultTemperatures);
  EXPECT_EQ(s.TemperatureT1, 2);
  EXPECT_EQ(s.TemperatureT2, 1500);

  window_.Select(Option::OptB3);  // skip mode keeps the reset's temperatures
  window_.Select(Option::OptB1);
  engine_.RunCmd_Click();
  EXPECT_EQ(s.EaUnit, "J");
  EXPECT_TRUE(s.SkipToleranceStep);
  EXPECT_EQ(s.CustomTemperatures, 0);
  EXPECT_EQ(s.TemperatureT1, 1000);
  EXPECT_EQ(s.TemperatureT2, 1500);
}

TEST_F(RunEntryTest, StartTimeIsOneClockReading) {
  ChooseBoth();
  const auto t = std::chrono::system_clock::from_time_t(1800000000);  // some whole second
  clock_.Set(t + std::chrono::milliseconds(999));
  engine_.RunCmd_Click();
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&tt, &local);
  EXPECT_EQ(engine_.state().StartMinute, local.tm_min);
  EXPECT_EQ(engine_.state().StartSecond, local.tm_sec);
  EXPECT_EQ(engine_.state().StartTime, t + std::chrono::milliseconds(999));
}

TEST_F(RunEntryTest, CustomTemperatureOverflowAbortsTheRun) {
  ChooseBoth();
  window_.Select(Option::OptB5);
  window_.Type(TextBox::T1txt, "9E99");
  engine_.RunCmd_Click();
  ASSERT_EQ(window_.messages().size(), 2u);
  EXPECT_EQ(window_.messages()[0].text, std::string(msg::kTemperatureOverflow));
  EXPECT_EQ(window_.messages()[1],
            (ShownMessage{"An unexpected error happened during the comparison process.\r\n"
                          "Try to detect the problem or contact the authors of this software tool.",
                          "Error", Icon::kCritical}));
  EXPECT_EQ(engine_.state().RunPending, 0);
  EXPECT_FALSE(window_.bar_visible());
}

TEST_F(RunEntryTest, WorkingCopyThatLostItsEndLinesAbortsAndLeavesNoWorkFile) {
  ChooseBoth();
  dir_.Write("notes.int", "mine\r\n");
  dir_.Write("tempo2.velt", Crlf({"ELEMENTS", "END", "SPECIES", "END", "A<=>B 1 0 0"}));
  engine_.RunCmd_Click();
  ASSERT_EQ(window_.messages().size(), 2u);
  EXPECT_NE(window_.messages()[0].text.find("tempo2.velt"), std::string::npos);
  EXPECT_EQ(window_.messages()[1].title, "Error");
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"notes.int", "one.mech", "tempo.velt",
                                                    "tempo2.velt", "two.mech"}));
  EXPECT_EQ(dir_.Read("notes.int"), "mine\r\n");
}

TEST_F(RunEntryTest, ProgressStartsAtTenThenTwentyWithTicks) {
  ChooseBoth();
  engine_.RunCmd_Click();
  ASSERT_GE(window_.set_values().size(), 2u);
  EXPECT_EQ(window_.set_values()[0], 10);
  EXPECT_EQ(window_.set_values()[1], 20);
  EXPECT_TRUE(window_.tick_visible(0));
  EXPECT_TRUE(window_.patience_visible());
  EXPECT_EQ(engine_.state().RunPending, 0) << "no run is left pending when the chain ends";
}

}  // namespace
}  // namespace veltrane
