#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "common/messages.h"
#include "common/run_failure.h"

namespace veltrane {

namespace {

// Closes a file descriptor when it goes out of scope.
struct FdCloser {
  explicit FdCloser(int descriptor) : fd(descriptor) {}
  ~FdCloser() { ::close(fd); }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;
  int fd;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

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

std::string ReadFileBytes(const std::string& path, std::uintmax_t max_size) {
  using Reason = ReadFailure::Reason;
  const auto not_regular = [&path] {
    return ReadFailure(Reason::kNotRegular,
                       "Veltrane reads only ordinary files, and " + path +
                           " is not one (it is a folder, a device or a pipe).");
  };
  const auto too_large = [&path, max_size] {
    return ReadFailure(Reason::kTooLarge, "The file " + path +
                                              " is too large for Veltrane (more than " +
                                              std::to_string(max_size >> 20) + " MB).");
  };
  const auto cannot_read = [&path] {
    return ReadFailure(Reason::kCannotRead, "Veltrane could not read the file " + path + ".");
  };
  // Looked at before it is opened, so that no device or pipe is ever opened;
  // looked at again once open, in case the name changed hands in between. The
  // open does not wait, so a pipe cannot hold the program either way.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) throw not_regular();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    throw ReadFailure(Reason::kCannotOpen,
                      "Veltrane could not open the file " + path + " for reading.");
  }
  const FdCloser closer{fd};
  if (::fstat(fd, &info) != 0) throw cannot_read();
  if (!S_ISREG(info.st_mode)) throw not_regular();
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > max_size) throw too_large();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));  // one allocation, no copies
  char buf[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw cannot_read();
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > max_size) throw too_large();  // it grew
    bytes.append(buf, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::vector<std::string> ReadLines(const std::string& path) {
  return SplitLines(ReadFileBytes(path));
}

TextWriter::TextWriter(CreatedFiles& created, std::string path, Mode mode, FileKind kind)
    : created_(created), path_(std::move(path)), mode_(mode), kind_(kind) {}

void TextWriter::WriteOut() {
  if (committed_) return;
  committed_ = true;
  FilePtr file(std::fopen(path_.c_str(), mode_ == Mode::kAppend ? "ab" : "wb"));
  if (!file) throw RunFailure("Veltrane could not write the file " + path_ + ".");
  created_.Note(path_, kind_);
  const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), file.get()) == buffer_.size();
  const bool closed = std::fclose(file.release()) == 0;
  if (!written || !closed) throw RunFailure("Veltrane could not write the file " + path_ + ".");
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

void WriteLinesFile(CreatedFiles& created, const std::string& path,
                    const std::vector<std::string>& lines, FileKind kind) {
  TextWriter writer(created, path, TextWriter::Mode::kOutput, kind);
  for (const std::string& line : lines) writer.WriteLine(line);
  writer.Commit();
}

std::vector<std::string> ReadWorkFileLines(const std::string& path, std::string_view name) {
  if (path.empty()) {
    throw RunFailure(std::string(msg::kWorkFileMissingStart) + std::string(name) +
                     std::string(msg::kWorkFileMissingEnd));
  }
  return ReadLines(path);
}

}  // namespace veltrane
