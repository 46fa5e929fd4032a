#include "common/handed_over_files.h"

#include <gtest/gtest.h>

#include <string>

#include "common/run_failure.h"
#include "common/text_file.h"
#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::TempDir;

TEST(HandedOverFilesTest, KeepsWhatWasWrittenAndReadsTheRest) {
  TempDir dir;
  const FolderLock folder = FolderLock::Take(dir.folder());
  const auto at = [&](const char* name) { return folder.At(dir.PathOf(name)); };
  CreatedFiles created;
  HandedOverFiles handed;

  // The text handed over is the file's exact bytes, and the file is written.
  TextWriter out(created, at("kept.int"), TextWriter::Mode::kAppend);
  out.WriteLine("A<=>B 1 0 0");
  out.WriteLine("");
  handed.CommitAndKeep(out);
  EXPECT_EQ(dir.Read("kept.int"), "A<=>B 1 0 0\r\n\r\n");
  EXPECT_EQ(handed.Text(at("kept.int")), "A<=>B 1 0 0\r\n\r\n");
  EXPECT_TRUE(created.Holds(dir.PathOf("kept.int")));
  // A writer committed before hands over nothing more.
  EXPECT_EQ(out.CommitAndTakeText(), "");

  // A file nobody kept is read from the disk.
  dir.Write("other.int", "X\nY");
  EXPECT_EQ(handed.Text(at("other.int")), "X\nY");
  EXPECT_THROW(handed.Text(at("missing.int")), RunFailure);

  // Forgotten texts are read again, as the files now stand.
  dir.Write("kept.int", "new\r\n");
  EXPECT_EQ(handed.Text(at("kept.int")), "A<=>B 1 0 0\r\n\r\n");
  handed.Clear();
  EXPECT_EQ(handed.Text(at("kept.int")), "new\r\n");
}

}  // namespace
}  // namespace veltrane
