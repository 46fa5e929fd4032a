// Whole runs through the headless driver up to the end of the same-direction
// sorting: the common list with its "(#)" lines, both residue lists and both
// lists left after the pairs are removed, byte for byte.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// Runs the driver in `folder` and answers what it printed.
std::string RunHeadless(const std::string& first, const std::string& second) {
  const std::string command =
      std::string(VELTRANE_HEADLESS) + " '" + first + "' '" + second + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  pclose(pipe);
  return output;
}

TEST(SortingGoldenTest, SmallMechanisms) {
  const std::string data = std::string(VELTRANE_TEST_DATA) + "/sorting/";
  TempDir dir;
  for (const char* name : {"first.mech", "second.mech"}) {
    std::filesystem::copy_file(data + name, dir.PathOf(name));
  }
  const std::string output = RunHeadless(dir.PathOf("first.mech"), dir.PathOf("second.mech"));
  EXPECT_EQ(output, "PROGRESS 10 20 30 40 50 60 70 80 90 100 110\n");
  for (const char* name :
       {"comcom.int", "r1an2c.int", "r2an1c.int", "r1anr2xxx.int", "r2anr1xxx.int"}) {
    const std::string want = ReadBytes(data + "expected/" + name);
    ASSERT_FALSE(want.empty()) << name;
    EXPECT_EQ(dir.Read(name), want) << name;
  }
}

}  // namespace
}  // namespace veltrane
