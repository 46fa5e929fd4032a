#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "common/file_access.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/held_by_another_program.h"
#include "tests/support/unprivileged.h"

namespace veltrane {
namespace {

using testing::Crlf;
using testing::EngineTest;
using testing::ShownMessage;

const std::string kThreeEnds =
    Crlf({"ELEMENTS", "H", "END", "SPECIES", "H2", "END", "REACTIONS", "H+H<=>H2 1 0 0", "END"});

class FileChoiceTest : public EngineTest {
 protected:
  // True when mechanism n is not chosen: no working copy, an empty label.
  bool NotChosen(int n) {
    return (n == 1 ? engine_.state().WorkCopyPath1 : engine_.state().WorkCopyPath2).empty() &&
           window_.label(n == 1 ? Label::FirstLbl : Label::SecondLbl).empty();
  }
};

// The test's folder under a name of a known, short length, whatever the length
// of the temporary folder's path: the folder held open and reached through its
// descriptor's entry under /proc.
class ShortFolder {
 public:
  explicit ShortFolder(const std::string& folder)
      : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~ShortFolder() {
    if (fd_ >= 0) close(fd_);
  }
  ShortFolder(const ShortFolder&) = delete;
  ShortFolder& operator=(const ShortFolder&) = delete;
  // "/proc/self/fd/N/", or "" when the folder could not be opened.
  std::string path() const { return fd_ < 0 ? "" : "/proc/self/fd/" + std::to_string(fd_) + "/"; }

 private:
  int fd_;
};

TEST_F(FileChoiceTest, AcceptedFileIsCopiedWithCrLfAndLabelled) {
  ShortFolder folder(dir_.folder());
  ASSERT_NE(folder.path(), "");
  // LF line ends and no final line break: read like the CR LF twin.
  dir_.Write("a.mech", "ELEMENTS\nH\nEND\nSPECIES\nEND\nREACTIONS\nEND");
  const std::string path = folder.path() + "a.mech";
  Choose(1, path);
  const ModPubVar& s = engine_.state();
  EXPECT_EQ(s.MechanismPath1, path);
  EXPECT_EQ(s.MechanismName1, "a.mech");
  EXPECT_EQ(s.WorkFolder, folder.path());
  EXPECT_EQ(s.WorkCopyPath1, folder.path() + "tempo.velt");
  EXPECT_EQ(dir_.Read("tempo.velt"),
            Crlf({"ELEMENTS", "H", "END", "SPECIES", "END", "REACTIONS", "END"}));
  EXPECT_TRUE(window_.messages().empty());
  ASSERT_EQ(window_.dialog_requests().size(), 1u);
  const OpenDialogRequest& r = window_.dialog_requests()[0];
  EXPECT_EQ(r.title, "Select the first file...");
  EXPECT_EQ(r.filter, "RXN Files (*.RXN)|*.rxn|MECH Files (*.MECH)|*.mech|All Files (*.*)|*.*|");
  EXPECT_EQ(r.filter_index, 1);
  EXPECT_EQ(r.initial_folder.back(), '/');
  EXPECT_EQ(window_.label(Label::FirstLbl), "Loaded: " + path);
}

TEST_F(FileChoiceTest, LabelIsShortenedFromFiftyCharacters) {
  // Paths of exactly 49 and 50 characters, whatever the temporary folder's.
  ShortFolder folder(dir_.folder());
  const std::string base = folder.path();
  ASSERT_NE(base, "");
  for (std::size_t length : {49u, 50u}) {
    const std::string name = std::string(length - base.size() - 4, 'm') + ".rxn";
    dir_.Write(name, kThreeEnds);
    const std::string path = base + name;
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

// A mechanism named like a working copy or a work file would be overwritten by
// the program itself: it is refused before anything is read or written.
TEST_F(FileChoiceTest, ProgramFileNamesAreRefusedAndLeftUnchanged) {
  struct Case {
    int button;
    const char* name;
  };
  const Case cases[] = {{1, "tempo.velt"},
                        {2, "tempo.velt"},
                        {2, "tempo2.velt"},
                        {1, "react1an2.int"},
                        {2, "r2anr1xxx.int"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const std::string path = dir.Write(c.name, kThreeEnds);
    const std::size_t shown = window_.messages().size();
    Choose(c.button, path);
    ASSERT_EQ(window_.messages().size(), shown + 1);
    const ShownMessage& m = window_.messages().back();
    EXPECT_EQ(m.text, std::string(msg::kReservedName) + "\r\n" + path);
    EXPECT_EQ(m.title, c.button == 1 ? "Error !" : "Error!");
    EXPECT_EQ(m.icon, Icon::kCritical);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{c.name}) << "nothing is written";
    EXPECT_EQ(dir.Read(c.name), kThreeEnds);
    EXPECT_TRUE(NotChosen(c.button));
  }
  EXPECT_EQ(window_.error_window_shown(), 0);
}

// A mechanism that is one of the files the program writes in its folder,
// chosen through a link of another name or as another name of that file (a
// hard link), would be overwritten all the same: judged by the file it is, it
// is refused before its working copy is written, and keeps its bytes.
TEST_F(FileChoiceTest, AMechanismThatIsAProgramFileUnderAnotherNameIsRefused) {
  struct Case {
    int button;
    const char* file;  // the program's name the user's mechanism stands at
    const char* how;  // "link": chosen as x.mech, a link to it; "hard link": x.mech is another name
  };
  const Case cases[] = {
      {2, "species.int", "link"},      {2, "comcom.int", "link"}, {2, "tempo2.velt", "link"},
      {2, "species.int", "hard link"}, {1, "tempo.velt", "link"}, {1, "tempo2.velt", "hard link"},
      {1, "r2anr1.int", "link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + " " + c.file + " " + c.how);
    testing::TempDir dir;
    dir.Write(c.file, kThreeEnds);
    const std::string chosen = dir.PathOf("x.mech");
    if (std::string(c.how) == "link") {
      ASSERT_EQ(symlink(c.file, chosen.c_str()), 0);
    } else {
      ASSERT_EQ(link(dir.PathOf(c.file).c_str(), chosen.c_str()), 0);
    }
    const std::vector<std::string> files = dir.Files();
    const std::size_t shown = window_.messages().size();
    Choose(c.button, chosen);
    ASSERT_EQ(window_.messages().size(), shown + 1);
    EXPECT_EQ(window_.messages().back(),
              (ShownMessage{"This mechanism is also the file \"" + std::string(c.file) +
                                "\" of its folder, which Veltrane writes itself and would "
                                "overwrite. Copy the mechanism under another name and choose the "
                                "copy.\r\n" +
                                chosen,
                            c.button == 1 ? "Error !" : "Error!", Icon::kCritical}));
    EXPECT_EQ(dir.Files(), files) << "no working copy is written";
    EXPECT_EQ(dir.Read(c.file), kThreeEnds);
    EXPECT_TRUE(NotChosen(c.button));
  }
  EXPECT_EQ(window_.error_window_shown(), 0);
}

// The working copy a choice writes is, through a link from another folder,
// the other chosen mechanism: the choice is refused, the other mechanism
// keeps its bytes and stays chosen.
TEST_F(FileChoiceTest, AWorkingCopyThatIsTheOtherMechanismIsRefused) {
  for (int button : {1, 2}) {
    SCOPED_TRACE(button);
    const int other = 3 - button;
    testing::TempDir a;
    testing::TempDir b;
    const std::string copy_name = button == 1 ? "tempo.velt" : "tempo2.velt";
    const std::string users_mechanism = b.Write(copy_name, kThreeEnds);
    const std::string alias = a.PathOf("x.mech");
    ASSERT_EQ(symlink(users_mechanism.c_str(), alias.c_str()), 0);
    Choose(other, alias);
    ASSERT_FALSE(NotChosen(other));
    const std::string chosen = b.Write("m.mech", kThreeEnds);
    const std::size_t shown = window_.messages().size();
    Choose(button, chosen);
    const std::string ordinal = other == 1 ? "first" : "second";
    ASSERT_EQ(window_.messages().size(), shown + 1);
    EXPECT_EQ(window_.messages().back(),
              (ShownMessage{"The working copy \"" + copy_name +
                                "\" of this mechanism would overwrite the " + ordinal +
                                " mechanism \"x.mech\". Copy the " + ordinal +
                                " mechanism under another name and choose that copy as the " +
                                ordinal + " mechanism.\r\n" + chosen,
                            button == 1 ? "Error !" : "Error!", Icon::kCritical}));
    EXPECT_EQ(b.Read(copy_name), kThreeEnds);
    EXPECT_EQ(b.Files(), (std::vector<std::string>{"m.mech", copy_name}));
    EXPECT_TRUE(NotChosen(button));
    EXPECT_FALSE(NotChosen(other)) << "the other mechanism stays chosen";
  }
}

TEST_F(FileChoiceTest, OneFileForBothMechanismsGivesTwoCopiesSideBySide) {
  const std::string path = dir_.Write("same.mech", kThreeEnds);
  Choose(1, path);
  Choose(2, path);
  EXPECT_EQ(engine_.state().WorkCopyPath1, dir_.PathOf("tempo.velt"));
  EXPECT_EQ(engine_.state().WorkCopyPath2, dir_.PathOf("tempo2.velt"));
  EXPECT_EQ(dir_.Read("tempo.velt"), kThreeEnds);
  EXPECT_EQ(dir_.Read("tempo2.velt"), kThreeEnds);
  EXPECT_TRUE(window_.messages().empty());
}

// A pipe or a device is refused at once (a pipe with no writer would otherwise
// hold the program for ever, a device such as /dev/zero never end), and so is
// a file too large to read; the user is told why and nothing is written.
TEST_F(FileChoiceTest, WhatCannotBeReadWholeIsRefusedWithAMessage) {
  ASSERT_EQ(mkfifo(dir_.PathOf("pipe.mech").c_str(), 0600), 0);
  const std::string huge = dir_.Write("huge.mech", "");
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMaxReadableFileSize + 1)), 0);
  for (const std::string& path : {dir_.PathOf("pipe.mech"), std::string("/dev/zero"), huge}) {
    SCOPED_TRACE(path);
    const std::size_t shown = window_.messages().size();
    Choose(2, path);
    ASSERT_EQ(window_.messages().size(), shown + 1);
    EXPECT_NE(window_.messages().back().text.find(path), std::string::npos);
    EXPECT_EQ(window_.messages().back().title, "Error!");
    EXPECT_TRUE(engine_.state().WorkCopyPath2.empty());
    EXPECT_EQ(window_.label(Label::SecondLbl), "");
  }
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"huge.mech", "pipe.mech"}));
  EXPECT_EQ(window_.error_window_shown(), 0);
}

// Memory that runs out while a file is read or copied ends the choice, told in
// plain words; the mechanism is then not chosen, even if it was before.
TEST_F(FileChoiceTest, AllocationFailureGivesAFailedChoiceWithAMessage) {
  std::vector<std::string> lines = {"ELEMENTS", "H", "END", "SPECIES", "H2", "END", "REACTIONS"};
  for (int i = 0; i < 40000; ++i) lines.push_back("H+H<=>H2 1.0E12 0.0 " + std::to_string(i));
  lines.push_back("END");
  const std::string path = dir_.Write("big.mech", Crlf(lines));
  Choose(1, path);
  ASSERT_FALSE(engine_.state().WorkCopyPath1.empty());
  {
    testing::FailLargeAllocations no_memory(256 * 1024);  // the file is over 1 MB
    Choose(1, path);
    EXPECT_GT(no_memory.failures(), 0);
  }
  EXPECT_EQ(window_.messages(),
            (std::vector<ShownMessage>{{std::string(msg::kChoiceOutOfMemory) + "\r\n" + path,
                                        "Error !", Icon::kCritical}}));
  EXPECT_TRUE(engine_.state().WorkCopyPath1.empty());
  EXPECT_EQ(window_.label(Label::FirstLbl), "");
}

// A mechanism the user chose is read through a link: only the files the
// program writes are never reached through one.
TEST_F(FileChoiceTest, AMechanismIsReadThroughALink) {
  testing::TempDir elsewhere;
  const std::string alias = dir_.PathOf("alias.mech");
  ASSERT_EQ(symlink(elsewhere.Write("real.mech", kThreeEnds).c_str(), alias.c_str()), 0);
  Choose(1, alias);
  EXPECT_EQ(engine_.state().WorkCopyPath1, dir_.PathOf("tempo.velt"));
  EXPECT_EQ(dir_.Read("tempo.velt"), kThreeEnds);
  EXPECT_TRUE(window_.messages().empty());
}

// A working copy is written only where nothing or an ordinary file with no
// other name stands: a link, a dangling link, a pipe or another name of a
// file (a hard link) at its name ends the choice at once, as a copy that
// cannot be written does, and is left as it was.
TEST_F(FileChoiceTest, AWorkingCopyIsNeverWrittenThroughALinkOrIntoAPipe) {
  for (int button : {1, 2}) {
    for (const std::string kind : {"link", "dangling link", "pipe", "hard link"}) {
      SCOPED_TRACE(kind + " for mechanism " + std::to_string(button));
      testing::TempDir dir;
      const testing::UsersFile users;
      const std::string copy = dir.PathOf(button == 1 ? "tempo.velt" : "tempo2.velt");
      ASSERT_TRUE(users.PutAt(copy, kind));
      const std::size_t shown = window_.messages().size();
      Choose(button, dir.Write("m.mech", kThreeEnds));
      EXPECT_TRUE(NotChosen(button));
      EXPECT_EQ(window_.messages().size(), shown);
      const Standing left = kind == "pipe"        ? Standing::kPipe
                            : kind == "hard link" ? Standing::kRegular
                                                  : Standing::kLink;
      EXPECT_EQ(WhatStandsAt(FileAt::ByPath(copy)), left);
      EXPECT_TRUE(users.Untouched());
    }
  }
}

// Another comparison holding the folder: the choice writes nothing there and
// says why, under its own refusal title; once the folder is free it goes.
TEST_F(FileChoiceTest, AFolderHeldByAnotherComparisonIsRefused) {
  for (int button : {1, 2}) {
    SCOPED_TRACE(button);
    testing::TempDir dir;
    const std::string path = dir.Write("m.mech", kThreeEnds);
    {
      const testing::HeldByAnotherProgram other(dir.folder());
      ASSERT_TRUE(other.locked());
      const std::size_t shown = window_.messages().size();
      Choose(button, path);
      ASSERT_EQ(window_.messages().size(), shown + 1);
      EXPECT_EQ(window_.messages().back(),
                (ShownMessage{"Another comparison is writing in the folder " + dir.folder() +
                                  ". Wait until it ends, then choose the file again.",
                              button == 1 ? "Error !" : "Error!", Icon::kCritical}));
      EXPECT_EQ(dir.Files(), std::vector<std::string>{"m.mech"}) << "nothing is written";
      EXPECT_TRUE(NotChosen(button));
    }
    Choose(button, path);
    EXPECT_FALSE(
        (button == 1 ? engine_.state().WorkCopyPath1 : engine_.state().WorkCopyPath2).empty());
  }
}

// A folder the user may write in but not read cannot be held against another
// comparison: the choice writes nothing there and says why, under its own
// refusal title. Shown without the privileges of root, for which permissions
// do not hold.
TEST_F(FileChoiceTest, AFolderThatMayNotBeReadIsRefused) {
  for (int button : {1, 2}) {
    SCOPED_TRACE(button);
    testing::TempDir dir;
    const std::string path = dir.Write("m.mech", kThreeEnds);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(chmod(dir.folder().c_str(), 0333), 0);
    const std::optional<bool> refused = testing::RunUnprivileged([&] {
      Choose(button, path);
      EXPECT_EQ(window_.messages(),
                (std::vector<ShownMessage>{
                    {"Veltrane cannot keep other comparisons out of the folder " + dir.folder() +
                         ", because it may not read that folder. Allow reading it, or use "
                         "another folder.",
                     button == 1 ? "Error !" : "Error!", Icon::kCritical}}));
      EXPECT_TRUE(NotChosen(button));
      EXPECT_EQ(window_.error_window_shown(), 0);
      return !::testing::Test::HasFailure();
    });
    ASSERT_EQ(chmod(dir.folder().c_str(), 0700), 0);
    if (!refused) GTEST_SKIP() << "root's privileges cannot be given up here";
    EXPECT_TRUE(*refused) << "see the child's failures above";
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"m.mech"}) << "nothing is written";
    EXPECT_EQ(dir.Read("m.mech"), kThreeEnds);
  }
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
