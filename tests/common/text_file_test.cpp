#include "common/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>

#include "common/run_failure.h"
#include "tests/support/test_files.h"
#include "tests/support/unchanged_read_hook.h"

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
  const FolderLock folder = FolderLock::Take(dir.folder());
  const FileAt path = folder.At(dir.PathOf("out.int"));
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
  // A file the program wrote is never read through a link at its name.
  ASSERT_EQ(symlink(dir.Write("file", "x").c_str(), dir.PathOf("link-to-file").c_str()), 0);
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
      {dir.PathOf("link-to-file"), Reason::kNotRegular},
      {dir.PathOf("folder"), Reason::kNotRegular},
      {"/dev/null", Reason::kNotRegular},
      {huge, Reason::kTooLarge},
      {dir.PathOf("missing.int"), Reason::kCannotOpen},
  };
  for (const Case& c : cases) {
    try {
      ReadFileBytes(FileAt::ByPath(c.path));
      ADD_FAILURE() << c.path << " was read";
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(failure.reason(), c.want) << c.path;
      EXPECT_NE(std::string(failure.what()).find(c.path), std::string::npos) << failure.what();
    }
  }
}

TEST(ReadFileBytesTest, ReadsUpToTheLimitAndFollowsLinksOnlyWhenAsked) {
  TempDir dir;
  const FileAt path = FileAt::ByPath(dir.Write("ten.mech", "0123456789"));
  EXPECT_EQ(ReadFileBytes(path, 10), "0123456789");
  EXPECT_THROW(ReadFileBytes(path, 9), ReadFailure);
  ASSERT_EQ(symlink(path.name(), dir.PathOf("link.mech").c_str()), 0);
  const FileAt link = FileAt::ByPath(dir.PathOf("link.mech"));
  EXPECT_EQ(ReadFileBytes(link, 10, Links::kFollow), "0123456789");
  EXPECT_THROW(ReadFileBytes(link), ReadFailure);
}

// A file is read only while it is the file noted: rewritten, touched or
// replaced, before its read or while it is read, it is refused as changed;
// untouched, it reads whole.
TEST(ReadFileBytesTest, AnUnchangedFileOnly) {
  using Reason = ReadFailure::Reason;
  struct Case {
    const char* name;
    void (*change)(const std::string& path);
    Reason before;  // why it is refused when changed before the read
  };
  const Case cases[] = {
      {"unchanged", [](const std::string&) {}, Reason::kChanged},  // not refused
      {"rewritten", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 3), 0); },
       Reason::kChanged},
      {"touched",
       [](const std::string& path) {
         const struct timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
         ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
       },
       Reason::kChanged},
      {"replaced by a copy",
       [](const std::string& path) {
         ASSERT_EQ(rename(path.c_str(), (path + ".old").c_str()), 0);
         testing::WriteList(path, {"copy"});
       },
       Reason::kChanged},
      {"replaced by a link",
       [](const std::string& path) {
         ASSERT_EQ(rename(path.c_str(), (path + ".old").c_str()), 0);
         ASSERT_EQ(symlink((path + ".old").c_str(), path.c_str()), 0);
       },
       Reason::kNotRegular},
      {"deleted", [](const std::string& path) { ASSERT_EQ(unlink(path.c_str()), 0); },
       Reason::kCannotOpen},
  };
  for (const bool during_read : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (during_read ? ", while read" : ", before the read"));
      TempDir dir;
      const FolderLock folder = FolderLock::Take(dir.folder());
      const std::string path = dir.Write("tempo.velt", "copy\r\n");
      const FileAt file = folder.At(path);
      const std::optional<FileIdentity> noted = RegularFileIdentity(file);
      ASSERT_TRUE(noted.has_value());
      // While read: once the open file has been found unchanged, before a
      // byte is read.
      const testing::UnchangedReadHook hook([&](const std::string& seen) {
        if (!during_read) return;
        EXPECT_EQ(seen, path);
        c.change(path);
      });
      if (!during_read) c.change(path);
      std::optional<std::string> read;
      try {
        read = ReadUnchangedFile(file, *noted);
      } catch (const ReadFailure& failure) {
        EXPECT_EQ(failure.reason(), during_read ? Reason::kChanged : c.before);
      }
      if (std::string(c.name) == "unchanged") {
        EXPECT_EQ(read, "copy\r\n");
      } else {
        EXPECT_FALSE(read.has_value()) << "read: " << *read;
      }
    }
  }
}

// Nothing is written through a link at the name, nor into a pipe, a device, a
// folder or a file with other names: the write is refused at once, naming the
// file, and what stood there stays as it was; a dangling link creates nothing
// where it points.
TEST(TextWriterTest, WritesOnlyWhereNothingOrAnOrdinaryFileOfOneNameStands) {
  struct Case {
    const char* name;
    const char* kind;
  };
  const Case cases[] = {{"link", "a link"},     {"dangling link", "a link"},
                        {"pipe", "a pipe"},     {"folder", "a folder"},
                        {"device", "a device"}, {"hard link", nullptr}};
  for (const TextWriter::Mode mode : {TextWriter::Mode::kOutput, TextWriter::Mode::kAppend}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      TempDir dir;
      const testing::UsersFile users;
      const FolderLock folder = FolderLock::Take(dir.folder());
      std::string path = dir.PathOf("plusm.int");
      FileAt file = FileAt::ByPath("/dev/null");
      if (std::string(c.name) == "device") {
        path = "/dev/null";
      } else {
        ASSERT_TRUE(users.PutAt(path, c.name));
        file = folder.At(path);
      }
      const Standing before = WhatStandsAt(file);
      CreatedFiles created;
      TextWriter writer(created, file, mode);
      writer.WriteLine("x");
      try {
        writer.Commit();
        ADD_FAILURE() << "written";
      } catch (const RunFailure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  c.kind != nullptr
                      ? "Veltrane writes only ordinary files, and " + path + " is " + c.kind +
                            ", which was left as it is."
                      : "Veltrane does not write into a file with other names, "
                        "and " +
                            path + " has other names (hard links); it was left as it is.");
      }
      EXPECT_EQ(WhatStandsAt(file), before);
      EXPECT_FALSE(created.Holds(path));
      EXPECT_FALSE(writer.opened());
      EXPECT_TRUE(users.Untouched());
    }
  }
}

// An append is whole or not at all: stopped part-way by a file-size limit, it
// leaves the file byte for byte as it was, and the writer says it failed.
TEST(TextWriterTest, AnAppendStoppedPartWayLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string before = std::string(4000, 'a') + "\r\n";
  const std::string path = dir.Write("Summary.txt", before);
  // In a child process, as the limit holds for the whole process; the signal
  // is ignored there as the program ignores it.
  const auto append_under_limit = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t just_above = before.size() + 10;
    const struct rlimit limit = {just_above, just_above};
    setrlimit(RLIMIT_FSIZE, &limit);
    CreatedFiles created;
    TextWriter summary(created, FileAt::ByPath(path), TextWriter::Mode::kAppend, FileKind::kKept);
    for (int i = 0; i < 15; ++i) summary.WriteLine("a line of the record");
    try {
      summary.Commit();
    } catch (const RunFailure&) {
      std::exit(0);
    }
    std::exit(1);
  };
  EXPECT_EXIT(append_under_limit(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(dir.Read("Summary.txt"), before);
}

TEST(TextWriterTest, FailuresThrowRunFailure) {
  TempDir dir;
  EXPECT_THROW(ReadLines(FileAt::ByPath(dir.PathOf("missing.int"))), RunFailure);
  CreatedFiles created;
  TextWriter nowhere(created, FileAt::ByPath(dir.PathOf("no/such/folder.int")),
                     TextWriter::Mode::kOutput);
  nowhere.WriteLine("x");
  EXPECT_THROW(nowhere.Commit(), RunFailure);
  EXPECT_FALSE(created.Holds(dir.PathOf("no/such/folder.int"))) << "a file never created";
}

}  // namespace
}  // namespace veltrane
