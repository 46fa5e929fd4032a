// A whole run through the headless driver on a small pair of mechanisms: the
// marked lists, the variant files of both mechanisms and the trace, byte for
// byte. The trace is the one the last variant writer of the run leaves: the
// second mechanism's reversed writing, over its three residual lines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::ReadBytes;
using testing::TempDir;

TEST(VariantsWholeRunTest, HeadlessRunLeavesTheVariantFiles) {
  const std::string data = std::string(VELTRANE_TEST_DATA) + "/variants/";
  TempDir dir;
  dir.Write("first.mech", ReadBytes(data + "first.mech"));
  dir.Write("second.mech", ReadBytes(data + "second.mech"));
  const std::string command = std::string("\"") + VELTRANE_HEADLESS + "\" \"" +
                              dir.PathOf("first.mech") + "\" \"" + dir.PathOf("second.mech") +
                              "\" > \"" + dir.PathOf("stdout.txt") + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // No message box; the bar reaches 40 after the second mechanism's variants
  // (later stages carry it further).
  EXPECT_EQ(dir.Read("stdout.txt").rfind("PROGRESS 10 20 30 40", 0), 0u) << dir.Read("stdout.txt");
  for (const char* name : {"r1an2a.int", "r2an1a.int", "r1an2b.int", "r2an1b.int", "erreur.int"}) {
    const std::string want = ReadBytes(data + "expected/" + name);
    ASSERT_FALSE(want.empty()) << name;
    EXPECT_EQ(dir.Read(name), want) << name;
  }
}

}  // namespace
}  // namespace veltrane
