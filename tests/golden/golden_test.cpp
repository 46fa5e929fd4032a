// Whole-run golden tests, one harness for every case: each folder under
// tests/data/golden/ holds two mechanisms, a file "args" with the headless
// driver's arguments (a word naming a file of the folder is given as that
// file's path), and expected/: every file the run must leave beside the
// mechanisms, and stdout.txt, what the driver prints, compared byte for byte
// once the run's folder is written "<folder>/" (reports name the mechanisms'
// full paths). A file the run leaves that expected/ does not hold fails the
// case as much as a missing one. A "--snapshot VALUE FOLDER" argument has the
// driver copy the working folder into FOLDER (inside it) when the bar reaches
// VALUE, so a stage's work files stay observable although the end of the run
// deletes them; expected/FOLDER/ holds that copy.
//
// VELTRANE_REGENERATE_GOLDEN=1 rewrites expected/ from the actual runs and then
// fails: new expected files count only once each has been read against the
// layout its stage writes (tests/data/golden/README.md) and the test passes
// without the switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The regular files under `folder`, by their paths relative to it.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(folder).string());
  }
  return names;
}

bool Regenerating() {
  const char* regen = std::getenv("VELTRANE_REGENERATE_GOLDEN");
  return regen != nullptr && std::string(regen) == "1";
}

void RunCase(const fs::path& case_dir) {
  SCOPED_TRACE(case_dir.filename().string());
  TempDir run;
  TempDir out;
  std::set<std::string> inputs;
  for (const auto& entry : fs::directory_iterator(case_dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "args" && name != "README.md") {
      fs::copy_file(entry.path(), run.PathOf(name));
      inputs.insert(name);
    }
  }
  std::string command = std::string("'") + VELTRANE_HEADLESS + "'";
  for (const std::string& word : Words(ReadBytes((case_dir / "args").string()))) {
    command += " '" + (inputs.count(word) != 0 ? run.PathOf(word) : word) + "'";
  }
  const std::string stdout_path = out.PathOf("stdout.txt");
  command += " > '" + stdout_path + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string printed = WithFolderToken(ReadBytes(stdout_path), run.folder());

  std::set<std::string> left;
  for (const std::string& name : FileNames(run.folder())) {
    // The mechanisms themselves, and their copies in a snapshot, are inputs.
    if (inputs.count(fs::path(name).filename().string()) == 0) left.insert(name);
  }
  const fs::path expected = case_dir / "expected";
  if (Regenerating()) {
    fs::remove_all(expected);
    fs::create_directory(expected);
    std::ofstream(expected / "stdout.txt", std::ios::binary) << printed;
    for (const std::string& name : left) {
      fs::create_directories((expected / name).parent_path());
      std::ofstream(expected / name, std::ios::binary)
          << WithFolderToken(run.Read(name), run.folder());
    }
    ADD_FAILURE()
        << "expected/ rewritten: read every file as tests/data/golden/README.md says, then run "
           "again without VELTRANE_REGENERATE_GOLDEN";
    return;
  }
  EXPECT_EQ(printed, ReadBytes((expected / "stdout.txt").string()));
  std::set<std::string> want = FileNames(expected);
  want.erase("stdout.txt");
  EXPECT_EQ(left, want) << "the files the run left";
  for (const std::string& name : want) {
    if (left.count(name) != 0) {
      EXPECT_EQ(WithFolderToken(run.Read(name), run.folder()),
                ReadBytes((expected / name).string()))
          << name;
    }
  }
}

TEST(GoldenTest, EveryCase) {
  const fs::path root = fs::path(VELTRANE_TEST_DATA) / "golden";
  std::vector<fs::path> cases;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.is_directory()) cases.push_back(entry.path());
  }
  std::sort(cases.begin(), cases.end());
  ASSERT_FALSE(cases.empty());
  for (const fs::path& c : cases) RunCase(c);
}

}  // namespace
}  // namespace veltrane
