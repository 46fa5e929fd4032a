/*
 * Holds written texts by path, so Text serves a kept text and otherwise reads the file once and
 * keeps it.
 */
#include "common/handed_over_files.h"

#include "common/text_file.h"

namespace veltrane {

void HandedOverFiles::Keep(const std::string& path, std::string text) {
  texts_[path] = std::move(text);
}

void HandedOverFiles::CommitAndKeep(TextWriter& writer) {
  std::string text = writer.CommitAndTakeText();
  Keep(writer.path(), std::move(text));
}

const std::string& HandedOverFiles::Text(const FileAt& file) {
  const auto kept = texts_.find(file.path());
  if (kept != texts_.end()) return kept->second;
  // Reached only when find missed, so emplace always inserts.
  return texts_.emplace(file.path(), ReadFileBytes(file)).first->second;
}

}  // namespace veltrane
