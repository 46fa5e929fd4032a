#include <gtest/gtest.h>

#include <filesystem>

#include "common/work_file_names.h"
#include "tests/support/engine_fixture.h"

namespace veltrane {
namespace {

using testing::EngineTest;
using testing::Mechanism;

class AbortQuitTest : public EngineTest {
 protected:
  void SetUp() override {
    Choose(1, dir_.Write("one.mech", Mechanism({"H"}, {"H2"}, {"H+H<=>H2 1 0 0"})));
    Choose(2, dir_.Write("two.mech", Mechanism({"H"}, {"H2"}, {"H2<=>H+H 1 0 0"})));
    dir_.Write("notes.int", "a user's own file\r\n");
    dir_.Write("old.velt", "another\r\n");
  }
};

TEST_F(AbortQuitTest, AbortActsOnlyWhileARunIsPendingAndOnce) {
  engine_.AbortRun();  // between runs: nothing
  EXPECT_TRUE(window_.messages().empty());

  engine_.state().RunPending = 1;
  engine_.HoldRunFolder(FolderLock::Take(dir_.folder()));
  // The run wrote every work file but r2anr1xxx.int, which is the user's own.
  for (std::string_view name : work_file::kAll) {
    const std::string path = dir_.Write(std::string(name), "x\r\n");
    if (name != work_file::kR2anr1xxx) engine_.created_files().Note(path, FileKind::kWorkFile);
  }
  engine_.MSFlexGrid1().Set(1, 1, "row");
  engine_.MSFlexGrid2().Set(1, "row");
  window_.ShowProgressBar();
  engine_.AbortRun();
  engine_.AbortRun();
  ASSERT_EQ(window_.messages().size(), 1u);
  EXPECT_EQ(window_.messages()[0].title, "Error");
  EXPECT_EQ(engine_.state().RunPending, 0);
  EXPECT_FALSE(window_.bar_visible());
  EXPECT_EQ(engine_.MSFlexGrid1().Get(1, 1), "");
  EXPECT_EQ(engine_.MSFlexGrid2().Get(1), "");
  EXPECT_EQ(dir_.Files(),
            (std::vector<std::string>{"notes.int", "old.velt", "one.mech", "r2anr1xxx.int",
                                      "tempo.velt", "tempo2.velt", "two.mech"}));
}

TEST_F(AbortQuitTest, QuitDeletesOnlyTheProgramsOwnFiles) {
  engine_.RunCmd_Click();
  // A run leaves no work file behind it; one the program still holds goes too.
  engine_.created_files().Note(dir_.Write("comcom.int", "x\r\n"), FileKind::kWorkFile);
  std::vector<std::string> kept;
  for (const std::string& name : dir_.Files()) {
    if (name != "comcom.int" && name != "tempo.velt" && name != "tempo2.velt") kept.push_back(name);
  }
  const std::size_t shown = window_.messages().size();
  engine_.quitcmd_Click();
  EXPECT_TRUE(window_.ended());
  EXPECT_EQ(dir_.Files(), kept);
  EXPECT_TRUE(dir_.Exists("notes.int"));
  EXPECT_TRUE(dir_.Exists("old.velt"));
  EXPECT_EQ(window_.messages().size(), shown) << "Quit shows nothing";
}

TEST_F(AbortQuitTest, QuitDeletesTheWorkingCopiesItWroteInEveryFolder) {
  testing::TempDir other;
  Choose(1, other.Write("far.mech", Mechanism({"H"}, {}, {})));
  Choose(2, dir_.PathOf("two.mech"));
  other.Write("tempo2.velt", "a user's own file\r\n");
  engine_.quitcmd_Click();
  EXPECT_EQ(other.Files(), (std::vector<std::string>{"far.mech", "tempo2.velt"}));
  EXPECT_FALSE(dir_.Exists("tempo2.velt"));
  EXPECT_FALSE(dir_.Exists("tempo.velt"));
}

// The run stops before it writes anything: files bearing work-file names in
// its folder are the user's, and the abort routine leaves every one of them.
TEST_F(AbortQuitTest, AbortLeavesUsersFilesWithWorkFileNamesWhereTheRunWroteNothing) {
  for (std::string_view name : work_file::kAll) dir_.Write(std::string(name), "mine\r\n");
  const std::vector<std::string> before = dir_.Files();
  window_.Select(Option::OptB5);
  window_.Type(TextBox::T1txt, "99999");  // refused before any work file is written
  engine_.RunCmd_Click();
  ASSERT_EQ(window_.messages().size(), 2u);
  EXPECT_EQ(window_.messages()[1].title, "Error");
  EXPECT_EQ(dir_.Files(), before);
  for (std::string_view name : work_file::kAll) {
    EXPECT_EQ(dir_.Read(std::string(name)), "mine\r\n") << name;
  }
}

// A cancelled choice empties the working folder; Quit still finds the working
// copies by their full paths. The run itself has already deleted its work
// files, and its reports and summary stay.
TEST_F(AbortQuitTest, QuitAfterACancelledChoiceDeletesTheWorkingCopies) {
  engine_.RunCmd_Click();
  ASSERT_EQ(engine_.state().RunPending, 0);
  ASSERT_TRUE(dir_.Exists("Summary.txt")) << "the run went through";
  window_.AnswerOpenDialog({OpenDialogResult::Kind::kCancelled, ""});
  engine_.SecondCmd_Click();
  ASSERT_EQ(engine_.state().WorkFolder, "");
  engine_.quitcmd_Click();
  EXPECT_EQ(dir_.Files(),
            (std::vector<std::string>{"Summary.txt", "common.txt", "comreac.txt", "elemspec.txt",
                                      "notes.int", "old.velt", "one.mech", "plusm.txt",
                                      "reactions.txt", "reactions2.txt", "two.mech"}));
}

// Only regular files are ever deleted, never a folder: a folder bearing a work
// file's name survives the run that cannot write its file there, and Quit.
TEST_F(AbortQuitTest, FoldersNamedLikeWorkFilesSurvive) {
  namespace fs = std::filesystem;
  fs::create_directory(dir_.PathOf("comcom.int"));
  engine_.RunCmd_Click();
  ASSERT_EQ(window_.messages().size(), 2u) << "the common list cannot be written";
  EXPECT_NE(window_.messages()[0].text.find("comcom.int"), std::string::npos);
  EXPECT_EQ(window_.messages()[1].title, "Error");
  EXPECT_TRUE(fs::is_directory(dir_.PathOf("comcom.int")));
  engine_.quitcmd_Click();
  EXPECT_TRUE(fs::is_directory(dir_.PathOf("comcom.int")));
}

}  // namespace
}  // namespace veltrane
