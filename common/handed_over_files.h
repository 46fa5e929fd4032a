#pragma once

#include <string>
#include <unordered_map>

namespace veltrane {

class FileAt;
class TextWriter;

// The texts of work files that a stage has just written, kept for the stages
// after it in the same run so that they take the lines without reading the
// files back. The files are still written; a kept text is exactly the bytes of
// its file. A stage that writes a kept file again keeps the new text, and a run
// starts its hand-over afresh, so a kept text never outlives its file's
// content. Not copyable.
class HandedOverFiles {
 public:
  HandedOverFiles() = default;
  HandedOverFiles(const HandedOverFiles&) = delete;
  HandedOverFiles& operator=(const HandedOverFiles&) = delete;

  // Keeps `text` as the content just written to `path`.
  void Keep(const std::string& path, std::string text);
  // Commits `writer` (see TextWriter::Commit) and keeps the text it wrote.
  void CommitAndKeep(TextWriter& writer);
  // The bytes of `file`: the text kept for its path, or else the file as read
  // from disk, which is then kept. The reference lives until Clear or a Keep of
  // the same path. Throws RunFailure when the file must be read and cannot be.
  const std::string& Text(const FileAt& file);
  // Forgets every kept text.
  void Clear() { texts_.clear(); }

 private:
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace veltrane
