#include "common/created_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/text_file.h"
#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

std::optional<FileIdentity> IdentityAt(const std::string& path) {
  return RegularFileIdentity(FileAt::ByPath(path));
}

TEST(CreatedFilesTest, DeletesExactlyTheNotedFilesByKind) {
  TempDir dir;
  CreatedFiles created;
  created.Note(dir.Write("r1an2a.int", "x"), FileKind::kWorkFile);
  created.Note(dir.Write("tempo.velt", "x"), FileKind::kWorkingCopy);
  created.NoteIdentity(dir.PathOf("tempo.velt"), *IdentityAt(dir.PathOf("tempo.velt")));
  created.Note(dir.Write("common.txt", "x"), FileKind::kKept);
  dir.Write("r2an1a.int", "a user's own file");

  created.DeleteWorkFiles(FolderLock::Take(dir.folder()));
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"common.txt", "r2an1a.int", "tempo.velt"}));
  // Forgotten once deleted: a user's file of that name written later stays.
  dir.Write("r1an2a.int", "now the user's");
  created.DeleteAll();
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"common.txt", "r1an2a.int", "r2an1a.int"}));
}

// The work files of a run go from the folder the run holds, whatever now
// stands at its path, and only while each is the file the program wrote: a
// user's file put at a work file's name since, as another of its names, stays.
TEST(CreatedFilesTest, DeletesWorkFilesThroughTheHeldFolderWhileTheyAreTheProgramsOwn) {
  TempDir dir;
  TempDir users;
  const std::string folder = dir.PathOf("run/");
  fs::create_directory(folder);
  const FolderLock lock = FolderLock::Take(folder);
  CreatedFiles created;
  for (const char* name : {"species.int", "comcom.int"}) {
    WriteLinesFile(created, lock.At(folder + name), {"the run's"});
  }
  const std::string mine = users.Write("mine.mech", "the user's");
  ASSERT_EQ(unlink((folder + "comcom.int").c_str()), 0);
  ASSERT_EQ(link(mine.c_str(), (folder + "comcom.int").c_str()), 0);
  // The folder renamed, and a folder of the user's own put at its name.
  fs::rename(folder, dir.PathOf("moved"));
  fs::create_directory_symlink(users.folder(), dir.PathOf("run"));
  users.Write("species.int", "the user's");

  created.DeleteWorkFiles(lock);
  EXPECT_EQ(users.Files(), (std::vector<std::string>{"mine.mech", "species.int"}));
  EXPECT_EQ(users.Read("species.int"), "the user's");
  EXPECT_FALSE(fs::exists(dir.PathOf("moved/species.int")));
  EXPECT_EQ(testing::ReadBytes(dir.PathOf("moved/comcom.int")), "the user's");
  EXPECT_FALSE(created.Holds(folder + "species.int")) << "forgotten once deleted";
}

TEST(CreatedFilesTest, NeverDeletesAFolderOrThroughALink) {
  TempDir dir;
  TempDir elsewhere;
  CreatedFiles created;
  // Noted as written, then replaced by a folder and by a link before the clean-up.
  const std::string folder = dir.Write("comcom.int", "x");
  const std::string link = dir.Write("plusm.int", "x");
  created.Note(folder, FileKind::kWorkFile);
  created.Note(link, FileKind::kWorkFile);
  fs::remove(folder);
  fs::create_directory(folder);
  fs::remove(link);
  const std::string target = elsewhere.Write("target.txt", "kept");
  fs::create_symlink(target, link);

  created.DeleteAll();
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(elsewhere.Read("target.txt"), "kept");
}

// A working copy goes only while it is the file noted: one that another
// program has written since, or one never noted as written, stays.
TEST(CreatedFilesTest, DeletesAWorkingCopyOnlyWhileItIsTheFileNoted) {
  TempDir dir;
  CreatedFiles created;
  for (const char* name : {"tempo.velt", "tempo2.velt", "unnoted.velt"}) {
    created.Note(dir.Write(name, "ours"), FileKind::kWorkingCopy);
  }
  for (const char* name : {"tempo.velt", "tempo2.velt"}) {
    created.NoteIdentity(dir.PathOf(name), *IdentityAt(dir.PathOf(name)));
  }
  dir.Write("tempo2.velt", "another program's copy");
  created.DeleteAll();
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"tempo2.velt", "unnoted.velt"}));
}

}  // namespace
}  // namespace veltrane
