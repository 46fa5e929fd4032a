#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "common/run_failure.h"
#include "tests/support/test_files.h"

namespace veltrane {
namespace {

using testing::TempDir;

TEST(SplitLinesTest, EveryLineEndReadsAlike) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"cr", "a\rb\r", {"a", "b"}},
      {"lf", "a\nb\n", {"a", "b"}},
      {"no final break", "a\r\nb", {"a", "b"}},
      {"empty file", "", {}},
      {"one empty line", "\r\n", {""}},
      {"empty lines kept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
      {"blanks and tabs kept", "  DUP \t\r\n", {"  DUP \t"}},
      {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitLines(c.bytes), c.want) << c.name;
  }
}

// The line rule as a plain walk over the characters.
std::vector<std::string> PlainSplit(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

TEST(SplitLinesTest, ViewsAndLinesFollowTheLineRule) {
  const char* texts[] = {"",         "a",    "a\r\nb",    "a\rb\nc\r\n",
                         "\r\n\r\n", "\n\r", "x\r\r\ny ", " a\n\tb\r"};
  for (const char* text : texts) {
    const std::vector<std::string> lines = SplitLines(text);
    const std::vector<std::string_view> views = SplitLineViews(text);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), lines) << text;
  }
  std::mt19937 rng(99);
  for (int round = 0; round < 500; ++round) {
    std::string text(rng() % 30, 'a');
    for (char& c : text) c = "ab \r\n"[rng() % 5];
    ASSERT_EQ(SplitLines(text), PlainSplit(text)) << text;
  }
}

TEST(TextWriterTest, WritesCrLfAndAppends) {
  TempDir dir;
  const std::string path = dir.PathOf("out.int");
  CreatedFiles created;
  TextWriter out(created, path, TextWriter::Mode::kOutput);
  out.WriteLine("one");
  out.WriteLine("");
  EXPECT_FALSE(dir.Exists("out.int")) << "nothing reaches the disk before Commit";
  out.Commit();
  EXPECT_EQ(dir.Read("out.int"), "one\r\n\r\n");
  TextWriter more(created, path, TextWriter::Mode::kAppend);
  more.WriteLine("two");
  more.Commit();
  EXPECT_EQ(dir.Read("out.int"), "one\r\n\r\ntwo\r\n");
  WriteLinesFile(created, path, {"new"});
  EXPECT_EQ(dir.Read("out.int"), "new\r\n");
  EXPECT_EQ(ReadLines(path), std::vector<std::string>{"new"});
}

// Only a regular file of a sane size is read; anything else is refused
// without reading from it, so a pipe with no writer cannot hold the program.
TEST(ReadFileBytesTest, RefusesWhatIsNotARegularFileOfASaneSize) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.PathOf("pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(dir.PathOf("folder").c_str(), 0700), 0);
  ASSERT_EQ(symlink(dir.PathOf("pipe").c_str(), dir.PathOf("link-to-pipe").c_str()), 0);
  // A sparse file one byte over the limit: no disk space, no reading.
  const std::string huge = dir.Write("huge.mech", "");
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMaxReadableFileSize + 1)), 0);
  using Reason = ReadFailure::Reason;
  struct Case {
    std::string path;
    Reason want;
  };
  const Case cases[] = {
      {dir.PathOf("pipe"), Reason::kNotRegular},
      {dir.PathOf("link-to-pipe"), Reason::kNotRegular},
      {dir.PathOf("folder"), Reason::kNotRegular},
      {"/dev/null", Reason::kNotRegular},
      {huge, Reason::kTooLarge},
      {dir.PathOf("missing.int"), Reason::kCannotOpen},
  };
  for (const Case& c : cases) {
    try {
      ReadFileBytes(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(failure.reason(), c.want) << c.path;
      EXPECT_NE(std::string(failure.what()).find(c.path), std::string::npos) << failure.what();
    }
  }
}

TEST(ReadFileBytesTest, ReadsUpToTheLimitAndFollowsLinks) {
  TempDir dir;
  const std::string path = dir.Write("ten.int", "0123456789");
  EXPECT_EQ(ReadFileBytes(path, 10), "0123456789");
  EXPECT_THROW(ReadFileBytes(path, 9), ReadFailure);
  ASSERT_EQ(symlink(path.c_str(), dir.PathOf("link.int").c_str()), 0);
  EXPECT_EQ(ReadFileBytes(dir.PathOf("link.int")), "0123456789");
}

TEST(TextWriterTest, FailuresThrowRunFailure) {
  TempDir dir;
  EXPECT_THROW(ReadLines(dir.PathOf("missing.int")), RunFailure);
  CreatedFiles created;
  TextWriter nowhere(created, dir.PathOf("no/such/folder.int"), TextWriter::Mode::kOutput);
  nowhere.WriteLine("x");
  EXPECT_THROW(nowhere.Commit(), RunFailure);
  EXPECT_FALSE(created.Holds(dir.PathOf("no/such/folder.int"))) << "a file never created";
}

}  // namespace
}  // namespace veltrane
