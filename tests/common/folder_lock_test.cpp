#include "common/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/run_failure.h"
#include "tests/support/test_files.h"
#include "tests/support/unprivileged.h"

namespace veltrane {
namespace {

using testing::TempDir;

TEST(FolderLockTest, OneHolderAtATimeAndNoFileForIt) {
  TempDir dir;
  dir.Write("mine.txt", "x");
  FolderLock first = FolderLock::Take(dir.folder());
  EXPECT_TRUE(first.held());
  EXPECT_FALSE(first.busy());
  FolderLock second = FolderLock::Take(dir.folder());
  EXPECT_TRUE(second.busy());
  EXPECT_FALSE(second.held());
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"mine.txt"}) << "no lock file appears";

  first.Release();
  EXPECT_TRUE(FolderLock::Take(dir.folder()).held());
  // Another folder is another lock.
  TempDir other;
  first = FolderLock::Take(dir.folder());
  EXPECT_TRUE(FolderLock::Take(other.folder()).held());
}

// A holder that dies frees the folder without doing anything itself.
TEST(FolderLockTest, TheSystemFreesTheFolderOfAHolderThatDies) {
  TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FolderLock held = FolderLock::Take(dir.folder());
    const char told = held.held() ? 'y' : 'n';
    if (write(ready[1], &told, 1) != 1) _exit(2);
    pause();  // killed below, holding the lock
    _exit(0);
  }
  close(ready[1]);
  char told = 0;
  ASSERT_EQ(read(ready[0], &told, 1), 1);
  close(ready[0]);
  EXPECT_EQ(told, 'y');
  EXPECT_TRUE(FolderLock::Take(dir.folder()).busy());
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(FolderLock::Take(dir.folder()).held());
}

// Only a folder another holder has locked is busy. A folder that cannot be
// opened is held by no one, and says why: one that may not be read cannot be
// kept from other comparisons; a missing one, or a file, cannot be written in.
TEST(FolderLockTest, AFolderThatCannotBeOpenedIsNotHeldAndSaysWhy) {
  TempDir dir;
  for (const std::string& folder : {dir.PathOf("missing/"), dir.Write("file", "x") + "/"}) {
    const FolderLock lock = FolderLock::Take(folder);
    EXPECT_EQ(lock.outcome(), FolderLock::Outcome::kCannotOpen) << folder;
    EXPECT_FALSE(lock.held()) << folder;
    EXPECT_THROW(lock.At(folder + "plusm.int"), RunFailure) << folder;
  }
  // A drop folder: its user may write and enter it, but not read it.
  ASSERT_EQ(mkdir(dir.PathOf("drop").c_str(), 0333), 0);
  ASSERT_EQ(chmod(dir.folder().c_str(), 0755), 0);
  const std::optional<bool> unreadable = testing::RunUnprivileged([&] {
    const FolderLock lock = FolderLock::Take(dir.PathOf("drop/"));
    return lock.outcome() == FolderLock::Outcome::kUnreadable && !lock.held() && !lock.busy();
  });
  ASSERT_EQ(chmod(dir.folder().c_str(), 0700), 0);
  if (!unreadable) GTEST_SKIP() << "root's privileges cannot be given up here";
  EXPECT_TRUE(*unreadable);
}

// A held folder reaches its files through the folder it opened: renamed, and
// another folder put at its name, it is still the folder it was, and a folder
// reached through a link is held like any other. A path that is no file of
// the folder is refused, or, for a look that allows it, reached by itself.
TEST(FolderLockTest, FilesAreReachedThroughTheFolderAsItWasOpened) {
  namespace fs = std::filesystem;
  TempDir dir;
  TempDir other;
  other.Write("plusm.int", "the other folder's");
  fs::create_directory(dir.PathOf("work"));
  fs::create_directory_symlink(dir.PathOf("work"), dir.PathOf("alias"));
  const std::string folder = dir.PathOf("alias/");
  const FolderLock lock = FolderLock::Take(folder);
  ASSERT_EQ(lock.outcome(), FolderLock::Outcome::kHeld);
  EXPECT_EQ(lock.path(), folder);

  fs::rename(dir.PathOf("work"), dir.PathOf("moved"));
  fs::remove(dir.PathOf("alias"));
  fs::create_directory_symlink(other.folder(), dir.PathOf("alias"));
  const FileAt file = lock.At(folder + "plusm.int");
  EXPECT_EQ(file.path(), folder + "plusm.int");
  EXPECT_EQ(WhatStandsAt(file), Standing::kNothing) << "not the other folder's file";
  testing::WriteList(dir.PathOf("moved/plusm.int"), {"the run's"});
  EXPECT_EQ(WhatStandsAt(file), Standing::kRegular);
  DeleteRegularFile(file);
  EXPECT_FALSE(fs::exists(dir.PathOf("moved/plusm.int")));
  EXPECT_EQ(other.Read("plusm.int"), "the other folder's");

  for (const std::string& elsewhere :
       {other.PathOf("plusm.int"), folder + "sub/plusm.int", folder, folder + ".."}) {
    EXPECT_THROW(lock.At(elsewhere), RunFailure) << elsewhere;
    EXPECT_EQ(lock.Reach(elsewhere).path(), elsewhere);
    EXPECT_EQ(lock.Reach(elsewhere).folder(), AT_FDCWD) << elsewhere;
  }
}

}  // namespace
}  // namespace veltrane
