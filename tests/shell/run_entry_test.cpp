#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "common/messages.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/shown_messages.h"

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
    testing::LoadedEngine<> e;
    testing::RecordingWindow& window = e.window;
    Engine& engine = e.engine;
    testing::TempDir dir;
    const std::string mech = dir.Write("m.mech", Mechanism({"H"}, {}, {}));
    if (c.first) e.Choose(1, mech);
    if (c.second) e.Choose(2, mech);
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

// The start minute and second are those of the local time: with the zone
// pinned 5 hours 45 minutes east of UTC, 08:00:37 UTC starts at minute 45.
TEST_F(RunEntryTest, StartTimeIsOneLocalClockReading) {
  ChooseBoth();
  const char* saved = std::getenv("TZ");
  const std::string saved_tz = saved != nullptr ? saved : "";
  setenv("TZ", "XST-5:45", 1);
  tzset();
  const auto t = std::chrono::system_clock::from_time_t(1800000000 + 37) +  // 08:00:37 UTC
                 std::chrono::milliseconds(999);
  clock_.Set(t);
  engine_.RunCmd_Click();
  if (saved != nullptr) {
    setenv("TZ", saved_tz.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_EQ(engine_.state().StartMinute, 45);
  EXPECT_EQ(engine_.state().StartSecond, 37);
  EXPECT_EQ(engine_.state().StartTime, t);
}

TEST_F(RunEntryTest, CustomTemperatureOutOfRangeAbortsTheRun) {
  ChooseBoth();
  window_.Select(Option::OptB5);
  // Too large for 16 bits, or even for a double.
  for (const std::string& t1 : {std::string("99999"), std::string("9E99"), std::string(400, '9'),
                                "1" + std::string(309, '0'), "-" + std::string(400, '9')}) {
    SCOPED_TRACE(t1.substr(0, 12));
    window_.Type(TextBox::T1txt, t1);
    const std::size_t shown = window_.messages().size();
    engine_.RunCmd_Click();
    ASSERT_EQ(window_.messages().size(), shown + 2);
    EXPECT_EQ(window_.messages()[shown].text, std::string(msg::kTemperatureOverflow));
    EXPECT_EQ(window_.messages()[shown + 1], testing::kAbortMessage);
    EXPECT_EQ(engine_.state().RunPending, 0);
    EXPECT_FALSE(window_.bar_visible());
  }
}

// Memory running out in the middle of a run is told in plain words, never as
// the failure's own text, and the run ends in the abort routine, which deletes
// the work files written so far.
TEST_F(RunEntryTest, MemoryRunningOutEndsTheRunInPlainWords) {
  std::vector<std::string> reactions;
  for (int i = 0; i < 40000; ++i) reactions.push_back("H+O<=>OH 1 0 " + std::to_string(i));
  Choose(1, dir_.Write("one.mech", Mechanism({"H   O"}, {"H2"}, {"H+O<=>OH 1 0 0"})));
  Choose(2, dir_.Write("two.mech", Mechanism({"H"}, {"H2"}, reactions)));
  dir_.Write("notes.int", "mine\r\n");
  {
    // The second working copy, over 1 MB, is read once the first is split.
    testing::FailLargeAllocations no_memory(256 * 1024);
    engine_.RunCmd_Click();
    EXPECT_GT(no_memory.failures(), 0);
  }
  EXPECT_EQ(window_.messages(),
            (std::vector<ShownMessage>{
                {"The comparison needs more memory than is available.", "Error", Icon::kCritical},
                testing::kAbortMessage}));
  EXPECT_EQ(engine_.state().RunPending, 0);
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"notes.int", "one.mech", "tempo.velt",
                                                    "tempo2.velt", "two.mech"}));
}

// A run compares only the copies its choices wrote: a copy that another
// program has rewritten, touched, replaced or deleted since stops the click
// before anything is written, and that mechanism is to be chosen again.
TEST_F(RunEntryTest, WorkingCopyChangedSinceItsChoiceStopsTheRunBeforeItWrites) {
  struct Case {
    const char* name;
    int mechanism;
    void (*change)(const std::string& copy);
    // Choosing the mechanism again writes a new copy; never through a link.
    bool chosen_again_runs = true;
  };
  const Case cases[] = {
      {"rewritten", 2,
       [](const std::string& copy) {
         testing::WriteList(copy, {"ELEMENTS", "END", "SPECIES", "END", "A<=>B 1 0 0"});
       }},
      {"touched", 1,
       [](const std::string& copy) {
         const struct timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
         ASSERT_EQ(utimensat(AT_FDCWD, copy.c_str(), times, 0), 0);
       }},
      {"replaced by a link to its twin", 2,
       [](const std::string& copy) {
         ASSERT_EQ(rename(copy.c_str(), (copy + ".twin").c_str()), 0);
         ASSERT_EQ(symlink((copy + ".twin").c_str(), copy.c_str()), 0);
       },
       false},
      {"deleted", 1, [](const std::string& copy) { ASSERT_EQ(unlink(copy.c_str()), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    testing::LoadedEngine<> e;
    testing::RecordingWindow& window = e.window;
    Engine& engine = e.engine;
    const std::string one = dir.Write("one.mech", Mechanism({"H"}, {"H2"}, {"H+O<=>OH 1 0 0"}));
    const std::string two = dir.Write("two.mech", Mechanism({"H"}, {"H2"}, {"H+O<=>OH 2 0 0"}));
    e.Choose(1, one);
    e.Choose(2, two);
    c.change(dir.PathOf(c.mechanism == 1 ? "tempo.velt" : "tempo2.velt"));
    const std::vector<std::string> files = dir.Files();
    engine.RunCmd_Click();
    EXPECT_EQ(window.messages(),
              (std::vector<ShownMessage>{
                  {"The working copy of " + (c.mechanism == 1 ? one : two) +
                       " was changed by another program after it was chosen. Choose the "
                       "mechanism again.",
                   "Comparison not possible? But why?", Icon::kCritical}}));
    EXPECT_EQ(dir.Files(), files) << "nothing is written";
    EXPECT_EQ(engine.state().RunPending, 0);
    EXPECT_TRUE(window.set_values().empty());
    const Label label = c.mechanism == 1 ? Label::FirstLbl : Label::SecondLbl;
    const Label other = c.mechanism == 1 ? Label::SecondLbl : Label::FirstLbl;
    EXPECT_EQ(window.label(label), "");
    EXPECT_NE(window.label(other), "") << "the other mechanism stays chosen";
    EXPECT_TRUE(
        (c.mechanism == 1 ? engine.state().WorkCopyPath1 : engine.state().WorkCopyPath2).empty());
    window.AnswerOpenDialogWith(c.mechanism == 1 ? one : two);
    (c.mechanism == 1 ? engine.FirstCmd_Click() : engine.SecondCmd_Click());
    engine.RunCmd_Click();
    EXPECT_EQ(dir.Exists("Summary.txt"), c.chosen_again_runs);
  }
}

TEST_F(RunEntryTest, ProgressStartsAtTenThenTwentyWithTicks) {
  ChooseBoth();
  engine_.RunCmd_Click();
  ASSERT_GE(window_.set_values().size(), 2u);
  EXPECT_EQ(window_.set_values()[0], 10);
  EXPECT_EQ(window_.set_values()[1], 20);
  EXPECT_EQ(window_.set_values().back(), 140);
  // The ticks stay until the next Compare click; the end of the run hides the
  // bar and the caption and leaves no run pending.
  EXPECT_TRUE(window_.tick_visible(0));
  EXPECT_FALSE(window_.patience_visible());
  EXPECT_FALSE(window_.bar_visible());
  EXPECT_EQ(engine_.state().RunPending, 0);
}

}  // namespace
}  // namespace veltrane
