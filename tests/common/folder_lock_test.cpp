#include "common/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/test_files.h"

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

// Only a folder another holder has locked is busy: a folder that cannot be
// opened gives a lock that holds nothing, and the caller goes on as before.
TEST(FolderLockTest, AFolderThatCannotBeOpenedIsNotBusy) {
  TempDir dir;
  for (const std::string& folder : {dir.PathOf("missing/"), dir.Write("file", "x")}) {
    const FolderLock lock = FolderLock::Take(folder);
    EXPECT_FALSE(lock.busy()) << folder;
    EXPECT_FALSE(lock.held()) << folder;
  }
}

}  // namespace
}  // namespace veltrane
