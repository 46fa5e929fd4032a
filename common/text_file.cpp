#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "common/messages.h"
#include "common/run_failure.h"

namespace veltrane {

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* start = begin;
  const char* lf = nullptr;  // the next LF at or after `start`; nullptr once none is left
  bool lf_searched = false;
  while (start < end) {
    // Breaks are found with memchr, each byte looked at once or twice.
    if (!lf_searched || (lf != nullptr && lf < start)) {
      lf_searched = true;
      lf =
          static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
    }
    const char* stop = lf != nullptr ? lf : end;
    const char* cr =
        static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(stop - start)));
    const char* brk = cr != nullptr ? cr : lf;
    if (brk == nullptr) {
      lines.emplace_back(start, static_cast<std::size_t>(end - start));
      break;
    }
    lines.emplace_back(start, static_cast<std::size_t>(brk - start));
    start = brk + 1;
    if (*brk == '\r' && start < end && *start == '\n') ++start;
  }
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitLineViews(text);
  return std::vector<std::string>(views.begin(), views.end());
}

namespace {

// Reads the rest of an open regular file of `size` bytes, refusing it when it
// grows past `max_size` while read.
std::string ReadOpened(const Descriptor& fd, const std::string& path, std::uintmax_t size,
                       std::uintmax_t max_size) {
  const auto too_large = [&path, max_size] {
    return ReadFailure(ReadFailure::Reason::kTooLarge,
                       "The file " + path + " is too large for Veltrane (more than " +
                           std::to_string(max_size >> 20) + " MB).");
  };
  if (size > max_size) throw too_large();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));  // one allocation, no copies
  char buf[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd.get(), buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw CannotRead(path);
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > max_size) throw too_large();  // it grew
    bytes.append(buf, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::function<void(const std::string&)>& UnchangedReadHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

}  // namespace

std::string ReadFileBytes(const FileAt& file, std::uintmax_t max_size, Links links) {
  struct stat info {};
  const Descriptor fd = OpenForReading(file, links, &info);
  return ReadOpened(fd, file.path(), static_cast<std::uintmax_t>(info.st_size), max_size);
}

void SetUnchangedReadHookForTesting(std::function<void(const std::string& path)> hook) {
  UnchangedReadHook() = std::move(hook);
}

std::string ReadUnchangedFile(const FileAt& file, const FileIdentity& expected) {
  const std::string& path = file.path();
  const auto changed = [&path] {
    return ReadFailure(ReadFailure::Reason::kChanged,
                       "The file " + path + " was changed by another program.");
  };
  struct stat info {};
  const Descriptor fd = OpenForReading(file, Links::kRefuse, &info);
  if (IdentityOf(info) != expected) throw changed();
  if (UnchangedReadHook()) UnchangedReadHook()(path);
  std::string bytes =
      ReadOpened(fd, path, static_cast<std::uintmax_t>(info.st_size), kMaxReadableFileSize);
  // Another program may have rewritten the file in place while it was read:
  // what was read is only this file's content if it is still unchanged now.
  if (::fstat(fd.get(), &info) != 0) throw CannotRead(path);
  if (IdentityOf(info) != expected) throw changed();
  return bytes;
}

std::vector<std::string> ReadLines(const FileAt& file, Links links) {
  return SplitLines(ReadFileBytes(file, kMaxReadableFileSize, links));
}

TextWriter::TextWriter(CreatedFiles& created, FileAt file, Mode mode, FileKind kind)
    : created_(created), file_(std::move(file)), mode_(mode), kind_(kind) {}

void TextWriter::WriteOut() {
  if (committed_) return;
  committed_ = true;
  const bool append = mode_ == Mode::kAppend;
  off_t size_before = 0;
  Descriptor fd = OpenForWriting(file_, append, &size_before);
  opened_ = true;
  created_.Note(file_.path(), kind_);
  const bool written = WriteAll(fd.get(), buffer_);
  if (!written && append) {
    // Whatever part went in is cut off again through the same descriptor, so
    // an appended record is whole or not there at all.
    if (::ftruncate(fd.get(), size_before) != 0) {
      // Nothing more can be done: the failure is told below all the same.
    }
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) == 0) {
    identity_ = IdentityOf(info);
    created_.NoteIdentity(file_.path(), *identity_);
  }
  if (!written) throw CannotWrite(file_.path());
  if (!fd.Close()) throw CannotWrite(file_.path());
}

void TextWriter::Commit() {
  WriteOut();
  buffer_.clear();
  buffer_.shrink_to_fit();
}

std::string TextWriter::CommitAndTakeText() {
  WriteOut();
  return std::exchange(buffer_, std::string());
}

void WriteLinesFile(CreatedFiles& created, const FileAt& file,
                    const std::vector<std::string>& lines, FileKind kind) {
  TextWriter writer(created, file, TextWriter::Mode::kOutput, kind);
  for (const std::string& line : lines) writer.WriteLine(line);
  writer.Commit();
}

std::vector<std::string> ReadWorkFileLines(const FolderLock& folder, const std::string& path,
                                           std::string_view name) {
  if (path.empty()) {
    throw RunFailure(std::string(msg::kWorkFileMissingStart) + std::string(name) +
                     std::string(msg::kWorkFileMissingEnd));
  }
  return ReadLines(folder.At(path));
}

}  // namespace veltrane
