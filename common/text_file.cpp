#include "common/text_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "common/run_failure.h"

namespace veltrane {

namespace {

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

std::string ReadFileBytes(const std::string& path) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) throw RunFailure("Veltrane could not open the file " + path + " for reading.");
  std::string bytes;
  std::error_code size_error;
  const std::uintmax_t size = std::filesystem::file_size(path, size_error);
  if (!size_error) bytes.reserve(static_cast<std::size_t>(size));  // one allocation, no copies
  char buf[1 << 16];
  while (true) {
    const std::size_t got = std::fread(buf, 1, sizeof buf, file.get());
    bytes.append(buf, got);
    if (got < sizeof buf) break;
  }
  if (std::ferror(file.get())) throw RunFailure("Veltrane could not read the file " + path + ".");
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

}  // namespace veltrane
