// What a choice and a run write, when other programs share their folder: one
// writer per folder, nothing written through a link or into a pipe put at a
// work file's name while a run goes, and a summary record that is whole or
// not there at all.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>

#include "common/file_access.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/held_by_another_program.h"
#include "tests/support/stepped_window.h"
#include "tests/support/unchanged_read_hook.h"

namespace veltrane {
namespace {

using testing::HeldByAnotherProgram;
using testing::Mechanism;
using testing::ShownMessage;
using testing::TempDir;

const std::string kFirst = Mechanism({"H   O"}, {"H2   OH"}, {"H+H<=>H2 1 0 0", "H+O<=>OH 2 0 0"});
const std::string kSecond = Mechanism({"H"}, {"H2"}, {"H2<=>H+H 1 0 0", "O+H<=>OH 3 0 0"});

struct Comparison : testing::LoadedEngine<testing::SteppedWindow> {
  TempDir dir;
  Comparison() {
    Choose(1, dir.Write("one.mech", kFirst));
    Choose(2, dir.Write("two.mech", kSecond));
  }
};

std::string Busy(const std::string& folder) {
  return "Another comparison is writing in the folder " + folder +
         ". Wait until it ends, then choose the file again.";
}

TEST(RunOutputTest, AFolderHeldByAnotherComparisonRefusesTheCompareClick) {
  Comparison c;
  const std::vector<std::string> files = c.dir.Files();
  {
    const HeldByAnotherProgram other(c.dir.folder());
    ASSERT_TRUE(other.locked());
    c.engine.RunCmd_Click();
    EXPECT_EQ(c.window.messages(),
              (std::vector<ShownMessage>{
                  {Busy(c.dir.folder()), "Comparison not possible? But why?", Icon::kCritical}}));
    EXPECT_EQ(c.engine.state().RunPending, 0);
    EXPECT_TRUE(c.window.set_values().empty());
    EXPECT_EQ(c.dir.Files(), files) << "nothing is written";
  }
  c.engine.RunCmd_Click();
  EXPECT_TRUE(c.dir.Exists("Summary.txt")) << "once the folder is free, the run goes";
}

// Two windows on one folder: the second cannot choose there while the first
// runs; once the first has ended it can, and then the first compares no copy
// the second has written, nor deletes it.
TEST(RunOutputTest, TwoComparisonsOnOneFolderTakeTurns) {
  Comparison first;
  testing::RecordingWindow window;
  testing::FixedClock clock;
  Engine second(window, clock);
  second.Form_Load();
  const std::string third = first.dir.Write("three.mech", kSecond);
  const std::string copy_before = first.dir.Read("tempo.velt");
  first.window.At(70, [&] {
    window.AnswerOpenDialogWith(third);
    second.FirstCmd_Click();
  });
  first.engine.RunCmd_Click();
  EXPECT_EQ(window.messages(),
            (std::vector<ShownMessage>{{Busy(first.dir.folder()), "Error !", Icon::kCritical}}));
  EXPECT_TRUE(second.state().WorkCopyPath1.empty());
  EXPECT_EQ(first.window.messages().size(), 1u);
  EXPECT_EQ(first.window.messages()[0].title, "Thanks !") << "the first run went through";
  EXPECT_TRUE(FolderLock::Take(first.dir.folder()).held()) << "free again after the run";

  window.AnswerOpenDialogWith(third);
  second.FirstCmd_Click();
  ASSERT_FALSE(second.state().WorkCopyPath1.empty());
  EXPECT_NE(first.dir.Read("tempo.velt"), copy_before) << "the second window's copy";
  first.engine.RunCmd_Click();
  EXPECT_EQ(first.window.messages().back(),
            (ShownMessage{"The working copy of " + first.dir.PathOf("one.mech") +
                              " was changed by another program after it was chosen. Choose the "
                              "mechanism again.",
                          "Comparison not possible? But why?", Icon::kCritical}));
  first.engine.quitcmd_Click();
  EXPECT_TRUE(first.dir.Exists("tempo.velt")) << "the second window's copy stays";
  EXPECT_FALSE(first.dir.Exists("tempo2.velt"));
  second.quitcmd_Click();
  EXPECT_FALSE(first.dir.Exists("tempo.velt"));
}

// Another program puts a link, a pipe or another name of a user's file at the
// name of a file the run is about to write or read: the run ends at once with
// a message naming it, the abort box follows, what was put there stays as it
// was, a link's target or the other name keeps its bytes, and no work file is
// left.
TEST(RunOutputTest, ALinkAPipeOrAFileWithOtherNamesPutAtAFileOfTheRunEndsIt) {
  struct Case {
    int at;            // the bar's value when it is put there
    const char* name;  // the file it is put at
    const char* kind;  // "link", "dangling link", "hard link" or "pipe"
  };
  const Case cases[] = {
      {10, "comcom.int", "link"},  // written afresh by the next stage
      {20, "comcom.int", "pipe"},  // appended to by a later stage
      {10, "comreac.int", "dangling link"},
      {110, "species.int", "link"},  // read by the report writer
      {10, "plusm.txt", "pipe"},     // a report
      {110, "Summary.txt", "pipe"},  // its last byte is read, then it is appended to
      {110, "Summary.txt", "link"},
      {20, "comcom.int", "hard link"},
      {10, "plusm.txt", "hard link"},
      {110, "Summary.txt", "hard link"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.at) + " " + k.name + " " + k.kind);
    Comparison c;
    const testing::UsersFile users;
    const std::string path = c.dir.PathOf(k.name);
    const std::string kind = k.kind;
    c.window.At(k.at, [&] {
      std::remove(path.c_str());
      ASSERT_TRUE(users.PutAt(path, kind));
    });
    const auto start = std::chrono::steady_clock::now();
    c.engine.RunCmd_Click();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(c.window.messages().size(), 2u);
    EXPECT_NE(c.window.messages()[0].text.find(path), std::string::npos)
        << c.window.messages()[0].text;
    EXPECT_EQ(c.window.messages()[0].title, "Error");
    EXPECT_EQ(c.window.messages()[1].title, "Error");
    EXPECT_EQ(c.engine.state().RunPending, 0);
    EXPECT_EQ(WhatStandsAt(FileAt::ByPath(path)), kind == "pipe"        ? Standing::kPipe
                                                  : kind == "hard link" ? Standing::kRegular
                                                                        : Standing::kLink);
    EXPECT_TRUE(users.Untouched());
    std::vector<std::string> left;
    for (const std::string& name : c.dir.Files()) {
      if (name.ends_with(".int") && name != k.name) left.push_back(name);
    }
    EXPECT_TRUE(left.empty()) << left.front();
    EXPECT_TRUE(FolderLock::Take(c.dir.folder()).held()) << "the folder is free again";
  }
}

// Under a file-size limit that the summary record would pass, the append is
// refused part-way and cut back: the summary keeps its bytes, the run ends
// with its message, no work file is left and the program lives on. Shown in a
// child process, where the limit holds for the whole process.
TEST(RunOutputTest, AFileSizeLimitLeavesTheSummaryAsItWasAndTheProgramLives) {
  TempDir dir;
  const std::string summary = std::string(16000, 's') + "\r\n";
  dir.Write("Summary.txt", summary);
  const std::string one = dir.Write("one.mech", kFirst);
  const std::string two = dir.Write("two.mech", kSecond);
  const auto run_under_limit = [&] {
    std::signal(SIGXFSZ, SIG_DFL);  // as a program starts; the window's load sets it aside
    testing::LoadedEngine<> e;
    testing::RecordingWindow& window = e.window;
    Engine& engine = e.engine;
    e.Choose(1, one);
    e.Choose(2, two);
    const rlim_t just_above = summary.size() + 100;
    const struct rlimit limit = {just_above, just_above};
    setrlimit(RLIMIT_FSIZE, &limit);
    engine.RunCmd_Click();
    const std::vector<ShownMessage> want = {
        {"Veltrane could not write the file " + dir.PathOf("Summary.txt") + ".", "Error",
         Icon::kCritical},
        {std::string(msg::kAbortLine1) + "\r\n" + std::string(msg::kAbortLine2), "Error",
         Icon::kCritical}};
    if (window.messages() != want) {
      for (const ShownMessage& m : window.messages())
        std::cerr << m.title << ": " << m.text << "\n";
      std::exit(1);
    }
    std::exit(0);
  };
  EXPECT_EXIT(run_under_limit(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(dir.Read("Summary.txt"), summary);
  for (const std::string& name : dir.Files()) EXPECT_FALSE(name.ends_with(".int")) << name;
}

// Another comparison rewrites the first working copy in place while this run
// reads it, after the copy was found unchanged and before its last byte is
// read: the run compares nothing it happened to read, but stops as for a copy
// changed before the click, with nothing written and that mechanism not chosen.
TEST(RunOutputTest, ACopyRewrittenWhileItIsReadStopsTheRunBeforeAnythingIsWritten) {
  Comparison c;
  const std::string copy = c.dir.PathOf("tempo.velt");
  int rewrites = 0;
  const std::vector<std::string> files = c.dir.Files();
  {
    const testing::UnchangedReadHook hook([&](const std::string& path) {
      if (path != copy || rewrites++ != 0) return;
      std::ofstream rewrite(path, std::ios::binary | std::ios::trunc);
      rewrite << "another comparison's copy\r\n";
    });
    c.engine.RunCmd_Click();
  }
  EXPECT_EQ(rewrites, 1);
  EXPECT_EQ(c.window.messages(),
            (std::vector<ShownMessage>{
                {"The working copy of " + c.dir.PathOf("one.mech") +
                     " was changed by another program after it was chosen. Choose the "
                     "mechanism again.",
                 "Comparison not possible? But why?", Icon::kCritical}}));
  EXPECT_EQ(c.dir.Files(), files) << "nothing is written";
  EXPECT_TRUE(c.window.set_values().empty());
  EXPECT_EQ(c.engine.state().RunPending, 0);
  EXPECT_TRUE(c.engine.state().WorkCopyPath1.empty());
  EXPECT_FALSE(c.engine.state().WorkCopyPath2.empty());
  EXPECT_EQ(c.window.label(Label::FirstLbl), "");
}

// A chosen mechanism that is a file the run writes in the working folder,
// reached through a link from another folder or as another name (a hard link)
// of a work file there, starts no run: the click is refused before anything is
// written, and the mechanism keeps its bytes.
TEST(RunOutputTest, AMechanismThatIsAWorkFileOfTheRunIsRefusedAtTheClick) {
  struct Case {
    const char* name;
    int mechanism;     // the mechanism that is the work file
    const char* work;  // the work file of the working folder it is
    // "link from another folder": chosen through a link to the work file;
    // otherwise the work file is put as another name of the mechanism.
    const char* how;
    const char* chosen;  // the name it is chosen by
  };
  const Case cases[] = {
      {"link to species.int", 1, "species.int", "link from another folder", "x.mech"},
      {"link to r1an2a.int", 1, "r1an2a.int", "link from another folder", "x.mech"},
      {"other name at reactions1.int", 1, "reactions1.int", "hard link from another folder",
       "one.mech"},
      {"other name at species.int, same folder", 2, "species.int", "hard link", "two.mech"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TempDir a;
    TempDir b;
    testing::LoadedEngine<> loaded;
    const testing::RecordingWindow& window = loaded.window;
    Engine& engine = loaded.engine;
    const std::string how = k.how;
    const std::string mechanism = k.mechanism == 1 ? kFirst : kSecond;
    std::string first = a.Write("one.mech", kFirst);
    std::string second = b.Write("two.mech", kSecond);
    std::string& chosen = k.mechanism == 1 ? first : second;
    const std::string work = b.PathOf(k.work);
    if (how == "link from another folder") {
      b.Write(k.work, mechanism);
      chosen = a.PathOf(k.chosen);
      ASSERT_EQ(symlink(work.c_str(), chosen.c_str()), 0);
    }
    loaded.Choose(1, first);
    loaded.Choose(2, second);
    ASSERT_TRUE(window.messages().empty()) << window.messages()[0].text;
    // Another name put after the choices: one in the chosen file's own folder
    // would have been refused by its choice.
    if (how != "link from another folder") {
      ASSERT_EQ(link(chosen.c_str(), work.c_str()), 0);
    }
    const std::vector<std::string> files = b.Files();
    engine.RunCmd_Click();
    EXPECT_EQ(
        window.messages(),
        (std::vector<ShownMessage>{
            {"The work file \"" + std::string(k.work) + "\" of this run would overwrite the " +
                 (k.mechanism == 1 ? "first" : "second") + " mechanism \"" + k.chosen + "\".",
             "Comparison not possible? But why?", Icon::kCritical}}));
    EXPECT_EQ(engine.state().RunPending, 0);
    EXPECT_TRUE(window.set_values().empty());
    EXPECT_EQ(b.Files(), files) << "nothing is written";
    EXPECT_EQ(b.Read(k.work), mechanism);
    EXPECT_EQ(testing::ReadBytes(chosen), mechanism);
  }
}

// A mechanism reached through a link of another name, or with another name
// (a hard link), whose file is none of the program's files compares as any
// other, in its own folder and from another.
TEST(RunOutputTest, AMechanismUnderAnotherOrdinaryNameStillCompares) {
  const char* const ways[] = {"link in its own folder", "link from another folder",
                              "other name in its own folder", "other name from another folder"};
  for (const std::string way : ways) {
    SCOPED_TRACE(way);
    TempDir a;
    Comparison c;
    const std::string real = c.dir.PathOf("two.mech");
    const std::string alias = (way.ends_with("own folder") ? c.dir : a).PathOf("alias.mech");
    if (way.starts_with("link")) {
      ASSERT_EQ(symlink(real.c_str(), alias.c_str()), 0);
    } else {
      ASSERT_EQ(link(real.c_str(), alias.c_str()), 0);
    }
    // The alias as the first mechanism, so that the run's folder stays the
    // folder of two.mech, chosen last.
    c.Choose(1, alias);
    c.Choose(2, c.dir.PathOf("one.mech"));
    c.engine.RunCmd_Click();
    ASSERT_EQ(c.window.messages().size(), 1u) << ::testing::PrintToString(c.window.messages());
    EXPECT_EQ(c.window.messages()[0].title, "Thanks !");
    EXPECT_EQ(c.dir.Read("two.mech"), kSecond);
    EXPECT_TRUE(c.dir.Exists("Summary.txt"));
  }
}

// Another name of a mechanism put at a work file's name while the run goes,
// before the run writes that work file: the run ends with a message naming
// it, the abort box follows, and the mechanism keeps its bytes.
TEST(RunOutputTest, AMechanismLinkedAtAWorkFileMidRunEndsTheRunAndLeavesIt) {
  Comparison c;
  const std::string work_file = c.dir.PathOf("comcom.int");
  c.window.At(10, [&] {
    std::remove(work_file.c_str());
    ASSERT_EQ(link(c.dir.PathOf("two.mech").c_str(), work_file.c_str()), 0);
  });
  c.engine.RunCmd_Click();
  ASSERT_EQ(c.window.messages().size(), 2u);
  EXPECT_EQ(c.window.messages()[0],
            (ShownMessage{"Veltrane does not write into a file with other names, and " + work_file +
                              " has other names (hard links); it was left as it is.",
                          "Error", Icon::kCritical}));
  EXPECT_EQ(c.window.messages()[1].text,
            std::string(msg::kAbortLine1) + "\r\n" + std::string(msg::kAbortLine2));
  EXPECT_EQ(c.dir.Read("two.mech"), kSecond);
  EXPECT_EQ(c.dir.Read("comcom.int"), kSecond);
  for (const std::string& name : c.dir.Files()) {
    EXPECT_TRUE(!name.ends_with(".int") || name == "comcom.int") << name;
  }
}

// A snapshot of a results folder kept as other names of its files (as
// `cp -al` makes it) keeps every byte through the next Compare click: the
// summary, which has other names now, is refused before anything is written.
TEST(RunOutputTest, AHardLinkedSnapshotOfTheFolderKeepsItsBytes) {
  Comparison c;
  c.engine.RunCmd_Click();
  ASSERT_EQ(c.window.messages().size(), 1u);
  ASSERT_EQ(c.window.messages()[0].title, "Thanks !");
  TempDir snapshot;
  for (const std::string& name : c.dir.Files()) {
    ASSERT_EQ(link(c.dir.PathOf(name).c_str(), snapshot.PathOf(name).c_str()), 0) << name;
  }
  std::vector<std::pair<std::string, std::string>> kept;
  for (const std::string& name : snapshot.Files()) kept.emplace_back(name, snapshot.Read(name));
  ASSERT_EQ(kept.size(), 11u) << "two mechanisms, two copies, six reports and the summary";

  c.engine.RunCmd_Click();
  ASSERT_EQ(c.window.messages().size(), 2u);
  EXPECT_EQ(c.window.messages()[1],
            (ShownMessage{"The summary file \"Summary.txt\" in " + c.dir.folder() +
                              " has other names (hard links), which would change with it. Remove "
                              "it or copy it to a file of its own, then click again.",
                          "Comparison not possible? But why?", Icon::kCritical}));
  for (const auto& [name, bytes] : kept) EXPECT_EQ(snapshot.Read(name), bytes) << name;
  EXPECT_EQ(snapshot.Files().size(), kept.size());
}

// Someone who may write the folder above renames the working folder while a
// run goes and puts a link to another folder at its name: the run goes on in
// the folder it started in, under its new name. The other folder, which holds
// files of the user's named like the run's, keeps every byte and gains and
// loses no file.
TEST(RunOutputTest, AFolderRenamedAndReplacedByALinkMidRunRedirectsNothing) {
  namespace fs = std::filesystem;
  const char* const users_names[] = {"elements1.int",  "species.int", "comcom.int",
                                     "reactions1.int", "r1anr2.int",  "plusm.txt",
                                     "Summary.txt",    "tempo.velt",  "tempo2.velt"};
  for (const int at : {10, 70, 110, 140}) {
    SCOPED_TRACE(at);
    Comparison c;
    TempDir other;
    for (const char* name : users_names) other.Write(name, std::string("the user's ") + name);
    const std::vector<std::string> other_files = other.Files();
    const fs::path folder = fs::path(c.dir.folder()).parent_path();
    const fs::path moved = folder.string() + "-moved";
    // Whatever ends the case, the folder is put back under its name, so that
    // the temporary folder removes it and nothing is left beside it.
    struct PutBack {
      const fs::path& folder;
      const fs::path& moved;
      ~PutBack() {
        std::error_code ignored;
        if (!fs::exists(moved, ignored)) return;
        fs::remove(folder, ignored);
        fs::rename(moved, folder, ignored);
      }
    } put_back{folder, moved};
    c.window.At(at, [&] {
      fs::rename(folder, moved);
      fs::create_directory_symlink(other.folder(), folder);
    });
    c.engine.RunCmd_Click();
    ASSERT_TRUE(fs::is_symlink(folder)) << "the folder was swapped";
    EXPECT_EQ(other.Files(), other_files);
    for (const char* name : users_names) {
      EXPECT_EQ(other.Read(name), std::string("the user's ") + name) << name;
    }
    ASSERT_EQ(c.window.messages().size(), 1u) << ::testing::PrintToString(c.window.messages());
    EXPECT_EQ(c.window.messages()[0].title, "Thanks !");
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(moved)) {
      written.push_back(entry.path().filename().string());
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written,
              (std::vector<std::string>{"Summary.txt", "common.txt", "comreac.txt", "elemspec.txt",
                                        "one.mech", "plusm.txt", "reactions.txt", "reactions2.txt",
                                        "tempo.velt", "tempo2.velt", "two.mech"}))
        << "the reports and the summary are here, and no work file is left";
  }
}

}  // namespace
}  // namespace veltrane
