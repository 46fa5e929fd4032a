#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/created_files.h"
#include "common/file_access.h"
#include "common/folder_lock.h"
#include "common/run_failure.h"

namespace veltrane {

// Splits text into lines. A line ends at CR LF, at CR alone and at LF alone, so
// files written on any system read alike; blanks and TABs at either end belong
// to the line; a last line without a line break is a line; an empty text has no
// line.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into `text`, for a list looked up but never changed.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// The largest file the program reads: far above any mechanism or work file the
// tables can take, and far below what would exhaust the memory.
inline constexpr std::uintmax_t kMaxReadableFileSize = std::uintmax_t{256} << 20;

// Reads a whole regular file as bytes. A pipe, a device or a folder is refused
// without being read from (so a pipe with no writer cannot hold the program),
// and so is a file larger than `max_size`; a link at the name is followed only
// when `links` says so (a mechanism the user chose, never a file the program
// wrote). Throws ReadFailure.
std::string ReadFileBytes(const FileAt& file, std::uintmax_t max_size = kMaxReadableFileSize,
                          Links links = Links::kRefuse);

// Reads a whole file the program wrote, but only while it is still the file
// `expected` describes, from before the first byte is read to after the last,
// checked on the descriptor it is read through; a file replaced, rewritten or
// touched since, or while it was read, is refused as kChanged. Throws
// ReadFailure.
std::string ReadUnchangedFile(const FileAt& file, const FileIdentity& expected);
// Called by ReadUnchangedFile once the file is found unchanged and before its
// first byte is read, with the file's path; empty in the program. A test sets
// it to change the file in between.
void SetUnchangedReadHookForTesting(std::function<void(const std::string& path)> hook);

// Reads a whole file and splits it with SplitLines; a link at the name is
// followed only when `links` says so. Throws ReadFailure.
std::vector<std::string> ReadLines(const FileAt& file, Links links = Links::kRefuse);

// Reads a work file that an earlier stage of the run wrote in `folder`, by the
// path field that stage set. An empty path means that stage has not run: a
// fault of the run, told plainly ("The work file NAME was not written by this
// run."). Throws RunFailure.
std::vector<std::string> ReadWorkFileLines(const FolderLock& folder, const std::string& path,
                                           std::string_view name);

// Collects lines in memory, each ended by CR LF, and writes them to the file in
// one pass when committed. Output mode replaces the file, append mode adds to
// its end (creating it when missing); either writes only where nothing or an
// ordinary file with no other name stands at the name (OpenForWriting). Nothing touches the disk
// before Commit, so a failing step leaves no half-written file behind it; a
// writer that is destroyed uncommitted writes nothing. An append is whole or
// not at all: when part of it cannot be written, the file is cut back to the
// size it had. The file is noted in `created` as `kind` once it is opened for
// writing, and what it is once written (its identity) with it. Not copyable.
class TextWriter {
 public:
  enum class Mode { kOutput, kAppend };

  TextWriter(CreatedFiles& created, FileAt file, Mode mode, FileKind kind = FileKind::kWorkFile);
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void WriteLine(std::string_view text) {
    buffer_.append(text);
    buffer_.append("\r\n");
  }
  // Writes the collected lines. Throws RunFailure when the file cannot be
  // opened or written. Calling it again writes nothing more.
  void Commit();
  // Commit, then hands over the text written (every line with its CR LF), so
  // that a later stage takes the lines without reading the file back. Empty
  // when the writer was committed before.
  std::string CommitAndTakeText();

  const std::string& path() const { return file_.path(); }
  // True once the file was opened for writing: from then on it is the
  // program's, whole or, after a failure, in part.
  bool opened() const { return opened_; }
  // What the file was once written, seen on the descriptor it was written
  // through; nothing when it was not opened.
  const std::optional<FileIdentity>& identity() const { return identity_; }

 private:
  // Writes buffer_ out (once) and leaves it in place.
  void WriteOut();

  CreatedFiles& created_;
  FileAt file_;
  Mode mode_;
  FileKind kind_;
  std::string buffer_;
  bool committed_ = false;
  bool opened_ = false;
  std::optional<FileIdentity> identity_;
};

// Writes `lines` as a whole new file (every line ended by CR LF), noted in
// `created` as `kind`. Throws RunFailure.
void WriteLinesFile(CreatedFiles& created, const FileAt& file,
                    const std::vector<std::string>& lines, FileKind kind = FileKind::kWorkFile);

}  // namespace veltrane
