// Whole-run golden tests: each folder under tests/data/golden/ holds two
// mechanisms, a file "args" with the driver's arguments (file names are taken
// from the folder), and expected/ with the files the run must leave, compared
// byte for byte once the run's folder is written "<folder>/" (reports name
// the mechanisms' full paths), and stdout.txt, what the driver prints. Setting
// VELTRANE_REGENERATE_GOLDEN=1 rewrites expected/ from the actual run, for a
// change whose new output has been read and found right.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/test_files.h"

namespace veltrane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WithFolderToken;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

void RunCase(const fs::path& case_dir) {
  SCOPED_TRACE(case_dir.filename().string());
  TempDir run;
  TempDir out;
  for (const auto& entry : fs::directory_iterator(case_dir)) {
    if (entry.is_regular_file() && entry.path().filename() != "args") {
      fs::copy_file(entry.path(), run.PathOf(entry.path().filename().string()));
    }
  }
  std::string command = std::string("'") + VELTRANE_HEADLESS + "'";
  for (const std::string& word : Words(ReadBytes((case_dir / "args").string()))) {
    const bool is_file = fs::exists(case_dir / word) && word.find('=') == std::string::npos;
    command += " '" + (is_file ? run.PathOf(word) : word) + "'";
  }
  const std::string stdout_path = out.PathOf("stdout.txt");
  command += " > '" + stdout_path + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const fs::path expected = case_dir / "expected";
  if (const char* regen = std::getenv("VELTRANE_REGENERATE_GOLDEN"); regen && *regen == '1') {
    for (const auto& entry : fs::directory_iterator(expected)) {
      const std::string name = entry.path().filename().string();
      const std::string actual =
          name == "stdout.txt" ? ReadBytes(stdout_path) : ReadBytes(run.PathOf(name));
      std::ofstream(entry.path(), std::ios::binary) << WithFolderToken(actual, run.folder());
    }
    return;
  }
  for (const auto& entry : fs::directory_iterator(expected)) {
    const std::string name = entry.path().filename().string();
    if (name == "stdout.txt") {
      EXPECT_EQ(ReadBytes(stdout_path), ReadBytes(entry.path().string())) << name;
    } else {
      ASSERT_TRUE(run.Exists(name)) << name << " was not written";
      EXPECT_EQ(WithFolderToken(run.Read(name), run.folder()), ReadBytes(entry.path().string()))
          << name;
    }
  }
}

TEST(GoldenTest, EveryCase) {
  const fs::path root = fs::path(VELTRANE_TEST_DATA) / "golden";
  int cases = 0;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (!entry.is_directory()) continue;
    RunCase(entry.path());
    ++cases;
  }
  EXPECT_GT(cases, 0);
}

}  // namespace
}  // namespace veltrane
