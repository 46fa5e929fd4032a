#include <gtest/gtest.h>

#include <cstdlib>

#include "common/messages.h"
#include "tests/support/engine_fixture.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::EngineTest;
using testing::ShownMessage;

const std::string kThreeEnds =
    Crlf({"ELEMENTS", "H", "END", "SPECIES", "H2", "END", "REACTIONS", "H+H<=>H2 1 0 0", "END"});

class FileChoiceTest : public EngineTest {};

TEST_F(FileChoiceTest, AcceptedFileIsCopiedWithCrLfAndLabelled) {
  // LF line ends and no final line break: read like the CR LF twin.
  const std::string path = dir_.Write("a.mech", "ELEMENTS\nH\nEND\nSPECIES\nEND\nREACTIONS\nEND");
  Choose(1, path);
  const ModPubVar& s = engine_.state();
  EXPECT_EQ(s.MechanismPath1, path);
  EXPECT_EQ(s.MechanismName1, "a.mech");
  EXPECT_EQ(s.WorkFolder, dir_.folder());
  EXPECT_EQ(s.WorkCopyPath1, dir_.PathOf("tempo.velt"));
  EXPECT_EQ(dir_.Read("tempo.velt"),
            Crlf({"ELEMENTS", "H", "END", "SPECIES", "END", "REACTIONS", "END"}));
  EXPECT_TRUE(window_.messages().empty());
  ASSERT_EQ(window_.dialog_requests().size(), 1u);
  const OpenDialogRequest& r = window_.dialog_requests()[0];
  EXPECT_EQ(r.title, "Select the first file...");
  EXPECT_EQ(r.filter, "RXN Files (*.RXN)|*.rxn|MECH Files (*.MECH)|*.mech|All Files (*.*)|*.*|");
  EXPECT_EQ(r.filter_index, 1);
  EXPECT_EQ(r.initial_folder.back(), '/');
  if (path.size() < 50) {
    EXPECT_EQ(window_.label(Label::FirstLbl), "Loaded: " + path);
  }
}

TEST_F(FileChoiceTest, LabelIsShortenedFromFiftyCharacters) {
  // Pad the folder so that the whole path has exactly 49, then 50 characters.
  const std::string base = dir_.folder();
  for (std::size_t length : {49u, 50u}) {
    ASSERT_LT(base.size() + 8, length);
    const std::string name = std::string(length - base.size() - 4, 'm') + ".rxn";
    const std::string path = dir_.Write(name, kThreeEnds);
    ASSERT_EQ(path.size(), length);
    Choose(2, path);
    const std::string want = length == 49 ? "Loaded: " + path : "Loaded: /[...]/" + name;
    EXPECT_EQ(window_.label(Label::SecondLbl), want) << length;
  }
}

TEST_F(FileChoiceTest, RefusedFileShowsBoxThenErrorWindowAndIsNotChosen) {
  Choose(1, dir_.Write("ok.mech", kThreeEnds));
  ASSERT_FALSE(engine_.state().WorkCopyPath1.empty());
  // Two END lines, and END lines that differ in case or blanks, are refused.
  Choose(1, dir_.Write("bad.mech", Crlf({"END", " END", "End", "END ", "END"})));
  EXPECT_EQ(
      window_.messages(),
      (std::vector<ShownMessage>{{"Your file can not be treated !", "Error !", Icon::kCritical}}));
  ASSERT_GE(window_.events().size(), 2u);
  EXPECT_EQ(window_.events().back(), "ERROR WINDOW");
  EXPECT_EQ(*(window_.events().end() - 2),
            "MESSAGE Error ! | critical | Your file can not be treated !");
  EXPECT_TRUE(engine_.state().WorkCopyPath1.empty());
  EXPECT_EQ(window_.label(Label::FirstLbl), "");
  EXPECT_EQ(engine_.state().MechanismName1, "bad.mech");

  Choose(2, dir_.Write("empty.mech", ""));
  EXPECT_EQ(window_.messages().back(),
            (ShownMessage{"Your file can not be treated!", "Error!", Icon::kCritical}));
  EXPECT_EQ(window_.error_window_shown(), 2);
  EXPECT_TRUE(engine_.state().WorkCopyPath2.empty());
  engine_.ErrorCmd_Click();
  EXPECT_FALSE(window_.error_window_open());
}

TEST_F(FileChoiceTest, CancelAndFailureForgetOnlyThatMechanism) {
  Choose(1, dir_.Write("one.mech", kThreeEnds));
  Choose(2, dir_.Write("two.mech", kThreeEnds));
  window_.AnswerOpenDialog({OpenDialogResult::Kind::kCancelled, ""});
  engine_.SecondCmd_Click();
  EXPECT_TRUE(engine_.state().WorkCopyPath2.empty());
  EXPECT_EQ(engine_.state().MechanismPath2, "");
  EXPECT_EQ(engine_.state().WorkFolder, "");
  EXPECT_EQ(window_.label(Label::SecondLbl), "");
  EXPECT_FALSE(engine_.state().WorkCopyPath1.empty()) << "the first mechanism stays chosen";

  window_.AnswerOpenDialog({OpenDialogResult::Kind::kFailed, ""});
  engine_.FirstCmd_Click();
  EXPECT_TRUE(engine_.state().WorkCopyPath1.empty());

  Choose(1, dir_.PathOf("missing.mech"));  // cannot be read
  EXPECT_TRUE(engine_.state().WorkCopyPath1.empty());
  EXPECT_EQ(window_.label(Label::FirstLbl), "");
  EXPECT_TRUE(window_.messages().empty());
}

TEST_F(FileChoiceTest, UnwritableFolderLeavesTheMechanismNotChosen) {
  // A working copy that cannot be written: its name is taken by a folder.
  const std::string path = dir_.Write("m.mech", kThreeEnds);
  ASSERT_EQ(std::system(("mkdir '" + dir_.PathOf("tempo.velt") + "'").c_str()), 0);
  Choose(1, path);
  EXPECT_TRUE(engine_.state().WorkCopyPath1.empty());
  EXPECT_EQ(window_.label(Label::FirstLbl), "");
}

TEST_F(FileChoiceTest, ChoosingAWorkingCopyItselfDestroysNothing) {
  const std::string path = dir_.Write("tempo.velt", kThreeEnds);
  Choose(1, path);
  EXPECT_EQ(dir_.Read("tempo.velt"), kThreeEnds);
  EXPECT_EQ(engine_.state().WorkCopyPath1, path);
}

TEST_F(FileChoiceTest, EveryChoiceEmptiesTheOutputLabelFirst) {
  window_.AnswerOpenDialog({OpenDialogResult::Kind::kCancelled, ""});
  engine_.FirstCmd_Click();
  bool cleared = false;
  for (const std::string& e : window_.events()) cleared |= e == "LABEL OutputLbl = ";
  EXPECT_TRUE(cleared);
}

}  // namespace
}  // namespace veltrane
