/*
 * Checks FinishRun, the last stage. It compares each mechanism's counts, shows either the elapsed
 * time or the discrepancies, appends a record to Summary.txt, deletes the work files the engine
 * noted and frees the run folder. It also moves the bar and sets the output-folder label. All the
 * file work is done before the message box waits for the user, and RunPending drops to 0, so a
 * later AbortRun does nothing. A failed summary write throws RunFailure and leaves the run
 * pending.
 */
#include "reports/finish_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "common/folder_lock.h"
#include "common/run_failure.h"
#include "tests/reports/report_fixture.h"

namespace veltrane {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using testing::Crlf;
using testing::ReportFixture;
using testing::ShownMessage;

// Some whole second, as the start of the day the tests' times are taken in.
const auto kDay = std::chrono::system_clock::from_time_t(1800000000);

// Counts whose shared items agree: elements (3 - 1) = (2 - 0), species
// (5 - 1) = (4 - 0), reactions (10 - 2) = (9 - 1).
void SetConsistentCounts(ModPubVar& s) {
  s.ElementCount1 = " 3";
  s.ElementsOnlyIn1 = " 1";
  s.ElementCount2 = " 2";
  s.ElementsOnlyIn2 = " 0";
  s.SpeciesCount1 = " 5";
  s.SpeciesOnlyIn1 = " 1";
  s.SpeciesCount2 = " 4";
  s.SpeciesOnlyIn2 = " 0";
  s.ReactionCount1 = " 10";
  s.ReactionsOnlyIn1 = " 2";
  s.ReactionCount2 = " 9";
  s.ReactionsOnlyIn2 = " 1";
  s.DuplicateCount1 = " 2";
  s.DuplicateCount2 = " 0";
  s.DuplicatesOnlyIn1 = " 1";
  s.DuplicatesOnlyIn2 = " 0";
  // The summary reports this as the number of common reactions with significantly different rates.
  s.DifferentRateCount = " 4";
}

// The time comes from whole-second clock readings at start and end. Hours fold into minutes, an
// earlier second in a later minute borrows a minute, and an end before the start shows zero.
TEST(FinishRunTest, ElapsedTimeFromTheOneStartReading) {
  struct Case {
    const char* name;
    std::chrono::system_clock::duration start;
    std::chrono::system_clock::duration end;
    const char* shown;
  };
  const Case cases[] = {
      {"minutes and seconds", hours(10) + minutes(58) + seconds(30),
       hours(11) + minutes(2) + seconds(10), "3 minute(s) 40 second(s)"},
      {"earlier second of a later hour", hours(12) + minutes(15) + seconds(40),
       hours(13) + minutes(15) + seconds(20), "59 minute(s) 40 second(s)"},
      {"earlier minute, same second", hours(9) + minutes(50) + seconds(10),
       hours(10) + minutes(5) + seconds(10), "15 minute(s) 0 second(s)"},
      {"exactly an hour", hours(10), hours(11), "60 minute(s) 0 second(s)"},
      {"an hour and five minutes", hours(10), hours(11) + minutes(5), "65 minute(s) 0 second(s)"},
      {"seconds as the clock shows them", seconds(4) + milliseconds(900),
       seconds(5) + milliseconds(100), "0 minute(s) 1 second(s)"},
      {"a clock set back", hours(10), hours(9), "0 minute(s) 0 second(s)"},
  };
  for (const Case& c : cases) {
    ReportFixture f;
    SetConsistentCounts(f.state());
    // StartTime is the stored start reading, and the fixture's clock gives the end.
    f.state().StartTime = kDay + c.start;
    f.clock.Set(kDay + c.end);
    EXPECT_EQ(FinishRun(f.engine), StageResult::kContinue);
    EXPECT_EQ(f.window.messages(),
              (std::vector<ShownMessage>{{std::string("COMPARISON SUCCESSFUL IN:\r\n") + c.shown,
                                          "Thanks !", Icon::kExclamation}}))
        << c.name;
  }
}

// Each discrepancy is (count1 - only in 1) - (count2 - only in 2), for elements, species and
// reactions. Nonzero values replace the time, all three are listed, zeros too, and the box is a
// critical Warning.
TEST(FinishRunTest, DiscrepanciesInsteadOfTheTime) {
  ReportFixture f;
  SetConsistentCounts(f.state());
  f.state().SpeciesOnlyIn1 = "";      // reads 0: (5 - 0) - (4 - 0) = 1
  f.state().ReactionsOnlyIn2 = " 3";  // (10 - 2) - (9 - 3) = 2
  FinishRun(f.engine);
  EXPECT_EQ(f.window.messages(),
            (std::vector<ShownMessage>{{"COMPARISON ACHIEVED BUT:\r\nCE =0\r\nCS =1\r\nCR =2",
                                        "Warning...", Icon::kCritical}}));
}

// The record is appended after whatever Summary.txt already holds. A missing file starts empty, a
// last line without a break gets CRLF first, and a line ended by a lone CR is left as it is. A
// skipped test leaves an empty line where the tolerance and temperatures would go.
TEST(FinishRunTest, SummaryRecordFollowsWhatIsThere) {
  struct Case {
    const char* name;
    bool skipped;
    const char* before;  // the summary file before the run; nullptr: none
    const char* kept;    // what comes before the new record afterwards
    const char* test_line;
  };
  const Case cases[] = {
      {"no summary yet, test run", false, nullptr, "",
       "[Tolerance(%)= 2.5 ; T1(K)= 800 ; T2(K)= 1200]"},
      {"earlier records, test skipped", true, "an earlier record\r\n", "an earlier record\r\n", ""},
      {"a last line without its break", false, "typed by hand", "typed by hand\r\n",
       "[Tolerance(%)= 2.5 ; T1(K)= 800 ; T2(K)= 1200]"},
      {"a last line ended by a lone CR", false, "typed on an old Mac\r", "typed on an old Mac\r",
       "[Tolerance(%)= 2.5 ; T1(K)= 800 ; T2(K)= 1200]"},
  };
  for (const Case& c : cases) {
    ReportFixture f;
    ModPubVar& s = f.state();
    SetConsistentCounts(s);
    if (c.skipped) f.SkipTheTest();
    s.TemperatureT1 = 800;
    s.TemperatureT2 = 1200;
    // The tolerance shown in the record is taken from the percentage box as typed.
    f.window.Type(TextBox::percentage, "2.5");
    if (c.before != nullptr) f.dir.Write("Summary.txt", c.before);
    FinishRun(f.engine);
    EXPECT_EQ(f.Read("Summary.txt"),
              c.kept + Crlf({
                           s.MechanismPath1 + " vs " + s.MechanismPath2,
                           std::string(38, '-'),
                           "Nbr Species (one.mech):  5",
                           "Nbr Species (two.mech):  4",
                           " 1 in one.mech & not in two.mech",
                           " 0 in two.mech & not in one.mech",
                           std::string(38, '-'),
                           "Nbr Rxns (one.mech):  10 ( 2 DUPLICATE)",
                           "Nbr Rxns (two.mech):  9 ( 0 DUPLICATE)",
                           " 2 in one.mech & not in two.mech ( 1 DUPLICATE)",
                           " 1 in two.mech & not in one.mech ( 0 DUPLICATE)",
                           "with  4 common Rxns, with rate expressions significantly different.",
                           c.test_line,
                           std::string(61, '*'),
                           "",
                       }))
        << c.name;
  }
}

// A window that notes, at each message box, which work files still exist,
// whether another comparison could take the folder, and where the bar stands.
class LookingWindow : public testing::RecordingWindow {
 public:
  explicit LookingWindow(const testing::TempDir& dir) : dir_(dir) {}
  void ShowMessage(const std::string& text, const std::string& title, Icon icon) override {
    RecordingWindow::ShowMessage(text, title, icon);
    // held() being true means this probe got the lock, so FinishRun had already released the
    // folder when the box appeared.
    seen_ = std::string(dir_.Exists("comcom.int") ? "comcom.int" : "no work file") +
            (FolderLock::Take(dir_.folder()).held() ? ", folder free" : ", folder held") +
            " at bar " + std::to_string(bar_value());
  }
  const std::string& seen() const { return seen_; }

 private:
  // Held by reference, so the TempDir must outlive the window.
  const testing::TempDir& dir_;
  std::string seen_;
};

// The run is built by hand so the window can inspect the folder. Three files are noted as work
// files and one as a working copy, two files are not noted at all, and the engine holds the folder
// lock.
TEST(FinishRunTest, EndsTheRunAndDeletesOnlyTheWorkFiles) {
  testing::TempDir dir;
  LookingWindow window(dir);
  testing::FixedClock clock;
  Engine engine(window, clock);
  ModPubVar& s = engine.state();
  s.WorkFolder = dir.folder();
  s.RunPending = 1;
  s.NewLine = "\r\n";
  SetConsistentCounts(s);
  for (const char* name : {"comcom.int", "r1an2c.int", "erreur.int"}) {
    // Only files noted as kWorkFile are deleted. tempo.velt, a working copy, and the unnoted
    // notes.int survive, the latter despite its .int ending.
    engine.created_files().Note(dir.Write(name, "x\r\n"), FileKind::kWorkFile);
  }
  engine.created_files().Note(dir.Write("tempo.velt", "copy\r\n"), FileKind::kWorkingCopy);
  dir.Write("notes.int", "a user's own file\r\n");
  dir.Write("common.txt", "a report\r\n");
  window.ShowProgressBar();
  window.SetPatienceVisible(true);
  engine.HoldRunFolder(FolderLock::Take(dir.folder()));
  // While the engine holds the lock, a second take reports busy.
  ASSERT_TRUE(FolderLock::Take(dir.folder()).busy());
  // Events from the setup are set aside, so only the stage's own events are compared.
  const std::size_t before = window.events().size();

  EXPECT_EQ(FinishRun(engine), StageResult::kContinue);
  // The record is written and the work files deleted before the box waits for
  // the user, and the folder is free by then.
  EXPECT_EQ(window.seen(), "no work file, folder free at bar 140");
  const std::vector<std::string> events(window.events().begin() + before, window.events().end());
  // Tick 8 and bar 140 come before the box. The label and the hiding of the bar and patience
  // indicator come only after it.
  EXPECT_EQ(events,
            (std::vector<std::string>{
                "TICK 8",
                "BAR 140",
                "MESSAGE Thanks ! | exclamation | COMPARISON SUCCESSFUL IN:\r\n0 minute(s) "
                "0 second(s)",
                "LABEL OutputLbl = Output files copied in this directory:\r\n" + dir.folder(),
                "BAR HIDDEN",
                "PATIENCE off",
            }));
  EXPECT_EQ(dir.Files(),
            (std::vector<std::string>{"Summary.txt", "common.txt", "notes.int", "tempo.velt"}));
  // RunPending back at 0 is what makes the AbortRun below do nothing.
  EXPECT_EQ(s.RunPending, 0);
  EXPECT_TRUE(window.tick_visible(8));
  engine.AbortRun();  // the run is over: nothing more happens
  EXPECT_EQ(window.messages().size(), 1u);
}

// Below 50 characters the label names the whole folder. From 50 on it uses another heading, then
// the first 50 characters and "...". Characters are counted, not bytes, so a two-byte é is never
// split.
TEST(FinishRunTest, OutputFolderCutAtFiftyCharacters) {
  const std::string e_acute = "\xC3\xA9";
  struct Case {
    const char* name;
    int characters;  // of the working folder, its closing "/" included
    bool wide;       // the name of its last folder is written in "é"
    bool cut;
  };
  const Case cases[] = {
      {"49 characters", 49, false, false},
      {"50 characters", 50, false, true},
      {"49 characters in more than 50 bytes", 49, true, false},
      {"a two-byte character at the cut", 60, true, true},
  };
  for (const Case& c : cases) {
    ReportFixture f;
    SetConsistentCounts(f.state());
    // The folder character by character, so the expected cut is counted apart
    // from the routine under test.
    const std::string base = f.dir.folder();  // ASCII
    // fill brings the base, the filler and the closing "/" to the wanted count. For example, 50
    // characters with a 30-character base gives 19 fillers.
    const int fill = c.characters - static_cast<int>(base.size()) - 1;
    ASSERT_GT(fill, 0) << c.name;
    std::vector<std::string> characters;
    for (char ch : base) characters.emplace_back(1, ch);
    for (int i = 0; i < fill; ++i) characters.push_back(c.wide ? e_acute : "x");
    characters.emplace_back("/");
    std::string folder;
    for (const std::string& ch : characters) folder += ch;
    std::filesystem::create_directory(folder);
    f.state().WorkFolder = folder;
    // The engine holds the new folder, so FinishRun has a lock to release.
    f.engine.HoldRunFolder(FolderLock::Take(folder));
    FinishRun(f.engine);

    std::string shown;
    if (c.cut) {
      shown = "Output files copied in the following directory:\r\n";
      for (int i = 0; i < 50; ++i) shown += characters[i];
      shown += "...";
    } else {
      shown = "Output files copied in this directory:\r\n" + folder;
    }
    EXPECT_EQ(f.window.label(Label::OutputLbl), shown) << c.name;
  }
}

// A directory named Summary.txt makes the write fail. RunFailure is thrown before any box appears
// and the run stays pending. The AbortRun that follows then shows an Error box, after which
// comcom.int is gone.
TEST(FinishRunTest, ASummaryThatCannotBeWrittenShowsNoSuccess) {
  ReportFixture f;
  SetConsistentCounts(f.state());
  f.Write("comcom.int", {"A<=>B\t1\t0\t0"});
  std::filesystem::create_directory(f.dir.PathOf("Summary.txt"));
  EXPECT_THROW(FinishRun(f.engine), RunFailure);
  EXPECT_TRUE(f.window.messages().empty());
  EXPECT_EQ(f.state().RunPending, 1) << "the run is still pending, so the abort acts";
  f.engine.AbortRun();
  ASSERT_EQ(f.window.messages().size(), 1u);
  EXPECT_EQ(f.window.messages()[0].title, "Error");
  EXPECT_FALSE(f.dir.Exists("comcom.int"));
}

}  // namespace
}  // namespace veltrane
